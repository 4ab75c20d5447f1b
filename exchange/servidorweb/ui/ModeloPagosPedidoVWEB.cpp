/*
 * Shows a list of payments as a read-only flat table: Establecer swaps the list within a model
 * reset, and data picks a payment by row and formats the column asked for. The key that data gives
 * on the first column and the number FilaDe searches for come from the same idPago, so a caller
 * can find a payment again after a refill.
 */
#include "servidorweb/ui/ModeloPagosPedidoVWEB.h"

#include "servidorweb/ui/MascarasPedidosVWEB.h"

void ModeloPagosPedidoVWEB::Establecer(const QList<PedidosVWEB::Pago>& filas) {
  beginResetModel();
  filas_ = filas;
  endResetModel();
}

// Scans from the top and returns the first match; -1 when no row has the number.
int ModeloPagosPedidoVWEB::FilaDe(qint32 idPago) const {
  for (int i = 0; i < filas_.size(); ++i)
    if (filas_[i].idPago == idPago) return i;
  return -1;
}

int ModeloPagosPedidoVWEB::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloPagosPedidoVWEB::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

QVariant ModeloPagosPedidoVWEB::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= filas_.size()) return {};
  const PedidosVWEB::Pago& p = filas_[index.row()];
  if (role == kRolClave && index.column() == Referencia) return QStringLiteral("_") + QString::number(p.idPago);
  if (role == Qt::TextAlignmentRole && index.column() == Monto) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Referencia: return p.Referencia;
    case Fecha: return MascarasPedidosVWEB::Fecha(p.Fecha);
    case Monto: return MascarasPedidosVWEB::Moneda(p.MontoPago);
    // An unconfirmed payment shows a single space, not an empty text.
    case Confirm: return p.Confirmado ? QStringLiteral("Si") : QStringLiteral(" ");
    default: return {};
  }
}

QVariant ModeloPagosPedidoVWEB::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const titulos[kColumnas] = {"Referencia", "Fecha", "Monto", "Confirm"};
  return section >= 0 && section < kColumnas ? QString::fromUtf8(titulos[section]) : QVariant();
}
