#pragma once
#include <QAbstractTableModel>
#include <QList>

#include "servidorweb/EntregaItemsPuntos.h"

// The rows of the items-in-points list: a box to tick on each row, the
// columns of frmVWEBEntregaItems, and a sort that knows its columns' kinds
// (dates as dates, codes of digits as numbers, other texts ignoring case).
// The last sort asked for is kept across refills.
class ModeloEntregaItems : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Columna { kCodigo, kDescripcion, kMarca, kDepartamento, kGuardado, kStatus, kEntrega, kColumnas };

  explicit ModeloEntregaItems(QObject* parent = nullptr);

  // The rows replaced, every one ticked or none.
  void Llenar(const QList<EntregaItemsPuntos::Fila>& filas, bool marcarTodo, const QString& mascaraFecha);
  // The ticked items, in the order shown.
  QStringList Marcados() const;
  const EntregaItemsPuntos::Fila& fila(int i) const { return filas_.at(i); }
  // The row of the item; -1 when it is not listed.
  int FilaDe(const QString& idItem) const;
  // The row key as the list shows it: "_" and the item code.
  static QString Clave(const QString& idItem) { return QStringLiteral("_") + idItem; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // -1 before the first sort.
  int ColumnaOrden() const { return columnaOrden_; }

 private:
  QString texto(int fila, int columna) const;
  void ordenar();

  QList<EntregaItemsPuntos::Fila> filas_;
  QList<bool> marcas_;
  QString mascara_;
  int columnaOrden_ = -1;
  Qt::SortOrder orden_ = Qt::AscendingOrder;
};
