/*
 * Shows a ModeloReport in a table view and carries changes both ways. EstablecerModelo attaches
 * the model; from then on its signals drive aplicarColumnas, aplicarAjustes and
 * seleccionDesdeModelo, while selection changes in the view go back through seleccionDesdeVista.
 * The two selection paths share sincronizando_, which stops one from setting off the other.
 * modelo_ may be null, so the methods that use it test it first.
 */
#include "reportes/ui/ReportGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include "reportes/ModeloReport.h"

// fuenteDiseno_ keeps the font the widget had at construction, because aplicarAjustes later
// replaces the widget's own font with the model's.
ReportGrid::ReportGrid(QWidget* parent) : QTableView(parent), fuenteDiseno_(font()) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(true);
  setAlternatingRowColors(true);
  verticalHeader()->hide();
  // Rows start in the order the records were added.
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  horizontalHeader()->setSortIndicatorShown(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsMovable(true);
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.isValid()) emit filaElegida();
  });
}

void ReportGrid::EstablecerModelo(ModeloReport* modelo) {
  // Cuts the old model off first. Otherwise its signals would still reach this grid, and its
  // destroyed handler would set modelo_ to null while the new model is on show.
  if (modelo_) disconnect(modelo_, nullptr, this, nullptr);
  modelo_ = modelo;
  setModel(modelo);
  if (!modelo_) return;
  // The model gets the construction font, not font(), which may still be the one a previous model
  // set.
  modelo_->FuenteBase(fuenteDiseno_);
  connect(modelo_, &QObject::destroyed, this, [this] { modelo_ = nullptr; });
  // Column settings and selection follow the model after every rebuild.
  connect(modelo_, &ModeloReport::columnasCambiadas, this, &ReportGrid::aplicarColumnas);
  connect(modelo_, &ModeloReport::ajustesCambiados, this, &ReportGrid::aplicarAjustes);
  // A reset clears the view's selection without emitting selectionChanged, so the model still
  // holds its rows and they are selected again from there.
  connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
    aplicarColumnas();
    seleccionDesdeModelo();
  });
  connect(modelo_, &QAbstractItemModel::columnsInserted, this, &ReportGrid::aplicarColumnas);
  connect(modelo_, &ModeloReport::seleccionCambiada, this, &ReportGrid::seleccionDesdeModelo);
  connect(modelo_, &ModeloReport::desplazarA, this, [this](int fila) {
    if (modelo_ && fila >= 0 && fila < modelo_->rowCount()) scrollTo(modelo_->index(fila, 0));
  });
  // setModel installs a new selection model each time, so this connection has to be made after it
  // and again for each model.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ReportGrid::seleccionDesdeVista);
  aplicarColumnas();
  aplicarAjustes();
  seleccionDesdeModelo();
}

void ReportGrid::aplicarColumnas() {
  if (!modelo_) return;
  QHeaderView* h = horizontalHeader();
  bool ajustarPalabras = false;
  for (int c = 0; c < modelo_->CantidadColumnas(); ++c) {
    const ColumnaReport& col = modelo_->Columna(c);
    setColumnHidden(c, !col.visible);
    h->setSectionResizeMode(c, col.redimensionable ? QHeaderView::Interactive : QHeaderView::Fixed);
    // A width of zero or less leaves the column as wide as the view has it.
    if (col.ancho > 0) setColumnWidth(c, col.ancho);
    // Word wrap is a setting of the whole view, so one column with the kAjustarPalabras bit turns
    // it on for all of them.
    ajustarPalabras = ajustarPalabras || (col.alineacion & ColumnaReport::kAjustarPalabras);
  }
  setWordWrap(ajustarPalabras);
  viewport()->update();
}

void ReportGrid::aplicarAjustes() {
  if (!modelo_) return;
  setFont(modelo_->FuenteTexto());
  viewport()->update();
}

void ReportGrid::seleccionDesdeModelo() {
  if (!modelo_ || sincronizando_) return;
  // select() below emits selectionChanged, which would call seleccionDesdeVista and write the
  // half-applied selection back to the model.
  sincronizando_ = true;
  QItemSelection s;
  const int ultima = modelo_->columnCount() - 1;
  for (int f : modelo_->FilasSeleccionadas())
    if (ultima >= 0) s.select(modelo_->index(f, 0), modelo_->index(f, ultima));
  selectionModel()->select(s, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  const QList<int> filas = modelo_->FilasSeleccionadas();
  if (!filas.isEmpty() && ultima >= 0)
    selectionModel()->setCurrentIndex(modelo_->index(filas.front(), 0), QItemSelectionModel::NoUpdate);
  sincronizando_ = false;
}

void ReportGrid::seleccionDesdeVista() {
  if (!modelo_ || sincronizando_) return;
  sincronizando_ = true;
  QList<int> filas;
  for (const QModelIndex& i : selectionModel()->selectedRows()) filas << i.row();
  modelo_->EstablecerSeleccion(filas);
  sincronizando_ = false;
}

// Columns are tested before rows: with neither, the no-columns text is the one shown.
QString ReportGrid::TextoVacio() const {
  if (!modelo_) return {};
  if (modelo_->CantidadColumnas() == 0) return modelo_->Ajustes().textoSinColumnas;
  if (modelo_->CantidadFilas() == 0) return modelo_->Ajustes().textoSinFilas;
  return {};
}

void ReportGrid::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit filaElegida();
      e->accept();
      return;
    case Qt::Key_Escape:
      emit escapePresionado();
      e->accept();
      return;
    default:
      QTableView::keyPressEvent(e);
  }
}

void ReportGrid::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  const QString t = TextoVacio();
  if (t.isEmpty()) return;
  QPainter p(viewport());
  p.setPen(palette().color(QPalette::PlaceholderText));
  p.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t);
}
