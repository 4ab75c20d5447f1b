// The system's own OPOS controls: the way a logical name chooses, the
// display and drawer on a serial line (a pseudo-terminal device), the
// drawer behind a printer queue, claims between two controls, the
// scanner and card reader as keyboard wedge or serial, and the drawer and
// display of port -3 through the manager.
#include <gtest/gtest.h>

#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QStringList>
#include <QSysInfo>
#include <vector>

#include "EntornoTemporal.h"
#include "PuertoSimulado.h"
#include "opos/CodigosOPOS.h"
#include "opos/FabricaControlesOPOS.h"
#include "opos/FabricaPuertosOPOS.h"
#include "opos/GavetaOPOS.h"
#include "opos/LectorOPOS.h"
#include "opos/NombreLogicoOPOS.h"
#include "opos/VisorOPOS.h"
#include "opos/clsDispositivosOPOS.h"
#include "perifericos/AjustesDispositivoSerial.h"
#include "perifericos/AjustesGaveta.h"
#include "perifericos/AjustesVisor.h"
#include "perifericos/ComposicionVisor.h"
#include "perifericos/DispositivoSerial.h"
#include "perifericos/GavetaDinero.h"
#include "perifericos/HiloDispositivos.h"
#include "perifericos/IEnvioCrudoImpresora.h"
#include "perifericos/PuertoSerieQt.h"
#include "perifericos/VisorCliente.h"

namespace {

using Via = NombreLogicoOPOS::Via;

class ColaGrabada : public IEnvioCrudoImpresora {
 public:
  bool acepta = true;
  std::vector<std::pair<QString, QByteArray>> trabajos;
  bool EnviarCrudo(const QString& cola, const QString&, const QByteArray& bytes, QString*) override {
    trabajos.emplace_back(cola, bytes);
    return acepta;
  }
};

ControlOPOS::FabricaPuerto puertos() {
  return [] { return std::make_unique<PuertoSerieQt>([](const QString&) { return QString(); }); };
}

class PruebaControles : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  PuertoSimulado dispositivo;
  std::shared_ptr<ColaGrabada> cola = std::make_shared<ColaGrabada>();
  QString serie() const { return QStringLiteral("serie:") + dispositivo.Ruta(); }
  void SetUp() override {
    ASSERT_TRUE(dispositivo.valido());
    // The claims' locks of this test only: other test programs running at
    // the same time claim devices of the same names.
    anterior_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno.ruta().toLocal8Bit());
  }
  void TearDown() override { qputenv("TMPDIR", anterior_); }
  QByteArray anterior_;
};

}  // namespace

TEST(NombreLogicoOPOS, LaViaSaleDelNombre) {
  struct Caso {
    const char* nombre;
    Via via;
    const char* destino;
    const char* linea;
    const char* opcion;
    bool visor, gaveta, lector;
  };
  const Caso casos[] = {
      {"serie:COM3", Via::Serie, "COM3", "", "", true, true, true},
      {" SERIE : /dev/ttyUSB0 , 9600,N,8,1 ;escpos", Via::Serie, "/dev/ttyUSB0", "9600,N,8,1", "escpos", true, true,
       true},
      {"cups:TM-T20;3", Via::ColaCups, "TM-T20", "", "3", false, true, false},
      {"Teclado", Via::Teclado, "", "", "", false, false, true},
      {"teclado:algo", Via::Ninguna, "", "", "", false, false, false},
      {"serie:", Via::Ninguna, "", "", "", false, false, false},
      {"cups:", Via::Ninguna, "", "", "", false, false, false},
      {"COM3", Via::Ninguna, "", "", "", false, false, false},
      {"", Via::Ninguna, "", "", "", false, false, false},
      {"usb:algo", Via::Ninguna, "", "", "", false, false, false},
  };
  for (const Caso& c : casos) {
    const NombreLogicoOPOS n = NombreLogicoOPOS::Leer(QString::fromLatin1(c.nombre));
    EXPECT_EQ(n.via, c.via) << c.nombre;
    EXPECT_EQ(n.destino, QString::fromLatin1(c.destino)) << c.nombre;
    EXPECT_EQ(n.linea, QString::fromLatin1(c.linea)) << c.nombre;
    EXPECT_EQ(n.opcion, QString::fromLatin1(c.opcion)) << c.nombre;
    EXPECT_EQ(n.ValidoPara(1), c.visor) << c.nombre;
    EXPECT_EQ(n.ValidoPara(2), c.gaveta) << c.nombre;
    EXPECT_EQ(n.ValidoPara(3), c.lector) << c.nombre;
    EXPECT_EQ(n.ValidoPara(4), c.lector) << c.nombre;
    EXPECT_FALSE(n.ValidoPara(0)) << c.nombre;
  }
}

