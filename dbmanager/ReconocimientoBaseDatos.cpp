#include "ReconocimientoBaseDatos.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CadenasDBCnxManager.h"
#include "ConexionTemporal.h"
#include "ConstructorCadenaConexion.h"
#include "CuentaDiaria.h"
#include "EjecutorAccionesSQL.h"
#include "EstadoDBCnxManager.h"
#include "IComplementoBaseCreada.h"
#include "RegistroServicios.h"
#include "RegistroDBCnxManager.h"
#include "RequisitosServidor.h"
#include "TraductorSQL.h"
#include "UbicacionScripts.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"

namespace {

bool fallar(QString* error, const QString& motivo) {
  if (error) *error = motivo;
  return false;
}

bool esMariaDB(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QMYSQL"); }

const clsSQLSyntaxEngine kMariaDB(esSQL_MySQL);

QString baseActual(QSqlDatabase& db) {
  QSqlQuery q(db);
  if (q.exec(QStringLiteral("SELECT DATABASE()")) && q.next()) return q.value(0).toString();
  return QString();
}

EstadoBaseDatos porTablas(const QStringList& tablas, const std::function<bool(bool&)>& valoresConFilas,
                          QString* error) {
  if (tablas.isEmpty()) return EstadoBaseDatos::Vacia;
  for (const char* requerida : {"Usuarios", "Valores", "Companias"})
    if (!tablas.contains(QString::fromLatin1(requerida), Qt::CaseInsensitive)) return EstadoBaseDatos::Ajena;
  bool hay = false;
  if (!valoresConFilas(hay)) {
    if (error) *error = QStringLiteral("No se pudo leer la tabla Valores");
    return EstadoBaseDatos::Error;
  }
  return hay ? EstadoBaseDatos::DelSistema : EstadoBaseDatos::Incompleta;
}

// What a creation that failed half way left in a database that was empty
// (or missing) before it: the tables go again, so the database is back as
// it was and the next attempt finds it empty.
void deshacerCreacion(QSqlDatabase& db, const QString& base, bool existia) {
  QSqlQuery q(db);
  if (!existia) {
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kMariaDB.nC(base));
    return;
  }
  QStringList tablas;
  q.prepare(QStringLiteral("SELECT TABLE_NAME, TABLE_TYPE FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"));
  q.addBindValue(base);
  QStringList vistas;
  if (q.exec())
    while (q.next()) (q.value(1).toString() == QLatin1String("VIEW") ? vistas : tablas) << q.value(0).toString();
  QSqlQuery d(db);
  d.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
  for (const QString& v : std::as_const(vistas))
    if (AperturaConexion::esNombreCatalogoSeguro(v)) d.exec(QStringLiteral("DROP VIEW IF EXISTS ") + kMariaDB.nC(base) + u'.' + kMariaDB.nC(v));
  for (const QString& t : std::as_const(tablas))
    if (AperturaConexion::esNombreCatalogoSeguro(t)) d.exec(QStringLiteral("DROP TABLE IF EXISTS ") + kMariaDB.nC(base) + u'.' + kMariaDB.nC(t));
  d.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
}

// What the rest of the program adds to a database of this program on a
// connection that may change its schema (IComplementoBaseCreada); what it
// already has stays. A failure is logged: the database stands as it is.
void completarEsquema(QSqlDatabase& db) {
  const auto complemento = RegistroServicios::instalado<IComplementoBaseCreada>();
  if (!complemento) return;
  QString error;
  if (!complemento->Completar(db, EjecutorAccionesSQL::SintaxisDeConexion(db), &error))
    RegistroDBCnxManager::RegistrarError(QStringLiteral("No se pudo preparar la búsqueda de texto completo"), error,
                                         false);
}

// An empty database a hosting provider made with the server's default
// character set (latin1 on many servers): the tables the scripts make name
// their own, but the connection check asks the database's default to be
// utf8mb4 with a case-insensitive collation, as the program's own are made.
// It is set here, where the login may; otherwise nothing is written and the
// person is told what the provider must change.
bool ajustarJuegoDeCaracteres(QSqlDatabase& db, const QString& base, QString* motivo) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
                           "WHERE SCHEMA_NAME = ?"));
  q.addBindValue(base);
  if (!q.exec() || !q.next()) {
    if (motivo) *motivo = AperturaConexion::textoError(q.lastError());
    return false;
  }
  const QString juego = q.value(0).toString();
  const QString colacion = q.value(1).toString();
  if (juego.compare(QLatin1String("utf8mb4"), Qt::CaseInsensitive) == 0 &&
      colacion.endsWith(QLatin1String("_ci"), Qt::CaseInsensitive))
    return true;
  QSqlQuery a(db);
  const QString cambio = QStringLiteral("ALTER DATABASE ") + kMariaDB.nC(base) +
                         QStringLiteral(" CHARACTER SET utf8mb4 COLLATE ") + TraductorSQL::colacionMariaDB();
  if (a.exec(cambio)) {
    RegistroDBCnxManager::RegistrarInformacion(
        QStringLiteral("Juego de caracteres de la base de datos %1 cambiado de %2 / %3 a utf8mb4 / %4")
            .arg(base, juego, colacion, TraductorSQL::colacionMariaDB()));
    return true;
  }
  QString login;
  QSqlQuery u(db);
  if (u.exec(QStringLiteral("SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', 1)")) && u.next()) login = u.value(0).toString();
  if (motivo)
    *motivo = QStringLiteral("La base de datos %1 usa el juego de caracteres %2 (colación %3) y el usuario %4 no puede "
                             "cambiarlo; no se escribió nada en ella. El programa necesita que use utf8mb4 con una "
                             "colación que no distinga mayúsculas: pida a su proveedor que la cambie (%5), o que le "
                             "dé a ese usuario el permiso ALTER sobre ella, y vuelva a intentarlo.")
                  .arg(base, juego, colacion, login.isEmpty() ? db.userName() : login, cambio);
  RegistroDBCnxManager::RegistrarError(QStringLiteral("No se pudo cambiar el juego de caracteres de ") + base,
                                       AperturaConexion::textoError(a.lastError()), false);
  return false;
}

}  // namespace

