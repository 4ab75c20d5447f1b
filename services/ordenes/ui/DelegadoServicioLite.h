#pragma once
#include <QStyledItemDelegate>

// The item of a service line in the simplified order window's service
// list: three blocks side by side, each wrapped in its own width: the code
// over the amount (bold), the description and the servers.
class DelegadoServicioLite : public QStyledItemDelegate {
  Q_OBJECT
 public:
  static constexpr int RolCodigo = Qt::UserRole + 1;
  static constexpr int RolDescripcion = Qt::UserRole + 2;
  static constexpr int RolDetalle = Qt::UserRole + 3;
  // Widths of the three blocks, and the space around each one's text.
  static constexpr int kAnchos[3] = {100, 150, 115};
  static constexpr int kRelleno = 2;
  static constexpr int kMargen = 2;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

 private:
  // The rectangle each block's text takes, from the item's top left.
  static QRect bloque(const QFontMetrics& fm, int x, const QString& texto, int ancho);
};
