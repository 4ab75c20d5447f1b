#include "personal/ui/ElementoListaPago.h"

#include <QTreeWidget>

bool ElementoListaPago::operator<(const QTreeWidgetItem& otro) const {
  const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
  const QVariant a = data(c, kRolOrden), b = otro.data(c, kRolOrden);
  if (!a.isValid() || !b.isValid()) return QTreeWidgetItem::operator<(otro);
  return QVariant::compare(a, b) == QPartialOrdering::Less;
}
