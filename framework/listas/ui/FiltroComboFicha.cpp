#include "listas/ui/FiltroComboFicha.h"

#include <QComboBox>
#include <QKeyEvent>

FiltroComboFicha::FiltroComboFicha(QWidget* F, QComboBox* C, qint32 Ficha, CombosFicha::OpcionesTeclaFicha opciones)
    : QObject(C), ventana_(F), combo_(C), ficha_(Ficha), opciones_(std::move(opciones)) {
  if (!C) return;
  // The combo has the focus, also when editable: its line edit gets its
  // keys from it directly.
  C->installEventFilter(this);
}

bool FiltroComboFicha::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress || !combo_) return QObject::eventFilter(objeto, evento);
  const auto* k = static_cast<QKeyEvent*>(evento);
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return QObject::eventFilter(objeto, evento);
  int tecla = 0;
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = 13;
  else if (k->key() == Qt::Key_Space) tecla = 32;
  else return QObject::eventFilter(objeto, evento);
  const int antes = tecla;
  CombosFicha::ComboFichaKeyPress(ventana_, combo_, ficha_, tecla, opciones_);
  // A key used up, or turned into another, does not reach the combo.
  return tecla != antes || tecla == 0;
}
