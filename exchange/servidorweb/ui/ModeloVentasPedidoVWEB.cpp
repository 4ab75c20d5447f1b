/*
 * Serves a list of sales to a view as key, alignment and text. The rows are a copy taken by
 * Establecer inside a model reset, so later changes to the caller's list do not show until it is
 * called again.
 */
#include "servidorweb/ui/ModeloVentasPedidoVWEB.h"

#include "servidorweb/ui/MascarasPedidosVWEB.h"

void ModeloVentasPedidoVWEB::Establecer(const QList<PedidosVWEB::Venta>& filas) {
  beginResetModel();
  filas_ = filas;
  endResetModel();
}

int ModeloVentasPedidoVWEB::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no child rows.
  return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloVentasPedidoVWEB::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

QVariant ModeloVentasPedidoVWEB::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= filas_.size()) return {};
  const PedidosVWEB::Venta& v = filas_[index.row()];
  // Sale 7 gives "_7", on this column only.
  if (role == kRolClave && index.column() == Codigo) return QStringLiteral("_") + QString::number(v.idVenta);
  if (role == Qt::TextAlignmentRole && index.column() == Monto) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Codigo: return QString::number(v.idVenta);
    case Fecha: return MascarasPedidosVWEB::Fecha(v.Fecha);
    case Monto: return u' ' + MascarasPedidosVWEB::Moneda(v.GranTotal);
    // A sale that is not valid leaves the cell empty.
    case Valida: return v.Valida ? QStringLiteral("Si") : QString();
    default: return {};
  }
}

QVariant ModeloVentasPedidoVWEB::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const titulos[kColumnas] = {"Código", "Fecha", "Monto", "Válida"};
  return section >= 0 && section < kColumnas ? QString::fromUtf8(titulos[section]) : QVariant();
}
