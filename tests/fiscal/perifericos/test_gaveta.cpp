// The cash drawer on a serial port, on the fiscal printer and on a text
// printer's queue, and what each opening answers.
#include <gtest/gtest.h>

#include <future>

#include "FalsosPerifericos.h"
#include "MensajesGuionados.h"
#include "PuertoSimulado.h"
#include "SpoolerGrabado.h"
#include "perifericos/GavetaDinero.h"
#include "perifericos/HiloDispositivos.h"
#include "perifericos/PuertoSerieQt.h"
#include "perifericos/TextoAnsi.h"

namespace {

class PruebaGaveta : public ::testing::Test {
 protected:
  PuertoSimulado dispositivo;
  MensajesGuionados mensajes;
  std::shared_ptr<HiloDispositivos> hilo = std::make_shared<HiloDispositivos>();
  std::shared_ptr<RutaFiscalGrabada> fiscal = std::make_shared<RutaFiscalGrabada>();
  std::shared_ptr<SpoolerGrabado> cola = std::make_shared<SpoolerGrabado>();
  std::shared_ptr<std::atomic<int>> puertosCreados = std::make_shared<std::atomic<int>>(0);
  AjustesDispositivoSerial puerto;
  AjustesGaveta impresora;

  void SetUp() override { ASSERT_TRUE(dispositivo.valido()); }

  // COM5 is the simulated device; COM7 a port that does not exist.
  GavetaDinero::FabricaDispositivo dispositivos() {
    const QString ruta = dispositivo.Ruta();
    auto creados = puertosCreados;
    auto f = fiscal;
    auto h = hilo;
    return [ruta, creados, f, h] {
      return std::make_unique<DispositivoSerial>(
          h,
          [ruta, creados] {
            ++*creados;
            return std::make_unique<PuertoSerieQt>([ruta](const QString& n) {
              if (n == QStringLiteral("COM5")) return ruta;
              if (n == QStringLiteral("COM7")) return QStringLiteral("/dev/no-existe-gaveta");
              return QString();
            });
          },
          [f] { return f; });
    };
  }
  std::unique_ptr<GavetaDinero> gaveta() {
    return std::make_unique<GavetaDinero>(
        dispositivos(), [this] { return puerto; }, [this] { return impresora; }, cola, hilo);
  }
};

}  // namespace

TEST_F(PruebaGaveta, LaCadenaDeAperturaSaleCrudaPorElPuerto) {
  puerto.puerto = 5;
  puerto.baudios = 2400;
  // Characters above 127 keep their single-byte code.
  puerto.apertura = TextoAnsi::Bytes(QStringLiteral("\x1B" "p\u00E9\u20AC"));
  auto g = gaveta();
  EXPECT_TRUE(g->Puerto()->PuertoHabilitado());
  EXPECT_TRUE(g->Puerto()->PuertoOK());
  EXPECT_EQ(g->AbrirGaveta(true, false), ResultadoPeriferico::Hecho);
  ASSERT_TRUE(dispositivo.EsperarBytes(4));
  EXPECT_EQ(dispositivo.Recibido(), QByteArray("\x1Bp\xE9\x80", 4));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaGaveta, SinPuertoNoSeAbreNadaNiSeAvisa) {
  for (const int n : {0, -1, -7}) {
    puerto.puerto = n;
    *puertosCreados = 0;
    auto g = gaveta();
    EXPECT_FALSE(g->Puerto()->PuertoHabilitado()) << n;
    for (const bool manual : {false, true})
      EXPECT_EQ(g->AbrirGaveta(true, manual), ResultadoPeriferico::SinDispositivo) << n;
    EXPECT_EQ(*puertosCreados, 0) << n;
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(dispositivo.Recibido().isEmpty());
}

TEST_F(PruebaGaveta, UnPuertoQueNoAbreSeAvisaSoloSiSePide) {
  puerto.puerto = 7;
  auto g = gaveta();
  EXPECT_TRUE(g->Puerto()->PuertoHabilitado());
  EXPECT_FALSE(g->Puerto()->PuertoOK());
  EXPECT_TRUE(mensajes.preguntas().empty()) << "the test at start never shows anything";
  EXPECT_EQ(g->AbrirGaveta(false, true), ResultadoPeriferico::FallaPuerto);
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(g->AbrirGaveta(true, true), ResultadoPeriferico::FallaPuerto);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("No se puede abrir gaveta\r\n")));
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("Error al intentar abrir el puerto")));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Controlador de Gavetas y Visores"));
}

