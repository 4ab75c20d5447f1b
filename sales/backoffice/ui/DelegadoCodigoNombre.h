#pragma once
#include <QHash>
#include <QStyledItemDelegate>

class QComboBox;

// The open list of a box of codes shows each code with its name beside it
// ("ANA — ANA PÉREZ"); the box itself keeps showing, and holding, the code.
class DelegadoCodigoNombre : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The names of the box's codes (a code with none shows alone); the list
  // is made wide enough for the longest entry.
  static void Nombrar(QComboBox* caja, const QHash<QString, QString>& nombres);
  // An entry of the list as it is shown.
  static QString Texto(const QModelIndex& entrada);

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& entrada) const override;
};
