#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "servidorweb/PedidosVWEB.h"

// The active payments reported for the selected order, one row each. The
// first column keeps the row's key, "_" and the payment number, which the
// confirmation takes.
class ModeloPagosPedidoVWEB : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna { Referencia, Fecha, Monto, Confirm, kColumnas };
  static constexpr int kRolClave = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  void Establecer(const QList<PedidosVWEB::Pago>& filas);
  const QList<PedidosVWEB::Pago>& Filas() const { return filas_; }
  int FilaDe(qint32 idPago) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  QList<PedidosVWEB::Pago> filas_;
};
