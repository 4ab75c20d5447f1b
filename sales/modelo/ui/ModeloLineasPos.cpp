#include "modelo/ui/ModeloLineasPos.h"

#include <QRegularExpression>

#include "lineas/clsRenglonFactura.h"
#include "modelo/ModeloRenglonesVenta.h"
#include "reportes/ListadoReport.h"

ModeloLineasPos::ModeloLineasPos(QObject* parent, qint16 modo) : QIdentityProxyModel(parent) {
  ListadoReport::ColumnasRenglonesVenta(columnas_, modo);
}

ModeloLineasPos::~ModeloLineasPos() {
  setSourceModel(nullptr);
}

void ModeloLineasPos::Repintar(const clsRenglonFactura* renglones, qint32 indice, bool limpiar) {
  if (renglones != renglones_ || !lineas_) {
    // A new collection: a new source over it, the old one dropped only once
    // the view no longer reads it.
    std::unique_ptr<ModeloRenglonesVenta> anterior = std::move(lineas_);
    renglones_ = renglones;
    if (renglones_) lineas_ = std::make_unique<ModeloRenglonesVenta>(*renglones_, ModeloRenglonesVenta::Estilo::Reporte);
    setSourceModel(lineas_.get());
    return;
  }
  if (!lineas_) return;
  if (limpiar) {
    lineas_->Repintar();
    return;
  }
  if (indice > 0) {
    lineas_->RefrescarRenglon(indice);
    return;
  }
  // Appended lines become new rows (a collection that lost lines is laid
  // out again). With no line appended, a listed one changed in place (a
  // merged quantity): the view reads again only the rows it shows.
  const int antes = rowCount();
  lineas_->AgregarUltimo();
  if (rowCount() == antes && antes > 0) emit dataChanged(index(0, 0), index(antes - 1, columnCount() - 1));
}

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
  // The till's rows hold one line of text: a description's further lines
  // (variants, the person served, the staff) follow on it, set apart,
  // instead of running into the item's name.
  // A description cut to the row's width shows whole in its tip, one part
  // a line.
  if ((role == Qt::DisplayRole || role == Qt::ToolTipRole) && index.isValid() &&
      index.column() == kColumnaDescripcion) {
    const QString t = QIdentityProxyModel::data(index, Qt::DisplayRole).toString();
    if (!t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r'))) return t;
    QStringList partes = t.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (QString& p : partes) p = p.trimmed();
    partes.removeAll(QString());
    return partes.join(role == Qt::ToolTipRole || variasLineas_ ? QStringLiteral("\n") : QStringLiteral(" - "));
  }
  if (role == Qt::DisplayRole && index.isValid() && index.column() == kColumnaUnidad && nombreUnidad_ &&
      renglones_ && index.row() < renglones_->Renglones())
    return nombreUnidad_(renglones_->Linea(index.row() + 1).idUnidad);
  if (role == Qt::TextAlignmentRole && index.isValid() && index.column() < columnas_.CantidadColumnas()) {
    const bool derecha = columnas_.Columna(index.column()).alineacion & ColumnaReport::kAlinearDerecha;
    return QVariant::fromValue(Qt::Alignment((derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
  }
  return QIdentityProxyModel::data(index, role);
}

QVariant ModeloLineasPos::headerData(int section, Qt::Orientation orientation, int role) const {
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
