#pragma once
#include <QStyledItemDelegate>

// A colour of the catalogue in a list: a swatch filled with the colour of
// the entry's code (its item data, six hexadecimal digits) and the colour's
// name beside it. An entry without a code ("(No Aplica)") gets an empty,
// crossed swatch. The name is drawn as it is, never read as markup.
class DelegadoMuestraColor : public QStyledItemDelegate {
  Q_OBJECT
 public:
  static constexpr int kAnchoMuestra = 25;
  static constexpr int kAltoMuestra = 14;
  static constexpr int kMargen = 3;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

  // The colour an entry's code stands for; invalid when it is none.
  static QColor ColorDe(const QModelIndex& indice);
};
