#include "estacion/InstanciaDB.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUuid>

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Process-wide: every window asks the same database.
QString& identificadorGuardado() {
  static QString id;
  return id;
}

QString nombreProducto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

// How the connected engine names the machine it runs on. SQLite runs inside
// this process, so its "server" is always this computer; Jet has no server.
enum class FuenteNombreServidor { EsteEquipo, Consulta, Ninguna };

FuenteNombreServidor fuenteNombreServidor(enumSintaxisSQL sintaxis, QString& consulta) {
  switch (sintaxis) {
    case esSQL_SQLite:
      return FuenteNombreServidor::EsteEquipo;
    case esSQL_MySQL:
      consulta = QStringLiteral("SELECT @@hostname AS MachineName");
      return FuenteNombreServidor::Consulta;
    case esSQL_MS:
      consulta = QStringLiteral("SELECT SERVERPROPERTY( 'MachineName' ) AS MachineName");
      return FuenteNombreServidor::Consulta;
    case esSQL_JetSQL:
    case esSQL_Ansi:
      break;
  }
  return FuenteNombreServidor::Ninguna;
}

// A SQL Azure database is never on this computer; its edition says so. The
// edition is asked once; a failed question is asked again next time.
bool esSQLAzure(clsDB& db) {
  if (db.SintaxisSQL() != esSQL_MS) return false;
  static int conocido = -1;
  if (conocido < 0) {
    clsRecordset rs;
    if (!db.AbrirRs(rs, QStringLiteral("SELECT SERVERPROPERTY('Edition') AS Edicion"),
                    {.soloAvance = true, .avisarError = false}) ||
        rs.Eof())
      return false;
    conocido = rs.Texto(QStringLiteral("Edicion")).contains(QStringLiteral("azure"), Qt::CaseInsensitive) ? 1 : 0;
  }
  return conocido == 1;
}

}  // namespace

QString InstanciaDB::NuevoGUID() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

bool InstanciaDB::AsegurarInstanciaDB(clsDB& db) {
  // A database has one identity. Two stations finding the table empty at
  // once would each store one, and a station that had already taken its
  // own would go on using it while the other took the other one. The look
  // and the insert go in one transaction that holds the write lock (SQLite)
  // or the lock on the empty table's range (MariaDB): the second station
  // waits, or loses the deadlock and runs again, and then finds the first
  // one's identity.
  const bool mariadb = db.SintaxisSQL() == esSQL_MySQL;
  const auto asegurar = [&] {
    {
      clsRecordset rs;
      if (!db.AbrirRs(rs,
                      QStringLiteral("SELECT InstanciaDB FROM InstanciaDB") +
                          (mariadb ? QStringLiteral(" FOR UPDATE") : QString()),
                      {.avisarError = false}))
        return false;
      if (!rs.Eof()) return true;
    }
    // A deadlock lost here or in the look is run again by the transaction,
    // silently; only a failure that stays is shown, once it has ended.
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO InstanciaDB ( InstanciaDB ) VALUES ( ? )"), nullptr,
                               {NuevoGUID()}, {.avisarError = false});
  };
  // Inside the caller's transaction the lock is the caller's; a failure
  // here must not undo what the caller wrote.
  if (db.NivelTransaccion() > 0) return asegurar();
  // Once stored it is only read: no lock is taken for that.
  {
    clsRecordset rs;
    if (db.AbrirRs(rs, QStringLiteral("SELECT InstanciaDB FROM InstanciaDB"),
                   {.soloAvance = true, .avisarError = false}) &&
        !rs.Eof())
      return true;
  }
  if (db.EjecutarTransaccion(asegurar) == clsDB::FinTransaccion::Confirmada) return true;
  const QString producto = nombreProducto();
  ServicioMensajes::MsgBox(QStringLiteral("No se pudo guardar el identificador de esta base de datos:\n\n") +
                               db.UltimoError().text(),
                           vb::Exclamation, producto);
  return false;
}

QString InstanciaDB::ObtenerInstanciaDB(clsDB& db) {
  QString& id = identificadorGuardado();
  if (!id.isEmpty()) return id;
  AsegurarInstanciaDB(db);
  clsRecordset rs;
  if (db.AbrirRs(rs, QStringLiteral("SELECT InstanciaDB FROM InstanciaDB"))) {
    if (!rs.Eof()) id = rs.Texto(QStringLiteral("InstanciaDB"));
    rs.Close();
  }
  return id;
}

void InstanciaDB::OlvidarInstanciaDB() { identificadorGuardado().clear(); }

QString InstanciaDB::NombreEquipoLocal() {
  QString nombre = QSysInfo::machineHostName();
  const qsizetype nulo = nombre.indexOf(QChar(u'\0'));
  if (nulo >= 0) nombre.truncate(nulo);
  return nombre;
}

bool InstanciaDB::MismoEquipo(const QString& nombreServidor, const QString& nombreLocal) {
  const QString servidor = nombreServidor.trimmed().toLower();
  return !servidor.isEmpty() && servidor == nombreLocal.toLower();
}

bool InstanciaDB::EsServidorBaseDatos(clsDB& db, bool Avisar) {
  if (esSQLAzure(db)) return false;
  const QString local = NombreEquipoLocal();
  bool resultado = false;
  QString consulta;
  switch (fuenteNombreServidor(db.SintaxisSQL(), consulta)) {
    case FuenteNombreServidor::EsteEquipo:
      resultado = true;
      break;
    case FuenteNombreServidor::Consulta: {
      clsRecordset rs;
      if (db.AbrirRs(rs, consulta, {.soloAvance = true, .avisarError = false})) {
        if (!rs.Eof() && !rs.EsNulo(QStringLiteral("MachineName")))
          resultado = MismoEquipo(rs.Texto(QStringLiteral("MachineName")), local);
        rs.Close();
      }
      break;
    }
    case FuenteNombreServidor::Ninguna:
      break;
  }
  if (!resultado && Avisar) {
    const QString producto = nombreProducto();
    ServicioMensajes::MsgBox(QStringLiteral("Este equipo no es el servidor de Base de Datos de ") + producto,
                             vb::Exclamation, producto);
  }
  return resultado;
}