TEST_F(PruebaGaveta, EnLaImpresoraFiscalSoloLaAperturaManual) {
  puerto.puerto = AjustesDispositivoSerial::kPuertoFiscal;
  auto g = gaveta();
  EXPECT_TRUE(g->Puerto()->PuertoIF());
  EXPECT_EQ(g->AbrirGaveta(true, false), ResultadoPeriferico::NoAplica);
  EXPECT_EQ(fiscal->aperturas, 0);
  EXPECT_EQ(g->AbrirGaveta(true, true), ResultadoPeriferico::Hecho);
  EXPECT_EQ(fiscal->aperturas, 1);

  // A family without a drawer: no device.
  fiscal->gaveta = false;
  g->DetectarTipoGaveta();
  EXPECT_FALSE(g->Puerto()->PuertoHabilitado());
  EXPECT_EQ(g->AbrirGaveta(true, true), ResultadoPeriferico::SinDispositivo);
  EXPECT_EQ(fiscal->aperturas, 1);
  EXPECT_EQ(*puertosCreados, 0);
}

namespace {
class RutaGavetaReentrante : public RutaFiscalGrabada {
 public:
  std::function<void()> durante;
  void AperturaGaveta() override {
    RutaFiscalGrabada::AperturaGaveta();
    if (auto f = std::exchange(durante, nullptr)) f();
  }
};
}  // namespace

TEST(GavetaFiscal, UnaSegundaAperturaDuranteLaPrimeraNoSeRepite) {
  auto ruta = std::make_shared<RutaGavetaReentrante>();
  auto hilo = std::make_shared<HiloDispositivos>();
  DispositivoSerial d(hilo, nullptr, [ruta] { return ruta; });
  AjustesDispositivoSerial a;
  a.puerto = AjustesDispositivoSerial::kPuertoFiscal;
  d.InicializarValoresPuerto(AjustesDispositivoSerial::kGaveta, a);
  ResultadoPeriferico segunda = ResultadoPeriferico::Hecho;
  ruta->durante = [&] { segunda = d.AbrirGaveta(true, true); };
  EXPECT_EQ(d.AbrirGaveta(true, true), ResultadoPeriferico::Hecho);
  EXPECT_EQ(segunda, ResultadoPeriferico::NoAplica);
  EXPECT_EQ(ruta->aperturas, 1);
  // Once done, the next request opens it again.
  EXPECT_EQ(d.AbrirGaveta(true, true), ResultadoPeriferico::Hecho);
  EXPECT_EQ(ruta->aperturas, 2);
}

TEST_F(PruebaGaveta, EnUnaImpresoraDeTextoUnTrabajoCrudoASuCola) {
  // The emulations' drawer sequences, as the text printer's special command
  // sends them; the label printers (EPL) have none.
  const struct {
    int emulacion;
    bool acepta;
    ResultadoPeriferico esperado;
    QByteArray bytes;
  } casos[] = {
      {3, true, ResultadoPeriferico::Hecho, QByteArray("\x1B\x70\x00\x3C\x78", 5)},
      {1, true, ResultadoPeriferico::Hecho, QByteArray("\x1B\x70\x00\x64\x64", 5)},
      {4, true, ResultadoPeriferico::Hecho, QByteArray("\x1B\x07\x14\x14\x07", 5)},
      // An id outside 1 to 12 is emulation 1.
      {0, true, ResultadoPeriferico::Hecho, QByteArray("\x1B\x70\x00\x64\x64", 5)},
      {3, false, ResultadoPeriferico::FallaImpresora, QByteArray()},
      {2, true, ResultadoPeriferico::NoAplica, QByteArray()},
  };
  puerto.puerto = 5;
  impresora.impresora = QStringLiteral("  tm-t20 caja 1 ");
  cola->impresoras = {QStringLiteral("Oficina"), QStringLiteral("TM-T20 caja 1")};
  for (const auto& c : casos) {
    cola->trabajos.clear();
    cola->rechazanTrabajos = c.acepta ? QStringList() : QStringList{QStringLiteral("TM-T20 caja 1")};
    impresora.emulacion = c.emulacion;
    auto g = gaveta();
    EXPECT_EQ(g->AbrirGaveta(true, false), c.esperado) << c.emulacion;
    if (c.bytes.isEmpty()) {
      EXPECT_TRUE(cola->Impresos().isEmpty()) << c.emulacion;
      continue;
    }
    ASSERT_EQ(cola->trabajos.size(), 1u) << c.emulacion;
    // The queue's name, trimmed and as the server spells it, spaces inside kept.
    EXPECT_EQ(cola->trabajos[0].cola, QStringLiteral("TM-T20 caja 1"));
    EXPECT_EQ(cola->trabajos[0].documento, QStringLiteral("Comando Especial Impresora"));
    EXPECT_EQ(cola->Impresos(), QList<QByteArray>{c.bytes}) << c.emulacion;
  }
  EXPECT_EQ(*puertosCreados, 0) << "a printer's drawer never touches the serial port";
  EXPECT_TRUE(mensajes.preguntas().empty()) << "the printer path shows nothing";
}

