// The host designs plug the subreport slots into their SR controls: only the
// slots this run's builder filled, every slot up to the eleventh, and none
// of them kept once the run is over.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "RegistroEventosServicios.h"
#include "engine/EstadoReportes.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/RanurasSubreportes.h"

namespace {

ControlReporte control(const QString& nombre, TipoControl tipo, double arriba, const QString& texto = {}) {
  ControlReporte c;
  c.nombre = nombre;
  c.tipo = tipo;
  c.arriba = arriba;
  c.ancho = 4000;
  c.alto = 240;
  c.texto = texto;
  return c;
}

// A host of `controles` SubReport controls SR1.. in one section of its own.
std::shared_ptr<const DisenoReporte> huesped(const char* nombre, TipoSeccion tipo, int controles) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QString::fromLatin1(nombre);
  SeccionReporte s;
  s.nombre = DisenoReporte::NombreTipo(tipo);
  s.tipo = tipo;
  s.alto = 300.0 * controles + 300;
  s.controles << control(QStringLiteral("lblPropio"), TipoControl::Label, 0, QStringLiteral("del huésped"));
  for (int n = 1; n <= controles; ++n) s.controles << control(RanurasSubreportes::Control(n), TipoControl::SubReport, 300.0 * n);
  d->secciones << s;
  if (tipo != TipoSeccion::Detail) {
    SeccionReporte det;
    det.nombre = QStringLiteral("Detail");
    det.alto = 100;
    d->secciones << det;
  }
  return d;
}

// A nested design that prints one label: "sub <n>".
std::shared_ptr<ReporteGrafico> anidado(int n) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("arptAnidado%1").arg(n);
  SeccionReporte s;
  s.nombre = QStringLiteral("ReportHeader");
  s.tipo = TipoSeccion::ReportHeader;
  s.alto = 240;
  s.controles << control(QStringLiteral("lblAnidado"), TipoControl::Label, 0, QStringLiteral("sub %1").arg(n));
  d->secciones << s;
  return std::make_shared<ReporteGrafico>(d);
}

QStringList textos(const ReporteGrafico& r) {
  QStringList t;
  for (const auto& p : r.Documento().paginas)
    for (const auto& e : p.elementos)
      if (e.tipo == ElementoPagina::Tipo::Texto) t << e.texto;
  return t;
}

class Huespedes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistrarEventosServicios();
    RanurasSubreportes::FijarFuente([this](int n) { return ranuras[static_cast<size_t>(n - 1)]; });
  }
  void TearDown() override { RanurasSubreportes::FijarFuente({}); }
  static void correr(ReporteGrafico& r) {
    QString error;
    ASSERT_TRUE(r.Ejecutar(error)) << error.toStdString();
  }
  std::array<std::shared_ptr<ReporteGrafico>, RanurasSubreportes::kRanuras> ranuras{};
};

TEST_F(Huespedes, CadaHuespedMuestraSusRanurasEnSusControles) {
  struct Caso {
    const char* diseno;
    TipoSeccion seccion;
    int controles;
  } casos[] = {
      {"arptResumenDiario", TipoSeccion::Detail, 11},      {"arpt1ComprobantePago", TipoSeccion::ReportHeader, 5},
      {"arpt1ServiciosHoja", TipoSeccion::Detail, 4},      {"arpt1ServicioHojaTendel", TipoSeccion::Detail, 1},
      {"arpt1PagoComision", TipoSeccion::ReportHeader, 4}, {"arpt1HistoriaClinica01", TipoSeccion::Detail, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.diseno);
    for (int n = 1; n <= RanurasSubreportes::kRanuras; ++n) ranuras[static_cast<size_t>(n - 1)] = anidado(n);
    ReporteGrafico r(huesped(c.diseno, c.seccion, c.controles));
    correr(r);
    const QStringList t = textos(r);
    EXPECT_TRUE(t.contains(QStringLiteral("del huésped")));
    for (int n = 1; n <= c.controles; ++n) EXPECT_EQ(t.count(QStringLiteral("sub %1").arg(n)), 1) << n;
    // A slot the host has no control for stays out of it.
    EXPECT_FALSE(t.contains(QStringLiteral("sub %1").arg(c.controles + 1)));
  }
}

