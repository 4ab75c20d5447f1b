#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "PeticionPrecio.h"

class ISelectorPrecio;
class ListasVigentes;

// A price look-up as the program's own callers hand it to the engine: the
// library form (PeticionPrecio) and what only those callers set or read.
struct PriceQuery : PeticionPrecio {
  PriceQuery() = default;
  explicit PriceQuery(const PeticionPrecio& p) : PeticionPrecio(p) {}

  // In.
  // A preferred list, or several as "('A', 'B')"; its row is preselected.
  QString PreferirLista;
  // Search only the preferred lists first.
  bool BuscarPrimeroEnPreferida = false;
  // Virtual lists may give prices.
  bool PermitirVirtual = true;
  // Desatendido (of PeticionPrecio): the preselected row, never a prompt,
  // not even a message.
  // The chooser the caller keeps for its lines; empty: the installed one.
  std::shared_ptr<ISelectorPrecio> FormSel;
  // The valid lists the caller keeps between its lines; empty: read on
  // every look-up.
  std::shared_ptr<ListasVigentes> Listas;

  // Out.
  bool DescuentoPorcentual = false;  // DescuentoSugerido is a fraction of the price
  qint32 ClaseI = 0;                 // the item's tax class
};
