#pragma once
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStringList>
#include <QStyledItemDelegate>

class QFontMetrics;

// Paints the cells of the point of sale's line list. The till repaints the
// whole list for every scanned line (the rows move up by one), so each cell
// keeps its laid-out text: a row already seen is drawn without shaping its
// texts again. Draws what the list needs (selection, the line's colours,
// alignment, a text cut with an ellipsis when it does not fit, a text of
// several lines wrapped to the cell) and nothing more.
class DelegadoLineasPos : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // A text of several lines asks the room of all of them.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The lines a text of several takes in `ancho` pixels of a cell: each of
  // its lines wrapped at its spaces, a word wider than the cell cut with an
  // ellipsis. A text of one line stays one (cut when it does not fit).
  static QStringList LineasEnCelda(const QString& texto, const QFontMetrics& fm, int ancho);
  // The height a cell of `ancho` pixels needs for the text.
  static int AltoEnCelda(const QString& texto, const QFontMetrics& fm, int ancho);

 private:
  struct Clave {
    QString texto;
    int ancho = 0;
    bool operator==(const Clave& o) const { return ancho == o.ancho && texto == o.texto; }
  };
  friend size_t qHash(const Clave& c, size_t semilla) { return qHashMulti(semilla, c.texto, c.ancho); }

  const QStaticText& TextoCelda(const QString& texto, int ancho, const QFont& fuente) const;

  mutable QHash<Clave, QStaticText> textos_;
  mutable QFont fuente_;
};