TEST_F(Huespedes, UnaRanuraQueEstaCorridaNoLlenoDejaSuControlVacio) {
  // The first run of the service sheet fills the four slots; the next one
  // (the same design run again) only the services and the sales.
  ReporteGrafico hoja(huesped("arpt1ServiciosHoja", TipoSeccion::Detail, 4));
  for (int n = 1; n <= 4; ++n) ranuras[static_cast<size_t>(n - 1)] = anidado(n);
  correr(hoja);
  EXPECT_EQ(textos(hoja).filter(QStringLiteral("sub ")).size(), 4);

  ranuras[2].reset();
  ranuras[3].reset();
  correr(hoja);
  const QStringList t = textos(hoja);
  EXPECT_TRUE(t.contains(QStringLiteral("sub 1")));
  EXPECT_TRUE(t.contains(QStringLiteral("sub 2")));
  EXPECT_FALSE(t.contains(QStringLiteral("sub 3")));
  EXPECT_FALSE(t.contains(QStringLiteral("sub 4")));
  EXPECT_TRUE(t.contains(QStringLiteral("del huésped")));
}

TEST_F(Huespedes, AlTerminarElHuespedNoRetieneLosDisenosAnidados) {
  for (int n = 1; n <= RanurasSubreportes::kRanuras; ++n) ranuras[static_cast<size_t>(n - 1)] = anidado(n);
  std::array<std::weak_ptr<ReporteGrafico>, RanurasSubreportes::kRanuras> vistos;
  for (size_t i = 0; i < vistos.size(); ++i) vistos[i] = ranuras[i];
  ReporteGrafico resumen(huesped("arptResumenDiario", TipoSeccion::Detail, 11));
  correr(resumen);
  ASSERT_TRUE(textos(resumen).contains(QStringLiteral("sub 11")));
  // The slots keep their designs until they are emptied; then nothing
  // holds them, the host that showed them included.
  for (size_t i = 0; i < vistos.size(); ++i) EXPECT_EQ(vistos[i].use_count(), 1) << i + 1;
  for (auto& s : ranuras) s.reset();
  for (size_t i = 0; i < vistos.size(); ++i) EXPECT_TRUE(vistos[i].expired()) << i + 1;
}

TEST_F(Huespedes, UnaRanuraVaciaNoEsUnError) {
  ReporteGrafico pago(huesped("arpt1ComprobantePago", TipoSeccion::ReportHeader, 5));
  correr(pago);
  EXPECT_EQ(textos(pago), QStringList{QStringLiteral("del huésped")});
}

TEST(HuespedesEnLaBiblioteca, LasRanurasSonLasDeLaBibliotecaDeReportes) {
  RegistrarEventosServicios();
  EntornoTemporal entorno;
  AplicacionReportesDePrueba app{nullptr};
  auto estado = EstadoReportes::Adquirir(std::make_shared<ConectorReportesDePrueba>(&app));
  ASSERT_TRUE(estado);
  // Slot n of the library is SubReporte<n>; the eleventh is the daily
  // summary's events.
  estado->SubReporte(0, anidado(1));
  estado->SubReporte(10, anidado(11));
  ReporteGrafico resumen(huesped("arptResumenDiario", TipoSeccion::Detail, 11));
  QString error;
  ASSERT_TRUE(resumen.Ejecutar(error)) << error.toStdString();
  EXPECT_EQ(textos(resumen).filter(QStringLiteral("sub ")), QStringList({QStringLiteral("sub 1"), QStringLiteral("sub 11")}));
  // Emptied by the service between runs: the next run of the host shows none.
  estado->VaciarSubReportes();
  ASSERT_TRUE(resumen.Ejecutar(error)) << error.toStdString();
  EXPECT_TRUE(textos(resumen).filter(QStringLiteral("sub ")).isEmpty());
}

}  // namespace
