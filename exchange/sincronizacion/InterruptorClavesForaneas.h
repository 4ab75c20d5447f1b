#pragma once
#include <QString>
#include <QStringList>

class clsDB;

// The foreign-key switch around one transaction that re-keys rows (codes
// of a company, a branch or an inventory moved to others): the references
// may break between two statements of the transaction, never after it.
//
// In order: AntesDeTransaccion before vBeginTrans (MariaDB turns the
// session's checks off there), DentroDeTransaccion right after it (SQLite
// defers its checks to the COMMIT there), BuscarHuerfanos before the COMMIT
// (on MariaDB nothing else would find a reference left pointing nowhere),
// and Restablecer once the transaction ended, committed or not. The
// destructor restores the session's checks when they are still off, so an
// exception never leaves the connection without them. No DDL is run.
class InterruptorClavesForaneas {
 public:
  explicit InterruptorClavesForaneas(clsDB& db) : db_(db) {}
  ~InterruptorClavesForaneas();
  InterruptorClavesForaneas(const InterruptorClavesForaneas&) = delete;
  InterruptorClavesForaneas& operator=(const InterruptorClavesForaneas&) = delete;

  // False when the session's checks could not be turned off (MariaDB); true
  // with nothing to do on other dialects.
  bool AntesDeTransaccion();
  // False when the checks could not be deferred (SQLite) or no transaction
  // is open.
  bool DentroDeTransaccion();
  // The references that point nowhere: "table -> referenced table", one a
  // foreign key. With `tablas` only the keys whose table or referenced
  // table is one of them (without regard to case); empty: every key. False
  // when the search itself failed.
  bool BuscarHuerfanos(QStringList& huerfanos, const QStringList& tablas = {});
  // Turns the session's checks back on (MariaDB); call it after the COMMIT
  // or the rollback.
  bool Restablecer();

 private:
  bool buscarMariaDB(QStringList& huerfanos, const QStringList& tablas);
  bool buscarSQLite(QStringList& huerfanos, const QStringList& tablas);

  clsDB& db_;
  bool sesionApagada_ = false;
};
