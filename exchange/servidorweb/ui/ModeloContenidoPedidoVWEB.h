#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "servidorweb/PedidosVWEB.h"

// The priced cart lines of the selected order, one row each in line order;
// a line without a price is not listed. The first column keeps the row's
// key, "_" and the cart line.
class ModeloContenidoPedidoVWEB : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna { Codigo, Descripcion, Unidad, Cantidad, Lista, PrecioSinIVA, kColumnas };
  static constexpr int kRolClave = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  // Replaces every row at once with the order's priced lines.
  void Establecer(const PedidosVWEB::Contenido& contenido);
  const QList<PedidosVWEB::Renglon>& Filas() const { return filas_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  QList<PedidosVWEB::Renglon> filas_;
};
