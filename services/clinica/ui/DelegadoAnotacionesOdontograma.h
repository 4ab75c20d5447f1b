#pragma once
#include <QStyledItemDelegate>

// Draws an entry of the chart's list of marked sections from its data: a
// swatch of the state's colour, the tooth and face in bold, the state in
// grey italics and the annotation, each line of it on its own line. Texts
// are drawn as they stand.
class DelegadoAnotacionesOdontograma : public QStyledItemDelegate {
  Q_OBJECT

 public:
  enum Rol : int {
    RolColor = Qt::UserRole + 1,
    RolTitulo,
    RolEstado,
    RolAnotacion,
    RolPieza,    // the tooth's number
    RolSeccion,  // the section
  };

  using QStyledItemDelegate::QStyledItemDelegate;

  // CR, LF and CRLF each end one line.
  static QStringList Lineas(const QString& texto);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
