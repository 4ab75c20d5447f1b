#include "ui/DialogosVentaQt.h"

#include <QApplication>

#include "nucleo/Core.h"
#include "restaurante/CuentasAbiertas.h"
#include "ui/frmCuentaDestino.h"
#include "variantes/ui/frmSeleccionarVariante.h"

// ---- prices, currencies and discounts

// ---- composite options, variants and kitchen areas

// ---- adding, editing and removing lines

// ---- layaways, serials and returns

// ---- stock

// ---- services, service orders, departments and restaurant lines

IDialogosVenta::EleccionVariante DialogosVentaQt::SeleccionarVariantePrincipal(const QString& ambiente,
                                                                              QStringList& elegidas) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (db == nullptr) return EleccionVariante::NoPreparado;
  frmSeleccionarVariante f(*db, QApplication::activeWindow());
  f.PrepararFormVariantePrincipal(ambiente);
  if (!f.Preparado()) return EleccionVariante::NoPreparado;
  // An ambient without principal variants is no question for the user.
  if (!f.TieneElementos()) return EleccionVariante::SinOpciones;
  f.exec();
  if (!f.SeAcepto()) return EleccionVariante::Cancelado;
  elegidas.clear();
  for (qint32 i = 1; i <= f.NumeroSeleccionados(); ++i) elegidas.append(f.Seleccionado(i));
  return EleccionVariante::Aceptado;
}

bool DialogosVentaQt::SeleccionarCuentaDestino(const QString& ambiente, QString& clave) {
  clsDB* db = Core::BaseDatosAplicacion();
  std::vector<CuentaAbierta> cuentas;
  if (db == nullptr || !CuentasAbiertas::Leer(*db, ambiente, cuentas)) return false;
  frmCuentaDestino f(cuentas, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted || f.Clave().isEmpty()) return false;
  clave = f.Clave();
  return true;
}

// ---- controller: validation, annulment, withholdings
