/*
 * Runs one maintenance pass over a database: engine version, table list, integrity, statistics and
 * rebuilds, then a backup with its mirrors and the cleaning of old archives. Realizar sets the
 * order and stops at the first step that fails. leerTablas has to come before the checks and
 * rebuilds, because the server statements are built from the two lists it fills. Steps whose
 * answer rows matter query the runner's connection themselves and hand the result back to its log;
 * the others leave execution to the runner.
 */
#include "RutinasMantenimiento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "CadenasDBCnxManager.h"
#include "EjecutorAccionesSQL.h"
#include "IRespaldoBaseDatos.h"
#include "RegistroDBCnxManager.h"
#include "VersionMinimaServidor.h"
#include "clsSQLSyntaxEngine.h"

namespace {
const QString kOK = QStringLiteral(" ...OK");
const QString kERROR = QStringLiteral(" ...ERROR");
}  // namespace

RutinasMantenimiento::RutinasMantenimiento(EjecutorAccionesSQL& ejecutor, QString cadena, QString catalogo,
                                           QString nombre)
    : e_(ejecutor), cadena_(std::move(cadena)), catalogo_(std::move(catalogo)), nombre_(std::move(nombre)) {
  // Settled once from the runner's dialect; whatever is not esSQL_MySQL takes the SQLite branches.
  servidor_ = e_.SintaxisSQL() == esSQL_MySQL;
}

bool RutinasMantenimiento::paso(const QString& texto, const QString& comando) {
  // Noted before the command runs, so Pasos() also lists the step that failed.
  pasos_ << texto;
  return e_.EjecutarPaso(texto, comando);
}

// Joins the names so that one CHECK, ANALYZE or OPTIMIZE TABLE covers them all. An empty list
// would give an incomplete statement: leerTablas refuses a database without tables, and optimizar
// tests its rebuild list first.
QString RutinasMantenimiento::lista(const QStringList& tablas) const {
  const clsSQLSyntaxEngine sql(e_.SintaxisSQL());
  QStringList l;
  for (const QString& t : tablas) l << sql.nC(t);
  return l.join(QStringLiteral(", "));
}

bool RutinasMantenimiento::versionSuficiente() {
  e_.AgregarLinea(QStringLiteral("Verificando requerimientos mínimos (") + VersionMinimaServidor::Nombre(servidor_) +
                  QStringLiteral(" o superior)..."));
  QSqlQuery q(e_.Conexion());
  QString version;
  if (q.exec(servidor_ ? QStringLiteral("SELECT VERSION()") : QStringLiteral("SELECT sqlite_version()")) && q.next())
    version = q.value(0).toString();
  // A failed query leaves version empty, and the verdict on that empty text is Suficiente's as
  // well.
  const bool ok = VersionMinimaServidor::Suficiente(version, servidor_);
  e_.AgregarResultado(ok);
  if (!ok) e_.ReportarError(CadenasDBCnxManager::TextoRecurso(63920), q.lastError().text());
  return ok;
}

bool RutinasMantenimiento::leerTablas() {
  e_.AgregarLinea(QStringLiteral("Verificando tablas de la base de datos ") + nombre_ + QStringLiteral("..."));
  tablas_.clear();
  fragmentadas_.clear();
  QSqlQuery q(e_.Conexion());
  bool ok;
  if (servidor_) {
    ok = q.exec(QStringLiteral("SELECT TABLE_NAME, DATA_LENGTH + INDEX_LENGTH, DATA_FREE FROM "
                               "information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = "
                               "'BASE TABLE' ORDER BY TABLE_NAME"));
    while (ok && q.next()) {
      const QString t = q.value(0).toString();
      tablas_ << t;
      const double usado = q.value(1).toDouble();
      const double libre = q.value(2).toDouble();
      // With 100 MB used, 40 MB free passes the limit of 30 MB and the table is listed; exactly 30
      // MB does not, as the comparison is strict. A NULL size reads as 0, so a table without a
      // free-space figure stays out.
      if (libre > 0 && libre > kFragmentacionReconstruir * usado) fragmentadas_ << t;
    }
  } else {
    // SQLite's internal tables, such as sqlite_sequence or sqlite_stat1, are left out, so a
    // database holding just those counts as empty.
    ok = q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                               "ORDER BY name"));
    while (ok && q.next()) tablas_ << q.value(0).toString();
  }
  // A database without tables is not one of this system's: nothing to
  // maintain is a failure, never a success.
  ok = ok && !tablas_.isEmpty();
  e_.AgregarResultado(ok);
  if (!ok) e_.ReportarError(CadenasDBCnxManager::TextoRecurso(63921) + u' ' + nombre_, q.lastError().text());
  return ok;
}

