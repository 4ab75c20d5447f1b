#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "servidorweb/PedidosVWEB.h"

// The orders of the orders window, one row each in the order read. The
// first column keeps the row's key, "_" and the order number, where the
// window's selected-item helper reads it.
class ModeloPedidosVWEB : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna { Codigo, Punto, Descripcion, Fecha, Monto, Procesado, kColumnas };
  // The selected-item helper's role (CamposFicha::kRolClave).
  static constexpr int kRolClave = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  // Replaces every row at once.
  void Establecer(const QList<PedidosVWEB::Pedido>& filas);
  const QList<PedidosVWEB::Pedido>& Filas() const { return filas_; }
  // The row of the order; -1 when it is not listed.
  int FilaDe(qint32 idPedido) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  QList<PedidosVWEB::Pedido> filas_;
};