TEST_F(PruebaControles, LaFabricaDaElControlDeCadaClase) {
  FabricaControlesOPOS f(puertos(), cola);
  const std::pair<const char*, int> clases[] = {
      {"OPOS.LineDisplay", 1}, {"OPOS.CashDrawer", 2}, {"OPOS.MSR", 3}, {"OPOS.Scanner", 4}};
  for (const auto& [nombre, clase] : clases) {
    auto c = f.Crear(QString::fromLatin1(nombre));
    ASSERT_NE(c, nullptr) << nombre;
    EXPECT_EQ(c->Clase(), clase);
  }
  QString error;
  EXPECT_EQ(f.Crear(QStringLiteral("OPOS.POSPrinter"), &error), nullptr);
  EXPECT_FALSE(error.isEmpty());

  // A name that does not suit the class does not open.
  auto visor = f.Crear(QStringLiteral("OPOS.LineDisplay"));
  EXPECT_EQ(visor->Open(QStringLiteral("cups:TICKET")), CodigosOPOS::kNoExiste);
  EXPECT_EQ(visor->Open(serie()), CodigosOPOS::kExito);
  EXPECT_EQ(visor->Open(serie()), CodigosOPOS::kIlegal);
}

TEST_F(PruebaControles, ElVisorEscribeSusDosLineasEnElPuerto) {
  VisorOPOS visor(puertos());
  ASSERT_EQ(visor.Open(serie()), CodigosOPOS::kExito);
  const QString l1 = QStringLiteral("HARINA PAN");
  const QString l2 = QStringLiteral("TOTAL 12.50");
  // Not claimed, then claimed but not enabled: nothing goes out.
  EXPECT_EQ(visor.DisplayText(l1, l2), CodigosOPOS::kNoReservado);
  ASSERT_EQ(visor.ClaimDevice(1000), CodigosOPOS::kExito);
  EXPECT_EQ(visor.DisplayText(l1, l2), CodigosOPOS::kDeshabilitado);
  visor.setDeviceEnabled(true);
  ASSERT_EQ(visor.DisplayText(l1, l2), CodigosOPOS::kExito);
  const QByteArray trama = ComposicionVisor::Trama(ComposicionVisor::kModoCD5220, l1, l2);
  ASSERT_TRUE(dispositivo.EsperarBytes(trama.size()));
  EXPECT_EQ(dispositivo.Recibido(), trama);

  // The command set the logical name asks for.
  dispositivo.Olvidar();
  EXPECT_EQ(visor.Close(), CodigosOPOS::kExito);
  EXPECT_FALSE(visor.Claimed());
  ASSERT_EQ(visor.Open(serie() + QStringLiteral(";escpos")), CodigosOPOS::kExito);
  ASSERT_EQ(visor.ClaimDevice(1000), CodigosOPOS::kExito);
  visor.setDeviceEnabled(true);
  ASSERT_EQ(visor.DisplayText(l1, l2), CodigosOPOS::kExito);
  const QByteArray escpos = ComposicionVisor::Trama(ComposicionVisor::kModoEscPos, l1, l2);
  ASSERT_TRUE(dispositivo.EsperarBytes(escpos.size()));
  EXPECT_EQ(dispositivo.Recibido(), escpos);
}

