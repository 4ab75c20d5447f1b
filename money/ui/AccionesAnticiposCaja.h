#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/SesionCaja.h"

class QWidget;
class clsDB;

// The register window's buttons for advances, vouchers and payment-form
// corrections, with the running program's questions, rights and windows.
// Each returns true when the window is to reload its movement list.
class AccionesAnticiposCaja {
 public:
  // "A&bono / Vale".
  static bool AbonoVale(QWidget* ventana);
  // "Anular adelanto" on the selected movement.
  static bool AnularAdelanto(clsDB& db, const SesionCaja& sesion, qint32 idMovimiento);
  // "Forma de pago" (or a double click on the payment-form label) on the
  // selected movement; `forma` and `punto` are the detail labels' texts.
  static bool CambiarFormaDePago(QWidget* ventana, clsDB& db, const SesionCaja& sesion, qint32 idMovimiento,
                                 const QString& forma, const QString& punto);
};
