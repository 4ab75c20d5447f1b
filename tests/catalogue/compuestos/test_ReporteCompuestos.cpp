// The composite items report through the report engine: the item by its
// code, or the user told that it is not available.
#include <gtest/gtest.h>

#include "IServicioReportes.h"
#include "InstalacionTemporal.h"
#include "MensajesGuionados.h"
#include "ValoresReporte.h"
#include "compuestos/IReporteCompuestos.h"

namespace {

// Checks what the composite report asks of the report service, using a fake that records requests
// instead of printing them. Reportes keeps each Solicitud in pedidas, and its disponible flag
// decides whether the service says it is there. The test installs it before creating the report
// object, then emits for one code, for an empty code, and for a code with the service off.
struct Reportes : IServicioReportes {
  bool disponible = true;
  std::vector<Solicitud> pedidas;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    return true;
  }
};

TEST(ReporteCompuestos, ElItemVaPorSuCodigo) {
  Reportes reportes;
  InstalacionTemporal<IServicioReportes> instalado(reportes);
  MensajesGuionados mensajes;
  const auto r = IReporteCompuestos::CrearRespaldo();
  EXPECT_TRUE(r->Emitir(QStringLiteral("COMBO-1"), QStringLiteral("Compuestos")));
  ASSERT_EQ(reportes.pedidas.size(), 1u);
  EXPECT_EQ(reportes.pedidas[0].Numero, 85);
  EXPECT_EQ(reportes.pedidas[0].Titulo, QStringLiteral("Compuestos"));
  EXPECT_EQ(ValoresReporte(reportes.pedidas[0].Parametros), QStringList{"idItem:Codigo=COMBO-1"});
  EXPECT_TRUE(r->Emitir(QString(), QStringLiteral("Compuestos")));
  ASSERT_EQ(reportes.pedidas.size(), 2u);
  EXPECT_TRUE(reportes.pedidas[1].Parametros.Vacio()) << "every composite";
  reportes.disponible = false;
  EXPECT_FALSE(r->Emitir(QStringLiteral("COMBO-1"), QStringLiteral("Compuestos")));
  // Still 2: with the service off, Emitir returns false without reaching Reporte, and the user
  // gets one message instead.
  EXPECT_EQ(reportes.pedidas.size(), 2u);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("no está disponible en esta instalación.")));
}

}  // namespace
