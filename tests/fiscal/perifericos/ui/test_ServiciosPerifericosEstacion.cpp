// The workstation's device services before any device is configured: the
// till asks for the drawer and writes to the display, and nothing is
// opened or shown; the OPOS devices' names and diagnostic of the installed
// services.
#include <gtest/gtest.h>

#include <QFile>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "opos/clsDispositivosOPOS.h"
#include "ui/RegistroFiscal.h"
#include "perifericos/GavetaDinero.h"
#include "perifericos/VisorCliente.h"
#include "perifericos/ui/ServiciosPerifericosEstacion.h"

TEST(ServiciosPerifericosEstacion, SinDispositivosNadaSeAbreNiSeAvisa) {
  MensajesGuionados mensajes;
  ServiciosPerifericosEstacion s;
  for (const bool manual : {false, true}) {
    EXPECT_FALSE(s.AbrirGaveta(true, manual));
    EXPECT_EQ(s.UltimaApertura(), ResultadoPeriferico::SinDispositivo);
  }
  s.DetectarTipoGaveta();
  EXPECT_FALSE(s.Gaveta().Puerto()->PuertoHabilitado());
  s.EntradaPOS(1, QStringLiteral("ARROZ"), Monto(1), Monto(1), Monto(1));
  s.VisorIdle(true);
  s.Actualizar();
  s.DetectarVisor();
  EXPECT_FALSE(s.Visor().Habilitado());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The installed device services keep the OPOS devices' logical names with
// the program's OPOS manager, as the options page saves and shows them, and
// run its diagnostic.
TEST(ServiciosPerifericosEstacion, LosNombresOPOSYElDiagnosticoPasanPorElAdministradorOPOS) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  mensajes.responder(vb::No);
  struct Retirar {
    ~Retirar() { RegistroServicios::RetirarTodos(); }
  } retirar;
  RegistrarFiscal();
  const std::shared_ptr<ServiciosPerifericos> s = RegistroServicios::instalado<ServiciosPerifericos>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->disponibleOPOS());
  const struct {
    int clase;
    const char* nombre;
  } casos[] = {{clsDispositivosOPOS::kVisor, "VisorTienda"}, {clsDispositivosOPOS::kGaveta, "CajonTienda"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString nombre = QStringLiteral("viejo");
    EXPECT_FALSE(s->DefinidoOPOS(c.clase, nombre, 0, QString()));
    EXPECT_TRUE(nombre.isEmpty());
    EXPECT_TRUE(s->DefinirOPOS(c.clase, QString::fromLatin1(c.nombre), 0, QString()));
    EXPECT_TRUE(s->DefinidoOPOS(c.clase, nombre, 0, QString()));
    EXPECT_EQ(nombre, QString::fromLatin1(c.nombre));
    // The manager the drawer and the display are made from reads the same.
    QString modulo, delAdministrador;
    EXPECT_TRUE(clsDispositivosOPOS().DefinidoOPOS(c.clase, delAdministrador, 0, modulo));
    EXPECT_EQ(delAdministrador, QString::fromLatin1(c.nombre));
  }
  s->RealizarDignostico(nullptr);
  EXPECT_TRUE(QFile::exists(clsDispositivosOPOS::RutaDiagnostico()));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Diagnostico guardado en el archivo: ")));
  EXPECT_FALSE(mensajes.ultima().texto.contains(QStringLiteral("no está disponible")));
}
