/*
 * Shows the review rows of an importer as a table, working on copies held in renglones_. Pintar is
 * the one method that changes that list: it rebuilds it inside a model reset or refreshes a single
 * row, and the views learn of it from the signals that go with each change. Row numbers and list
 * positions differ, since a tab may show only part of the rows; Indice and Renglon translate
 * between them.
 */
#include "ui/ModeloRevisionImportar.h"

ModeloRevisionImportar::ModeloRevisionImportar(IClaseImportar& importador, QObject* parent)
    : QAbstractTableModel(parent), importador_(importador) {}

int ModeloRevisionImportar::rowCount(const QModelIndex& parent) const {
  // A table has no child rows, so a valid parent must give 0.
  return parent.isValid() ? 0 : static_cast<int>(renglones_.size());
}

int ModeloRevisionImportar::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

QVariant ModeloRevisionImportar::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= renglones_.size()) return {};
  const IClaseImportar::Renglon& r = renglones_[index.row()];
  if (role == Qt::UserRole) return Clave(r.numero);
  if (role == Qt::TextAlignmentRole) {
    const bool derecha = index.column() == Costo || index.column() == PVP || index.column() == Dif;
    return QVariant::fromValue(Qt::AlignVCenter | (derecha ? Qt::AlignRight : Qt::AlignLeft));
  }
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (index.column()) {
    case Excel: return r.codigoNuevo;
    case Velmora: return r.codigoExistente;
    case Libre: return r.libre ? QStringLiteral("Sí") : QStringLiteral(" ");
    case Descripcion: return r.descripcion;
    case Costo: return r.costo;
    case PVP: return r.pvp;
    case Dif: return r.diferencia;
    case Accion: return IClaseImportar::TextoAccion(r.estado);
    default: return {};
  }
}

QVariant ModeloRevisionImportar::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole) {
    const bool derecha = section == Costo || section == PVP || section == Dif;
    return QVariant::fromValue(Qt::AlignVCenter | (derecha ? Qt::AlignRight : Qt::AlignLeft));
  }
  if (role != Qt::DisplayRole) return {};
  static const char* const kTitulos[kColumnas] = {"Excel", "Velmora", "Libre", "Descripción",
                                                 "Costo", "PVP",     "Dif",   "Acción"};
  if (section < 0 || section >= kColumnas) return {};
  return QString::fromUtf8(kTitulos[section]);
}

bool ModeloRevisionImportar::Pintar(int renglon, int pestana) {
  if (renglon == 0) {
    beginResetModel();
    renglones_.clear();
    const int n = importador_.NumeroRenglones();
    // Importer rows count from 1, list positions from 0. If only rows 2 and 5 belong to the tab,
    // they sit at positions 0 and 1.
    for (int i = 1; i <= n; ++i) {
      IClaseImportar::Renglon r = importador_.RenglonRevision(i);
      if (r.numero != i) continue;  // the importer has no such row
      if (IClaseImportar::PerteneceAPestana(r.estado, pestana)) renglones_ << std::move(r);
    }
    endResetModel();
    return false;
  }
  // A row that is not in the list is left alone, even if it now belongs to the tab; a call with
  // row 0 brings it in.
  const QModelIndex i = Indice(renglon);
  if (!i.isValid()) return false;
  IClaseImportar::Renglon r = importador_.RenglonRevision(renglon);
  // A row the importer no longer has fails the number test and is removed like one that changed
  // group.
  if (r.numero == renglon && IClaseImportar::PerteneceAPestana(r.estado, pestana)) {
    renglones_[i.row()] = std::move(r);
    emit dataChanged(index(i.row(), 0), index(i.row(), kColumnas - 1));
    return false;
  }
  // beginRemoveRows must come before the list shrinks, while the position is still valid for the
  // views.
  beginRemoveRows(QModelIndex(), i.row(), i.row());
  renglones_.removeAt(i.row());
  endRemoveRows();
  return true;
}

int ModeloRevisionImportar::Renglon(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= renglones_.size()) return 0;
  return renglones_[index.row()].numero;
}

QModelIndex ModeloRevisionImportar::Indice(int renglon) const {
  for (qsizetype i = 0; i < renglones_.size(); ++i)
    if (renglones_[i].numero == renglon) return index(static_cast<int>(i), 0);
  return {};
}
