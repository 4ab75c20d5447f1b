#pragma once
#include <QString>
#include <QtGlobal>

class QObject;

// The large-button touch search window, as the touch point of sale provides
// it: it lets the user pick an item, customer, supplier, service or employee
// and keeps the chosen key (and, in some modes, a second value of the row).
class IVentanaBusquedaTouch {
 public:
  // What the window searches.
  enum ModoBusquedaTouch : qint16 {
    kItems = 0,
    kClientesConServicio = 1,
    kClientes = 2,
    kProveedores = 3,
    kClientesYSucursales = 4,
    kItems2 = 5,
    kClientesConServicio2 = 6,
    kServiciosPorDetalle = 7,
    kEmpleados = 8,
  };

  virtual ~IVentanaBusquedaTouch();

  virtual void ModoBusquedaTouch(qint16 modo) = 0;
  // Shows the window modally over the owner (may be null); returns when it
  // has hidden itself.
  virtual void Mostrar(QObject* dueno) = 0;
  // The chosen key; empty when the search was cancelled.
  virtual QString ElementoSeleccionado() const = 0;
  virtual QString ElementoSecundarioSeleccionado() const = 0;
};
