#pragma once
#include <QStyledItemDelegate>

// Draws one entry of the clinical history's lists from the roles of its
// item: a date column, a first line (bold for services and files), an
// optional second line and, for annotations, the author aligned right.
// Every text is drawn as plain text, wrapped: what staff typed is shown
// exactly as typed, never read as markup.
class DelegadoEntradaHistorial : public QStyledItemDelegate {
  Q_OBJECT

 public:
  enum Rol {
    RolFecha = Qt::UserRole + 1,
    RolPrincipal,
    RolNegrita,
    RolDetalle,  // absent (invalid) for none
    RolAutor,    // absent (invalid) for none
    RolAncho,    // the entry's width in pixels
    RolClave,    // the row's key (files)
  };
  static constexpr int kAnchoFecha = 70;
  static constexpr int kMargen = 5;

  explicit DelegadoEntradaHistorial(QObject* parent = nullptr);

  // CR, LF and CRLF each become one line break.
  static QString UnSaltoPorLinea(const QString& texto);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  struct Bloques;
  Bloques medir(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
