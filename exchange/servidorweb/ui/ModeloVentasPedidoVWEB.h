#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "servidorweb/PedidosVWEB.h"

// The sales generated from the selected order, one row each. The first
// column keeps the row's key, "_" and the sale number.
class ModeloVentasPedidoVWEB : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna { Codigo, Fecha, Monto, Valida, kColumnas };
  static constexpr int kRolClave = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  void Establecer(const QList<PedidosVWEB::Venta>& filas);
  const QList<PedidosVWEB::Venta>& Filas() const { return filas_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  QList<PedidosVWEB::Venta> filas_;
};
