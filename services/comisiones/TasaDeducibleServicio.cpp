/*
 * Takes an item's deductible card rate from InfoDepartamento; a failed read gives nullopt, just as
 * an item without settings does.
 */
#include "comisiones/TasaDeducibleServicio.h"

#include "comisiones/clsComisionServicio.h"

std::optional<TasaImpuesto> TasaDeducibleServicio::TasaDeducible(const QString& idItem, clsDB& db) {
  qint16 modo = 0;
  Monto monto, tasa;
  QString servidor, rol;
  bool exito = false;
  if (!clsComisionServicio(db).InfoDepartamento(idItem, modo, monto, tasa, servidor, rol, exito)) return std::nullopt;
  return TasaImpuesto::desdeMonto(tasa);
}
