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
  const int linea = QFontMetrics(opcion.font).height();
  s.setHeight(std::max(s.height(), linea + 2 * std::max(2, linea / 4)));
  return s;
}
