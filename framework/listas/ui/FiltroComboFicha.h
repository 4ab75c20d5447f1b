#pragma once
#include <QObject>
#include <QPointer>

#include "listas/ui/CombosFicha.h"

class QComboBox;
class QWidget;

// Binds a document window's combo to a card's keys: Enter and Space typed
// in the combo go through CombosFicha::ComboFichaKeyPress, and a key it
// uses up never reaches the combo. Owned by the combo.
class FiltroComboFicha : public QObject {
  Q_OBJECT
 public:
  FiltroComboFicha(QWidget* F, QComboBox* C, qint32 Ficha, CombosFicha::OpcionesTeclaFicha opciones);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QPointer<QWidget> ventana_;
  QPointer<QComboBox> combo_;
  qint32 ficha_;
  CombosFicha::OpcionesTeclaFicha opciones_;
};
