#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 112 "Servicios - Plantillas de Instalaciones": every installation
// template, each step of every installation item and unit (its label,
// whether it is required, whether its quantity is an area) with the items
// the step may use and their price in the list "DEF". Nothing is asked.
// The installation definition window may name one installation item
// ("idServicio", its code): only that item's templates are listed then.
// A price is the one of the report's inventory (the default inventory
// when the run has no company scope) and of the item's base layer, so an
// item priced in several inventories is listed once.
class RamaPlantillasInstalacion : public RamaReporte1 {
 public:
  static constexpr int kPlantillas = 112;

  bool Preparar(LlamadaReporte1& llamada) override;

  // `servicio` empty: every template.
  static void Consulta(const clsSQLSyntaxEngine& s, const QString& inventario, const QString& servicio,
                       ConsultaListadoReporte& q);
};
