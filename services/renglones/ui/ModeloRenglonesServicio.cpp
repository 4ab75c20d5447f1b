/*
 * Lists the lines of one kind by keeping just their positions in the collection, counted from 1,
 * and reading the texts from the collection whenever a view asks. Repintar() rebuilds the
 * positions, while AgregarUltimo() and RefrescarRenglon() update a single row and so spare the
 * view a full reset. The collection is held by reference and must outlive the model. Since rows
 * are bare positions, removing a line makes them point at the wrong lines until the next
 * Repintar().
 */
#include "renglones/ui/ModeloRenglonesServicio.h"

#include "renglones/clsRenglonServicio.h"

ModeloRenglonesServicio::ModeloRenglonesServicio(const clsRenglonServicio& renglones, qint32 tipo,
                                                 QVector<Columna> columnas, QObject* padre)
    : QAbstractTableModel(padre), renglones_(renglones), tipo_(tipo), columnas_(std::move(columnas)) {}

int ModeloRenglonesServicio::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloRenglonesServicio::columnCount(const QModelIndex& padre) const {
  // The item code is a fixed first column outside columnas_, so column n of the table is
  // columnas_[n - 1] throughout the model.
  return padre.isValid() ? 0 : static_cast<int>(columnas_.size()) + 1;
}

QString ModeloRenglonesServicio::texto(qint32 renglon, int columna) const {
  const typeLineaServicio* linea = renglones_.Linea(renglon);
  // A position the collection no longer holds shows as blank cells.
  if (!linea) return {};
  const typeLineaServicio& l = *linea;
  if (columna == 0) return l.idItem;
  switch (columnas_[columna - 1]) {
    case Columna::Descripcion:
      return renglones_.DescripcionRenglonLV(renglon);
    case Columna::Lista:
      return l.idLista;
    case Columna::Cantidad:
      return l.Cant.toString();
    case Columna::Precio:
      return clsRenglonServicio::FormatoMonedaLV(l.PrecioUnitario);
    case Columna::Descuento:
      return clsRenglonServicio::FormatoMonedaLV(l.DescuentoUnitario);
    case Columna::Importe:
      return clsRenglonServicio::FormatoMonedaLV(l.CAL_Importe);
  }
  return {};
}

QVariant ModeloRenglonesServicio::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || indice.row() >= filas_.size()) return {};
  const qint32 renglon = filas_[indice.row()];
  if (rol == RolClave) return clsRenglonServicio::ClaveRenglon(renglon);
  if (rol == Qt::DisplayRole) return texto(renglon, indice.column());
  // Figures go to the right; the code, description and price list keep the view's default. The
  // test for column 0 must come first, as it guards the index minus one.
  if (rol == Qt::TextAlignmentRole && indice.column() > 0 &&
      columnas_[indice.column() - 1] != Columna::Descripcion && columnas_[indice.column() - 1] != Columna::Lista)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant ModeloRenglonesServicio::headerData(int seccion, Qt::Orientation o, int rol) const {
  if (o != Qt::Horizontal || rol != Qt::DisplayRole) return {};
  if (seccion == 0) return QStringLiteral("Código");
  if (seccion - 1 >= columnas_.size()) return {};
  switch (columnas_[seccion - 1]) {
    case Columna::Descripcion:
      return QStringLiteral("Descripción");
    case Columna::Lista:
      return QStringLiteral("Lista");
    case Columna::Cantidad:
      return QStringLiteral("Cant");
    case Columna::Precio:
      return QStringLiteral("Precio");
    case Columna::Descuento:
      return QStringLiteral("Descuento");
    case Columna::Importe:
      return QStringLiteral("Importe");
  }
  return {};
}

QModelIndex ModeloRenglonesServicio::Repintar() {
  beginResetModel();
  filas_.clear();
  for (qint32 i = 1; i <= renglones_.Renglones(); ++i)
    if (renglones_.TipoRenglon(i) == tipo_) filas_.push_back(i);
  endResetModel();
  // The index is made after the reset has ended, because a reset invalidates those handed out
  // before it.
  return filas_.isEmpty() ? QModelIndex() : index(static_cast<int>(filas_.size()) - 1, 0);
}

QModelIndex ModeloRenglonesServicio::AgregarUltimo() {
  const qint32 n = renglones_.Renglones();
  // Refuses an empty collection, a last line of another kind and a line already listed, so calling
  // this twice adds one row.
  if (n < 1 || renglones_.TipoRenglon(n) != tipo_ || filas_.contains(n)) return {};
  const int fila = static_cast<int>(filas_.size());
  // Qt needs the row announced before filas_ grows and closed afterwards, or attached views lose
  // step with the model.
  beginInsertRows({}, fila, fila);
  filas_.push_back(n);
  endInsertRows();
  return index(fila, 0);
}

QModelIndex ModeloRenglonesServicio::RefrescarRenglon(qint32 id) {
  const int fila = static_cast<int>(filas_.indexOf(id));
  // Besides a line that is not listed, this turns away one whose position has gone or now holds
  // another kind, which happens when lines were removed without a repaint.
  if (fila < 0 || id > renglones_.Renglones() || renglones_.TipoRenglon(id) != tipo_) return {};
  // Nothing is stored to update: the signal makes the views ask for the whole row again, and
  // texto() reads the current line.
  emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
  return index(fila, 0);
}

QModelIndex ModeloRenglonesServicio::IndiceDeClave(const QString& clave) const {
  // Keys are built and compared one by one, so the key's format stays known to clsRenglonServicio
  // alone.
  for (int f = 0; f < filas_.size(); ++f)
    if (clsRenglonServicio::ClaveRenglon(filas_[f]) == clave) return index(f, 0);
  return {};
}
