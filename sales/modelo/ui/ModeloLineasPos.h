#pragma once
#include <QIdentityProxyModel>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "reportes/ColumnaReport.h"
#include "reportes/ModeloReport.h"

class clsRenglonFactura;
class ModeloRenglonesVenta;

// The rows of the keyboard point of sale's line list: the sale's lines as
// every selling window paints them in its report grid (one row a line, in
// the sale's order), under the sale-lines column set of its window (for the
// keyboard window code, description, quantity, unit price, amount and
// percentage shown; warehouse, unit and price list hidden; the office
// window shows the unit too).
//
// The sale document replaces its line collection when it is cleared, so the
// window hands the collection in on every repaint; the model follows it.
// A repaint touches only what changed: the rows of appended lines, or the
// one edited line; everything is laid out again only for a new collection,
// a clearing repaint, or a collection that lost lines.
class ModeloLineasPos : public QIdentityProxyModel {
  Q_OBJECT
 public:
  // modo: the selling window's column set (ListadoReport's modes; the
  // keyboard point of sale's by default).
  explicit ModeloLineasPos(QObject* parent = nullptr, qint16 modo = kModoTeclado);
  static constexpr qint16 kModoTeclado = 1;
  static constexpr int kColumnaDescripcion = 1;
  static constexpr int kColumnaUnidad = 4;
  // The text of a unit code in the unit column (the code itself unless
  // given); the office names its units.
  void NombrarUnidades(std::function<QString(const QString& idUnidad)> nombre) { nombreUnidad_ = std::move(nombre); }
  // The touch till's rows grow to the description: its further lines
  // (variants, the person served, the staff) each on a line of its own
  // under the item's name, instead of following it on one line.
  void DescripcionEnVariasLineas(bool v) { variasLineas_ = v; }
  ~ModeloLineasPos() override;

  // The list after a change of the collection (an empty list for none):
  // with `limpiar`, every line again; otherwise line `indice` (1-based)
  // painted again, or for 0 the appended lines added and the listed ones
  // refreshed in place.
  void Repintar(const clsRenglonFactura* renglones, qint32 indice = 0, bool limpiar = true);
  // The collection the rows show (none before the first repaint).
  const clsRenglonFactura* Renglones() const { return renglones_; }
  // The collection's line (1-based) shown in `fila`; 0 for no such row.
  qint32 IndiceLinea(int fila) const;
  // The item code of `fila`; empty for no such row.
  QString CodigoFila(int fila) const;

  // The column set: caption, width, visibility and alignment by position.
  const ColumnaReport& Columna(int posicion) const { return columnas_.Columna(posicion); }
  int CantidadColumnas() const { return columnas_.CantidadColumnas(); }
  // The two lines the list shows while it has no rows.
  static QString TextoSinFilas();

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  ModeloReport columnas_;
  const clsRenglonFactura* renglones_ = nullptr;
  std::function<QString(const QString&)> nombreUnidad_;
  bool variasLineas_ = false;
  std::unique_ptr<ModeloRenglonesVenta> lineas_;
};
