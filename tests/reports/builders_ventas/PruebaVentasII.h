#pragma once
// The sales branches of builder II (the kitchen ticket, the sales
// operations listing) on the shared report query fixture (support_consultas):
// each test runs a key through builder II, as the report run does, or calls
// its branch's query directly, and reads the rows of the query it left.
// Whole-number columns are compared as written.
#include <memory>

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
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
    auto d = std::make_shared<DisenoReporte>();
    d->nombre = QStringLiteral("disenoVentasII");
    SeccionReporte detalle;
    detalle.nombre = QStringLiteral("Detail");
    detalle.tipo = TipoSeccion::Detail;
    for (const QString& campo : campos) {
      ControlReporte c;
      c.nombre = campo;
      c.tipo = TipoControl::TextBox;
      c.campo = campo;
      detalle.controles << c;
    }
    d->secciones << detalle;
    return std::make_unique<ReporteGrafico>(d);
  }

  ConstructorDatosReporte2 marco;
};

}  // namespace ventas_ii_prueba
