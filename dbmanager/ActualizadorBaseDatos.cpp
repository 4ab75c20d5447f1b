#include "ActualizadorBaseDatos.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <pwd.h>
#include <unistd.h>

#include "CadenaConexion.h"
#include "CadenasDBCnxManager.h"
#include "ConstructorCadenaConexion.h"
#include "CuentaDiaria.h"
#include "ServidorLocal.h"
#include "clsSQLSyntaxEngine.h"
#include "ConexionTemporal.h"
#include "DivisorScript.h"
#include "EjecutorAccionesSQL.h"
#include "EstadoDBCnxManager.h"
#include "IPresentacionAcciones.h"
#include "IRespaldoBaseDatos.h"
#include "RegistroDBCnxManager.h"

namespace {
// True when updates.cm has statements past the database's version.
bool hayPendientes(const QString& carpeta, enumSintaxisSQL sintaxis, int version) {
  QFile f(carpeta + QStringLiteral("updates.cm"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const DivisorScript::Resultado r = DivisorScript::DividirScript(
      QString::fromUtf8(f.readAll()), sintaxis, version, EstadoDBCnxManager::actual().SintaxisScripts);
  // A script that cannot be cut is run, so that its fault is reported.
  if (!r.exito) return true;
  for (const QString& s : r.sentencias)
    if (!DivisorScript::EsMarcador(s)) return true;
  return false;
}

// The login may make and change the tables of its current database.
bool puedeCambiarEsquema(QSqlDatabase& db) {
  QStringList privilegios;
  CuentaDiaria::EsAdministrador(db, &privilegios);
  for (const char* p : {"CREATE", "ALTER", "DROP", "INDEX"})
    if (!privilegios.contains(QString::fromLatin1(p), Qt::CaseInsensitive)) return false;
  return true;
}

ActualizadorBaseDatos::FuenteAdministracion& fuenteAdministracion() {
  static ActualizadorBaseDatos::FuenteAdministracion f;
  return f;
}
}  // namespace

void ActualizadorBaseDatos::EstablecerFuenteAdministracion(FuenteAdministracion fuente) {
  fuenteAdministracion() = std::move(fuente);
}

QString ActualizadorBaseDatos::CadenaAdministracionLocal(const QString& cadenaDiaria, const QString& base) {
  const DatosServidorSQL d = ConstructorCadenaConexion::LeerServidor(cadenaDiaria);
  const QString host = d.Servidor.trimmed().toLower();
  const bool local = !d.Socket.isEmpty() || host.isEmpty() || host == QLatin1String("localhost") ||
                     host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
  if (!local) return QString();
  const passwd* pw = getpwuid(geteuid());
  if (!pw || !pw->pw_name || !ConstructorCadenaConexion::EsLoginValido(QString::fromLocal8Bit(pw->pw_name)))
    return QString();
  ServidorLocal::Informe informe;
  informe.cuenta = QString::fromLocal8Bit(pw->pw_name);
  informe.socket = d.Socket;
  if (informe.socket.isEmpty()) {
    // The server says where its socket is.
    ConexionTemporal cnx(QStringLiteral("actualizar_socket"));
    if (!cnx.Abrir(cadenaDiaria, base)) return QString();
    QSqlQuery q(cnx.db());
    if (!q.exec(QStringLiteral("SELECT @@socket")) || !q.next()) return QString();
    informe.socket = q.value(0).toString();
  }
  return informe.socket.isEmpty() ? QString() : ServidorLocal::CadenaAdministrador(informe, base);
}

ActualizadorBaseDatos::ActualizadorBaseDatos(QString cadena, QString catalogo, QString carpetaScripts)
    : cadena_(std::move(cadena)), catalogo_(std::move(catalogo)), carpeta_(std::move(carpetaScripts)) {
  if (!carpeta_.isEmpty() && !carpeta_.endsWith(u'/')) carpeta_ += u'/';
}

QString ActualizadorBaseDatos::NombreBloqueo(const QString& baseDeDatos) {
  // The server takes names of up to 64 characters.
  return (QStringLiteral("velmora_actualizacion_") + baseDeDatos).left(64);
}

ActualizadorBaseDatos::Resultado ActualizadorBaseDatos::Actualizar() {
  error_.clear();
  log_.clear();
  versionAnterior_ = versionNueva_ = -1;
  respaldo_.clear();
  loginConPermisos_.clear();
  actualizada_ = false;
  auto paso = [this](const QString& texto) {
    if (presentacion_) presentacion_->MostrarLog(texto);
  };
  ConexionTemporal cnx(QStringLiteral("actualizar"));
  if (!cnx.Abrir(cadena_, catalogo_, &error_)) return Resultado::SinConexion;
  const bool servidor = cnx.EsServidor();
  // Held on a session of its own, so that it outlasts the upgrade's
  // session, which goes before a restore.
  ConexionTemporal bloqueo(QStringLiteral("actualizar_bloqueo"));
  if (servidor) {
    QSqlQuery base(cnx.db());
    const QString nombre = base.exec(QStringLiteral("SELECT DATABASE()")) && base.next() ? base.value(0).toString()
                                                                                         : catalogo_;
    QSqlQuery q;
    bool tomado = bloqueo.Abrir(cadena_, catalogo_, &error_);
    if (tomado) {
      q = QSqlQuery(bloqueo.db());
      q.prepare(QStringLiteral("SELECT GET_LOCK(?, ?)"));
      q.addBindValue(NombreBloqueo(nombre));
      q.addBindValue(EsperaBloqueoSegundos);
      tomado = q.exec() && q.next() && q.value(0).toInt() == 1;
    }
    if (!tomado) {
      error_ = CadenasDBCnxManager::TextoRecurso(63938);
      RegistroDBCnxManager::RegistrarError(error_, QString(), false);
      return Resultado::Ocupada;
    }
  }
  {
    EjecutorAccionesSQL lector(cnx.db(), carpeta_);
    versionAnterior_ = versionNueva_ = lector.LeerVersionDB();
    if (!hayPendientes(carpeta_, lector.SintaxisSQL(), versionAnterior_)) return Resultado::AlDia;
  }

  // The daily login runs no DDL: a login that may (on the server computer,
  // the set-up's account) runs the upgrade, and gives the daily login its
  // rights on the new tables in the same run. Without one nothing is done
  // here and the update stays pending for the next start.
  ConexionTemporal esquema(QStringLiteral("actualizar_esquema"));
  QString loginDiario;
  QString base;
  if (servidor && !puedeCambiarEsquema(cnx.db())) {
    QSqlQuery b(cnx.db());
    base = b.exec(QStringLiteral("SELECT DATABASE()")) && b.next() ? b.value(0).toString() : catalogo_;
    loginDiario = ConstructorCadenaConexion::LeerServidor(cadena_).Login;
    const QString admin = fuenteAdministracion() ? fuenteAdministracion()(cadena_, base)
                                                 : CadenaAdministracionLocal(cadena_, base);
    QString motivo;
    if (admin.isEmpty() || !esquema.Abrir(admin, base, &motivo) || !puedeCambiarEsquema(esquema.db())) {
      error_ = QStringLiteral("La base de datos %1 del servidor debe actualizarse, y el usuario %2 no puede cambiar "
                              "su estructura. Inicie primero %3 en el equipo servidor, con la cuenta que preparó la "
                              "base de datos: allí se actualiza sola. Después inicie %3 en este equipo.")
                   .arg(base, loginDiario, EstadoDBCnxManager::actual().NombreProducto);
      if (!motivo.isEmpty()) error_ += QStringLiteral("\r\n\r\n") + motivo;
      RegistroDBCnxManager::RegistrarError(error_, QString(), false);
      return Resultado::SinPermiso;
    }
  }
  QSqlDatabase& ejecucion = esquema.db().isOpen() ? esquema.db() : cnx.db();
  // A change of a table waits for the stations' work on it to end: the
  // upgrade is as patient with them as with another station's upgrade,
  // not as a station's own statement is.
  if (servidor)
    QSqlQuery(ejecucion).exec(QStringLiteral("SET SESSION lock_wait_timeout = ") +
                              QString::number(std::max(1, EsperaBloqueoSegundos)));

  std::shared_ptr<IRespaldoBaseDatos> respaldo;
  if (servidor) {
    respaldo = RegistroServicios::obtener<IRespaldoBaseDatos>();
    respaldo_.clear();
    QString motivo;
    paso(QStringLiteral("Guardando una copia de seguridad de la base de datos antes de actualizarla..."));
    if (!respaldo->Respaldar(cadena_, catalogo_, QString(), respaldo_, motivo)) {
      error_ = CadenasDBCnxManager::TextoRecurso(63902) + QStringLiteral("\r\n") + motivo;
      RegistroDBCnxManager::RegistrarError(error_, QString(), false);
      return Resultado::SinRespaldo;
    }
    RegistroDBCnxManager::RegistrarInformacion(CadenasDBCnxManager::TextoRecurso(63903) + u' ' + respaldo_);
  }

  bool ok = false;
  {
    EjecutorAccionesSQL ejecutor(ejecucion, carpeta_);
    ejecutor.EstablecerPresentacion(presentacion_);
    ejecutor.Desatendido = true;
    ejecutor.ModoPuntosDeControl = servidor ? EjecutorAccionesSQL::PuntosDeControl::CadaVersion
                                            : EjecutorAccionesSQL::PuntosDeControl::Ninguno;
    ok = ejecutor.ActualizarBaseDeDatos();
    log_ = ejecutor.Log();
    if (ok) versionNueva_ = ejecutor.LeerVersionDB();
    if (!ok) error_ = ejecutor.UltimoError().isEmpty() ? ejecutor.Log() : ejecutor.UltimoError();
  }
  if (ok && !loginDiario.isEmpty()) {
    // The daily login's rights follow the tables the database has now, on
    // each of its accounts (the one this station matched, and those the
    // set-up makes). A grant never makes an account here.
    paso(QStringLiteral("Dando al usuario %1 sus permisos sobre las tablas nuevas...").arg(loginDiario));
    QSqlQuery(esquema.db()).exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_AUTO_CREATE_USER')"));
    QStringList hosts;
    {
      QSqlQuery q(cnx.db());
      if (q.exec(QStringLiteral("SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', -1)")) && q.next())
        hosts << q.value(0).toString();
    }
    for (const char* h : {"%", "localhost", "127.0.0.1"})
      if (!hosts.contains(QString::fromLatin1(h))) hosts << QString::fromLatin1(h);
    const clsSQLSyntaxEngine sql(esSQL_MySQL);
    int dadas = 0;
    for (const QString& host : std::as_const(hosts)) {
      if (!CuentaDiaria::EsHostPermitidoValido(host)) continue;
      // Granting nothing is refused for an account that does not exist.
      QSqlQuery existe(esquema.db());
      if (!existe.exec(QStringLiteral("GRANT USAGE ON ") + sql.nC(base) + QStringLiteral(".* TO ") +
                       sql.Strg(loginDiario, false) + u'@' + sql.Strg(host, false)))
        continue;
      QString motivo;
      if (!CuentaDiaria::ActualizarPermisos(esquema.db(), base, loginDiario, host, &motivo)) {
        ok = false;
        error_ = QStringLiteral("No se pudieron dar al usuario %1 sus permisos sobre las tablas nuevas: ")
                     .arg(loginDiario) + motivo;
        break;
      }
      ++dadas;
    }
    if (ok && dadas == 0) {
      ok = false;
      error_ = QStringLiteral("No se pudieron dar al usuario %1 sus permisos sobre las tablas nuevas.").arg(loginDiario);
    }
  }
  if (ok) {
    if (!loginDiario.isEmpty()) loginConPermisos_ = loginDiario;
    actualizada_ = true;
    return Resultado::Actualizada;
  }
  versionNueva_ = versionAnterior_;
  if (!servidor) return Resultado::Fallida;

  // Our own sessions go first, so the restore finds nothing of ours open.
  esquema.Cerrar();
  cnx.Cerrar();
  QString motivo;
  if (respaldo->Restaurar(cadena_, catalogo_, respaldo_, motivo)) {
    RegistroDBCnxManager::RegistrarInformacion(CadenasDBCnxManager::TextoRecurso(63904) + u' ' + respaldo_);
    return Resultado::Fallida;
  }
  error_ += QStringLiteral("\r\n\r\n") + CadenasDBCnxManager::TextoRecurso(63905) + u' ' + respaldo_ +
            QStringLiteral("\r\n") + motivo;
  RegistroDBCnxManager::RegistrarError(error_, QString(), false);
  return Resultado::Danada;
}

QString ActualizadorBaseDatos::Resumen(const QString& nombre) const {
  if (!actualizada_) return QString();
  QString texto = QStringLiteral("«%1»: de la versión %2 a la %3.").arg(nombre).arg(versionAnterior_).arg(versionNueva_);
  if (!respaldo_.isEmpty())
    texto += QStringLiteral(" La copia de seguridad tomada antes está en %1.").arg(respaldo_);
  if (!loginConPermisos_.isEmpty())
    texto += QStringLiteral(" El usuario %1 recibió sus permisos sobre las tablas nuevas.").arg(loginConPermisos_);
  return texto;
}
