/*
 * Creates and upgrades a database by running script files over a connection it is given.
 * CrearBaseDeDatos and ActualizarBaseDeDatos choose the files and hand them to
 * EjecutarArchivoScript, which has DivisorScript cut the text and sends the statements one by one
 * through EjecutarComando. The steps share huboError_, which each new command clears, and the
 * transaction depth in nivel_, so the order of calls matters. Checkpoints may commit in the middle
 * of an upgrade script, recording the version reached in the table Valores.
 */
#include "EjecutorAccionesSQL.h"

#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "CadenasDBCnxManager.h"
#include "DivisorScript.h"
#include "EstadoDBCnxManager.h"
#include "IComplementoBaseCreada.h"
#include "RegistroServicios.h"
#include "IPresentacionAcciones.h"
#include "RegistroDBCnxManager.h"
#include "TraductorSQL.h"
#include "clsSQLSyntaxEngine.h"

namespace {
const QString kOK = QStringLiteral(" ...OK");
const QString kERROR = QStringLiteral(" ...ERROR");

// A file that cannot be opened gives the same empty text as an empty file. EjecutarArchivoScript
// treats both as nothing to run.
QString leerTexto(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

// Area files ("schema_07_items.cm") that later parts of the system add
// beside the main one, in the order of their names.
QStringList archivosDeArea(const QString& carpeta, const QString& prefijo) {
  QStringList r;
  // The underscore in the pattern keeps the numbered series out: "defaults_*.cm" takes
  // "defaults_02_x.cm" but neither "defaults.cm" nor "defaults001.cm". The folder must already end
  // in a slash, since the name is simply appended.
  for (const QString& n : QDir(carpeta).entryList({prefijo + QStringLiteral("_*.cm")}, QDir::Files, QDir::Name))
    r << carpeta + n;
  return r;
}
}  // namespace

IPresentacionAcciones::~IPresentacionAcciones() = default;

// The syntax is read from the member db_, not from the parameter, which has been moved from by
// then. This relies on db_ being declared before sintaxis_ in the class.
EjecutorAccionesSQL::EjecutorAccionesSQL(QSqlDatabase db, const QString& carpetaScripts)
    : db_(std::move(db)), carpeta_(carpetaScripts), sintaxis_(SintaxisDeConexion(db_)) {
  if (!carpeta_.isEmpty() && !carpeta_.endsWith(u'/')) carpeta_ += u'/';
}

// Goes by the prefix of the Qt driver name, in any case of letters. A driver that matches none of
// the prefixes, or an empty name, counts as SQLite.
enumSintaxisSQL EjecutorAccionesSQL::SintaxisDeConexion(const QSqlDatabase& db) {
  const QString d = db.driverName().toUpper();
  if (d.startsWith(QStringLiteral("QMYSQL")) || d.startsWith(QStringLiteral("QMARIADB"))) return esSQL_MySQL;
  if (d.startsWith(QStringLiteral("QODBC")) || d.startsWith(QStringLiteral("QTDS"))) return esSQL_MS;
  return esSQL_SQLite;
}

void EjecutorAccionesSQL::mostrarLog() {
  if (presentacion_) presentacion_->MostrarLog(log_);
}

// With nuevaLinea false the text joins the current line, which is how AgregarResultado puts "
// ...OK" behind the message of its step. Nothing may therefore be logged between a message and its
// result.
void EjecutorAccionesSQL::AgregarLinea(const QString& texto, bool nuevaLinea) {
  if (nuevaLinea && !log_.isEmpty()) log_ += QStringLiteral("\r\n");
  log_ += texto;
  mostrarLog();
}

void EjecutorAccionesSQL::AgregarResultado(bool exito) { AgregarLinea(exito ? kOK : kERROR, false); }

bool EjecutorAccionesSQL::EjecutarPaso(const QString& mensaje, const QString& comando) {
  AgregarLinea(mensaje);
  const bool ok = EjecutarComando(comando);
  AgregarResultado(ok);
  return ok;
}

// Runs one statement and reports its failure. It clears huboError_ first, so a caller that needs
// the outcome of an earlier command must read it before calling this again.
bool EjecutorAccionesSQL::EjecutarComando(const QString& original) {
  huboError_ = false;
  QString comando = original;
  // "ALTER TABLE t ADD [COLUMN] IF NOT EXISTS c ...", so that an upgrade
  // that stopped half-way can run again: MariaDB takes it as it is; SQLite
  // has no such clause, so there the column is looked for first and the
  // statement runs without the clause only where the column is missing
  // (comment lines may come before it).
  if (db_.driverName() == QLatin1String("QSQLITE")) {
    static const QRegularExpression siFalta(
        QStringLiteral(R"(^(?:\s*--[^\n]*\n)*\s*ALTER\s+TABLE\s+[\[`"]?(\w+)[\]`"]?\s+ADD\s+(?:COLUMN\s+)?(IF\s+NOT\s+EXISTS\s+)[\[`"]?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    // Group 1 is the table, 2 the clause itself and 3 the column. From "ALTER TABLE t ADD COLUMN
    // IF NOT EXISTS c INT" the clause is cut out, leaving "ALTER TABLE t ADD COLUMN c INT". A
    // column already there counts as success without running anything.
    const auto m = siFalta.match(comando);
    if (m.hasMatch()) {
      // The table's record leaves out generated columns; its extended
      // list of columns has them too.
      QSqlQuery columna(db_);
      columna.prepare(QStringLiteral("SELECT 1 FROM pragma_table_xinfo(?) WHERE name = ? COLLATE NOCASE"));
      columna.addBindValue(m.captured(1));
      columna.addBindValue(m.captured(3));
      if (columna.exec() && columna.next()) return true;
      comando.remove(m.capturedStart(2), m.capturedLength(2));
    }
  }
  comandoActual_ = comando;
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  if (!q.exec(comando)) {
    const QSqlError e = q.lastError();
    const QString numero = e.nativeErrorCode().isEmpty() ? QStringLiteral("0") : e.nativeErrorCode();
    // Both values go into a single arg() call, which fills the places in one pass, so a "%1"
    // inside the server's text is not taken for a placeholder.
    const QString resumen = QStringLiteral("Error: %1: %2").arg(numero, e.databaseText());
    QString detalle = QStringLiteral("\r\nError: %1: %2\r\n   Fuente: %3\r\n   Estado: %4")
                          .arg(numero, e.databaseText(), db_.driverName(), e.driverText());
    if (!comandoActual_.isEmpty()) detalle += QStringLiteral("\r\n\r\nComando: ") + comandoActual_;
    ReportarError(resumen, detalle);
  }
  comandoActual_.clear();
  return !huboError_;
}

// The two texts are joined as they are, so a detail that should start on its own line must bring
// its line break with it, as the one from EjecutarComando does.
void EjecutorAccionesSQL::ReportarError(const QString& resumen, const QString& detalle) {
  huboError_ = true;
  ultimoError_ = resumen + detalle;
  RegistroDBCnxManager::RegistrarError(resumen, detalle, MostrarErrores);
}

// The depth grows only on success, so a failed begin needs no matching FinalizarTransaccion.
bool EjecutorAccionesSQL::IniciarTransaccion(bool conMensaje) {
  if (conMensaje) AgregarLinea(QStringLiteral("Iniciando transacción..."));
  bool ok = true;
  // One real transaction; inner begins only count, as in the database object.
  if (nivel_ == 0) ok = db_.transaction();
  if (ok) ++nivel_;
  if (!ok) ReportarError(QStringLiteral("Error al iniciar la transacción"), db_.lastError().text());
  if (conMensaje) AgregarResultado(ok);
  return ok;
}

// Ends one level of transaction. A call with none open is logged as skipped and succeeds, which
// lets ActualizarBaseDeDatos call it even when it had no script and began nothing.
bool EjecutorAccionesSQL::FinalizarTransaccion(bool confirmar, bool conMensaje) {
  if (nivel_ <= 0) {
    nivel_ = 0;
    AgregarLinea(QStringLiteral("Saltando transacción no iniciada... "));
    AgregarResultado(true);
    return true;
  }
  bool ok = true;
  if (confirmar) {
    if (conMensaje) AgregarLinea(QStringLiteral("Confirmando transacción %1 ...").arg(nivel_));
    // Only the outermost level commits: at depth 2 this just goes down to 1, and the work stays
    // open to a later rollback.
    if (nivel_ == 1) ok = db_.commit();
    if (ok) --nivel_;
  } else {
    if (conMensaje) AgregarLinea(QStringLiteral("Deshaciendo transacción %1...").arg(nivel_));
    // A rollback at any depth undoes the whole transaction.
    ok = db_.rollback();
    nivel_ = 0;
  }
  if (!ok) {
    ReportarError(QStringLiteral("Error al finalizar la transacción"), db_.lastError().text());
    // The depth was not lowered by the failed commit, so the transaction is rolled back and the
    // count set to zero here. Otherwise the next begin would only count and never open a real
    // transaction.
    if (confirmar) {
      db_.rollback();
      nivel_ = 0;
    }
  }
  if (conMensaje || !confirmar) AgregarResultado(ok);
  return ok;
}

// On entry version is the one already reached, or -1 to run the whole file; once the split
// succeeds it holds the number of the last marker found. ejecutado tells whether anything was
// done, which is separate from the result: a script with nothing left to run returns true with
// ejecutado false.
bool EjecutorAccionesSQL::EjecutarArchivoScript(const QString& ruta, bool defaults, bool updates, int& version,
                                                bool& ejecutado, bool mantenimiento, bool transaccion) {
  ejecutado = false;
  const int versionAnterior = version;
  const QString mensaje = updates         ? CadenasDBCnxManager::texto(36602)
                          : mantenimiento ? QStringLiteral("Instalando rutinas de mantenimiento...")
                          : defaults      ? CadenasDBCnxManager::texto(35037)
                                          : CadenasDBCnxManager::texto(35036);
  // Both early exits leave huboError_ as it was. CrearBaseDeDatos relies on that to tell the end
  // of the defaults series from a script that failed.
  if (!QFileInfo(ruta).isFile()) return false;
  const QString texto = leerTexto(ruta);
  if (texto.isEmpty()) return false;

  AgregarLinea(mensaje + QStringLiteral(" (") + QFileInfo(ruta).fileName() + u')');
  const DivisorScript::Resultado division = DivisorScript::DividirScript(
      texto, sintaxis_, version, EstadoDBCnxManager::actual().SintaxisScripts);
  // The whole file is translated before the first statement is sent, so a statement the engine
  // cannot take stops the script with the database untouched by it.
  if (!division.exito) {
    huboError_ = true;
    ultimoError_ = CadenasDBCnxManager::texto(36904) + QStringLiteral("\r\n") + division.error;
    RegistroDBCnxManager::RegistrarError(CadenasDBCnxManager::texto(36904), division.error, true);
    AgregarResultado(false);
    return false;
  }
  version = division.version;
  const QStringList& sentencias = division.sentencias;
  if (sentencias.isEmpty()) {
    AgregarResultado(true);
    return true;
  }
  if (transaccion && !IniciarTransaccion(false)) return false;

  const int n = static_cast<int>(sentencias.size());
  // The count includes the marker statements: 30 entries are still a short script, 31 a long one.
  const bool largo = n > kScriptLargo;
  // In an upgrade each statement belongs to the version of the mark that
  // follows it: the person is told which version is being reached.
  std::vector<int> versionDe;
  if (updates) {
    versionDe.assign(size_t(n), version);
    int siguiente = version;
    // Walks backwards so that each statement takes the number of the next marker. For A, mark 6,
    // B, mark 7 the result is 6, 6, 7, 7. Statements behind the last marker get that marker's
    // version.
    for (int i = n - 1; i >= 0; --i) {
      if (DivisorScript::EsMarcador(sentencias[i])) siguiente = DivisorScript::VersionDeMarcador(sentencias[i]);
      versionDe[size_t(i)] = siguiente;
    }
  }
  int versionAnunciada = -1;
  if (presentacion_) presentacion_->PrepararProgreso(1, n, false);
  // Needed because a marker that makes no checkpoint runs no command: in a script left with such
  // markers only, an older error would still stand after the loop.
  huboError_ = false;
  for (int i = 1; i <= n; ++i) {
    const QString& s = sentencias[i - 1];
    if (presentacion_)
      presentacion_->MostrarComando(QStringLiteral("Ejecutando comando %1 de %2. FAVOR ESPERE.").arg(i).arg(n));
    // A version whose statements have no form on this engine (a widening
    // of a text column on SQLite) is announced at its mark all the same.
    if (updates && versionDe[size_t(i - 1)] != versionAnunciada &&
        (!DivisorScript::EsMarcador(s) || DivisorScript::VersionDeMarcador(s) > versionAnterior)) {
      versionAnunciada = versionDe[size_t(i - 1)];
      AgregarLinea(QStringLiteral("Actualizando a la versión %1 de %2...").arg(versionAnunciada).arg(version));
    }
    // Markers are not sent to the database. In an upgrade they become checkpoints, for every
    // version with CadaVersion or for long scripts with PorLongitud; otherwise they are passed
    // over and the version is recorded once, after the loop.
    if (!DivisorScript::EsMarcador(s)) {
      if (!EjecutarComando(s)) break;
      ejecutado = true;
    } else if (updates && (ModoPuntosDeControl == PuntosDeControl::CadaVersion ||
                           (ModoPuntosDeControl == PuntosDeControl::PorLongitud && largo))) {
      if (!GuardarPuntoDeControl(s)) break;
      ejecutado = true;
    }
    if (presentacion_) presentacion_->AvanzarProgreso(i);
  }
  if (presentacion_) presentacion_->PrepararProgreso(1, 100, true);

  if (updates && version >= 0 && !huboError_) {
    // The result needs no check of its own: GuardarVersionDB stops at its first failing command,
    // so huboError_ is still set when it is read below. Passing false also removes the DBINTERM
    // row that checkpoints leave.
    GuardarVersionDB(version, false);
    // A version whose statements have no form on this engine is reached
    // all the same: it must not be run again at every start.
    if (version > versionAnterior) ejecutado = true;
  }
  if (transaccion) {
    const bool error = huboError_;
    // A script that ran without error but did nothing is rolled back too, not committed.
    if (!FinalizarTransaccion(!error && ejecutado, false)) return false;
    huboError_ = error;
  }
  AgregarResultado(!huboError_);
  return !huboError_;
}

// The version is written before the commit so that it is kept together with the statements that
// lead to it. A new transaction then opens for the rest of the script, leaving the caller at the
// same depth as before. Only at depth 1 does this really commit.
bool EjecutorAccionesSQL::GuardarPuntoDeControl(const QString& marcador) {
  const int numero = DivisorScript::VersionDeMarcador(marcador);
  if (presentacion_) presentacion_->MostrarComando(QStringLiteral("Guardando DB versión %1").arg(numero));
  if (!GuardarVersionDB(numero, true)) return false;
  // Everything up to this version stays, even if a later statement fails.
  if (!FinalizarTransaccion(true, false)) return false;
  return IniciarTransaccion(false);
}

int EjecutorAccionesSQL::LeerVersionDB() {
  const clsSQLSyntaxEngine sql(sintaxis_);
  QSqlQuery q(db_);
  if (!q.exec(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = ") + sql.Strg(QStringLiteral("DBVERSION"))))
    return 0;
  return q.next() ? q.value(0).toInt() : 0;
}

// Deleting before inserting works whether or not the row exists and leaves one row for the name.
// DBINTERM is written only at checkpoints, so after an upgrade that broke off it still names the
// last version committed on the way, while a completed one clears it.
bool EjecutorAccionesSQL::GuardarVersionDB(int version, bool intermedio) {
  const clsSQLSyntaxEngine sql(sintaxis_);
  const QString dbversion = sql.Strg(QStringLiteral("DBVERSION"));
  const QString dbinterm = sql.Strg(QStringLiteral("DBINTERM"));
  const QString v = QString::number(version);
  if (!EjecutarComandoSincrono(QStringLiteral("DELETE FROM Valores WHERE idVariable = ") + dbversion)) return false;
  if (!EjecutarComandoSincrono(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (") +
                               dbversion + QStringLiteral(", 1, ") + v + u')'))
    return false;
  if (!EjecutarComandoSincrono(QStringLiteral("DELETE FROM Valores WHERE idVariable = ") + dbinterm)) return false;
  if (intermedio &&
      !EjecutarComandoSincrono(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (") +
                               dbinterm + QStringLiteral(", 1, ") + v + u')'))
    return false;
  return true;
}

// A name cannot be bound as a parameter in CREATE, DROP or USE, so it is quoted and its closing
// quote doubled: a`b becomes `a``b` for MySQL, and a]b becomes [a]]b] elsewhere.
QString EjecutorAccionesSQL::IdentificadorBD(const QString& nombre) const {
  if (sintaxis_ == esSQL_MySQL) {
    QString n = nombre;
    n.replace(u'`', QStringLiteral("``"));
    return u'`' + n + u'`';
  }
  QString n = nombre;
  n.replace(u']', QStringLiteral("]]"));
  return u'[' + n + u']';
}

bool EjecutorAccionesSQL::BaseTieneTablas(const QString& nombre, bool& existe) {
  existe = false;
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"));
  q.addBindValue(nombre);
  if (!q.exec() || !q.next()) return false;
  existe = true;
  QSqlQuery t(db_);
  t.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"));
  t.addBindValue(nombre);
  return t.exec() && t.next() && t.value(0).toInt() > 0;
}

bool EjecutorAccionesSQL::CrearYAbrirBD(const QString& nombre, bool crear) {
  // The embedded file and a Jet file are the database itself.
  if (EsDatabaseMSJET || sintaxis_ == esSQL_SQLite || sintaxis_ == esSQL_JetSQL) return true;
  bool ok = true;
  if (crear) {
    const QString comando =
        sintaxis_ == esSQL_MySQL
            ? QStringLiteral("CREATE DATABASE ") + IdentificadorBD(nombre) +
                  QStringLiteral(" CHARACTER SET utf8mb4 COLLATE ") + TraductorSQL::colacionMariaDB()
            : QStringLiteral("CREATE DATABASE ") + IdentificadorBD(nombre);
    ok = EjecutarPaso(QStringLiteral("Creando base de datos ") + nombre + QStringLiteral("..."), comando);
  }
  // An empty name leaves the connection on the database it already has open.
  if (ok && !nombre.isEmpty())
    ok = EjecutarPaso(QStringLiteral("Abriendo base de datos ") + nombre + QStringLiteral("..."),
                      QStringLiteral("USE ") + IdentificadorBD(nombre));
  return ok;
}

QString EjecutorAccionesSQL::DescripcionServidor() {
  QSqlQuery q(db_);
  if (sintaxis_ == esSQL_SQLite) {
    if (q.exec(QStringLiteral("SELECT sqlite_version()")) && q.next())
      return QStringLiteral("SQLite  Versión: ") + q.value(0).toString();
    return QStringLiteral("SQLite");
  }
  if (sintaxis_ == esSQL_MySQL && q.exec(QStringLiteral("SELECT VERSION()")) && q.next()) {
    // MariaDB and MySQL share one syntax value here, so the version text decides:
    // "10.11.6-MariaDB" is shown as MariaDB, and a text without that word as MySQL.
    const QString v = q.value(0).toString();
    return (v.contains(QStringLiteral("MariaDB"), Qt::CaseInsensitive) ? QStringLiteral("MariaDB")
                                                                       : QStringLiteral("MySQL")) +
           QStringLiteral("  Versión: ") + v;
  }
  return QString();
}

// Prepares the server, creates and opens the database, then runs the schema, its area files, the
// numbered defaults and their area files, in that order. No transaction is opened here, so a
// failure part of the way leaves what was already done unless the caller opened one.
bool EjecutorAccionesSQL::CrearBaseDeDatos(QString& descripcion) {
  MostrarErrores = !Desatendido;
  HuboComandoEjecutado = true;
  const bool servidor = !EsDatabaseMSJET && (sintaxis_ == esSQL_MySQL || sintaxis_ == esSQL_MS);
  if (NombreDB.isEmpty() && servidor) NombreDB = EstadoDBCnxManager::actual().NombreProducto;
  if (NombreDB.isEmpty() && servidor) return false;

  // A database declared as already created and blank is neither dropped here nor created below,
  // only opened.
  if (servidor && !DatabaseEstaCreadaYEnBlanco) {
    const QString mensaje = QStringLiteral("Preparando base de datos ") + NombreDB;
    if (sintaxis_ == esSQL_MySQL) {
      bool existe = false;
      // A database that holds tables is somebody's data: it is never
      // dropped to make room for a new one.
      if (BaseTieneTablas(NombreDB, existe)) {
        AgregarLinea(mensaje);
        ReportarError(CadenasDBCnxManager::texto(36903) + u' ' + NombreDB, QString());
        AgregarResultado(false);
        return false;
      }
      if (!EjecutarPaso(mensaje, QStringLiteral("DROP DATABASE IF EXISTS ") + IdentificadorBD(NombreDB))) return false;
    } else {
      // The name is needed in two forms: as a string literal to look it up and as a quoted
      // identifier to drop it.
      const clsSQLSyntaxEngine sql(sintaxis_);
      if (!EjecutarPaso(mensaje, QStringLiteral("IF EXISTS (SELECT name FROM master.dbo.sysdatabases WHERE name = ") +
                                     sql.Strg(NombreDB) + QStringLiteral(") DROP DATABASE ") + IdentificadorBD(NombreDB)))
        return false;
    }
  }
  descripcion = DescripcionServidor();
  if (!CrearYAbrirBD(NombreDB, !DatabaseEstaCreadaYEnBlanco)) return false;

  int version = -1;
  bool ejecutado = false;
  if (!EjecutarArchivoScript(carpeta_ + QStringLiteral("schema.cm"), false, false, version, ejecutado, false, false))
    return false;
  for (const QString& area : archivosDeArea(carpeta_, QStringLiteral("schema")))
    if (!EjecutarArchivoScript(area, false, false, version, ejecutado, false, false)) return false;

  int n = 0;
  for (;;) {
    // The series is "defaults.cm", "defaults001.cm", "defaults002.cm" and so on. It ends at the
    // first number missing, so a gap hides the files after it.
    const QString archivo = carpeta_ + QStringLiteral("defaults") +
                            (n == 0 ? QString() : QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))) +
                            QStringLiteral(".cm");
    // The previous file may have left its marker's number here, and any value above -1 would make
    // the split skip the text before that marker.
    version = -1;
    if (!EjecutarArchivoScript(archivo, true, false, version, ejecutado, false, false)) break;
    ++n;
  }
  // The loop ends with false both at the end of the series and on a failure; huboError_ tells them
  // apart. At least "defaults.cm" has to have run.
  if (n == 0 || huboError_) return false;
  for (const QString& area : archivosDeArea(carpeta_, QStringLiteral("defaults"))) {
    version = -1;
    if (!EjecutarArchivoScript(area, true, false, version, ejecutado, false, false)) return false;
  }
  if (!GuardarContenido()) return false;
  Completar();
  return true;
}

void EjecutorAccionesSQL::Completar() {
  const auto complemento = RegistroServicios::instalado<IComplementoBaseCreada>();
  // Skipped while a transaction begun through this object is open, as well as when no such service
  // is installed.
  if (!complemento || nivel_ > 0) return;
  QString error;
  // Without them the searches fall back to LIKE: the database stands.
  AgregarLinea(QStringLiteral("Preparando la búsqueda de texto completo"));
  const bool ok = complemento->Completar(db_, sintaxis_, &error);
  AgregarResultado(ok);
  if (!ok)
    RegistroDBCnxManager::RegistrarError(QStringLiteral("No se pudo preparar la búsqueda de texto completo"), error,
                                         false);
}

bool EjecutorAccionesSQL::GuardarContenido() {
  const QString ruta = carpeta_ + QStringLiteral("contenth.cm");
  // Binds the values instead of going through EjecutarComando, whose error report quotes the whole
  // statement and would so write the value to the log.
  auto insertar = [&](const QString& id, int tipo, const QString& texto) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES (?, ?, ?, 0)"));
    q.addBindValue(id);
    q.addBindValue(tipo);
    q.addBindValue(texto);
    if (q.exec()) return true;
    // The value itself may be a secret: only the row's name is reported.
    ReportarError(QStringLiteral("Error: %1").arg(q.lastError().databaseText()),
                  QStringLiteral("\r\nValores: ") + id);
    return false;
  };
  if (QFileInfo(ruta).isFile() && !insertar(QStringLiteral("CONTENT_H"), 1, leerTexto(ruta))) return false;
  // The administrator's login and password are never kept in the
  // database: maintenance runs as the system account on the server.
  return true;
}

// Brings an existing database from its recorded version to the last one in "updates.cm". True also
// covers the case of nothing to do, so callers learn from HuboComandoEjecutado whether anything
// changed.
bool EjecutorAccionesSQL::ActualizarBaseDeDatos() {
  HuboComandoEjecutado = false;
  if (!CrearYAbrirBD(NombreDB, false)) return false;
  const bool unaTransaccion = ModoPuntosDeControl == PuntosDeControl::Ninguno;
  int version = LeerVersionDB();
  const QString p1 = carpeta_ + QStringLiteral("updates.cm");
  const QString d1 = carpeta_ + QStringLiteral("defaults001.cm");
  const bool existe = QFileInfo(p1).isFile();
  // Begun here and not by EjecutarArchivoScript, which is told to open none: its checkpoints
  // commit this transaction and open the next, and the last one is closed below.
  if (existe && !IniciarTransaccion(true)) return false;
  bool ejecutado = false;
  const bool corrio = existe && EjecutarArchivoScript(p1, true, true, version, ejecutado, false, false);
  HuboComandoEjecutado = ejecutado;
  bool ok = corrio && ejecutado;
  // In one transaction the defaults join the upgrade's transaction, so a
  // failure there undoes the upgrade as well.
  if (unaTransaccion && ok && QFileInfo(d1).isFile()) {
    int v = -1;
    bool e = false;
    ok = EjecutarArchivoScript(d1, true, false, v, e, false, false);
  }
  const bool errorUpdate = huboError_;
  // Undoes whatever is still open if the script failed or did nothing. Versions committed at
  // checkpoints stay, and the next run goes on from the last of them.
  if (!FinalizarTransaccion(HuboComandoEjecutado && ok, true)) return false;
  huboError_ = errorUpdate;
  // With checkpoints the upgrade is already committed, so the defaults run in a transaction of
  // their own and their failure does not take the upgrade back.
  if (!unaTransaccion && HuboComandoEjecutado && ok) {
    if (QFileInfo(d1).isFile()) {
      int v = -1;
      bool e = false;
      ok = EjecutarArchivoScript(d1, true, false, v, e, false, true);
    }
  }
  // Reached without an error when there was no script or no newer version: at version 12 with
  // marker 12 the last, nothing runs and the result is true. If commands did run and ok is still
  // false, the result is false.
  if (!ok && !huboError_) return !HuboComandoEjecutado;
  return ok;
}
