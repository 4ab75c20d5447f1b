#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class IDialogosVenta;
class clsDB;
class clsRenglonFactura;

// The components a composite line carries, built from the item's
// definition when the line is added or edited: fixed components as they
// are, and for each option group the alternative the customer takes (or
// several, sharing out the group's units). A group whose choice is not
// made, or that has no alternatives, keeps the definition's own component.
// Quantities are per unit of the line; every entry is of the default lot.
// Nothing is written: the line's save stores the list.
class OpcionesCompuesto {
 public:
  // Without dialogs, the installed ones.
  OpcionesCompuesto(clsRenglonFactura& renglones, clsDB& db, IDialogosVenta* dialogos = nullptr);

  // Rebuilds the component list of line i (1-based): empty for an item
  // that is not composite. False when the definition could not be read
  // (the line is left without components).
  bool CargarComponentesCompuesto(qint32 i);

  // The choice for group `grupo` at entry n (0-based) of line i, for
  // `cantidad` units; `varios` lets them be shared among alternatives. The
  // entries chosen take n onwards, and n comes back at the last one. False
  // when nothing was chosen (entry n is left for the caller to fill).
  bool ElegirOpcionCompuesto(qint32 i, size_t& n, const QString& grupo, const Monto& cantidad, bool varios);

  // The caption of alternative idItem in the group; empty when it is not
  // one of it.
  QString TextoBotonOpcion(const QString& idItem, const QString& grupo);

 private:
  clsRenglonFactura& renglones_;
  clsDB& db_;
  IDialogosVenta* dialogos_;
};
