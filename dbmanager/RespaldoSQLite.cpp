/*
 * Makes, checks and puts back single-file copies of a SQLite database. Copying and restoring both
 * open a source read-only and a target for writing, then drive SQLite's backup API between the
 * two, sleeping briefly and retrying while a lock is in the way. The connections are owned by
 * smart pointers and the backup handle is raw, so it has to be finished before they close.
 */
#include "RespaldoSQLite.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace {

struct CerrarBase {
  // sqlite3_close_v2 puts off the real close while a statement is still open, where sqlite3_close
  // would refuse and leave the handle behind.
  void operator()(sqlite3* b) const { sqlite3_close_v2(b); }
};
using Base = std::unique_ptr<sqlite3, CerrarBase>;

// Returns false so that a failing branch can store its message and leave in one statement; a null
// error drops the text.
bool poner(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

QString textoDe(sqlite3* b) { return b ? QString::fromUtf8(sqlite3_errmsg(b)) : QStringLiteral("sqlite3"); }

Base abrir(const QString& ruta, int banderas, int esperaMs, QString* error) {
  sqlite3* b = nullptr;
  const int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &b, banderas, nullptr);
  // Ownership is taken before rc is looked at: a failed open usually still yields a handle, which
  // carries the message and has to be closed.
  Base base(b);
  if (rc != SQLITE_OK) {
    poner(error, textoDe(b));
    return nullptr;
  }
  sqlite3_busy_timeout(b, esperaMs);
  sqlite3_extended_result_codes(b, 1);
  return base;
}

bool ejecutar(sqlite3* b, const char* sql, QString* error) {
  char* msg = nullptr;
  if (sqlite3_exec(b, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  const QString t = msg ? QString::fromUtf8(msg) : textoDe(b);
  sqlite3_free(msg);
  return poner(error, t);
}

bool ocupado(int rc) {
  // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff gives 5,
  // SQLITE_BUSY.
  const int base = rc & 0xff;
  return base == SQLITE_BUSY || base == SQLITE_LOCKED;
}

}  // namespace

bool RespaldoSQLite::Copiar(const QString& origen, const QString& destino, QString* error, int esperaMs) {
  // Tested before the remove below, so a wrong origen does not cost the file already at destino.
  if (!QFileInfo::exists(origen)) return poner(error, QStringLiteral("No existe ") + origen);
  QFile::remove(destino);
  Base src = abrir(origen, SQLITE_OPEN_READONLY, esperaMs, error);
  if (!src) return false;
  Base dst = abrir(destino, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, esperaMs, error);
  if (!dst) return false;
  sqlite3_backup* b = sqlite3_backup_init(dst.get(), "main", src.get(), "main");
  if (!b) return poner(error, textoDe(dst.get()));
  // All at once: the copy is one read of one state of the database, which
  // others may keep changing meanwhile.
  QElapsedTimer reloj;
  reloj.start();
  int rc = SQLITE_OK;
  do {
    rc = sqlite3_backup_step(b, -1);
    if (ocupado(rc)) sqlite3_sleep(20);
  } while (ocupado(rc) && reloj.elapsed() < esperaMs);
  sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE) {
    const QString t = textoDe(dst.get());
    // The message is read first because it needs the connection, and the connection closes before
    // its file is removed.
    dst.reset();
    QFile::remove(destino);
    return poner(error, t);
  }
  // The copied pages bring the source's journal mode with them, so a WAL source would give a WAL
  // copy without this.
  if (!ejecutar(dst.get(), "PRAGMA journal_mode=DELETE", error)) {
    dst.reset();
    QFile::remove(destino);
    return false;
  }
  return true;
}

bool RespaldoSQLite::Comprobar(const QString& archivo, qint64* version, QString* error) {
  Base b = abrir(archivo, SQLITE_OPEN_READONLY, 1000, error);
  if (!b) return false;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(b.get(), "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
    return poner(error, textoDe(b.get()));
  QString resultado;
  if (sqlite3_step(st) == SQLITE_ROW)
    resultado = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  // A sound database answers with the single row ok; otherwise the first row is the first problem
  // found. Empty means that no row came.
  if (resultado != QLatin1String("ok")) return poner(error, resultado.isEmpty() ? textoDe(b.get()) : resultado);
  if (sqlite3_prepare_v2(b.get(), "SELECT ValorLargo FROM Valores WHERE idVariable = 'DBVERSION'", -1, &st,
                         nullptr) != SQLITE_OK)
    return poner(error, textoDe(b.get()));
  const bool hay = sqlite3_step(st) == SQLITE_ROW;
  const qint64 v = hay ? sqlite3_column_int64(st, 0) : 0;
  sqlite3_finalize(st);
  if (!hay) return poner(error, QStringLiteral("Sin DBVERSION"));
  if (version) *version = v;
  return true;
}

bool RespaldoSQLite::Reemplazar(const QString& copia, const QString& destino, QString* error, int esperaMs,
                                const Avance& avance) {
  Base src = abrir(copia, SQLITE_OPEN_READONLY, esperaMs, error);
  if (!src) return false;
  // Without SQLITE_OPEN_CREATE a missing destino is an error, not a new empty database.
  Base dst = abrir(destino, SQLITE_OPEN_READWRITE, esperaMs, error);
  if (!dst) return false;
  sqlite3_backup* b = sqlite3_backup_init(dst.get(), "main", src.get(), "main");
  if (!b) return poner(error, textoDe(dst.get()));
  QElapsedTimer reloj;
  reloj.start();
  int rc = SQLITE_OK;
  // In steps: the write transaction on the working file stays open from
  // the first step to the end, so nobody sees half a restore.
  for (;;) {
    // A copy of 1000 pages takes four steps. avance hears 744, 488 and 232 pages left; the fourth
    // step returns SQLITE_DONE and leaves the loop before the call.
    rc = sqlite3_backup_step(b, 256);
    if (rc == SQLITE_DONE) break;
    if (ocupado(rc)) {
      if (reloj.elapsed() >= esperaMs) break;
      sqlite3_sleep(20);
      continue;
    }
    if (rc != SQLITE_OK) break;
    if (avance) avance(sqlite3_backup_remaining(b), sqlite3_backup_pagecount(b));
  }
  // Finishing before SQLITE_DONE rolls the write transaction back, so each way out of the loop has
  // to pass here.
  sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE) return poner(error, ocupado(rc) ? QStringLiteral("La base de datos está ocupada") : textoDe(dst.get()));
  return true;
}
