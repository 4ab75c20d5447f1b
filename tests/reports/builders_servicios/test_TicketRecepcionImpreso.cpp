// The reception ticket as the program prints it on a fresh installation:
// report 120 in text mode with its built-in configuration, whose template
// (named under the common data folder, where a fresh installation has
// none) is the one the program ships, on the default queue of a print
// server of the test's own; a template that is nowhere is told by its
// name, never by a path of this computer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

#include "PruebaServicios.h"
#include "ServidorCupsPrivado.h"
#include "builders/ConstructorDatosReporte2.h"
#include "clsZelVuzazir.h"
#include "codigos/Core.h"
#include "engine/ConfiguracionesPredeterminadas.h"
#include "engine/clsZelReportes.h"
#include "entorno/EntornoVelmora.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "querybuilder/ConstructorDatosReporte1.h"

namespace servicios_prueba {
namespace {

// The server starts before any test of this program, so that the printing
// library of the process talks to it and only to it.
class EntornoCupsTicket : public ::testing::Environment {
 public:
  void SetUp() override {
    servidor = std::make_unique<ServidorCupsPrivado>();
    if (servidor->Disponible())
      listo = servidor->CrearCola(QStringLiteral("Recepcion")) &&
              servidor->Predeterminada(QStringLiteral("Recepcion"));
  }
  void TearDown() override { servidor.reset(); }
  static inline std::unique_ptr<ServidorCupsPrivado> servidor;
  static inline bool listo = false;
};
[[maybe_unused]] ::testing::Environment* const entornoCups = ::testing::AddGlobalTestEnvironment(new EntornoCupsTicket);

class TicketRecepcion : public PruebaServicios {
 protected:
  void SetUp() override {
    PruebaServicios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!EntornoCupsTicket::servidor->Disponible())
      GTEST_SKIP() << EntornoCupsTicket::servidor->Razon().toStdString();
    ASSERT_TRUE(EntornoCupsTicket::listo);
    // Builders I and II of the report service, as the program registers
    // them (the run looks the report up through them).
    RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::I, primero_);
    RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::II, segundo_);
  }
  void TearDown() override {
    RegistroConstructoresReporte::Global().Retirar(segundo_.get());
    RegistroConstructoresReporte::Global().Retirar(primero_.get());
    PruebaServicios::TearDown();
  }
  // Everything the queue received so far, as one text.
  QByteArray Recibido() {
    QByteArray todo;
    for (const QByteArray& t : EntornoCupsTicket::servidor->Trabajos(QStringLiteral("Recepcion"))) todo += t;
    return todo;
  }
  std::shared_ptr<ConstructorDatosReporte1> primero_ = std::make_shared<ConstructorDatosReporte1>();
  std::shared_ptr<ConstructorDatosReporte2> segundo_ = std::make_shared<ConstructorDatosReporte2>();

  PeticionReporte Peticion(qint64 orden) {
    PeticionReporte p;
    p.TituloR = QStringLiteral("Ticket de Recepción");
    p.Parametros.Entero(QStringLiteral("idServicio"), orden);
    return p;
  }
};

TEST_P(TicketRecepcion, AFreshInstallationPrintsTheShippedTemplate) {
  const QString comun = ConfiguracionesPredeterminadas::CarpetaPlantillasTexto(EntornoVelmora::carpetaDatosComun());
  ASSERT_FALSE(QFileInfo::exists(comun + QStringLiteral("Recibo_Servicios")));
  const qsizetype antes = Recibido().size();
  EXPECT_TRUE(Reportes().Reporte(120, Peticion(1))) << Reportes().MotivoUltimaCorrida().toStdString();
  EXPECT_TRUE(mensajes.preguntas().empty()) << (mensajes.preguntas().empty()
                                                   ? std::string()
                                                   : mensajes.ultima().texto.toStdString());
  const QByteArray impreso = Recibido().mid(antes);
  // Two copies of the ticket, with the order, its customer and its lines.
  // The template's own text is in the printer's code page, accents and all.
  EXPECT_EQ(impreso.count(ImpTexto::Core::TraducirTexto(QStringView(u"TICKET DE RECEPCIÓN DE SERVICIO"))), 2)
      << impreso.toStdString();
  EXPECT_EQ(ImpTexto::Core::TextoDesde850(impreso).count(QString::fromUtf8("TELÉFONOS: ")), 2);
  EXPECT_EQ(impreso.count("CLIENTE: CLIENTE C1"), 2);
  EXPECT_TRUE(impreso.contains("ORDEN: "));
  for (const char* item : {"ARTICULO SRV", "ARTICULO INS", "ARTICULO VTA"})
    EXPECT_EQ(impreso.count(item), 2) << item;
  EXPECT_TRUE(impreso.contains("FALLA(S):"));
  EXPECT_TRUE(impreso.contains("NO ENCIENDE"));
  // The printer's own initialisation (ESC @) and its paper cut.
  EXPECT_TRUE(impreso.startsWith("\x1b@")) << impreso.left(20).toHex().toStdString();
  EXPECT_TRUE(impreso.contains("\x1dV\x01"));
}

