/*
 * Feeds a table view from a list of branches that is replaced whole. Establecer swaps the list
 * inside a model reset, after which the view asks again for counts, headings and texts. FilaDe
 * goes the other way, from a branch code to its row, so that a caller can select it.
 */
#include "sedes/ui/ModeloSedesCliente.h"

void ModeloSedesCliente::Establecer(const QList<FilaSedeCliente>& filas) {
  // The reset drops the view's selection and its old indexes, so a row must be selected after this
  // call, not before.
  beginResetModel();
  filas_ = filas;
  endResetModel();
}

int ModeloSedesCliente::FilaDe(const QString& idSede) const {
  if (idSede.isEmpty()) return -1;
  for (int i = 0; i < filas_.size(); ++i)
    if (filas_[i].idSede.compare(idSede, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// A valid parent is a cell, and cells of a table have no children.
int ModeloSedesCliente::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : filas_.size(); }

int ModeloSedesCliente::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : kColumnas; }

QVariant ModeloSedesCliente::data(const QModelIndex& i, int rol) const {
  if (!i.isValid() || i.row() >= filas_.size() || rol != Qt::DisplayRole) return {};
  const FilaSedeCliente& f = filas_[i.row()];
  // The stored line breaks are CR LF; the view breaks on LF alone.
  const auto lineas = [](QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(); };
  switch (i.column()) {
    case kCodigo:
      return f.idSede;
    case kDireccion:
      return lineas(f.direccion);
    case kReferencia:
      return lineas(f.referencia);
    default:
      return {};
  }
}

QVariant ModeloSedesCliente::headerData(int seccion, Qt::Orientation o, int rol) const {
  if (o != Qt::Horizontal || rol != Qt::DisplayRole) return QAbstractTableModel::headerData(seccion, o, rol);
  switch (seccion) {
    case kCodigo:
      return QStringLiteral("Código");
    case kDireccion:
      return QStringLiteral("Dirección");
    case kReferencia:
      return QStringLiteral("Referencia");
    default:
      return {};
  }
}
