/*
 * Lets one column of the report grid be edited and passes each change through escritura_ before
 * the cell takes it.
 */
#include "items/ui/ModeloCantidadesItem.h"

void ModeloCantidadesItem::EstablecerColumnaEditable(int posicion, bool editable) {
  columna_ = posicion;
  editable_ = editable;
}

Qt::ItemFlags ModeloCantidadesItem::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = ModeloReport::flags(index);
  if (index.isValid() && EsEditable() && index.column() == columna_) f |= Qt::ItemIsEditable;
  return f;
}

QVariant ModeloCantidadesItem::data(const QModelIndex& index, int role) const {
  if (role == Qt::EditRole && index.isValid()) return TextoCelda(index.row(), index.column());
  return ModeloReport::data(index, role);
}

bool ModeloCantidadesItem::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !EsEditable() || index.column() != columna_ || !escritura_)
    return false;
  const int registro = RegistroDeFila(index.row());
  if (registro < 0) return false;
  // The column's position on screen and its index within the record may differ, so the index is
  // looked up.
  const int item = Columna(index.column()).indice;
  // Short records are padded: with 5 cells and index 7, three blanks are added.
  RegistroReport& r = Registro(registro);
  while (r.CantidadItems() <= item) r.AgregarItem(QString());
  ItemReport* celda = r.ItemEn(item);
  QString valor = value.toString();
  // Leaving the cell without a change writes nothing.
  if (valor == celda->TextoMostrado()) return true;
  // The writer may alter valor, so the cell is set afterwards. It must not rebuild the records,
  // since celda points into one.
  if (!escritura_(registro, valor)) return false;
  celda->valor = valor;
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}
