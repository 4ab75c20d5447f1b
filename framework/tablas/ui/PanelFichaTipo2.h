#pragma once
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "tablas/ConfiguracionFichaTipo2.h"
#include "tablas/ITablaFichaTipo2.h"

class clsDB;
class clsRecordset;
class IFichaTipo2;

// The fields of one table of the generic code-table card. The card keeps
// the code box, the code list, the buttons and the messages; the panel
// loads, checks and writes its own table. Its steps of a save and a delete
// (ITablaFichaTipo2) are run by OperacionesFichaTipo2, in the order given
// there.
class PanelFichaTipo2 : public QWidget, public ITablaFichaTipo2 {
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

  // The field that takes the focus on an existing record; nullptr leaves
  // it on the code box.
  virtual QWidget* PrimerCampo() { return nullptr; }

  // On a card with a second key column: its value for the record on the
  // card as it stands (the ambient chosen for a table).
  virtual QString AmbitoActual() const { return {}; }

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
