#pragma once
#include "engine/ConstructorDatosReporte.h"

struct AlcanceCompania;
class clsSQLSyntaxEngine;
class ConsultaListadoReporte;

// Report 3, "Ventas - Movimiento caja": the cash movements the register
// window selected, of the register's company and branch, annulled ones left
// out. The window sends the selection as values, never as SQL: a closed
// shift (idJornada), the movements after the register's last closing
// (idCaja and DespuesDeMovimiento) or an interval of one register (idCaja,
// Desde, and Hasta, the first moment after it), with the register's
// company and branch (idCompania, idSedeCompania) and the two texts that
// describe the selection (Descripcion1, Descripcion2). A selection sent
// without its company takes the run's company scope instead. Both designs
// of the report (with and without the customer) read the same columns.
class RamaMovimientoCaja : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, when the values name no selection.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The report's query for those values into q; false when they name no
  // selection (no shift, no closing bound, no interval).
  static bool Consulta(const clsSQLSyntaxEngine& s, const ParametrosReporte& p, const AlcanceCompania& alcance,
                       ConsultaListadoReporte& q);
};
