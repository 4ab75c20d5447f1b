/*
 * Rebuilds the list from scratch with repainting held back; the key is the position, so it changes
 * when an earlier withholding goes.
 */
#include "taxes/ui/ListaRetencionesISLR.h"

#include <QTreeWidget>

#include "taxes/clsRenglonRetencionesISLR.h"

void ListaRetencionesISLR::Pintar(QTreeWidget& lista, const clsRenglonRetencionesISLR& retenciones) {
  lista.setUpdatesEnabled(false);
  lista.clear();
  int posicion = 0;
  for (const auto& r : retenciones.Retenciones()) {
    auto* it = new QTreeWidgetItem(&lista, r->TextosFila());
    it->setData(0, Qt::UserRole, QStringLiteral("_%1").arg(++posicion));
  }
  lista.setUpdatesEnabled(true);
}
