/*
 * Turns the state of a connection into a list of lines, each with a key, a level and a text, and
 * into one verdict. ValidarConexion answers by itself when the connection cannot be opened and
 * otherwise hands it to Validar, which looks at the server, the schema, the versions, the clock
 * and the login's rights, in that order. The versions are read only once the schema is recognised,
 * and SQLite skips the server checks. The verdict comes last, from the finished list.
 */
#include "ValidacionConexion.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include "CadenaConexion.h"
#include "CadenasDBCnxManager.h"
#include "ConexionTemporal.h"
#include "CuentaDiaria.h"
#include "ReconocimientoBaseDatos.h"
#include "RequisitosServidor.h"
#include "UbicacionScripts.h"

namespace {

using Nivel = ValidacionConexion::Nivel;

// First column of the first row as text. A failed query, no row and a NULL all give an empty
// string, so the caller has to tell an empty answer from a value.
QString valor(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (q.exec(sql) && q.next()) return q.value(0).toString();
  return QString();
}

// Error leaves the switch and takes the general text at the end, which also keeps a value outside
// the enum from returning nothing.
QString textoEstado(EstadoBaseDatos e) {
  switch (e) {
    case EstadoBaseDatos::DelSistema: return CadenasDBCnxManager::TextoRecurso(63610);
    case EstadoBaseDatos::NoExiste: return CadenasDBCnxManager::TextoRecurso(63611);
    case EstadoBaseDatos::Vacia: return CadenasDBCnxManager::TextoRecurso(63612);
    case EstadoBaseDatos::Incompleta: return CadenasDBCnxManager::TextoRecurso(63602);
    case EstadoBaseDatos::Ajena: return CadenasDBCnxManager::TextoRecurso(63603);
    case EstadoBaseDatos::Error: break;
  }
  return CadenasDBCnxManager::TextoRecurso(63613);
}

}  // namespace

// The pointer leads into this result's own list, so it holds only while the result lives and its
// list is unchanged. Null means the check was not made, as with "colacion" on SQLite.
const ValidacionConexion::Comprobacion* ValidacionConexion::Resultado::buscar(const QString& clave) const {
  for (const Comprobacion& c : comprobaciones)
    if (c.clave == clave) return &c;
  return nullptr;
}

QString ValidacionConexion::Resultado::texto() const {
  QStringList lineas;
  for (const Comprobacion& c : comprobaciones) {
    const QString marca = c.nivel == Nivel::Correcto ? QStringLiteral("OK")
                          : c.nivel == Nivel::Aviso  ? QStringLiteral("Aviso")
                                                     : QStringLiteral("Fallido");
    lineas << marca + QStringLiteral(": ") + c.texto;
  }
  return lineas.join(QStringLiteral("\r\n"));
}

ValidacionConexion::Resultado ValidacionConexion::ValidarConexion(const QString& cadena, const QString& carpetaScripts) {
  Resultado r;
  // Trimmed and in capitals, so " qsqlite" is taken as QSQLITE. Any other driver ends here with
  // one failed line and nothing opened.
  const QString driver = CadenaConexion::leer(cadena).proveedor().trimmed().toUpper();
  if (driver != QLatin1String("QSQLITE") && driver != QLatin1String("QMYSQL")) {
    r.comprobaciones << Comprobacion{QStringLiteral("conexion"), Nivel::Fallo, CadenasDBCnxManager::texto(36920)};
    return r;
  }
  const QString archivo = CadenaConexion::leer(cadena).valor(QStringLiteral("Data Source"));
  ConexionTemporal cnx(QStringLiteral("validacion"));
  QString error;
  if (driver == QLatin1String("QSQLITE") && !QFileInfo(archivo).isFile()) {
    // Opening would create an empty file: a check changes nothing.
    r.comprobaciones << Comprobacion{QStringLiteral("conexion"), Nivel::Fallo,
                                     CadenasDBCnxManager::texto(63638) + u' ' + archivo};
  } else if (!cnx.Abrir(cadena, QString(), &error)) {
    r.comprobaciones << Comprobacion{QStringLiteral("conexion"), Nivel::Fallo,
                                     CadenasDBCnxManager::texto(63614) + u' ' + error};
    r.textoServidor = cnx.TextoDelServidor();
  } else {
    // Replaces the whole result, so it must come before anything else is stored in r. On the other
    // branches valida keeps its initial false.
    r = Validar(cnx.db(), carpetaScripts);
  }
  return r;
}

