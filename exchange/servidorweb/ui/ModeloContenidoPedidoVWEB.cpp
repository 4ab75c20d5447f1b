/*
 * Lists the order lines that carry a price and answers the view's questions about them cell by
 * cell. Establecer copies those lines into filas_ between the two reset calls, and rowCount and
 * data then read only that copy. A row number is therefore an index into filas_, not into the
 * order's own line list.
 */
#include "servidorweb/ui/ModeloContenidoPedidoVWEB.h"

#include "servidorweb/ui/MascarasPedidosVWEB.h"

void ModeloContenidoPedidoVWEB::Establecer(const PedidosVWEB::Contenido& contenido) {
  beginResetModel();
  filas_.clear();
  // With line A priced, B unpriced and C priced, C ends up at row 1 although it was third in the
  // order.
  for (const PedidosVWEB::Renglon& l : contenido.Renglones)
    if (l.ConPrecio) filas_ << l;
  endResetModel();
}

int ModeloContenidoPedidoVWEB::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloContenidoPedidoVWEB::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnas;
}

QVariant ModeloContenidoPedidoVWEB::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= filas_.size()) return {};
  const PedidosVWEB::Renglon& l = filas_[index.row()];
  if (role == kRolClave && index.column() == Codigo) return QStringLiteral("_") + QString::number(l.idCarrito);
  if (role == Qt::TextAlignmentRole && (index.column() == Cantidad || index.column() == PrecioSinIVA))
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Codigo: return l.idItem;
    case Descripcion: return l.Descripcion;
    case Unidad: return l.idUnidad;
    case Cantidad: return MascarasPedidosVWEB::Moneda(l.Cantidad);
    case Lista: return l.idLista;
    case PrecioSinIVA: return u' ' + MascarasPedidosVWEB::Moneda(l.Importe());
    default: return {};
  }
}

QVariant ModeloContenidoPedidoVWEB::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const titulos[kColumnas] = {"Codigo", "Descripcion", "Unidad", "Cantidad", "Lista",
                                                  "Precio sin IVA"};
  return section >= 0 && section < kColumnas ? QString::fromUtf8(titulos[section]) : QVariant();
}
