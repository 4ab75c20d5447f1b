#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;

// Report 85, "Inventario - Items Compuestos": the components of every
// composite item, or of the one item the program names (idItem), each with
// its measure, quantity, option group, the component's description and the
// abbreviation of its principal unit. A component without a principal unit
// is still listed with its own description. Asks nothing.
class RamaItemsCompuestos : public RamaReporte1 {
 public:
  static constexpr int kItemsCompuestos = 85;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The listing of the components of `item` (empty: of every composite),
  // by composite and component; `verdadero` is the dialect's true.
  static void Consulta(const QString& verdadero, const QString& item, ConsultaListadoReporte& q);
};
