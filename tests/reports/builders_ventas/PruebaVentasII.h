#pragma once
// The sales branches of builder II (the kitchen ticket, the sales
// operations listing) on the shared report query fixture (support_consultas):
// each test runs a key through builder II, as the report run does, or calls
// its branch's query directly, and reads the rows of the query it left.
// Whole-number columns are compared as written.
#include <memory>

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"

namespace ventas_ii_prueba {

using namespace consultas_prueba;

class PruebaVentasII : public PruebaConsultas {
 protected:
  PruebaVentasII() : PruebaConsultas(QStringLiteral("ventas_ii")) {}

  // Report n through builder II with the process's branches.
  bool Construir(ContextoCorridaReporte& c) { return marco.Preparar(Reportes(), c); }

  static QString Texto(const QVariant& v) { return TextoValorEnteros(v); }
  QString TextoColumna(const QVariant& v) const override { return Texto(v); }

  // A small design whose detail prints those fields, for the graphic runs.
  static std::unique_ptr<ReporteGrafico> Diseno(const QStringList& campos = {"cpoCODIGO"}) {
    return consultas_prueba::DisenoDetalle(QStringLiteral("disenoVentasII"), campos);
  }

  ConstructorDatosReporte2 marco;
};

}  // namespace ventas_ii_prueba
