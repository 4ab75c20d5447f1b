#include "ui/DialogosVentaQt.h"

#include <QApplication>

#include "ui/frmDescuentoGlobal.h"
#include "ui/frmDescuentoRenglon.h"
#include "ui/frmMontoVenta.h"

// ---- prices, currencies and discounts

bool DialogosVentaQt::PedirDescuentoGlobal(qint32& valor) {
  frmDescuentoGlobal f(valor, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted) return false;
  valor = f.Valor();
  return true;
}

bool DialogosVentaQt::PedirMontoVenta(const QString& texto, Monto& valor) {
  frmMontoVenta f(texto, valor, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted || !f.Valor()) return false;
  valor = *f.Valor();
  return true;
}

bool DialogosVentaQt::PedirDescuentoRenglon(const PeticionDescuentoRenglon& peticion, DescuentoPedido& respuesta) {
  frmDescuentoRenglon f(peticion, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted) return false;
  respuesta = f.Respuesta();
  return true;
}

void DialogosVentaQt::AvisoSonoro() { QApplication::beep(); }

// ---- composite options, variants and kitchen areas

// ---- adding, editing and removing lines

// ---- layaways, serials and returns

// ---- stock

// ---- services, service orders, departments and restaurant lines

// ---- controller: validation, annulment, withholdings
