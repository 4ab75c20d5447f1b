#pragma once
#include <QTreeWidgetItem>
#include <QtGlobal>

#include <array>

// A row of the commission payment lists that sorts each column by the
// value it shows (a date by date, an amount by amount), not by its text.
// The row keeps those values, its key and which columns are right-aligned
// itself: a list of thousands of rows fills without a stored value per
// cell.
class ElementoListaPago : public QTreeWidgetItem {
 public:
  static constexpr int kColumnas = 16;

  using QTreeWidgetItem::QTreeWidgetItem;

  // The value column c sorts by; a column without one sorts by its text.
  void EstablecerOrden(int c, qint64 valor);
  void AlinearDerecha(int c) { derecha_ |= 1u << c; }
  // The row's id: its key "_" + id in column 0 (Qt::UserRole), made when
  // asked for.
  void EstablecerCodigo(qint32 codigo) { codigo_ = codigo; }
  qint32 Codigo() const { return codigo_; }

  QVariant data(int column, int role) const override;
  bool operator<(const QTreeWidgetItem& otro) const override;

 private:
  std::array<qint64, kColumnas> orden_{};
  quint32 conOrden_ = 0;
  quint32 derecha_ = 0;
  qint32 codigo_ = 0;
};
