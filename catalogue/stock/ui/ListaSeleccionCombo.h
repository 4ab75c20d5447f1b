#pragma once
#include "IListaSeleccion.h"

class QComboBox;

// A window's combo box handed to the routines that fill a list (the lots of
// an item unit, the tax-id kinds): they clear it, add texts and select one.
// The combo box stays the window's.
class ListaSeleccionCombo : public IListaSeleccion {
 public:
  explicit ListaSeleccionCombo(QComboBox& combo) : combo_(combo) {}

  void Limpiar() override;
  void Agregar(const QString& texto) override;
  bool Seleccionar(int posicion) override;
  int Seleccionado() const override;
  int Cantidad() const override;

 private:
  QComboBox& combo_;
};
