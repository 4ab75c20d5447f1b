#include "mantenimiento/ui/ModeloElementosOcultos.h"

ModeloElementosOcultos::ModeloElementosOcultos(QObject* parent) : QAbstractTableModel(parent) {}

const QStringList& ModeloElementosOcultos::Encabezados() {
  static const QStringList e{QStringLiteral("Tipo"),       QStringLiteral("Código"),
                             QStringLiteral("Descripción"), QStringLiteral("Oculto Por"),
                             QStringLiteral("Fecha"),      QStringLiteral("Oculto desde")};
  return e;
}

void ModeloElementosOcultos::Limpiar() {
  beginResetModel();
  filas_.clear();
  endResetModel();
}

void ModeloElementosOcultos::Agregar(const Fila& f) {
  const int n = static_cast<int>(filas_.size());
  beginInsertRows(QModelIndex(), n, n);
  filas_.push_back(f);
  endInsertRows();
}

int ModeloElementosOcultos::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloElementosOcultos::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Encabezados().size());
}

QVariant ModeloElementosOcultos::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= filas_.size()) return {};
  const Fila& f = filas_[index.row()];
  if (role == RolClave) return f.Clave;
  if (role == Qt::DisplayRole) return index.column() < f.Textos.size() ? f.Textos[index.column()] : QString();
  return {};
}

QVariant ModeloElementosOcultos::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Encabezados().size())
    return Encabezados()[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}
