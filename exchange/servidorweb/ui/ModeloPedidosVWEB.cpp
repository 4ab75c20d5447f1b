/*
 * Presents orders as a table whose rows follow the list handed to Establecer. Each refill replaces
 * the copy in filas_ inside a model reset, which makes the view drop its selection and old
 * indexes; FilaDe gives the way back to an order by its number. data answers three roles: the row
 * key, the alignment of the amount and the cell text.
 */
#include "servidorweb/ui/ModeloPedidosVWEB.h"

#include "servidorweb/ui/MascarasPedidosVWEB.h"

void ModeloPedidosVWEB::Establecer(const QList<PedidosVWEB::Pedido>& filas) {
  beginResetModel();
  filas_ = filas;
  endResetModel();
}

int ModeloPedidosVWEB::FilaDe(qint32 idPedido) const {
  for (int i = 0; i < filas_.size(); ++i)
    if (filas_[i].idPedido == idPedido) return i;
  return -1;
}

int ModeloPedidosVWEB::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloPedidosVWEB::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

QVariant ModeloPedidosVWEB::data(const QModelIndex& index, int role) const {
  // An index kept from a longer list can point past the end, so it gets an empty answer instead of
  // a read outside filas_.
  if (!index.isValid() || index.row() >= filas_.size()) return {};
  const PedidosVWEB::Pedido& p = filas_[index.row()];
  // Order 42 gives "_42" here and plain "42" as the text of the same cell.
  if (role == kRolClave && index.column() == Codigo) return QStringLiteral("_") + QString::number(p.idPedido);
  if (role == Qt::TextAlignmentRole && index.column() == Monto) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Codigo: return QString::number(p.idPedido);
    case Punto: return p.idPunto;
    case Descripcion: return p.DescripcionPunto;
    case Fecha: return MascarasPedidosVWEB::Fecha(p.Fecha);
    case Monto: return u' ' + MascarasPedidosVWEB::Moneda(p.MontoAPagar);
    case Procesado: return p.Procesado ? QStringLiteral("Si") : QStringLiteral(" ");
    default: return {};
  }
}

QVariant ModeloPedidosVWEB::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const titulos[kColumnas] = {"Código", "Punto", "Descripcion", "Fecha", "Monto", "Procesado"};
  return section >= 0 && section < kColumnas ? QString::fromUtf8(titulos[section]) : QVariant();
}