TEST_F(PruebaControles, LaGavetaAbrePorPuertoOPorLaColaDeLaImpresora) {
  GavetaOPOS serial(puertos(), cola);
  ASSERT_EQ(serial.Open(serie()), CodigosOPOS::kExito);
  ASSERT_EQ(serial.ClaimDevice(1000), CodigosOPOS::kExito);
  serial.setDeviceEnabled(true);
  serial.setComandoApertura(QByteArray("\x1B\x70\x00\x19\xFA", 5));
  ASSERT_EQ(serial.OpenDrawer(), CodigosOPOS::kExito);
  ASSERT_TRUE(dispositivo.EsperarBytes(5));
  EXPECT_EQ(dispositivo.Recibido(), QByteArray("\x1B\x70\x00\x19\xFA", 5));
  EXPECT_TRUE(cola->trabajos.empty());

  struct Caso {
    const char* nombre;
    int emulacion;
    bool acepta;
    int codigo;
    const char* bytes;
  };
  // The emulations' drawer sequences.
  const Caso casos[] = {{"cups:TICKET", 1, true, CodigosOPOS::kExito, "\x1B\x70\x00\x64\x64"},
                        {"cups:TICKET;4", 4, true, CodigosOPOS::kExito, "\x1B\x07\x14\x14\x07"},
                        {"cups:TICKET;3", 3, false, CodigosOPOS::kFalla, "\x1B\x70\x00\x3C\x78"}};
  for (const Caso& c : casos) {
    cola->trabajos.clear();
    cola->acepta = c.acepta;
    GavetaOPOS g(puertos(), cola);
    ASSERT_EQ(g.Open(QString::fromLatin1(c.nombre)), CodigosOPOS::kExito);
    ASSERT_EQ(g.ClaimDevice(1000), CodigosOPOS::kExito);
    g.setDeviceEnabled(true);
    EXPECT_EQ(g.OpenDrawer(), c.codigo) << c.nombre;
    ASSERT_EQ(cola->trabajos.size(), 1u) << c.nombre;
    EXPECT_EQ(cola->trabajos[0].first, QStringLiteral("TICKET"));
    EXPECT_EQ(cola->trabajos[0].second, QByteArray(c.bytes, 5)) << c.nombre;
  }
}

TEST_F(PruebaControles, UnaReservaExcluyeALaOtraHastaLiberarse) {
  GavetaOPOS primera(puertos(), cola);
  GavetaOPOS segunda(puertos(), cola);
  ASSERT_EQ(primera.Open(QStringLiteral("cups:TICKET")), CodigosOPOS::kExito);
  ASSERT_EQ(segunda.Open(QStringLiteral(" cups:TICKET ")), CodigosOPOS::kExito);
  ASSERT_EQ(primera.ClaimDevice(1000), CodigosOPOS::kExito);
  EXPECT_EQ(segunda.ClaimDevice(50), CodigosOPOS::kTiempoAgotado);
  EXPECT_FALSE(segunda.Claimed());
  EXPECT_EQ(primera.ReleaseDevice(), CodigosOPOS::kExito);
  EXPECT_EQ(primera.ReleaseDevice(), CodigosOPOS::kNoReservado);
  EXPECT_EQ(segunda.ClaimDevice(50), CodigosOPOS::kExito);
  // Closing lets the device go as well.
  EXPECT_EQ(segunda.Close(), CodigosOPOS::kExito);
  EXPECT_EQ(primera.ClaimDevice(50), CodigosOPOS::kExito);
  EXPECT_EQ(segunda.ClaimDevice(50), CodigosOPOS::kCerrado);
}

