#pragma once
#include "RegistroServicios.h"

#include <QString>

#include <optional>

#include "numeros/Monto.h"

class QWidget;

// The cash registers' windows that other windows open. Until the cash
// registers install their own, counting money says it is not available and
// counts nothing.
class ServiciosCaja {
 public:
  virtual ~ServiciosCaja() = default;

  // frmContarDinero shown modally over the owner; its grand total once it
  // has closed (zero when nothing was counted).
  virtual Monto ContarDinero(QWidget* dueno);

  // Ventas.CajaEstacion: the cash desk of this workstation (idCaja of its
  // EstacionesDeTrabajo row), read again from the database when refrescar,
  // else the value of the last read. Empty until the core installs the
  // reading of the application's workstation (ServiciosCajaNucleo).
  virtual QString CajaEstacion(bool refrescar);
  // Ventas.EstadoCaja without a message: whether the desk (this
  // workstation's when empty) has an open shift. No value while the cash
  // movements are not installed, so that nobody acts on a guess.
  virtual std::optional<bool> EstadoCaja(const QString& idCaja);
  // The desk (this workstation's when empty) was found closed: asks the
  // pregunta (Sí / No) and, answered Sí, runs the register's opening of a
  // shift. True when the desk is open afterwards. Never asks while the
  // application's connection is inside a transaction. Until the cash
  // registers install their own, nothing is offered.
  virtual bool OfrecerApertura(const QString& idCaja, const QString& pregunta, const QString& titulo);
};