// What the workshop received is on the ticket the customer takes away:
// the appliance as it was registered (type, model and serial), with the
// accents typed, under the word the workstation uses for whom the work is
// for (a clinic's patient by default); an order without an appliance
// prints the rest.
TEST_P(TicketRecepcion, TheTicketNamesTheApplianceReceived) {
  sql(QString::fromUtf8("INSERT INTO ClientesPacientes (idCliente, idPaciente, Identificador) VALUES "
                        "('C1', 'NEV REFRIGERADOR DÚPLEX SN-ÑA-001', 'NEVERA')"));
  sql(QString::fromUtf8("UPDATE OrdenServicios SET idPaciente = 'NEV REFRIGERADOR DÚPLEX SN-ÑA-001' WHERE idOrden = 1"));
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db_, zel, QStringLiteral("TALLER-01"));
  clsDB* dbAntes = ::Core::BaseDatosAplicacion();
  clsEstacionDeTrabajo* estacionAntes = ::Core::EstacionAplicacion();
  const struct {
    const char* actor;
    bool conEstacion;
    const char* linea;
  } casos[] = {
      {"", false, "PACIENTE: NEV REFRIGERADOR DÚPLEX SN-ÑA-001"},
      {"Equipo", true, "EQUIPO: NEV REFRIGERADOR DÚPLEX SN-ÑA-001"},
      {"Vehículo", true, "VEHÍCULO: NEV REFRIGERADOR DÚPLEX SN-ÑA-001"},
  };
  qsizetype antes = 0;
  QString impreso;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    estacion.ActorServicioSinDosPuntos(QString::fromUtf8(c.actor));
    ::Core::EstablecerAplicacion(dbAntes, c.conEstacion ? &estacion : nullptr);
    antes = Recibido().size();
    const bool hecho = Reportes().Reporte(120, Peticion(1));
    ::Core::EstablecerAplicacion(dbAntes, estacionAntes);
    ASSERT_TRUE(hecho) << Reportes().MotivoUltimaCorrida().toStdString();
    impreso = ImpTexto::Core::TextoDesde850(Recibido().mid(antes));
    EXPECT_EQ(impreso.count(QString::fromUtf8(c.linea)), 2) << impreso.toStdString();
    EXPECT_EQ(impreso.count(QStringLiteral("CLIENTE: CLIENTE C1")), 2);
  }

  antes = Recibido().size();
  ASSERT_TRUE(Reportes().Reporte(120, Peticion(3))) << Reportes().MotivoUltimaCorrida().toStdString();
  impreso = ImpTexto::Core::TextoDesde850(Recibido().mid(antes));
  EXPECT_EQ(impreso.count(QString::fromUtf8("TICKET DE RECEPCIÓN DE SERVICIO")), 2) << impreso.toStdString();
  EXPECT_EQ(impreso.count(QString::fromUtf8("SIN GARANTÍA")), 2) << impreso.toStdString();
  EXPECT_FALSE(impreso.contains(QStringLiteral("REFRIGERADOR"))) << impreso.toStdString();
}

TEST_P(TicketRecepcion, AMissingTemplateIsToldByItsName) {
  auto t = ConfiguracionesPredeterminadas::Incorporada(120, QStringLiteral("ve"), EntornoVelmora::carpetaDatosComun());
  t.RutaPlantilla_DOS = ConfiguracionesPredeterminadas::CarpetaPlantillasTexto(EntornoVelmora::carpetaDatosComun()) +
                        QStringLiteral("Recibo_Servicios/NoEsta.txt");
  ASSERT_TRUE(Reportes().RegistrarConfiguracionReporte(t, true));
  const qsizetype antes = Recibido().size();
  EXPECT_FALSE(Reportes().Reporte(120, Peticion(1)));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  const QString texto = mensajes.ultima().texto;
  EXPECT_TRUE(texto.contains(QStringLiteral("«Recibo_Servicios/NoEsta.txt»"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(EntornoVelmora::carpetaDatosComun())) << texto.toStdString();
  EXPECT_FALSE(texto.contains(EntornoVelmora::carpetaPrograma())) << texto.toStdString();
  EXPECT_EQ(Recibido().size(), antes);
}

VELMORA_EN_CADA_MOTOR(TicketRecepcion);

}  // namespace
}  // namespace servicios_prueba