EstadoBaseDatos ReconocimientoBaseDatos::Reconocer(QSqlDatabase db, const QString& baseDatos, QString* error) {
  if (!db.isOpen()) {
    if (error) *error = QStringLiteral("La conexión no está abierta");
    return EstadoBaseDatos::Error;
  }
  if (!esMariaDB(db)) {
    const QStringList tablas = db.tables(QSql::Tables);
    return porTablas(tablas, [&db](bool& hay) {
      QSqlQuery q(db);
      if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM Valores")) || !q.next()) return false;
      hay = q.value(0).toInt() > 0;
      return true;
    }, error);
  }
  const QString base = baseDatos.isEmpty() ? baseActual(db) : baseDatos;
  if (base.isEmpty()) {
    if (error) *error = QStringLiteral("La conexión no indica la base de datos");
    return EstadoBaseDatos::Error;
  }
  if (!ConstructorCadenaConexion::EsNombreBaseValido(base)) {
    if (error) *error = CadenasDBCnxManager::texto(36922);
    return EstadoBaseDatos::Error;
  }
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"));
  q.addBindValue(base);
  if (!q.exec()) {
    if (error) *error = AperturaConexion::textoError(q.lastError());
    return EstadoBaseDatos::Error;
  }
  if (!q.next()) return EstadoBaseDatos::NoExiste;
  QSqlQuery t(db);
  t.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"));
  t.addBindValue(base);
  if (!t.exec()) {
    if (error) *error = AperturaConexion::textoError(t.lastError());
    return EstadoBaseDatos::Error;
  }
  QStringList tablas;
  QString valores;
  while (t.next()) {
    tablas << t.value(0).toString();
    if (tablas.back().compare(QLatin1String("Valores"), Qt::CaseInsensitive) == 0) valores = tablas.back();
  }
  return porTablas(tablas, [&](bool& hay) {
    QSqlQuery c(db);
    if (!c.exec(QStringLiteral("SELECT COUNT(*) FROM ") + kMariaDB.nC(base) + u'.' + kMariaDB.nC(valores)) ||
        !c.next())
      return false;
    hay = c.value(0).toInt() > 0;
    return true;
  }, error);
}

int ReconocimientoBaseDatos::VersionDB(QSqlDatabase db) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = ?"));
  q.addBindValue(QStringLiteral("DBVERSION"));
  if (!q.exec() || !q.next()) return -1;
  return q.value(0).toInt();
}

