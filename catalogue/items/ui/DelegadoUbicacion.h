#pragma once
#include <QStyledItemDelegate>

// The in-place editor of a shelf cell: at most a given number of
// characters, letters turned to upper case as they are typed.
class DelegadoUbicacion : public QStyledItemDelegate {
  Q_OBJECT
 public:
  DelegadoUbicacion(int largoMaximo, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), largo_(largoMaximo) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int largo_;
};
