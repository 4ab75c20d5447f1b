#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;

// Report 118, "Inventario - Listado Códigos de Barras": every unit of every
// visible item with its barcodes, a unit without barcodes once with an
// empty one; the principal unit of each item first. Asks nothing.
class RamaListadoBarcodes : public RamaReporte1 {
 public:
  static constexpr int kListadoBarcodes = 118;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The listing; `falso` is the dialect's false.
  static void Consulta(const QString& falso, ConsultaListadoReporte& q);
};
