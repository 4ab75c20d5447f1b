#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <memory>

#include "lineas/LineaVenta.h"
#include "numeros/Monto.h"

class clsRenglonFactura;
class IEditorRenglonServicio;

// The lines of a sale as the selling windows show them, one row a line, so
// every window shows a line the same way and colours it by its state. Two
// looks: the list (state as text colour: removed red, protected blue,
// read-only green; prices in the collection's currency mode) and the report
// grid (state as light background; local amounts; variants and service text
// under the description).
//
// The model reads the collection live; the window tells it what changed:
// everything, one line appended, or one line edited.
class ModeloRenglonesVenta : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum class Estilo { Lista, Reporte };
  enum Columna {
    ColItem,
    ColDescripcion,
    ColDeposito,
    ColCantidad,
    ColUnidad,
    ColLista,
    ColPrecioUnitario,
    ColImporte,
    ColPorcentajeDescuento,
    NumeroColumnas
  };
  // The line's state: 0 normal, 1 read-only, 2 protected, 3 short of stock
  // (the line the last stock check or posting stopped at), 4 removed (the
  // strongest one wins).
  static constexpr int EstadoRole = Qt::UserRole + 1;
  enum Estado { Normal = 0, SoloLectura = 1, Protegido = 2, SinExistencia = 3, Quitado = 4 };

  ModeloRenglonesVenta(const clsRenglonFactura& lineas, Estilo estilo, QObject* parent = nullptr);
  // The service lines whose text the report grid shows; when not given,
  // the sale's own, else the installed one.
  void SetEditorServicios(std::shared_ptr<IEditorRenglonServicio> e) { servicios_ = std::move(e); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Every line again. The row to select (the last one; invalid when empty).
  QModelIndex Repintar();
  // Rows for the lines appended since the last paint (none added: the
  // collection shrank, so everything is painted again). The last row.
  QModelIndex AgregarUltimo();
  // Line `id` (1-based) painted again; its row.
  QModelIndex RefrescarRenglon(qint32 id);

  static Estado EstadoDe(const LineaVenta& l, bool sinExistencia = false);
  static QColor ColorTexto(Estado e);
  static QColor ColorFondo(Estado e);
  // The description of the list: typed, or with the pattern's text, on one
  // line, after the dimensions of an area quantity.
  static QString DescripcionRenglon(const LineaVenta& l);
  static QString TextoMedidas(const DatosModoCantidad& m);
  // Unit price and amount in local currency as shown (tax included when
  // the window sums it, never on an exempt line).
  static Monto PrecioUnitarioLocal(const LineaVenta& l, bool sumarImpuesto);
  static Monto ImporteLocal(const LineaVenta& l, bool sumarImpuesto);

 private:
  QString Texto(const LineaVenta& l, int columna) const;
  QString DescripcionReporte(const LineaVenta& l) const;
  IEditorRenglonServicio& Servicios() const;

  const clsRenglonFactura& lineas_;
  Estilo estilo_;
  int filas_ = 0;
  std::shared_ptr<IEditorRenglonServicio> servicios_;
  mutable std::shared_ptr<IEditorRenglonServicio> instalados_;
};
