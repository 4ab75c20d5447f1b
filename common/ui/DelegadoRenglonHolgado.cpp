#include "ui/DelegadoRenglonHolgado.h"

#include <QAbstractItemView>
#include <QFontMetrics>

#include <algorithm>

void DelegadoRenglonHolgado::Aplicar(QAbstractItemView* lista) {
  if (lista) lista->setItemDelegate(new DelegadoRenglonHolgado(lista));
}

QSize DelegadoRenglonHolgado::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& entrada) const {
  QSize s = QStyledItemDelegate::sizeHint(opcion, entrada);
  // A quarter of the line above and below the letters, at least two pixels:
  // room for the accent over a capital.
  const int margen = std::max(2, QFontMetrics(opcion.font).height() / 4);
  s.setHeight(std::max(s.height(), QFontMetrics(opcion.font).height() + 2 * margen));
  return s;
}
