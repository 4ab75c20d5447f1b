/*
 * Asks for a table in a modal window; cancelling leaves elegida at -1, and accepting without a
 * choice also returns false.
 */
#include "ui/VentanasRestauranteQt.h"

#include <QApplication>

#include "ui/frmSeleccionarMesa.h"

bool VentanasRestauranteQt::SeleccionarMesa(const std::vector<MesaLibre>& mesas, qint32& elegida) {
  elegida = -1;
  frmSeleccionarMesa f(mesas, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted) return false;
  elegida = f.Elegida();
  return elegida >= 0;
}
