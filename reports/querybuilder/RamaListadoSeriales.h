#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class ParametrosReporte;

// Report 56, "Inventario - Listado con Seriales": the serial movement rows
// the serial browser stored for the printed list in
// RptTemporal_SerialesMostrar under one instance, with each item's
// department, description and brand and the line category held in the
// serial's third detail value. The browser hands the instance, and
// optionally one item, a period on the movement date, the order (1 by
// date, 2 by warehouse, 3 by serial) and the description of its filters:
// values only, never text of a query. It asks nothing.
class RamaListadoSeriales : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, without an instance or with an order other
  // than 1 to 3.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The listing's query of those values, and the lines its description
  // adds (the period and the order). False, with the reason, when the
  // values do not make one.
  static bool Consulta(const ParametrosReporte& p, ConsultaListadoReporte& q, QString& descripcion, QString& motivo);
};
