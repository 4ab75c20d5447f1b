#pragma once
#include <QStyledItemDelegate>

// A list item drawn as three blocks side by side, each wrapped in its own
// width, from the item's roles Qt::UserRole + 1, + 2 and + 3. One block
// may be bold. The texts are drawn as they are, never read as markup.
class DelegadoBloques : public QStyledItemDelegate {
  Q_OBJECT
 public:
  struct Forma {
    int anchos[3];
    int relleno;  // the space around each block's text
    int margen;   // the space around the three blocks
    int negrita;  // the bold block, -1 for none
  };

  DelegadoBloques(const Forma& forma, QObject* parent);

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

 protected:
  // The text of a block as drawn; by default its role's text with each
  // CR LF one line break.
  virtual QString TextoBloque(const QModelIndex& indice, int bloque) const;

 private:
  QRect rectangulo(const QFontMetrics& fm, int x, const QString& texto, int ancho) const;
  QFont fuente(const QFont& base, int bloque) const;

  Forma forma_;
};
