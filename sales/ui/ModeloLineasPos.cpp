/*
 * Shows the lines of a sale through a proxy whose source model is built when Repintar is given a
 * collection. Cell contents come from that source, while alignments and headings come from the
 * report's column set in columnas_.
 */
#include "ui/ModeloLineasPos.h"

#include "lineas/clsRenglonFactura.h"
#include "modelo/ModeloRenglonesVenta.h"
#include "reportes/ListadoReport.h"

ModeloLineasPos::ModeloLineasPos(QObject* parent) : QIdentityProxyModel(parent) {
  ListadoReport::ColumnasRenglonesVenta(columnas_, ListadoReport::kPuntoDeVentaTeclado);
}

ModeloLineasPos::~ModeloLineasPos() {
  // lineas_ is destroyed after this body runs, so the proxy lets go of it first and never points
  // at a dead source.
  setSourceModel(nullptr);
}

void ModeloLineasPos::Repintar(const clsRenglonFactura* renglones) {
  // Collections are compared by address, not by content: the same one with changed lines only gets
  // the repaint below.
  if (renglones != renglones_ || !lineas_) {
    // A new collection: a new source over it, the old one dropped only once
    // the view no longer reads it.
    std::unique_ptr<ModeloRenglonesVenta> anterior = std::move(lineas_);
    renglones_ = renglones;
    if (renglones_) lineas_ = std::make_unique<ModeloRenglonesVenta>(*renglones_, ModeloRenglonesVenta::Estilo::Reporte);
    // With a null collection lineas_ is empty here, which leaves the proxy without a source and
    // the table without rows.
    setSourceModel(lineas_.get());
  }
  if (lineas_) lineas_->Repintar();
}

// Turns a view row into a 1-based line number, with 0 for none: row 0 gives 1, row -1 gives 0.
qint32 ModeloLineasPos::IndiceLinea(int fila) const {
  if (fila < 0 || fila >= rowCount()) return 0;
  return fila + 1;
}

QString ModeloLineasPos::CodigoFila(int fila) const {
  if (fila < 0 || fila >= rowCount()) return {};
  return index(fila, 0).data().toString();
}

QString ModeloLineasPos::TextoSinFilas() {
  return QStringLiteral(
      "Para comenzar, abajo en la casilla \"Artículo\", introduzca un código de Item, serial, etc. y pulse "
      "\"Enter\"\nTambien puede introducir una palabra de búsqueda y pulsar \"Espaciador\"");
}

QVariant ModeloLineasPos::data(const QModelIndex& index, int role) const {
  if (role == Qt::TextAlignmentRole && index.isValid() && index.column() < columnas_.CantidadColumnas()) {
    const bool derecha = columnas_.Columna(index.column()).alineacion & ColumnaReport::kAlinearDerecha;
    return QVariant::fromValue(Qt::Alignment((derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
  }
  return QIdentityProxyModel::data(index, role);
}

QVariant ModeloLineasPos::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headings and unknown sections keep the proxy's answer. For a known column, roles other
  // than text and alignment return nothing, so the source's own heading does not show through.
  if (orientation != Qt::Horizontal || section < 0 || section >= columnas_.CantidadColumnas())
    return QIdentityProxyModel::headerData(section, orientation, role);
  const ColumnaReport& c = columnas_.Columna(section);
  if (role == Qt::DisplayRole) return c.caption;
  if (role == Qt::TextAlignmentRole) {
    const bool derecha = c.alineacionEncabezado & ColumnaReport::kAlinearDerecha;
    return QVariant::fromValue(Qt::Alignment((derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
  }
  return {};
}
