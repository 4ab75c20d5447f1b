#pragma once
// The clinic's reports and the liquor register of builder III on the shared
// station fixture (support_consultas): the dental charts (129), the
// clinical history with its two charts as subreports (130) and the liquor
// book (131). Each test runs the builders of a registry of its own (II and
// III, with builder I placing the subreports) and reads the rows bound to
// the designs or left in the run. Small stand-in designs take the place of
// the built-in ones.
#include <QStringList>

#include <memory>

#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"
#include "builders/ConstructorDatosReporte3.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EstadoReportes.h"

namespace clinica_prueba {

using namespace consultas_prueba;

// A design with the subreport controls SR1 and SR2 and a detail band.
inline std::shared_ptr<const DisenoReporte> DisenoClinica(const QString& nombre) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = nombre;
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.tipo = TipoSeccion::Detail;
  detalle.alto = 1000;
  for (int n = 1; n <= 2; ++n) {
    ControlReporte sr;
    sr.nombre = QStringLiteral("SR%1").arg(n);
    sr.tipo = TipoControl::SubReport;
    detalle.controles << sr;
  }
  d->secciones << detalle;
  return d;
}

class PruebaClinica : public PruebaConsultas {
 protected:
  PruebaClinica() : PruebaConsultas(QStringLiteral("clinica")) {}

  static const QStringList& NombresDisenos() {
    static const QStringList n{"arpt1HistoriaClinica01", "arpt1SUBOdontograma", "arpt1FiscalLibroLicores"};
    return n;
  }

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const QString& nombre : NombresDisenos())
      DisenosIntegrados::Registrar(nombre, [nombre] { return DisenoClinica(nombre); });
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, segundo);
    registro.Registrar(RegistroConstructoresReporte::Etapa::III, tercero);
  }
  void RetirarPropios() override {
    for (const QString& nombre : NombresDisenos()) DisenosIntegrados::Quitar(nombre);
  }

  // Builder III as the run calls it, with the admission of the values.
  bool Preparar(ContextoCorridaReporte& c) {
    Reportes();
    if (!Admite(*tercero, c)) return false;
    return tercero->Preparar(Reportes(), c);
  }

  std::unique_ptr<ReporteGrafico> NuevoDiseno(const QString& nombre) {
    return std::make_unique<ReporteGrafico>(DisenoClinica(nombre));
  }

  // Whole numbers as written; amounts in their shortest form.
  QString TextoColumna(const QVariant& v) const override { return TextoValorEnteros(v); }

  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDatosReporte2> segundo = std::make_shared<ConstructorDatosReporte2>(nullptr, &registro);
  std::shared_ptr<ConstructorDatosReporte3> tercero = std::make_shared<ConstructorDatosReporte3>(nullptr, &registro);
};

}  // namespace clinica_prueba