int ReconocimientoBaseDatos::VersionScripts(const QString& carpetaScripts) {
  QFile f(QFileInfo(carpetaScripts + QStringLiteral("/updates.cm")).absoluteFilePath());
  if (!f.open(QIODevice::ReadOnly)) return -1;
  // A mark is a line of its own; one inside a comment is no mark.
  static const QRegularExpression marca(QStringLiteral("^/\\*_____(\\d+)\\*/\\s*$"),
                                        QRegularExpression::MultilineOption);
  auto ultimaEn = [](const QString& texto) {
    int version = 0;
    for (auto it = marca.globalMatch(texto); it.hasNext();) version = std::max(version, it.next().captured(1).toInt());
    return version;
  };
  // Read at every start: blocks are appended in order, each ending with its
  // mark, so the file's tail holds the last one. The whole file is read only
  // when the tail has none.
  constexpr qint64 kCola = 4096;
  if (f.size() > kCola && f.seek(f.size() - kCola))
    if (const int enCola = ultimaEn(QString::fromUtf8(f.read(kCola))); enCola > 0) return enCola;
  f.seek(0);
  return ultimaEn(QString::fromUtf8(f.readAll()));
}

bool ReconocimientoBaseDatos::Preparar(QSqlDatabase admin, const QString& baseDatos, const QString& carpetaScripts,
                                       bool* creada, QString* error, IPresentacionAcciones* presentacion,
                                       const AntesDeCrear& antesDeCrear) {
  if (creada) *creada = false;
  if (error) error->clear();
  const bool servidor = esMariaDB(admin);
  const QString base = servidor ? baseDatos : QString();
  if (servidor && !ConstructorCadenaConexion::EsNombreBaseValido(base))
    return fallar(error, CadenasDBCnxManager::texto(36922));
  QString motivo;
  const EstadoBaseDatos estado = Reconocer(admin, base, &motivo);
  const QString nombre = servidor ? base : admin.databaseName();
  switch (estado) {
    case EstadoBaseDatos::DelSistema:
      if (servidor) {
        QSqlError e;
        if (!AperturaConexion::cambiarCatalogo(admin, kMariaDB, base, &e))
          return fallar(error, AperturaConexion::textoError(e));
        // A server database made before its full-text indexes came with the
        // set-up gets them here, on the administrator's connection.
        completarEsquema(admin);
      }
      return true;
    case EstadoBaseDatos::Error:
      return fallar(error, motivo);
    case EstadoBaseDatos::Incompleta:
      return fallar(error, CadenasDBCnxManager::TextoRecurso(63602) + u' ' + nombre);
    case EstadoBaseDatos::Ajena:
      return fallar(error, CadenasDBCnxManager::TextoRecurso(63603) + u' ' + nombre);
    case EstadoBaseDatos::NoExiste:
    case EstadoBaseDatos::Vacia:
      break;
  }
  const bool existia = estado == EstadoBaseDatos::Vacia;
  // A server that can never serve this program (too old, table names that
  // keep their case) is refused before the question: no filling would mend
  // it, and its database is left as its administrator made it.
  if (servidor) {
    const QString rechazo = RequisitosServidor::Rechazo(admin, base);
    if (!rechazo.isEmpty()) {
      RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(63604) + u' ' + nombre, rechazo, false);
      return fallar(error, rechazo);
    }
  }
  // The question comes before anything is written; unattended runs answer
  // No and create nothing.
  const QString pregunta = CadenasDBCnxManager::TextoRecurso(existia ? 63601 : 63600);
  const int r = ServicioMensajes::MsgBox(pregunta + QStringLiteral("\r\n\r\n") + nombre,
                                         vb::YesNo | vb::Question | vb::DefaultButton2,
                                         EstadoDBCnxManager::actual().NombreProducto);
  if (r != vb::Yes) return false;
  // Before anything else is written: a database this program prepares
  // always passes its own check.
  if (servidor && existia) {
    QString motivoJuego;
    if (!ajustarJuegoDeCaracteres(admin, base, &motivoJuego)) return fallar(error, motivoJuego);
  }
  if (antesDeCrear) {
    QString motivoPrevio;
    if (!antesDeCrear(&motivoPrevio))
      return fallar(error, motivoPrevio.isEmpty() ? CadenasDBCnxManager::TextoRecurso(63723) : motivoPrevio);
  }

  EjecutorAccionesSQL ejecutor(admin, carpetaScripts.isEmpty() ? UbicacionScripts::Carpeta() : carpetaScripts);
  ejecutor.SintaxisSQL(EjecutorAccionesSQL::SintaxisDeConexion(admin));
  ejecutor.NombreDB = base;
  ejecutor.DatabaseEstaCreadaYEnBlanco = existia || !servidor;
  ejecutor.Desatendido = true;
  ejecutor.EstablecerPresentacion(presentacion);
  QString descripcion;
  if (!ejecutor.CrearBaseDeDatos(descripcion)) {
    QString e = ejecutor.UltimoError().isEmpty() ? ejecutor.Log() : ejecutor.UltimoError();
    // The message always says why, even when the run did not.
    if (e.trimmed().isEmpty()) e = CadenasDBCnxManager::TextoRecurso(63723);
    if (servidor) {
      deshacerCreacion(admin, base, existia);
    } else {
      // The file held no table before: whatever the run made goes again.
      QSqlQuery d(admin);
      d.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
      for (const QString& t : admin.tables(QSql::Tables)) d.exec(QStringLiteral("DROP TABLE IF EXISTS \"") + QString(t).replace(u'"', QStringLiteral("\"\"")) + u'"');
      d.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::TextoRecurso(63604) + u' ' + nombre, e, false);
    return fallar(error, CadenasDBCnxManager::TextoRecurso(63604) + u' ' + nombre + QStringLiteral("\r\n") + e);
  }
  RegistroDBCnxManager::RegistrarInformacion(QStringLiteral("Base de datos creada: ") + nombre, descripcion, false);
  if (creada) *creada = true;
  return true;
}

