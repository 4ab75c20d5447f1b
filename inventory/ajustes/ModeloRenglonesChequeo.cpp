/*
 * Shows the lines of a stock check in Qt views as formatted text, one row per line. Views pull the
 * row count and each cell straight from the collection when they need them. Nothing here watches
 * that collection, so whoever changes its lines must call Recargar or RenglonCambiado afterwards
 * for the views to follow.
 */
#include "ajustes/ModeloRenglonesChequeo.h"

#include "ajustes/clsRenglonChequeo.h"
#include "formato/FormatoValores.h"

ModeloRenglonesChequeo::ModeloRenglonesChequeo(const clsRenglonChequeo& renglones, QObject* parent)
    : QAbstractTableModel(parent), renglones_(renglones) {}

// An empty reset is enough, as no rows are cached here: views ask again for the row count and the
// cells, and lose their selection.
void ModeloRenglonesChequeo::Recargar() {
  beginResetModel();
  endResetModel();
}

void ModeloRenglonesChequeo::RenglonCambiado(int n) {
  // Lines count from 1 and model rows from 0: n = 3 refreshes row 2 across all columns, and an n
  // outside the collection is ignored.
  if (n < 1 || n > rowCount()) return;
  emit dataChanged(index(n - 1, 0), index(n - 1, NumColumnas - 1));
}

int ModeloRenglonesChequeo::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : renglones_.Renglones();
}

int ModeloRenglonesChequeo::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NumColumnas; }

QVariant ModeloRenglonesChequeo::data(const QModelIndex& index, int role) const {
  // The row is checked against the current count, since an index can outlive a line that was
  // removed.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int c = index.column();
  const bool numero = c == ColCostoUnitario || c == ColCantidad || c == ColFisica || c == ColDiferencia ||
                      c == ColCostoTotal;
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
  if (role != Qt::DisplayRole) return {};
  const LineaChequeo& l = renglones_.Lineas()[static_cast<size_t>(index.row())];
  auto cantidad = [&](const Monto& m) { return m.aTextoLocal(locale_); };
  auto dinero = [&](const Monto& m) { return QLatin1Char(' ') + FormatoValores::formatear(m, mascara_, locale_); };
  switch (c) {
    case ColCodigo: return l.idItem;
    case ColDescripcion: return l.Descripcion;
    case ColCostoUnitario: return dinero(l.CostoUnitario);
    case ColDeposito: return l.idDeposito;
    case ColUnidad: return l.idUnidad;
    case ColLote: return l.ItemCapaCodigo;
    case ColCantidad: return cantidad(l.CantidadAnterior);
    case ColFisica: return cantidad(l.CantidadActual);
    case ColDiferencia: return cantidad(l.Diferencia);
    case ColCostoTotal: return dinero(l.CostoTotal);
    default: return {};
  }
}

QVariant ModeloRenglonesChequeo::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers come from the base class, which numbers them from 1, matching the n of
  // RenglonCambiado.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
    case ColCodigo: return QStringLiteral("Código:");
    case ColDescripcion: return QStringLiteral("Descripción:");
    case ColCostoUnitario: return QStringLiteral("Costo actual:");
    case ColDeposito: return QStringLiteral("Depósito:");
    case ColUnidad: return QStringLiteral("Unidad");
    case ColLote: return QStringLiteral("Lote");
    case ColCantidad: return QStringLiteral("Cant:");
    case ColFisica: return QStringLiteral("Física:");
    case ColDiferencia: return QStringLiteral("Difer.");
    case ColCostoTotal: return QStringLiteral("Costo total:");
    default: return {};
  }
}
