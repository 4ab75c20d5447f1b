#pragma once
#include <QTreeWidgetItem>

// A row of the commission payment lists that sorts each column by the
// value it shows (a date by date, an amount by amount), not by its text.
class ElementoListaPago : public QTreeWidgetItem {
 public:
  // The value a column sorts by; a column without one sorts by its text.
  static constexpr int kRolOrden = Qt::UserRole + 1;

  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& otro) const override;
};
