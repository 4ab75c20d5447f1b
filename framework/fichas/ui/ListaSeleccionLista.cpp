#include "fichas/ui/ListaSeleccionLista.h"

#include <QListWidget>

void ListaSeleccionLista::Limpiar() { lista_.clear(); }

void ListaSeleccionLista::Agregar(const QString& texto) { lista_.addItem(texto); }

bool ListaSeleccionLista::Seleccionar(int posicion) {
  if (posicion < 0 || posicion >= lista_.count()) return false;
  lista_.setCurrentRow(posicion);
  return true;
}

int ListaSeleccionLista::Seleccionado() const { return lista_.currentRow(); }

int ListaSeleccionLista::Cantidad() const { return lista_.count(); }
