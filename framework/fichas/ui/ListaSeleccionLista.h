#pragma once
#include "IListaSeleccion.h"

class QListWidget;

// A window's QListWidget as the tax-id routines see a list. The window
// keeps the control.
class ListaSeleccionLista : public IListaSeleccion {
 public:
  explicit ListaSeleccionLista(QListWidget& lista) : lista_(lista) {}

  void Limpiar() override;
  void Agregar(const QString& texto) override;
  bool Seleccionar(int posicion) override;
  // -1 while no row is current.
  int Seleccionado() const override;
  int Cantidad() const override;

 private:
  QListWidget& lista_;
};