// The QSqlDatabase is a handle: the copy works on the caller's connection and leaves it open.
ValidacionConexion::Resultado ValidacionConexion::Validar(QSqlDatabase db, const QString& carpetaScripts) {
  Resultado r;
  auto agregar = [&r](const QString& clave, Nivel n, const QString& t) { r.comprobaciones << Comprobacion{clave, n, t}; };
  if (!db.isOpen()) {
    agregar(QStringLiteral("conexion"), Nivel::Fallo, CadenasDBCnxManager::texto(63614));
    return r;
  }
  agregar(QStringLiteral("conexion"), Nivel::Correcto, CadenasDBCnxManager::texto(63615));
  const bool servidor = db.driverName() == QLatin1String("QMYSQL");

  if (servidor) {
    const RequisitosServidor::Variables variables = RequisitosServidor::Leer(db);
    r.versionServidor = variables.version;
    const QString t = CadenasDBCnxManager::texto(63616) + u' ' + r.versionServidor;
    if (!RequisitosServidor::VersionSuficiente(variables))
      agregar(QStringLiteral("version_servidor"), Nivel::Fallo, t + u' ' + CadenasDBCnxManager::texto(63617));
    else
      agregar(QStringLiteral("version_servidor"), Nivel::Correcto, t);

    const bool minusculas = RequisitosServidor::MinusculasCorrectas(variables);
    agregar(QStringLiteral("lower_case_table_names"), minusculas ? Nivel::Correcto : Nivel::Fallo,
            QStringLiteral("lower_case_table_names = ") + variables.minusculas +
                (minusculas ? QString() : u' ' + CadenasDBCnxManager::texto(63618)));

    QSqlQuery q(db);
    // Both stay empty when the query fails or no database is selected, and the check then fails.
    // utf8mb4 with utf8mb4_unicode_ci passes; utf8mb4_bin does not, as it lacks the _ci ending.
    QString juego, colacion;
    if (q.exec(QStringLiteral("SELECT DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM "
                              "information_schema.SCHEMATA WHERE SCHEMA_NAME = DATABASE()")) &&
        q.next()) {
      juego = q.value(0).toString();
      colacion = q.value(1).toString();
    }
    // Codes compare without regard to case, as the program expects.
    const bool colacionOK = juego == QLatin1String("utf8mb4") && colacion.endsWith(QLatin1String("_ci"));
    agregar(QStringLiteral("colacion"), colacionOK ? Nivel::Correcto : Nivel::Fallo,
            CadenasDBCnxManager::texto(63619) + u' ' + juego + QStringLiteral(" / ") + colacion +
                (colacionOK ? QString() : u' ' + CadenasDBCnxManager::texto(63620)));
  }

  QString motivo;
  // Any state but DelSistema is a failure, an empty database included; motivo only lengthens the
  // line that tells it.
  r.estado = ReconocimientoBaseDatos::Reconocer(db, QString(), &motivo);
  // An empty server database that its login cannot fill needs the
  // server's administrator: the person is told so.
  if (servidor && r.estado == EstadoBaseDatos::Vacia && !ReconocimientoBaseDatos::PuedeCrearTablas(db))
    motivo += (motivo.isEmpty() ? QString() : QStringLiteral(" ")) + CadenasDBCnxManager::TextoRecurso(63719);
  agregar(QStringLiteral("esquema"), r.estado == EstadoBaseDatos::DelSistema ? Nivel::Correcto : Nivel::Fallo,
          textoEstado(r.estado) + (motivo.isEmpty() ? QString() : u' ' + motivo));

  // Worked example: database 8 with scripts 10 is a warning, 12 with 10 a failure, 10 with 10
  // correct. Scripts whose version is unknown (-1) are not compared, so a database version of 0 or
  // more then passes. A negative database version fails before any comparison.
  if (r.estado == EstadoBaseDatos::DelSistema) {
    r.versionDB = ReconocimientoBaseDatos::VersionDB(db);
    r.versionScripts =
        ReconocimientoBaseDatos::VersionScripts(carpetaScripts.isEmpty() ? UbicacionScripts::Carpeta() : carpetaScripts);
    const QString t = QStringLiteral("DBVERSION ") + QString::number(r.versionDB) + QStringLiteral(" / ") +
                      QString::number(r.versionScripts);
    if (r.versionDB < 0)
      agregar(QStringLiteral("dbversion"), Nivel::Fallo, t + u' ' + CadenasDBCnxManager::texto(63621));
    else if (r.versionScripts >= 0 && r.versionDB > r.versionScripts)
      agregar(QStringLiteral("dbversion"), Nivel::Fallo, t + u' ' + CadenasDBCnxManager::TextoRecurso(63622));
    else if (r.versionScripts >= 0 && r.versionDB < r.versionScripts)
      agregar(QStringLiteral("dbversion"), Nivel::Aviso, t + u' ' + CadenasDBCnxManager::TextoRecurso(63623));
    else
      agregar(QStringLiteral("dbversion"), Nivel::Correcto, t);
  }

  if (servidor) {
    // Both clocks as seconds since the epoch: time zones do not matter.
    bool ok = false;
    // An empty answer does not convert, so ok turns false: the "reloj" line is left out and
    // desfaseReloj stays 0, which alone does not prove that the clocks agree.
    const qint64 servidorSeg = valor(db, QStringLiteral("SELECT UNIX_TIMESTAMP()")).toLongLong(&ok);
    if (ok) {
      r.desfaseReloj = servidorSeg - QDateTime::currentSecsSinceEpoch();
      // The limit itself is within range: 120 s either way is correct, 121 s gives a warning. The
      // sign is kept in the text, positive when the server is ahead.
      const bool dentro = std::abs(r.desfaseReloj) <= kDesfaseMaximoSegundos;
      agregar(QStringLiteral("reloj"), dentro ? Nivel::Correcto : Nivel::Aviso,
              CadenasDBCnxManager::texto(63624) + u' ' + QString::number(r.desfaseReloj) + QStringLiteral(" s") +
                  (dentro ? QString() : u' ' + CadenasDBCnxManager::texto(63625)));
    }
    QStringList privilegios;
    // privilegios is filled here for the general warning further down. Administrator rights give a
    // warning at most, so they never make the connection invalid.
    r.esAdministrador = CuentaDiaria::EsAdministrador(db, &privilegios);
    if (r.esAdministrador && CuentaDiaria::SoloSobreSuBase(db))
      // The one login a hosting provider gives: there is no other to make,
      // and the shop is told what working with it means.
      agregar(QStringLiteral("administrador"), Nivel::Aviso, CadenasDBCnxManager::texto(63628));
    else if (r.esAdministrador)
      agregar(QStringLiteral("administrador"), Nivel::Aviso,
              CadenasDBCnxManager::texto(63626) + QStringLiteral(" (") + privilegios.join(QStringLiteral(", ")) +
                  QStringLiteral(")"));
    else
      agregar(QStringLiteral("administrador"), Nivel::Correcto, CadenasDBCnxManager::texto(63627));
  }

  // Has to follow the last check, since one failed line anywhere in the list turns it false.
  r.valida = true;
  for (const Comprobacion& c : std::as_const(r.comprobaciones))
    if (c.nivel == Nivel::Fallo) r.valida = false;
  return r;
}
