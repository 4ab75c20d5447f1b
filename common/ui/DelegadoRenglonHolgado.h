#pragma once
#include "ZelVuzazirExport.h"

#include <QStyledItemDelegate>

class QAbstractItemView;

// Rows of a list a little taller than the font, the text centred in them:
// the accent of a capital ("CRÉDITO", "MERCANCÍA") stays inside the row and
// reads the same on the selected row's highlight as on the others.
class ZEL_VUZAZIR_EXPORT DelegadoRenglonHolgado : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The list's rows get the room; the delegate belongs to the list.
  static void Aplicar(QAbstractItemView* lista);

  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& entrada) const override;
};