bool RutinasMantenimiento::verificarIntegridad() {
  const QString texto = QStringLiteral("Verificando integridad base de datos: ") + nombre_ + QStringLiteral("...");
  pasos_ << texto;
  e_.AgregarLinea(texto);
  QSqlQuery q(e_.Conexion());
  QStringList fallas;
  bool ok;
  if (servidor_) {
    // One row per message; a table is sound when its last status is OK.
    ok = q.exec(QStringLiteral("CHECK TABLE ") + lista(tablas_));
    while (ok && q.next()) {
      // CHECK TABLE answers with table, operation, message type and message text, so columns 2 and
      // 3 are the type and the text. A status saying that the table is already up to date passes
      // too; warnings and notes do not fail the step.
      const QString tipo = q.value(2).toString();
      const QString mensaje = q.value(3).toString();
      if (tipo.compare(QStringLiteral("error"), Qt::CaseInsensitive) == 0 ||
          (tipo.compare(QStringLiteral("status"), Qt::CaseInsensitive) == 0 &&
           mensaje.compare(QStringLiteral("OK"), Qt::CaseInsensitive) != 0 &&
           !mensaje.contains(QStringLiteral("up to date"), Qt::CaseInsensitive)))
        fallas << q.value(0).toString() + QStringLiteral(": ") + mensaje;
    }
  } else {
    ok = q.exec(QStringLiteral("PRAGMA integrity_check"));
    // A sound file gives one ok row, a damaged one a row per problem; they are gathered so the
    // report shows them together.
    while (ok && q.next()) {
      const QString m = q.value(0).toString();
      if (m.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0) fallas << m;
    }
  }
  // A query that failed gives no rows; without this line the empty list would read as a sound
  // database.
  if (!ok) fallas << q.lastError().text();
  e_.AgregarResultado(fallas.isEmpty());
  if (!fallas.isEmpty())
    e_.ReportarError(CadenasDBCnxManager::TextoRecurso(63922) + u' ' + nombre_, fallas.join(QStringLiteral("\r\n")));
  return fallas.isEmpty();
}

bool RutinasMantenimiento::optimizar(bool todas) {
  const QString texto = QStringLiteral("Optimizando indices y estadísticas: ") + nombre_ + QStringLiteral("...");
  if (!servidor_) return paso(texto, QStringLiteral("ANALYZE")) && e_.EjecutarComando(QStringLiteral("PRAGMA optimize"));
  if (!pasoConFilas(texto, QStringLiteral("ANALYZE TABLE ") + lista(tablas_))) return false;
  const QStringList reconstruir = todas ? tablas_ : fragmentadas_;
  if (reconstruir.isEmpty()) return true;
  return pasoConFilas(QStringLiteral("Reconstruyendo tablas fragmentadas: ") + reconstruir.join(QStringLiteral(", ")) +
                          QStringLiteral("..."),
                      QStringLiteral("OPTIMIZE TABLE ") + lista(reconstruir));
}

// ANALYZE and OPTIMIZE answer with rows; an error row is a failed step even
// though the statement itself ran.
bool RutinasMantenimiento::pasoConFilas(const QString& texto, const QString& comando) {
  pasos_ << texto;
  e_.AgregarLinea(texto);
  QSqlQuery q(e_.Conexion());
  QStringList fallas;
  const bool ok = q.exec(comando);
  // The columns are those of CHECK TABLE: a row with shop.orders, analyze, Error and a text
  // becomes the failure "shop.orders: " plus that text.
  while (ok && q.next())
    if (q.value(2).toString().compare(QStringLiteral("error"), Qt::CaseInsensitive) == 0)
      fallas << q.value(0).toString() + QStringLiteral(": ") + q.value(3).toString();
  if (!ok) fallas << q.lastError().text();
  e_.AgregarResultado(fallas.isEmpty());
  if (!fallas.isEmpty()) e_.ReportarError(texto, fallas.join(QStringLiteral("\r\n")));
  return fallas.isEmpty();
}

int RutinasMantenimiento::LimpiarRespaldos(const QString& carpeta, const QString& base, int horas,
                                          const QString& conservar) {
  // QDir would take an empty folder as the current directory. Zero or negative hours would put the
  // limit at or after the present moment and sweep up fresh backups, so they mean no cleaning.
  if (carpeta.isEmpty() || base.isEmpty() || horas <= 0) return 0;
  // The default 72 hours go back 259200 seconds; qint64 keeps the product from overflowing an int
  // when the setting is large.
  const QDateTime limite = QDateTime::currentDateTime().addSecs(-qint64(horas) * 3600);
  int n = 0;
  const QFileInfoList archivos =
      QDir(carpeta).entryInfoList({QStringLiteral("Respaldo_*")}, QDir::Files | QDir::NoSymLinks);
  // For the base ventas, Respaldo_ventas_SQLITE_... is taken and Respaldo_ventas2_SQLITE_... is
  // not, since the underscore after the name has to match.
  for (const QFileInfo& f : archivos) {
    // Only this database's backups: another database may share the folder.
    if (!f.fileName().contains(u'_' + base + u'_', Qt::CaseInsensitive)) continue;
    if (!conservar.isEmpty() && f.absoluteFilePath() == QFileInfo(conservar).absoluteFilePath()) continue;
    // The age is the file's modification time, not the date in its name. A file that cannot be
    // removed is passed over and not counted.
    if (f.lastModified() < limite && QFile::remove(f.absoluteFilePath())) ++n;
  }
  return n;
}

