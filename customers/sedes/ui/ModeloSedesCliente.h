#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "sedes/FilaSedeCliente.h"

// The branches of one customer as the branch list shows them: code,
// address and reference, each over as many lines as it holds.
class ModeloSedesCliente : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Columna { kCodigo = 0, kDireccion = 1, kReferencia = 2, kColumnas = 3 };

  using QAbstractTableModel::QAbstractTableModel;

  void Establecer(const QList<FilaSedeCliente>& filas);
  void Limpiar() { Establecer({}); }
  const QList<FilaSedeCliente>& Filas() const { return filas_; }
  // The row of the branch code, -1 when it is not listed.
  int FilaDe(const QString& idSede) const;

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
  QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

 private:
  QList<FilaSedeCliente> filas_;
};
