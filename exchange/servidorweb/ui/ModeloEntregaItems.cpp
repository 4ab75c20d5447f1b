/*
 * Holds the items with their ticks and serves them to a view that can tick and sort them. filas_
 * and marcas_ are parallel lists: entry i of one belongs to entry i of the other, so whatever
 * reorders or refills one must do the same to the other. Llenar and sort both go through ordenar,
 * which applies the remembered column and direction with comparar. Marcados and FilaDe then walk
 * the rows in their current order, so a row number holds only until the next fill or sort.
 */
#include "servidorweb/ui/ModeloEntregaItems.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

#include "formato/FormatoValores.h"

namespace {
// Negative, zero or positive as a goes before, with or after b: dates by
// time (no date first), numbers by value when both texts are numbers, else
// the texts ignoring case.
int comparar(const QDateTime& fa, const QDateTime& fb, bool esFecha, const QString& a, const QString& b) {
  if (esFecha) {
    if (fa.isValid() != fb.isValid()) return fa.isValid() ? 1 : -1;
    if (!fa.isValid()) return 0;
    return fa < fb ? -1 : (fb < fa ? 1 : 0);
  }
  // Codes "9" and "10" both convert, so 9 goes before 10, where a plain text comparison would put
  // "10" first. An empty text does not convert and counts as a text.
  bool na = false, nb = false;
  const double da = a.trimmed().toDouble(&na), db = b.trimmed().toDouble(&nb);
  if (na && nb) return da < db ? -1 : (db < da ? 1 : 0);
  // A number goes before a text.
  if (na != nb) return na ? -1 : 1;
  return a.compare(b, Qt::CaseInsensitive);
}
}  // namespace

ModeloEntregaItems::ModeloEntregaItems(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloEntregaItems::Llenar(const QList<EntregaItemsPuntos::Fila>& filas, bool marcarTodo,
                                const QString& mascaraFecha) {
  beginResetModel();
  filas_ = filas;
  marcas_ = QList<bool>(filas.size(), marcarTodo);
  mascara_ = mascaraFecha;
  // Done inside the reset, so the view meets the rows already sorted; before any sort they keep
  // the order given.
  ordenar();
  endResetModel();
}

QStringList ModeloEntregaItems::Marcados() const {
  QStringList r;
  for (int i = 0; i < filas_.size(); ++i)
    if (marcas_.at(i)) r << filas_.at(i).idItem;
  return r;
}

int ModeloEntregaItems::FilaDe(const QString& idItem) const {
  for (int i = 0; i < filas_.size(); ++i)
    if (filas_.at(i).idItem == idItem) return i;
  return -1;
}

int ModeloEntregaItems::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloEntregaItems::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

// The one source of cell text for both data and ordenar, so the columns without dates sort by what
// is shown.
QString ModeloEntregaItems::texto(int fila, int columna) const {
  const EntregaItemsPuntos::Fila& f = filas_.at(fila);
  switch (columna) {
    case kCodigo: return f.idItem;
    case kDescripcion: return f.descripcion;
    case kMarca: return f.marca;
    case kDepartamento: return f.departamento;
    case kGuardado: return f.guardado.isValid() ? FormatoValores::formatear(f.guardado, mascara_) : QString();
    case kStatus: return f.pendiente ? EntregaItemsPuntos::TextoPendiente() : EntregaItemsPuntos::TextoEntregado();
    case kEntrega:
      return !f.pendiente && f.entrega.isValid() ? FormatoValores::formatear(f.entrega, mascara_)
                                                 : QStringLiteral(" ");
  }
  return {};
}

QVariant ModeloEntregaItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= filas_.size()) return {};
  if (role == Qt::DisplayRole) return texto(index.row(), index.column());
  if (role == Qt::CheckStateRole && index.column() == kCodigo)
    return marcas_.at(index.row()) ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::UserRole && index.column() == kCodigo) return Clave(filas_.at(index.row()).idItem);
  return {};
}

bool ModeloEntregaItems::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::CheckStateRole || index.column() != kCodigo) return false;
  // Any state other than Checked, a partial one included, clears the tick.
  marcas_[index.row()] = value.toInt() == Qt::Checked;
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags ModeloEntregaItems::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() == kCodigo) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant ModeloEntregaItems::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kTitulos[kColumnas] = {"Código",       "Descripcion", "Marca",        "Departamento",
                                                  "Guardado el", "Status",      "Fecha entrega"};
  return section >= 0 && section < kColumnas ? QString::fromUtf8(kTitulos[section]) : QVariant();
}

void ModeloEntregaItems::sort(int column, Qt::SortOrder order) {
  // A column such as -1 is ignored, and the earlier sort stays remembered.
  if (column < 0 || column >= kColumnas) return;
  emit layoutAboutToBeChanged();
  columnaOrden_ = column;
  orden_ = order;
  ordenar();
  emit layoutChanged();
}

// Sorts row numbers instead of rows, then rebuilds both lists from them so that each tick stays
// with its item. Codes "10", "9", "A" ascending give orden {1, 0, 2}; ticks true, false, false
// become false, true, false.
void ModeloEntregaItems::ordenar() {
  if (columnaOrden_ < 0) return;
  std::vector<int> orden(static_cast<size_t>(filas_.size()));
  std::iota(orden.begin(), orden.end(), 0);
  const int c = columnaOrden_;
  const bool fecha = c == kGuardado || c == kEntrega;
  // The sort is stable, and descending swaps the test instead of reversing the result, so equal
  // rows keep their relative order both ways.
  std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
    const EntregaItemsPuntos::Fila& fa = filas_.at(a);
    const EntregaItemsPuntos::Fila& fb = filas_.at(b);
    // For the delivery column a pending row counts as having no date even when entrega is set,
    // matching its blank cell; ascending puts it first.
    const QDateTime da = c == kGuardado ? fa.guardado : (fa.pendiente ? QDateTime() : fa.entrega);
    const QDateTime db = c == kGuardado ? fb.guardado : (fb.pendiente ? QDateTime() : fb.entrega);
    const int r = comparar(da, db, fecha, texto(a, c), texto(b, c));
    return orden_ == Qt::AscendingOrder ? r < 0 : r > 0;
  });
  QList<EntregaItemsPuntos::Fila> filas;
  QList<bool> marcas;
  for (int i : orden) {
    filas << filas_.at(i);
    marcas << marcas_.at(i);
  }
  filas_ = filas;
  marcas_ = marcas;
}
