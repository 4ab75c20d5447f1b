/*
 * Runs the instalment dialog modally on the caller's plan and overwrites that plan only on
 * acceptance; a cancelled dialog leaves it as it was.
 */
#include "cuentas/ui/VentanaGirosQt.h"

#include <QApplication>
#include <QWidget>

#include "cuentas/ui/frmPosteoCuotasCredito.h"
#include "nucleo/Core.h"

bool VentanaGirosQt::EstablecerGiros(typeGiros& giros, QObject* dueno) {
  auto* padre = qobject_cast<QWidget*>(dueno);
  frmPosteoCuotasCredito f(Core::BaseDatosAplicacion(), padre ? padre : QApplication::activeWindow());
  f.Set_Giros(giros);
  f.exec();
  if (!f.SeAcepto()) return false;
  giros = f.Get_Giros();
  return true;
}
