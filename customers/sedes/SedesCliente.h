#pragma once
#include <QSqlError>
#include <QString>

class clsDB;

// The customer's branches as a whole: the main branch every customer has,
// and the code a new branch gets.
class SedesCliente {
 public:
  // The main branch's code.
  static QString Principal() { return QStringLiteral("DEF"); }

  explicit SedesCliente(clsDB& db) : db_(db) {}

  // Makes sure the customer has its main branch: one insert that adds it
  // only when it is missing, so that two stations doing it at once end
  // with one row and no error. With reactivar (a sale asks for it, a card
  // save never does) an inactive customer becomes active again in the
  // same transaction. Both happen or neither. True when the customer has
  // its main branch afterwards; false for an unknown customer or a failure
  // (UltimoError). A failure rolls back the whole transaction; with
  // avisarError it is shown once no transaction is open any more, and
  // inside a caller's transaction (a sale) the caller shows it when done.
  bool AsegurarSedePrincipalCliente(const QString& idCliente, bool reactivar = false, bool avisarError = true);

  // The first branch code the customer does not use yet: "DEF", then
  // "000001S", "000002S"... (the first gap). Read with one SELECT of the
  // codes in use; empty when they could not be read.
  QString NuevoCodigoSedeCliente(const QString& idCliente);

  QSqlError UltimoError() const { return error_; }

 private:
  bool fallar(bool avisarError);
  clsDB& db_;
  QSqlError error_;
};
