#pragma once
#include <QMetaObject>
#include <QTableView>

// The point of sale's line list. A scanned line becomes a row after the
// listed ones; a table lays out and paints its whole viewport again for any
// change in its number of rows, so every scan would paint again every line
// shown although none of them moved. This list lays its rows out at once
// when rows come in and paints only from the first new row down (nothing
// when the new rows fall below what it shows). Whatever else asks for a
// layout (a reset, rows taken off or moved, columns, a font or style) is
// laid out and painted whole, as the table does; a layout already waiting
// when rows come in goes first, whole. Its scroll bar is not painted again
// for a new row that leaves it looking the same.
class VistaLineasPos : public QTableView {
  Q_OBJECT
 public:
  explicit VistaLineasPos(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;
  void doItemsLayout() override;
  void reset() override;

 protected:
  void rowsInserted(const QModelIndex& parent, int start, int end) override;

 private:
  void AntesDeInsertar(const QModelIndex& parent, int primera);

  QMetaObject::Connection antesDeInsertar_;
  // The first row coming in while its layout is pending; -1 for none.
  int primeraNueva_ = -1;
};
