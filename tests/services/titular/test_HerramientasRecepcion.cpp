// The desk tools' own services: each report request carries its number and
// title with preview and no values, and the history change lets the patient
// change and shows the closing of active histories.
#include <gtest/gtest.h>

#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "clinica/HerramientasRecepcion.h"
#include "ordenes/IHistoriaPaciente.h"

namespace {

// Accepts every request and keeps a copy, so the test can look at it after the call has returned.
class ReportesAnotados : public IServicioReportes {
 public:
  std::vector<Solicitud> pedidas;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    return true;
  }
};

// Plays the history dialog: it notes the two permissions it was given and answers as if the user
// had picked another patient.
class HistoriaAnotada : public IHistoriaPaciente {
 public:
  bool cambiar = false, cerrar = false;
  bool Solicitar(Historia& h, bool puedeCambiarPaciente, bool mostrarCerrarHistoria) override {
    cambiar = puedeCambiarPaciente;
    cerrar = mostrarCerrarHistoria;
    // A value different from PAC1, so the test can tell that the choice travels back to the
    // caller's variable.
    h.idPaciente = QStringLiteral("OTRO");
    return true;
  }
};

TEST(HerramientasRecepcion, ElReporteLlevaNumeroTituloYVistaPreviaSinIds) {
  ReportesAnotados reportes;
  // The registry is given the address of a local object. It is withdrawn before the ASSERT below,
  // which could leave the test early with the pointer still registered.
  PrestarServicio<IServicioReportes>(&reportes);
  HerramientasRecepcion h(nullptr, nullptr);
  EXPECT_TRUE(h.Reporte(HerramientasRecepcion::SolicitudReporte(116, QStringLiteral("Historial Servicios Clientes"))));
  RegistroServicios::Retirar<IServicioReportes>();
  ASSERT_EQ(reportes.pedidas.size(), 1u);
  const auto& s = reportes.pedidas.front();
  EXPECT_EQ(s.Numero, 116);
  EXPECT_EQ(s.Titulo, QStringLiteral("Historial Servicios Clientes"));
  EXPECT_TRUE(s.VistaPrevia);
  // No values means the request does not narrow the report to a customer or patient.
  EXPECT_TRUE(s.Parametros.Vacio());
}

TEST(HerramientasRecepcion, LaHistoriaPermiteCambiarPacienteYCerrarActivas) {
  HistoriaAnotada historia;
  PrestarServicio<IHistoriaPaciente>(&historia);
  HerramientasRecepcion h(nullptr, nullptr);
  QString cliente = QStringLiteral("CLI1"), paciente = QStringLiteral("PAC1");
  EXPECT_TRUE(h.SolicitarHistoria(cliente, paciente, nullptr));
  // Withdrawn before the fake goes out of scope, so later tests do not find it.
  RegistroServicios::Retirar<IHistoriaPaciente>();
  EXPECT_TRUE(historia.cambiar);
  EXPECT_TRUE(historia.cerrar);
  EXPECT_EQ(paciente, QStringLiteral("OTRO"));
}

}  // namespace