bool RutinasMantenimiento::respaldoCompleto(const Parametros& p) {
  const QString texto = QStringLiteral("Respaldo: Base de datos ") + nombre_ + QStringLiteral(" en servidor...");
  pasos_ << texto;
  e_.AgregarLinea(texto);
  QString motivo;
  archivo_.clear();
  // Named after the database, so the cleaning of a folder that several
  // databases share takes only this one's old backups.
  const QString destino =
      p.Carpetas[0].isEmpty()
          ? QString()
          : QDir(p.Carpetas[0]).filePath(QStringLiteral("Respaldo_") + nombre_ +
                                         (servidor_ ? QStringLiteral("_MARIADB_") : QStringLiteral("_SQLITE_")) +
                                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HHmmss")) +
                                         QStringLiteral(".zip"));
  // destino is empty when no main folder is set, so the code after this call works from archivo_
  // and not from destino.
  bool ok = RegistroServicios::obtener<IRespaldoBaseDatos>()->Respaldar(cadena_, catalogo_, destino, archivo_, motivo);
  // The copies: a mirror that cannot take one fails the step, as a backup
  // the user counts on would otherwise be missing there.
  for (int i = 1; ok && i < 3; ++i) {
    // Entry 0 is the main folder, 1 and 2 are the mirrors; an empty entry is a mirror not in use.
    // The first mirror that fails ends the loop and its reason is the one reported.
    const QString& espejo = p.Carpetas[i];
    if (espejo.isEmpty()) continue;
    const QString copia = QDir(espejo).filePath(QFileInfo(archivo_).fileName());
    QFile::remove(copia);
    if (!QDir().mkpath(espejo) || !QFile::copy(archivo_, copia)) {
      ok = false;
      motivo = QStringLiteral("No se pudo copiar el respaldo a ") + espejo;
    }
  }
  e_.AgregarResultado(ok);
  if (!ok) {
    e_.ReportarError(CadenasDBCnxManager::TextoRecurso(63923) + u' ' + nombre_, motivo);
    return false;
  }
  // Set once the mirrors are done, so a failed backup does not move the time. The cleaning that
  // follows cannot fail the step: its count is ignored, and the new archive is named as the one to
  // keep in each folder.
  finRespaldo_ = QDateTime::currentDateTime();
  // Only the folders the settings name are cleaned: the backup manager's
  // own folder also holds the backups people made by hand.
  for (int i = 0; i < 3; ++i)
    if (!p.Carpetas[i].isEmpty())
      LimpiarRespaldos(p.Carpetas[i], nombre_, p.HorasLimpieza,
                       QDir(p.Carpetas[i]).filePath(QFileInfo(archivo_).fileName()));
  return true;
}

bool RutinasMantenimiento::Realizar(const Parametros& p) {
  // Emptied here so that Pasos() speaks of this run alone when the object is used again.
  pasos_.clear();
  e_.MostrarErrores = p.Interactivo;
  e_.AgregarLinea(QStringLiteral("Mantenimiento Base de Datos ") + nombre_ + u':');
  if (!versionSuficiente() || !leerTablas()) return false;

  if (p.RecuperarEspacio) {
    const QString texto = QStringLiteral("Intentar reducir base de datos: ") + nombre_ + QStringLiteral("...");
    // Recovering space comes before the schedule is looked at, so it also runs inside working
    // hours when asked for. On the server optimizar logs its own texts; this one belongs to
    // VACUUM.
    if (servidor_ ? !optimizar(true) : !paso(texto, QStringLiteral("VACUUM"))) return false;
  }

  // Forcing wins over both other flags: with SoloLog and ForzarMantenimientoCompleto set the full
  // run happens, while OmitirCompleto alone is enough to skip it.
  const bool completo = p.ForzarMantenimientoCompleto || (!p.SoloLog && !p.OmitirCompleto);
  if (completo) {
    RegistroDBCnxManager::RegistrarInformacion(QStringLiteral("Inicio de respaldo completo de Base de Datos ") + nombre_);
    // Integrity goes first, so a damaged database is neither rebuilt nor backed up, and the older
    // backups are not cleaned away on its account.
    if (!verificarIntegridad()) return false;
    if (!optimizar(false)) return false;
    if (!respaldoCompleto(p)) return false;
  }
  // Neither engine keeps a transaction log of its own to back up between
  // full backups, and checking tables during the working day would hold the
  // stations up: inside the working hours the run stops here.
  if (!completo) e_.AgregarLinea(CadenasDBCnxManager::TextoRecurso(63924));
  return true;
}
