#include "ui/DialogosVentaQt.h"

#include <QApplication>

#include "nucleo/Core.h"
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

// ---- controller: validation, annulment, withholdings
