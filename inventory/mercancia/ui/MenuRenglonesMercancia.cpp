/*
 * Shows a context menu whose actions sit in an array indexed by Entrada and hand that index to the
 * panel.
 */
#include "MenuRenglonesMercancia.h"

#include <QAction>

#include "PanelLineaMercancia.h"

MenuRenglonesMercancia::MenuRenglonesMercancia(PanelLineaMercancia& panel, QWidget* padre)
    : QMenu(padre), panel_(panel) {
  setObjectName(QStringLiteral("mnuEditarLista"));
  // The order must match Entrada and the cases of AccionMenu: the fourth text gets i = 3 and opens
  // the barcode card.
  const QString textos[kEntradas] = {QStringLiteral("&Modificar Renglon"), QStringLiteral("Quitar Renglon"),
                                     QStringLiteral("Ar&tículo..."), QStringLiteral("Alternos y Códigos de &Barra"),
                                     QStringLiteral("Precios de &Venta")};
  for (int i = 0; i < kEntradas; ++i) {
    acciones_[i] = addAction(textos[i]);
    connect(acciones_[i], &QAction::triggered, this, [this, i] { panel_.AccionMenu(i); });
  }
  setDefaultAction(acciones_[kModificar]);
}

QAction* MenuRenglonesMercancia::Accion(int entrada) const {
  // Null for an index out of range, kEntradas included.
  return entrada >= 0 && entrada < kEntradas ? acciones_[entrada] : nullptr;
}

void MenuRenglonesMercancia::Preparar(bool agregar) {
  acciones_[kModificar]->setEnabled(agregar);
  acciones_[kQuitar]->setEnabled(agregar);
  acciones_[kCodigosBarra]->setEnabled(true);
  setDefaultAction(acciones_[kModificar]);
}

void MenuRenglonesMercancia::Mostrar(bool agregar, const QPoint& global) {
  Preparar(agregar);
  // popup returns at once, and the chosen entry runs later through its triggered signal.
  popup(global, acciones_[kModificar]);
}
