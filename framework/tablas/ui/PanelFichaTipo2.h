#pragma once
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "tablas/ConfiguracionFichaTipo2.h"

class clsDB;
class clsRecordset;
class IFichaTipo2;

// The fields of one table of the generic code-table card. The card keeps
// the code box, the code list, the buttons and the messages; the panel
// loads, checks and writes its own table.
//
// Order of a save, run by the card: Validar (outside any transaction, may
// show its own balloons and questions); then, inside one transaction that
// the card begins and commits, TextoGuardar (the INSERT or UPDATE of the
// table's row, which the card runs and whose matched rows it checks) and
// DespuesDeGuardar (the side rows). Any failure rolls everything back.
//
// Order of a delete: the card's own question, then PrepararEliminar (the
// panel's questions, outside the transaction), then inside one transaction
// Eliminar (when the panel handles the delete itself) or the card's DELETE.
class PanelFichaTipo2 : public QWidget {
 public:
  // A field with this property set to true keeps its Enter key: the card
  // does not turn it into a move to the next field.
  static constexpr const char* kEnterPropio = "EnterPropio";

  explicit PanelFichaTipo2(QWidget* parent = nullptr) : QWidget(parent) {}
  ~PanelFichaTipo2() override = default;

  // Read when the card is set up, and once more after Preparar, when the
  // code list may use the connection's dialect or the session's company.
  virtual ConfiguracionFichaTipo2 Configuracion() const = 0;

  // Once, after the card's set-up: the card the panel lives in, and the
  // lists and labels that do not depend on the record.
  virtual void Preparar(IFichaTipo2& ficha) { ficha_ = &ficha; }

  // Fills the fields. rs stands on the record, or, for a new one (nuevo),
  // on no row: its columns only give the text sizes.
  virtual void Cargar(clsRecordset& rs, bool nuevo) = 0;

  // Checks the fields before a save; on the first failure shows its own
  // balloon or message and gives false. Nothing is written here.
  virtual bool Validar(bool nuevo) = 0;

  // The statement that stores the table's row for the code (an INSERT for
  // a new record, else an UPDATE ... WHERE key = code). Empty when it
  // cannot be built (the panel has said why).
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

  // Questions of the panel's own delete, asked before the transaction;
  // false drops the delete.
  virtual bool PrepararEliminar(const QString& codigo) {
    Q_UNUSED(codigo);
    return true;
  }
  // The panel's own delete, inside the transaction. manejado false lets the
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

  // The field that takes the focus on an existing record; nullptr leaves
  // it on the code box.
  virtual QWidget* PrimerCampo() { return nullptr; }

  // A key released on the card that the table handles itself (F2 opens the
  // tag editor of a point); true when handled.
  virtual bool TeclaSoltada(int tecla) {
    Q_UNUSED(tecla);
    return false;
  }

 protected:
  IFichaTipo2* ficha() const { return ficha_; }

 private:
  IFichaTipo2* ficha_ = nullptr;
};
