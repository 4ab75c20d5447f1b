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
  // For an operation that finds this workstation's register closed where
  // the register window cannot be reached: asks `pregunta` (Yes or No,
  // titled `titulo`) and, on Yes, opens the register there. Whether it is
  // open now; no value while the cash registers have not installed the
  // offer, so that the caller tells an opening is needed instead.
  virtual std::optional<bool> OfrecerApertura(const QString& pregunta, const QString& titulo);
};