bool ReconocimientoBaseDatos::PuedeCrearTablas(QSqlDatabase db) {
  QStringList privilegios;
  CuentaDiaria::EsAdministrador(db, &privilegios);
  return privilegios.contains(QStringLiteral("CREATE"), Qt::CaseInsensitive);
}

ReconocimientoBaseDatos::Preparacion ReconocimientoBaseDatos::PrepararVaciaConSuLogin(
    const QString& cadena, const QString& carpetaScripts, QString* error, IPresentacionAcciones* presentacion,
    const AntesDeCrear& antesDeCrear) {
  if (error) error->clear();
  if (CadenaConexion::leer(cadena).proveedor().trimmed().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) != 0)
    return Preparacion::SinCambios;
  ConexionTemporal cnx(QStringLiteral("preparacion"));
  // A connection that does not open is the checks' to tell.
  if (!cnx.Abrir(cadena, QString())) return Preparacion::SinCambios;
  const QString base = baseActual(cnx.db());
  if (base.isEmpty()) return Preparacion::SinCambios;
  const EstadoBaseDatos estado = Reconocer(cnx.db(), base);
  if (estado == EstadoBaseDatos::DelSistema) {
    // A login that may change the schema is the set-up's here: it adds
    // what a database made before this version lacks.
    QStringList privilegios;
    CuentaDiaria::EsAdministrador(cnx.db(), &privilegios);
    if (privilegios.contains(QStringLiteral("ALTER"), Qt::CaseInsensitive) &&
        privilegios.contains(QStringLiteral("INDEX"), Qt::CaseInsensitive))
      completarEsquema(cnx.db());
    return Preparacion::SinCambios;
  }
  if (estado != EstadoBaseDatos::Vacia || !PuedeCrearTablas(cnx.db())) return Preparacion::SinCambios;
  bool creada = false;
  QString motivo;
  if (Preparar(cnx.db(), base, carpetaScripts, &creada, &motivo, presentacion, antesDeCrear))
    return creada ? Preparacion::Creada : Preparacion::SinCambios;
  if (error) *error = motivo;
  return motivo.isEmpty() ? Preparacion::Rechazada : Preparacion::Fallida;
}

bool ReconocimientoBaseDatos::ConfirmarReemplazoDB(QSqlDatabase admin, const QString& baseDatos) {
  bool existe = false;
  if (esMariaDB(admin)) {
    if (!ConstructorCadenaConexion::EsNombreBaseValido(baseDatos) || !admin.isOpen()) return false;
    QSqlQuery q(admin);
    q.prepare(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"));
    q.addBindValue(baseDatos);
    if (!q.exec()) return false;
    existe = q.next();
  } else {
    if (baseDatos.isEmpty()) return false;
    existe = QFileInfo::exists(baseDatos);
  }
  if (!existe) return true;
  const QString texto = QStringLiteral("La base de datos ") + baseDatos + QStringLiteral(" ya existe.\r\n\r\n") +
                        QStringLiteral("¿Desea reemplazarla?");
  return ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                  QStringLiteral("Advertencia")) == vb::Yes;
}
