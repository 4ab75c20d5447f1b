#pragma once
#include <QString>
#include <QtGlobal>

#include "cuentas/ClaseCuenta.h"
#include "numeros/TasaImpuesto.h"

class QWidget;

// The movement changes and the statement reports as the statement window
// and the payment's amount dialog start them: on the application's
// database and session, with the program's dialogs over `dueno`. Each
// returns true when the account changed (the caller reloads it).
class OperacionesMovimientoCuentaAplicacion {
 public:
  static bool AplicarProntoPago(qint32 idMovimiento, QWidget* dueno, qint32* idVenta = nullptr);
  static bool CambiarFechaVencimiento(qint32 idMovimiento, QWidget* dueno);
  static bool CambiarConcepto(qint32 idMovimiento, const QString& concepto);
  static bool CambiarRetenciones(qint32 idMovimiento);
  // The customers' own statement menu (`cxc`) or any tab's; `idActor` is
  // the party the tab shows.
  static void EmitirEstadoCuenta(ClaseCuenta clase, const QString& idActor, bool todos, bool cxc, QWidget* dueno);
  static void PlanificacionCobranzas(qint32 modo, QWidget* dueno);
  // The rule's rate for the amount to pay of one movement; zero for none.
  static TasaImpuesto SeleccionarDescuentoProntoPago(QWidget* dueno);
};
