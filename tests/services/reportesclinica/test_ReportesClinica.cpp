// What the clinic's windows ask the report service: the dental chart of a
// version and a patient's clinical history, with typed values only, and
// the notice while no report service is installed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "clinica/ReportesClinica.h"

namespace {

// Stands in for the report service: it keeps a copy of each request and answers success, so
// nothing is printed. The fixture below lends it to the registry, the ReportesClinica calls reach
// it there, and the tests read back what arrived in pedidos or, when disponible is false, which
// notice was shown.
class ReportesGrabados : public IServicioReportes {
 public:
  bool disponible = true;
  std::vector<Solicitud> pedidos;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
};

class ReportesClinicaPrueba : public ::testing::Test {
 protected:
  // The registry is handed the address of a fixture member, so TearDown withdraws the entry before
  // that member is destroyed.
  void SetUp() override { PrestarServicio<IServicioReportes>(&reportes); }
  void TearDown() override { RegistroServicios::Retirar<IServicioReportes>(); }
  ReportesGrabados reportes;
  MensajesGuionados mensajes;
};

TEST_F(ReportesClinicaPrueba, CadaReporteConSusValoresTipados) {
  using T = ParametrosReporte::Tipo;
  const struct {
    const char* que;
    std::function<bool()> imprimir;
    qint16 numero;
    const char* titulo;
    // Must be listed in case-insensitive order, because the names received are sorted that way
    // before the comparison.
    QStringList nombres;
    std::function<void(const ParametrosReporte&)> revisar;
  } casos[] = {
      {"the chart of one version", [] { return ReportesClinica::ImprimirOdontograma(7); }, 129, "Odontograma",
       {"Odontogramas"},
       [](const ParametrosReporte& p) {
         EXPECT_EQ(p.TipoDe("Odontogramas"), T::ListaEnteros);
         EXPECT_EQ(p.LeerListaEnteros("Odontogramas"), QList<qint64>{7});
       }},
      {"a patient's history, a quote in the name kept as it is",
       [] { return ReportesClinica::ImprimirHistoriaClinica("C1", "MARIA D'ANGELO"); }, 130, "Historia clínica",
       {"idCliente", "idPaciente"},
       [](const ParametrosReporte& p) {
         EXPECT_EQ(p.TipoDe("idCliente"), T::Codigo);
         EXPECT_EQ(p.LeerCodigo("idCliente"), QStringLiteral("C1"));
         EXPECT_EQ(p.TipoDe("idPaciente"), T::Codigo);
         EXPECT_EQ(p.LeerCodigo("idPaciente"), QStringLiteral("MARIA D'ANGELO"));
       }},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    // The recorder outlives each case; clearing it makes the single request counted below the one
    // this case sent.
    reportes.pedidos.clear();
    EXPECT_TRUE(k.imprimir());
    // Fatal on purpose: front() on an empty vector is undefined.
    ASSERT_EQ(reportes.pedidos.size(), 1u);
    const IServicioReportes::Solicitud& s = reportes.pedidos.front();
    EXPECT_EQ(s.Numero, k.numero);
    EXPECT_EQ(s.Titulo, QString::fromUtf8(k.titulo));
    EXPECT_TRUE(s.VistaPrevia);
    // The clinic's calls leave the company data blank, and below likewise the forced printer and
    // template.
    EXPECT_TRUE(s.NombreCompania.isEmpty() && s.DireccionCompania.isEmpty() && s.RifCompania.isEmpty());
    EXPECT_FALSE(s.EmailGerencial);
    EXPECT_TRUE(s.ImpresoraForzada.isEmpty() && s.PlantillaGraficaForzada.isEmpty());
    QStringList nombres = s.Parametros.Nombres();
    nombres.sort(Qt::CaseInsensitive);
    EXPECT_EQ(nombres, k.nombres);
    k.revisar(s.Parametros);
  }
  // A report that goes out shows the user no message at all.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(ReportesClinicaPrueba, SinServicioDeReportesSeAvisaQueNoEstaDisponible) {
  // Reporte would still record and return true, so a false result and an empty pedidos together
  // show that the call stopped before reaching it.
  reportes.disponible = false;
  const struct {
    const char* que;
    std::function<bool()> imprimir;
    QString aviso;
  } casos[] = {
      {"the chart", [] { return ReportesClinica::ImprimirOdontograma(7); },
       QStringLiteral("El reporte del odontograma no está disponible en esta instalación.")},
      {"the history", [] { return ReportesClinica::ImprimirHistoriaClinica("C1", "PAC1"); },
       QStringLiteral("El reporte \"Historia clínica\" no está disponible en esta instalación.")},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    // The answer is queued before the call because the notice comes up inside it.
    mensajes.responder(vb::OK);
    EXPECT_FALSE(k.imprimir());
    ASSERT_FALSE(mensajes.preguntas().empty());
    EXPECT_EQ(mensajes.ultima().texto, k.aviso);
  }
  EXPECT_TRUE(reportes.pedidos.empty());
}

}  // namespace