TEST_F(PruebaControles, UnDispositivoDeOtroProgramaEstaReservado) {
  // Another program of the workstation (a live process) holds the
  // drawer's lock, as Qt writes it.
  QProcess otro;
  otro.start(QStringLiteral("sleep"), {QStringLiteral("30")});
  ASSERT_TRUE(otro.waitForStarted());
  const NombreLogicoOPOS nombre = NombreLogicoOPOS::Leer(QStringLiteral("cups:TICKET"));
  QFile cerrojo(ControlOPOS::RutaCerrojo(nombre));
  ASSERT_TRUE(cerrojo.open(QIODevice::WriteOnly));
  cerrojo.write(QByteArray::number(otro.processId()) + "\nsleep\n" + QHostInfo::localHostName().toUtf8() + "\n" +
                QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
  cerrojo.close();

  GavetaOPOS gaveta(puertos(), cola);
  ASSERT_EQ(gaveta.Open(QStringLiteral("cups:TICKET")), CodigosOPOS::kExito);
  EXPECT_EQ(gaveta.ClaimDevice(50), CodigosOPOS::kReservado);
  EXPECT_FALSE(gaveta.Claimed());

  // Once that program is gone its lock is stale and taken over.
  otro.kill();
  otro.waitForFinished();
  EXPECT_EQ(gaveta.ClaimDevice(50), CodigosOPOS::kExito);
}

TEST_F(PruebaControles, UnPuertoQueNoExisteEsFaltaDeHardware) {
  VisorOPOS visor(puertos());
  ASSERT_EQ(visor.Open(QStringLiteral("serie:/dev/no-existe-visor-opos")), CodigosOPOS::kExito);
  EXPECT_EQ(visor.ClaimDevice(100), CodigosOPOS::kSinHardware);
  EXPECT_FALSE(visor.Claimed());
}

TEST_F(PruebaControles, ElLectorPorTecladoTomaLecturasCompletas) {
  LectorOPOS scanner(LectorOPOS::kClaseScanner, puertos());
  ASSERT_EQ(scanner.Open(QStringLiteral("teclado")), CodigosOPOS::kExito);
  // Until claimed and enabled the keys are the till's own.
  EXPECT_FALSE(scanner.EntradaTeclado(QStringLiteral("123\r")));
  ASSERT_EQ(scanner.ClaimDevice(1000), CodigosOPOS::kExito);
  EXPECT_FALSE(scanner.EntradaTeclado(QStringLiteral("123\r")));
  scanner.setDeviceEnabled(true);

  struct Caso {
    QStringList trozos;
    QStringList lecturas;
  };
  const Caso casos[] = {
      {{QStringLiteral("7591234567890\r")}, {QStringLiteral("7591234567890")}},
      {{QStringLiteral("75912"), QStringLiteral("34567890\n")}, {QStringLiteral("7591234567890")}},
      {{QStringLiteral("111\r\n222\r\n")}, {QStringLiteral("111"), QStringLiteral("222")}},
      {{QStringLiteral("333\r"), QStringLiteral("\n444\n")}, {QStringLiteral("333"), QStringLiteral("444")}},
      {{QStringLiteral("\r\n\r\n")}, {}},
      {{QStringLiteral("sin fin")}, {}},
  };
  for (const Caso& c : casos) {
    for (const QString& t : c.trozos) EXPECT_TRUE(scanner.EntradaTeclado(t));
    QStringList leidas;
    QString dato;
    while (scanner.SiguienteDato(dato)) leidas << dato;
    EXPECT_EQ(leidas, c.lecturas) << c.trozos.join(u'|').toStdString();
    // A part reading is dropped when the reader is disabled.
    scanner.setDeviceEnabled(false);
    scanner.setDeviceEnabled(true);
  }
  EXPECT_TRUE(scanner.EntradaTeclado(QStringLiteral("999\r")));
  scanner.ReleaseDevice();
  QString dato;
  EXPECT_FALSE(scanner.SiguienteDato(dato));
}

// The keyboard is shared by its readers: a card reader and a scanner that
// both type are claimed at once; two scanners that type are not.
TEST_F(PruebaControles, LosLectoresPorTecladoSeReservanPorClase) {
  LectorOPOS msr(LectorOPOS::kClaseMSR, puertos());
  LectorOPOS scanner(LectorOPOS::kClaseScanner, puertos());
  LectorOPOS otroScanner(LectorOPOS::kClaseScanner, puertos());
  for (LectorOPOS* l : {&msr, &scanner, &otroScanner}) ASSERT_EQ(l->Open(QStringLiteral("teclado")), CodigosOPOS::kExito);
  EXPECT_EQ(msr.ClaimDevice(50), CodigosOPOS::kExito);
  EXPECT_EQ(scanner.ClaimDevice(50), CodigosOPOS::kExito);
  EXPECT_EQ(otroScanner.ClaimDevice(50), CodigosOPOS::kTiempoAgotado);
  msr.setDeviceEnabled(true);
  scanner.setDeviceEnabled(true);
  EXPECT_TRUE(msr.TomaTeclado());
  EXPECT_TRUE(scanner.TomaTeclado());
  EXPECT_FALSE(otroScanner.TomaTeclado());
}

TEST_F(PruebaControles, ElLectorSerieYLasPistasDeLaTarjeta) {
  LectorOPOS msr(LectorOPOS::kClaseMSR, puertos());
  ASSERT_EQ(msr.Open(serie()), CodigosOPOS::kExito);
  ASSERT_EQ(msr.ClaimDevice(1000), CodigosOPOS::kExito);
  msr.setDeviceEnabled(true);
  EXPECT_FALSE(msr.EntradaTeclado(QStringLiteral("x\r")));
  dispositivo.Enviar("%B4111111111111111^PEREZ/JUAN^2512?;4111111111111111=2512?\r");
  QString dato;
  for (int i = 0; i < 20 && !msr.SiguienteDato(dato); ++i) ASSERT_EQ(msr.Sondear(100), CodigosOPOS::kExito);
  ASSERT_FALSE(dato.isEmpty());
  EXPECT_EQ(LectorOPOS::Pista(dato, 1), QStringLiteral("B4111111111111111^PEREZ/JUAN^2512"));
  EXPECT_EQ(LectorOPOS::Pista(dato, 2), QStringLiteral("4111111111111111=2512"));
  EXPECT_EQ(LectorOPOS::Pista(dato, 3), QString());
  EXPECT_EQ(LectorOPOS::Pista(QStringLiteral(";123"), 2), QString());
  EXPECT_EQ(LectorOPOS::Pista(QStringLiteral("sin pistas"), 1), QString());
}

TEST_F(PruebaControles, ElPuertoMenosTresLlegaAlDispositivoOPOS) {
  auto manager = std::make_shared<clsDispositivosOPOS>(
      [this](const QString& clase, QString* e) { return FabricaControlesOPOS(puertos(), cola).Crear(clase, e); },
      [](const QString&) {});
  auto fabrica = std::make_shared<FabricaPuertosOPOS>(manager);
  auto hilo = std::make_shared<HiloDispositivos>();
  auto dispositivos = [hilo, fabrica] {
    return std::make_unique<DispositivoSerial>(
        hilo, [] { return std::unique_ptr<ISerialPort>(); }, nullptr, DispositivoSerial::kLimiteEnvioMs,
        [fabrica](int tipo) { return fabrica->Crear(tipo); });
  };
  AjustesDispositivoSerial opos;
  opos.puerto = AjustesDispositivoSerial::kPuertoOPOS;
  opos.apertura = QByteArray("\x07", 1);

  // Without a logical name there is no drawer.
  {
    GavetaDinero gaveta(dispositivos, [opos] { return opos; }, [] { return AjustesGaveta{}; }, nullptr, hilo);
    EXPECT_EQ(gaveta.AbrirGaveta(false, true), ResultadoPeriferico::SinDispositivo);
  }

  QString modulo;
  ASSERT_TRUE(manager->DefinirOPOS(clsDispositivosOPOS::kGaveta, serie(), 0, modulo));
  {
    GavetaDinero gaveta(dispositivos, [opos] { return opos; }, [] { return AjustesGaveta{}; }, nullptr, hilo);
    EXPECT_EQ(gaveta.AbrirGaveta(false, true), ResultadoPeriferico::Hecho);
    ASSERT_TRUE(dispositivo.EsperarBytes(1));
    EXPECT_EQ(dispositivo.Recibido(), QByteArray("\x07", 1));
    // Released after each opening: another control claims it at once.
    GavetaOPOS otra(puertos(), cola);
    ASSERT_EQ(otra.Open(serie()), CodigosOPOS::kExito);
    EXPECT_EQ(otra.ClaimDevice(0), CodigosOPOS::kExito);
    otra.Close();
    EXPECT_EQ(gaveta.AbrirGaveta(false, true), ResultadoPeriferico::Hecho);
    // The second pulse is written by the devices' thread: it must have
    // arrived before the display's bytes are looked at below.
    ASSERT_TRUE(dispositivo.EsperarBytes(2));
    EXPECT_EQ(dispositivo.Recibido(), QByteArray("\x07\x07", 2));
  }

  // The drawer behind the printer's queue, refused there.
  manager->DefinirOPOS(clsDispositivosOPOS::kGaveta, QStringLiteral("cups:TICKET"), 0, modulo);
  cola->acepta = false;
  {
    GavetaDinero gaveta(dispositivos, [opos] { return opos; }, [] { return AjustesGaveta{}; }, nullptr, hilo);
    EXPECT_EQ(gaveta.AbrirGaveta(false, true), ResultadoPeriferico::FallaImpresora);
  }

  // The display's lines.
  dispositivo.Olvidar();
  manager->DefinirOPOS(clsDispositivosOPOS::kVisor, serie(), 0, modulo);
  {
    AjustesVisor textos;
    textos.cajaCerradaLinea1 = QStringLiteral("CAJA CERRADA");
    textos.cajaCerradaLinea2 = QStringLiteral("BIENVENIDO");
    VisorCliente visor(dispositivos, [opos] { return opos; }, [textos] { return textos; },
                       [] { return std::optional<bool>(false); });
    EXPECT_TRUE(visor.Habilitado());
    const QByteArray trama =
        ComposicionVisor::Trama(ComposicionVisor::kModoCD5220, textos.cajaCerradaLinea1, textos.cajaCerradaLinea2);
    ASSERT_TRUE(dispositivo.EsperarBytes(trama.size()));
    EXPECT_TRUE(dispositivo.Recibido().startsWith(trama));
  }
  ASSERT_TRUE(hilo->EsperarLibre(2000));
}