TEST_F(PruebaGaveta, UnaImpresoraQueNoExisteNoAbreLaGavetaNiAvisa) {
  impresora.impresora = QStringLiteral("TM-T20");
  impresora.emulacion = 3;
  cola->impresoras = {QStringLiteral("TM-T20 caja 1")};
  auto g = gaveta();
  EXPECT_EQ(g->AbrirGaveta(true, true), ResultadoPeriferico::FallaImpresora);
  EXPECT_TRUE(cola->trabajos.empty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaGaveta, UnNombreDeImpresoraEnBlancoVaPorElPuerto) {
  puerto.puerto = 5;
  puerto.apertura = QByteArray("UUUUU");
  impresora.impresora = QStringLiteral("   ");
  auto g = gaveta();
  EXPECT_EQ(g->AbrirGaveta(false, true), ResultadoPeriferico::Hecho);
  ASSERT_TRUE(dispositivo.EsperarBytes(5));
  EXPECT_EQ(dispositivo.Recibido(), QByteArray("UUUUU"));
  EXPECT_TRUE(cola->trabajos.empty());
}

TEST_F(PruebaGaveta, LosCambiosDeAjustesValenAlDetectarDeNuevo) {
  puerto.puerto = 0;
  auto g = gaveta();
  EXPECT_EQ(g->AbrirGaveta(false, true), ResultadoPeriferico::SinDispositivo);
  puerto.puerto = 5;
  puerto.apertura = QByteArray("\x07", 1);
  g->DetectarTipoGaveta();
  EXPECT_EQ(g->AbrirGaveta(false, true), ResultadoPeriferico::Hecho);
  ASSERT_TRUE(dispositivo.EsperarBytes(1));
  EXPECT_EQ(dispositivo.Recibido(), QByteArray("\x07", 1));
}

TEST(GavetaColgada, UnPuertoQueNoTerminaNoDetieneLaCaja) {
  RelojManual reloj;
  auto hilo = std::make_shared<HiloDispositivos>([&reloj] { return reloj.ahora(); });
  auto control = std::make_shared<PuertoColgado::Control>();
  AjustesDispositivoSerial a;
  a.puerto = 3;
  a.apertura = QByteArray("UUUUU");
  DispositivoSerial d(
      hilo, [control] { return std::make_unique<PuertoColgado>(control); }, nullptr, 1500);
  d.InicializarValoresPuerto(AjustesDispositivoSerial::kGaveta, a);
  MensajesGuionados mensajes;

  auto resultado = std::async(std::launch::async, [&] { return d.AbrirGaveta(false, true); });
  // The worker is stuck writing; the caller waits only until the clock
  // passes its limit, not until the device lets go.
  while (control->escribiendo.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(resultado.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  reloj.avanzar(1499);
  EXPECT_EQ(resultado.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  reloj.avanzar(2);
  ASSERT_EQ(resultado.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(resultado.get(), ResultadoPeriferico::TiempoAgotado);
  EXPECT_FALSE(hilo->Libre());
  control->Soltar();
  EXPECT_TRUE(hilo->EsperarLibre(5000));
}
