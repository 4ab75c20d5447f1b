// The customer card's sales history: opened only from a card showing a
// stored customer, as report 92 with the customer's code; without the
// report service the user is told it is not available.
#include <gtest/gtest.h>

#include <vector>

#include "IServicioReportes.h"
#include "ValoresReporte.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "comunes/HistoricoVentasCliente.h"

namespace {

// Keeps a copy of each request, so a test can read its number, title and parameters after the call
// has returned. Reporte accepts everything; only the disponible flag makes the service look
// absent.
class ReportesAnotados : public IServicioReportes {
 public:
  bool disponible = true;
  std::vector<Solicitud> corridos;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    corridos.push_back(s);
    return true;
  }
};

TEST(HistoricoVentasCliente, SoloDesdeUnaFichaConElClienteGuardado) {
  ReportesAnotados reportes;
  PrestarServicio<IServicioReportes>(&reportes);
  // The four combinations of the two flags: only a loaded card that is not being edited opens the
  // report.
  const struct Caso {
    bool cargado, editando, abre;
  } casos[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << "cargado " << k.cargado << ", editando " << k.editando);
    // Emptied for every case, so the count below belongs to this call alone.
    reportes.corridos.clear();
    EXPECT_EQ(HistoricoVentasCliente::MostrarHistoricoVentasCliente(k.cargado, k.editando, QStringLiteral("C'01")),
              k.abre);
    ASSERT_EQ(reportes.corridos.size(), k.abre ? 1u : 0u);
    if (!k.abre) continue;
    const IServicioReportes::Solicitud& s = reportes.corridos.front();
    EXPECT_EQ(s.Numero, 92);
    EXPECT_EQ(s.Titulo, "Histórico de Ventas Cliente");
    EXPECT_TRUE(s.VistaPrevia);
    // The quote in the code must reach the parameter as it is, neither doubled nor cut.
    EXPECT_EQ(ValoresReporte(s.Parametros), QStringList{"idCliente:Codigo=C'01"});
  }
  // The registry was given the address of a local object, so it is withdrawn before that object
  // goes out of scope.
  PrestarServicio<IServicioReportes>(nullptr);
}

// The service is registered but answers that it is not available. The card's flags are the pair
// that normally opens the report, so the service alone causes the refusal, with one message and no
// request.
TEST(HistoricoVentasCliente, SinServicioDeReportesSeDiceQueNoEstaDisponible) {
  ReportesAnotados reportes;
  reportes.disponible = false;
  PrestarServicio<IServicioReportes>(&reportes);
  MensajesGuionados mensajes;
  EXPECT_FALSE(HistoricoVentasCliente::MostrarHistoricoVentasCliente(true, false, QStringLiteral("C01")));
  EXPECT_TRUE(reportes.corridos.empty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("no está disponible"))) << mensajes.ultima().texto.toStdString();
  PrestarServicio<IServicioReportes>(nullptr);
}

}  // namespace
