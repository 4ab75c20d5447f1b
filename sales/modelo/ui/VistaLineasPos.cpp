#include "modelo/ui/VistaLineasPos.h"

#include <QHeaderView>
#include <QScrollBar>

#include "modelo/ui/BarraLineasPos.h"
#include "modelo/ui/CabeceraLineasPos.h"

VistaLineasPos::VistaLineasPos(QWidget* parent) : QTableView(parent) {
  // A header that keeps its measure while its captions stand: a new row
  // asks for it.
  setHorizontalHeader(new CabeceraLineasPos(this));
  // The list's own scroll bar (the old one goes with its connections: the
  // view's own are made again on the new one).
  auto* barra = new BarraLineasPos(Qt::Vertical, this);
  setVerticalScrollBar(barra);
  connect(barra, &QScrollBar::actionTriggered, this, &VistaLineasPos::verticalScrollbarAction);
  connect(barra, &QScrollBar::valueChanged, this, &VistaLineasPos::verticalScrollbarValueChanged);
}

void VistaLineasPos::setModel(QAbstractItemModel* m) {
  disconnect(antesDeInsertar_);
  QTableView::setModel(m);
  if (m)
    antesDeInsertar_ = connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this,
                               [this](const QModelIndex& parent, int primera, int) { AntesDeInsertar(parent, primera); });
}

void VistaLineasPos::AntesDeInsertar(const QModelIndex& parent, int primera) {
  primeraNueva_ = -1;
  if (parent.isValid() || !isVisible()) return;
  // A layout asked for before these rows (a font, many rows changed, ...)
  // is done now, whole: the rows' own layout paints only from them down.
  executeDelayedItemsLayout();
  primeraNueva_ = primera;
}

void VistaLineasPos::reset() {
  primeraNueva_ = -1;
  QTableView::reset();
  // The rows are laid out at once, so the list is painted once with them,
  // not once before its layout and again after it.
  if (isVisible()) executeDelayedItemsLayout();
}

void VistaLineasPos::rowsInserted(const QModelIndex& parent, int start, int end) {
  QTableView::rowsInserted(parent, start, end);
  if (primeraNueva_ < 0) return;
  if (parent.isValid() || start != primeraNueva_ || !isVisible()) {
    primeraNueva_ = -1;
    return;
  }
  // The table has asked for its layout on the new row count; it is done
  // here, with the rows already known.
  executeDelayedItemsLayout();
  primeraNueva_ = -1;
}

void VistaLineasPos::doItemsLayout() {
  if (primeraNueva_ < 0) {
    QTableView::doItemsLayout();
    return;
  }
  const int primera = primeraNueva_;
  primeraNueva_ = -1;
  updateGeometries();
  // The row header follows the scroll bar, as the table's own layout keeps it.
  if (verticalScrollMode() == ScrollPerItem)
    verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
  else
    verticalHeader()->setOffset(verticalScrollBar()->value());
  if (!verticalHeader()->updatesEnabled()) verticalHeader()->setUpdatesEnabled(true);
  // Rows above the first new one stay as painted; a change of the viewport's
  // size (a scroll bar showing up) paints it whole by itself.
  QWidget* v = viewport();
  const int y = qMax(0, rowViewportPosition(primera));
  if (y < v->height()) v->update(0, y, v->width(), v->height() - y);
}

