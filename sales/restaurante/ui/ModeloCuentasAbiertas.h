#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <set>
#include <vector>

#include "numeros/Monto.h"

class clsDB;

// The open accounts of the accounts window, one row an account in the order
// of the query, with a check box per row that marks it for combining. A
// reload replaces every row at once.
class ModeloCuentasAbiertas : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Columna { Codigo, Ambiente, Mesa, Cliente, Usuario, Hora, Monto_, Medio, Marca, kColumnas };
  struct Fila {
    qint32 idVenta = 0;
    QString Ambiente, Mesa, Cliente, Usuario, Hora;
    bool HayMonto = false;
    Monto GranTotal;
    QString Medio;
    bool Proforma = false;
    bool Marcada = false;
    // The account's stamp when it was listed: a combine goes ahead only
    // while every marked account still carries it.
    qint32 RWVS = 0;
  };

  using QAbstractTableModel::QAbstractTableModel;

  // Runs the accounts query and replaces the rows; false when it failed
  // (the rows stay as they were).
  bool Cargar(clsDB& db, const QString& sql);

  const std::vector<Fila>& Filas() const { return filas_; }
  bool FilaMarcada(int fila) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  std::vector<Fila> filas_;
};
