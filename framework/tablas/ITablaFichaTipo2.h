#pragma once
#include <QString>
#include <QtGlobal>

// One table of the generic code-table card as its save and delete see it;
// OperacionesFichaTipo2 runs the steps in this order.
//
// A save: Validar (outside any transaction, may show its own balloons and
// questions); TextoGuardar (the INSERT or UPDATE of the table's row); then,
// inside one transaction, that statement, the check that an update found
// its row, and DespuesDeGuardar (the side rows). Any failure rolls
// everything back. DespuesDeConfirmar once the transaction has committed.
//
// A delete, after the card's own question: PrepararEliminar (the table's
// questions, outside the transaction), then inside one transaction Eliminar
// (when the table handles the delete itself) or the card's DELETE.
class ITablaFichaTipo2 {
 public:
  virtual ~ITablaFichaTipo2() = default;

  // Checks the fields before a save; on the first failure shows its own
  // balloon or message and gives false. Nothing is written here.
  virtual bool Validar(bool nuevo) = 0;

  // The statement that stores the table's row for the code (an INSERT for
  // a new record, else an UPDATE ... WHERE key = code). Empty when it
  // cannot be built (the table has said why).
  virtual QString TextoGuardar(const QString& codigo, bool nuevo) = 0;

  // Side rows of the record, inside the save's transaction. False (with
  // the reason in error) rolls the whole save back.
  virtual bool DespuesDeGuardar(const QString& codigo, bool nuevo, QString& error) {
    Q_UNUSED(codigo);
    Q_UNUSED(nuevo);
    Q_UNUSED(error);
    return true;
  }

  // After the save's transaction has committed (none is open any more):
  // what the save opens or refreshes once the rows are stored for good.
  virtual void DespuesDeConfirmar(const QString& codigo, bool nuevo) {
    Q_UNUSED(codigo);
    Q_UNUSED(nuevo);
  }

  // Questions of the table's own delete, asked before the transaction;
  // false drops the delete.
  virtual bool PrepararEliminar(const QString& codigo) {
    Q_UNUSED(codigo);
    return true;
  }
  // The table's own delete, inside the transaction. manejado false lets the
  // card run its DELETE of the row; with manejado true, eliminado tells
  // whether the record is gone (a false with an empty error is a delete the
  // user stopped half-way, not a failure).
  virtual bool Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) {
    Q_UNUSED(codigo);
    Q_UNUSED(error);
    manejado = false;
    eliminado = false;
    return true;
  }
};
