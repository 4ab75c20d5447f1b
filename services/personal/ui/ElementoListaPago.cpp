/*
 * Sorts list rows by stored 64-bit values and answers their key and alignment from members instead
 * of stored cell data. EstablecerOrden sets a value and its column's bit, and the comparison uses
 * the value only when both rows have that bit.
 */
#include "personal/ui/ElementoListaPago.h"

#include <QTreeWidget>

void ElementoListaPago::EstablecerOrden(int c, qint64 valor) {
  if (c < 0 || c >= kColumnas) return;
  orden_[c] = valor;
  conOrden_ |= 1u << c;
}

QVariant ElementoListaPago::data(int column, int role) const {
  if (column == 0 && role == Qt::UserRole) return QStringLiteral("_%1").arg(codigo_);
  if (role == Qt::TextAlignmentRole && column >= 0 && column < kColumnas && (derecha_ >> column & 1u))
    return QVariant::fromValue(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
  return QTreeWidgetItem::data(column, role);
}

bool ElementoListaPago::operator<(const QTreeWidgetItem& otro) const {
  const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
  const auto* o = dynamic_cast<const ElementoListaPago*>(&otro);
  // A foreign row, or a value missing on either side, falls back to Qt's own comparison.
  if (!o || c < 0 || c >= kColumnas || !(conOrden_ >> c & 1u) || !(o->conOrden_ >> c & 1u))
    return QTreeWidgetItem::operator<(otro);
  return orden_[c] < o->orden_[c];
}
