#pragma once
#include <QString>

#include <optional>

#include "RegistroServicios.h"
#include "numeros/Monto.h"
#include "precios/EleccionPrecio.h"

class PreparacionPrecios;

// Whoever lets a person choose an item's price when there is a choice (the
// price choice window) and asks for an amount typed by hand. The price
// engine uses the instance its caller keeps for its lines, else the one
// installed here; until one is installed (batch and background work, the
// library callers) nothing is ever asked: the preselected row is the price
// and no amount is typed.
class ISelectorPrecio {
 public:
  virtual ~ISelectorPrecio() = default;

  // False: nobody to ask. The engine then takes the preselected row and
  // never prompts.
  virtual bool Atendido() const { return false; }

  // Shows the prepared rows (and the manual entry when the preparation
  // enables it) and hands back the choice once the user is done. A
  // protected row is only handed back when the user (or a supervisor) holds
  // the right to it.
  virtual EleccionPrecio Elegir(const PreparacionPrecios& preparacion, bool guardarPrecioMarcado,
                                bool habilitarSiemprePrecioManual);

  // The amount prompt: no value when cancelled.
  virtual std::optional<Monto> PedirMonto(const QString& texto, const Monto& inicial);
};
