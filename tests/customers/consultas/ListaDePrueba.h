#pragma once
// A list stand-in for the tax-id routines: four entries, nothing selected.
#include <QString>

#include "IListaSeleccion.h"

class ListaDePrueba : public IListaSeleccion {
 public:
  void Limpiar() override { n = 0; }
  void Agregar(const QString&) override { ++n; }
  bool Seleccionar(int p) override {
    if (p < 0 || p >= n) return false;
    sel = p;
    return true;
  }
  int Seleccionado() const override { return sel; }
  int Cantidad() const override { return n; }
  int n = 4;
  int sel = -1;
};
