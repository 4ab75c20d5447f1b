#include "ui/DialogosVentaQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QStringList>

#include "compuestos/ui/frmOpcionMultipleCompuesto.h"

// ---- prices, currencies and discounts

// ---- composite options, variants and kitchen areas

bool DialogosVentaQt::ElegirOpcionCompuesto(const QString& grupo, const QList<OpcionGrupo>& alternativas,
                                            QString& idItem) {
  idItem.clear();
  if (alternativas.isEmpty()) return false;
  QStringList textos;
  for (const OpcionGrupo& o : alternativas)
    textos << (o.TextoBoton.isEmpty() ? o.Descripcion : o.TextoBoton);
  // The group must be chosen: the list comes back until it is.
  for (;;) {
    bool ok = false;
    const QString elegido = QInputDialog::getItem(QApplication::activeWindow(), grupo,
                                                  QStringLiteral("Seleccione ") + grupo, textos, -1, false, &ok);
    const qsizetype n = textos.indexOf(elegido);
    if (ok && n >= 0) {
      idItem = alternativas.at(n).idItem;
      return true;
    }
  }
}

bool DialogosVentaQt::ElegirOpcionesMultiplesCompuesto(SeleccionMultiple& seleccion) {
  QList<SeleccionMultiple::Renglon> filas;
  for (qint32 n = 1; n <= seleccion.NumeroRenglones(); ++n) filas << seleccion.renglon(n);
  frmOpcionMultipleCompuesto f(QApplication::activeWindow());
  if (!f.Local_PrepararForm(seleccion.Grupo(), seleccion.Requerido(), filas)) return false;
  f.exec();
  if (!f.SeAcepto) return false;
  seleccion = f.Seleccion();
  return true;
}

// ---- adding, editing and removing lines

// ---- layaways, serials and returns

// ---- stock

// ---- services, service orders, departments and restaurant lines

// ---- controller: validation, annulment, withholdings
