#pragma once
#include <QString>

// A list a window hands to the tax-id routines (a combo box or a list box):
// they only clear it, add items and select a position. The windows wrap
// their own controls in adaptors of this interface.
class IListaSeleccion {
 public:
  virtual ~IListaSeleccion() = default;

  virtual void Limpiar() = 0;
  virtual void Agregar(const QString& texto) = 0;
  // False when the list has no such position (nothing changes then).
  virtual bool Seleccionar(int posicion) = 0;
  virtual int Seleccionado() const = 0;
  virtual int Cantidad() const = 0;
};
