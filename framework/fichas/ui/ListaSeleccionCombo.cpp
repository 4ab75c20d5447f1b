#include "fichas/ui/ListaSeleccionCombo.h"

#include <QComboBox>

void ListaSeleccionCombo::Limpiar() { combo_.clear(); }

void ListaSeleccionCombo::Agregar(const QString& texto) {
  // A combo box selects its first entry by itself; the routine filling it
  // decides whether anything is selected.
  const bool sinSeleccion = combo_.currentIndex() < 0;
  combo_.addItem(texto);
  if (sinSeleccion) combo_.setCurrentIndex(-1);
}

bool ListaSeleccionCombo::Seleccionar(int posicion) {
  if (posicion < 0 || posicion >= combo_.count()) return false;
  combo_.setCurrentIndex(posicion);
  return true;
}

int ListaSeleccionCombo::Seleccionado() const { return combo_.currentIndex(); }

int ListaSeleccionCombo::Cantidad() const { return combo_.count(); }

QString ListaSeleccionCombo::Texto() const { return combo_.currentText(); }

void ListaSeleccionCombo::PonerTexto(const QString& texto) {
  // An editable combo takes any text; a fixed one can only show one of its
  // items, which setCurrentText selects.
  if (combo_.isEditable())
    combo_.setEditText(texto);
  else
    combo_.setCurrentText(texto);
}
