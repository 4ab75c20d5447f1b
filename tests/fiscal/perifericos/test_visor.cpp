// The customer display: the lines of each sale event, the frames of each
// command set on a serial display, and the fiscal printer's display.
#include <gtest/gtest.h>

#include "FalsosPerifericos.h"
#include "MensajesGuionados.h"
#include "PuertoSimulado.h"
#include "perifericos/ComposicionVisor.h"
#include "perifericos/HiloDispositivos.h"
#include "perifericos/PuertoSerieQt.h"
#include "perifericos/VisorCliente.h"

namespace {

// Checks the customer display in layers: the two lines composed for a sale event, the frame that
// carries them, and the VisorCliente that decides where they go. For a serial display the frame
// passes through the shared device thread to a simulated port, so a test waits for the thread and
// then for the bytes. For the fiscal printer the plain lines go to a route that records them. An
// enabled VisorCliente shows its welcome text as soon as it is created, so tests take that output
// into account before they look at sale lines.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromUtf8(t)); }

// The mask is written with a comma for groups and a point for decimals, whatever is shown: with a
// decimal comma, 1234.5 comes out as 1.234,50.
ComposicionVisor venezolana(int columnas = 20) {
  ComposicionVisor c;
  c.columnas = columnas;
  c.simbolo = QStringLiteral("Bs");
  c.sepDecimal = QStringLiteral(",");
  c.mascaraMoneda = QStringLiteral("#,##0.00");
  return c;
}

// An empty line keeps its header and its ending: "CAJA ABIERTA" with an empty second line makes 3
// + 12 + 1 + 3 + 0 + 1 = 20 bytes.
QByteArray cd5220(const QByteArray& l1, const QByteArray& l2) {
  return QByteArray("\x1BQA") + l1 + "\r" + QByteArray("\x1BQB") + l2 + "\r";
}

}  // namespace

TEST(ComposicionVisor, LineasDeCadaEvento) {
  const ComposicionVisor c = venezolana();
  const struct {
    // Type 1 gives an item, 2 the total of the operation, 3 the change and 4 a payment; 0 and 5
    // give no lines at all.
    int tipo;
    // For type 2 this holds the amount already formatted, which is moved to the right end of the
    // second line.
    const char* articulo;
    // Type 1 drops the decimals of a whole amount, "Bs 3", while types 3 and 4 keep them and leave
    // no space after the symbol, "Bs5,00".
    const char* monto;
    const char* total;
    // A quantity of 1 adds nothing, while 2 puts "2x " before the name; the finished line is cut
    // at the number of columns.
    const char* cantidad;
    const char* linea1;
    // For type 1, "Bs 3,50" takes 7 columns and "Tot Bs 10" takes 9, so 4 spaces fill the 20. With
    // the large amounts the parts take 15 and 19, too many together, so the total stays alone
    // behind one space.
    const char* linea2;
  } casos[] = {
      {1, "ARROZ", "3.50", "10", "2", "2x ARROZ", "Bs 3,50    Tot Bs 10"},
      {1, "ARROZ", "3", "10", "1", "ARROZ", "Bs 3       Tot Bs 10"},
      {1, "UN ARTICULO DE NOMBRE LARGO", "1", "1", "1", "UN ARTICULO DE NOMBR", "Bs 1        Tot Bs 1"},
      // Both amounts do not fit: the total alone, at the right.
      {1, "X", "1234567.25", "9876543.75", "1", "X", " Tot Bs 9.876.543,75"},
      {2, "Bs 25,00", "0", "0", "1", "TOTAL OPERACION:", "            Bs 25,00"},
      {3, "", "5", "0", "1", "SU CAMBIO:", "              Bs5,00"},
      {4, "EFECTIVO", "20", "0", "1", "EFECTIVO", "Bs20,00"},
  };
  for (const auto& k : casos) {
    const auto l = c.LineasPOS(k.tipo, QString::fromUtf8(k.articulo), m(k.monto), m(k.total), m(k.cantidad));
    ASSERT_TRUE(l) << k.tipo;
    EXPECT_EQ(l->first, QString::fromUtf8(k.linea1)) << k.tipo << " " << k.articulo;
    EXPECT_EQ(l->second, QString::fromUtf8(k.linea2)) << k.tipo << " " << k.articulo;
    if (k.tipo != 4) EXPECT_LE(l->second.size(), 20) << k.tipo;
  }
  EXPECT_FALSE(c.LineasPOS(0, QString(), Monto(), Monto(), Monto(1)));
  EXPECT_FALSE(c.LineasPOS(5, QString(), Monto(), Monto(), Monto(1)));
}

TEST(ComposicionVisor, LosImportes) {
  const ComposicionVisor c = venezolana();
  // The mask asks for two decimals, yet a whole amount, zero included, is shown without them.
  EXPECT_EQ(c.FormatoMoneda(m("12")), QStringLiteral("12"));
  EXPECT_EQ(c.FormatoMoneda(m("12.5")), QStringLiteral("12,50"));
  EXPECT_EQ(c.FormatoMoneda(m("1234.5")), QStringLiteral("1.234,50"));
  EXPECT_EQ(c.FormatoMoneda(m("0")), QStringLiteral("0"));
}

TEST(ComposicionVisor, TramaDeCadaJuegoDeComandos) {
  const struct {
    // Only 1 has a frame of its own here; 7 and -1 are not refused but get the same frame as 0.
    int modo;
    // Some literals are split after a hex escape because a following letter such as B or A would
    // be read as one more hex digit.
    QByteArray trama;
  } casos[] = {
      {0, cd5220("HOLA", "Bs 1")},
      {7, cd5220("HOLA", "Bs 1")},
      {-1, cd5220("HOLA", "Bs 1")},
      {1, QByteArray("\x1F\x0B\x18HOLA\x1F\x42\x0D\x18" "Bs 1")},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ComposicionVisor::Trama(c.modo, QStringLiteral("HOLA"), QStringLiteral("Bs 1")), c.trama) << c.modo;
  // The lines go as single-byte text.
  EXPECT_EQ(ComposicionVisor::Trama(0, QStringLiteral("PIÑA"), QString()), cd5220("PI\xD1" "A", ""));
}

namespace {

class PruebaVisor : public ::testing::Test {
 protected:
  PuertoSimulado dispositivo;
  MensajesGuionados mensajes;
  std::shared_ptr<HiloDispositivos> hilo = std::make_shared<HiloDispositivos>();
  std::shared_ptr<RutaFiscalGrabada> fiscal = std::make_shared<RutaFiscalGrabada>();
  // The port factory holds its own share of this counter, so the count stays valid after a display
  // is destroyed.
  std::shared_ptr<std::atomic<int>> puertosCreados = std::make_shared<std::atomic<int>>(0);
  AjustesDispositivoSerial puerto;
  AjustesVisor ajustes;
  // The display asks for this through a function, so a test can close the register while the
  // display lives.
  std::optional<bool> cajaAbierta = true;

  void SetUp() override {
    ASSERT_TRUE(dispositivo.valido());
    // Port 5 is looked up as COM5, the one name that visor() leads to the simulated device.
    puerto.puerto = 5;
    ajustes.simbolo = QStringLiteral("Bs");
    ajustes.sepDecimal = QStringLiteral(",");
    ajustes.cajaAbiertaLinea1 = QStringLiteral("CAJA ABIERTA");
    ajustes.cajaCerradaLinea1 = QStringLiteral("CAJA CERRADA");
    ajustes.cajaCerradaLinea2 = QStringLiteral("HASTA PRONTO");
  }

  // Builds the display on the real device and port classes, with only the name lookup replaced.
  // The device factory captures shared copies, but the settings functions read the fixture itself,
  // so the display must not outlive the test.
  std::unique_ptr<VisorCliente> visor() {
    const QString ruta = dispositivo.Ruta();
    auto creados = puertosCreados;
    auto f = fiscal;
    auto h = hilo;
    return std::make_unique<VisorCliente>(
        [ruta, creados, f, h] {
          return std::make_unique<DispositivoSerial>(
              h,
              [ruta, creados] {
                // Counted when the port object is made, before it is opened, so failed openings
                // count too.
                ++*creados;
                return std::make_unique<PuertoSerieQt>(
                    [ruta](const QString& n) { return n == QStringLiteral("COM5") ? ruta : QString(); });
              },
              [f] { return f; });
        },
        [this] { return puerto; }, [this] { return ajustes; }, [this] { return cajaAbierta; });
  }

  // What reached the device once the worker has sent everything queued.
  QByteArray recibido(qsizetype almenos) {
    // The thread has to finish first, then the device gets time to receive. A frame that never
    // comes is not reported here but by the caller's comparison.
    EXPECT_TRUE(hilo->EsperarLibre(3000));
    dispositivo.EsperarBytes(almenos);
    const QByteArray r = dispositivo.Recibido();
    // Forgetting what was read lets the next call return only newer bytes.
    dispositivo.Olvidar();
    return r;
  }
};

}  // namespace

TEST_F(PruebaVisor, BienvenidaSegunLaCajaYLuegoLasLineasDeLaVenta) {
  auto v = visor();
  EXPECT_TRUE(v->Habilitado());
  // SetUp gives the open register no second line, so that part of the frame is empty.
  const QByteArray abierta = cd5220("CAJA ABIERTA", "");
  EXPECT_EQ(recibido(abierta.size()), abierta);

  v->EntradaPOS(1, QStringLiteral("ARROZ"), m("3.50"), m("10"), m("2"));
  const QByteArray item = cd5220("2x ARROZ", "Bs 3,50    Tot Bs 10");
  EXPECT_EQ(recibido(item.size()), item);

  v->EntradaPOS(3, QString(), m("5"), m("0"), Monto(1));
  const QByteArray cambio = cd5220("SU CAMBIO:", "              Bs5,00");
  EXPECT_EQ(recibido(cambio.size()), cambio);

  // Back to the welcome text, now of a closed register.
  cajaAbierta = false;
  // The register's state was changed first because the welcome text depends on it; the two calls
  // together must send a single frame.
  v->VisorIdle(true);
  v->Actualizar();
  const QByteArray cerrada = cd5220("CAJA CERRADA", "HASTA PRONTO");
  EXPECT_EQ(recibido(cerrada.size()), cerrada);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaVisor, ElCambioYElPagoEnReposoRepitenLaBienvenida) {
  auto v = visor();
  const QByteArray abierta = cd5220("CAJA ABIERTA", "");
  EXPECT_EQ(recibido(abierta.size()), abierta);
  // In the test above an item came first and the change was shown. Here no sale is under way, so
  // types 3 and 4 send the welcome again and the display stays at rest.
  for (const int tipo : {3, 4}) {
    v->EntradaPOS(tipo, QStringLiteral("EFECTIVO"), m("5"), m("0"), Monto(1));
    EXPECT_EQ(recibido(abierta.size()), abierta) << tipo;
    EXPECT_TRUE(v->EnReposo());
  }
}

TEST_F(PruebaVisor, ElModoEscPosDelRegistro) {
  // The mode has to be set before visor(), since the welcome sent on creation already uses it.
  ajustes.modo = 1;
  auto v = visor();
  const QByteArray esperado = QByteArray("\x1F\x0B\x18" "CAJA ABIERTA\x1F\x42\x0D\x18");
  EXPECT_EQ(recibido(esperado.size()), esperado);
  EXPECT_EQ(v->Modo(), 1);
}

TEST_F(PruebaVisor, SinPuertoNoSeEnviaNada) {
  for (const int n : {0, -1, -5}) {
    puerto.puerto = n;
    *puertosCreados = 0;
    auto v = visor();
    EXPECT_FALSE(v->Habilitado()) << n;
    v->EntradaPOS(1, QStringLiteral("ARROZ"), m("1"), m("1"), Monto(1));
    v->Actualizar();
    // The display is destroyed before the wait, so anything its destructor might queue is counted
    // as well.
    v.reset();
    EXPECT_TRUE(hilo->EsperarLibre(1000));
    // The condition is stricter than sending no bytes: not even a port object may be created.
    EXPECT_EQ(*puertosCreados, 0) << n;
  }
  EXPECT_TRUE(dispositivo.Recibido().isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaVisor, UnVisorQueNoAbreSeCallaYSeProbaraDeNuevo) {
  puerto.puerto = 6;  // not mapped to any device
  auto v = visor();
  EXPECT_TRUE(v->Habilitado());
  v->EntradaPOS(1, QStringLiteral("ARROZ"), m("1"), m("1"), Monto(1));
  EXPECT_TRUE(hilo->EsperarLibre(3000));
  // The count is taken only once the thread is free; otherwise a late try for the first line could
  // pass for a new one.
  const int antes = *puertosCreados;
  v->EntradaPOS(1, QStringLiteral("MAIZ"), m("1"), m("2"), Monto(1));
  EXPECT_TRUE(hilo->EsperarLibre(3000));
  EXPECT_GT(*puertosCreados, antes) << "each output tries the port again";
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaVisor, ElVisorDeLaImpresoraFiscalTomaSuAncho) {
  puerto.puerto = AjustesDispositivoSerial::kPuertoFiscal;
  // The width must be in place before visor(), because the welcome text is already laid out for
  // it.
  fiscal->columnas = 16;
  auto v = visor();
  EXPECT_EQ(v->NumeroColumnas(), 16);
  v->EntradaPOS(1, QStringLiteral("UN ARTICULO LARGO"), m("3.50"), m("10"), m("2"));
  v->EntradaPOS(2, QStringLiteral("Bs 10"), Monto(), Monto(), Monto(1));
  // The welcome and the two events make three. They are recorded by the time the calls return, so
  // no wait for the thread is needed.
  ASSERT_EQ(fiscal->mensajes.size(), 3u);
  EXPECT_EQ(fiscal->mensajes[0].first, QStringLiteral("CAJA ABIERTA"));
  for (const auto& [l1, l2] : fiscal->mensajes) {
    EXPECT_LE(l1.size(), 16);
    EXPECT_LE(l2.size(), 16);
  }
  // The prefix counts towards the width: "2x " takes 3 of the 16 columns and leaves 13 for the
  // name.
  EXPECT_EQ(fiscal->mensajes[1].first, QStringLiteral("2x UN ARTICULO L"));
  EXPECT_EQ(*puertosCreados, 0);

  // A family without a display: nothing is shown.
  fiscal->display = false;
  fiscal->mensajes.clear();
  // Once detection finds no display on the printer, the display is disabled and later events are
  // dropped.
  v->DetectarVisor();
  EXPECT_FALSE(v->Habilitado());
  v->EntradaPOS(1, QStringLiteral("X"), m("1"), m("1"), Monto(1));
  EXPECT_TRUE(fiscal->mensajes.empty());
}

// While the printer writes the display, the till keeps serving its events
// and more lines may come: they wait for the write on the way, and only
// the newest goes out.
class RutaFiscalReentrante : public RutaFiscalGrabada {
 public:
  std::function<void()> durante;
  // The highest number of writes open at one time; 1 means that none started inside another.
  int anidadas = 0;
  int enCurso = 0;
  bool MensajeDisplay(const QString& l1, const QString& l2) override {
    ++enCurso;
    anidadas = std::max(anidadas, enCurso);
    RutaFiscalGrabada::MensajeDisplay(l1, l2);
    // The function is taken out before it runs, so a write started from inside it would not run it
    // again and recurse. The message is recorded before this, which keeps the list in the order in
    // which writes began.
    if (auto f = std::exchange(durante, nullptr)) f();
    --enCurso;
    return true;
  }
};

TEST(VisorFiscal, LasLineasQueLleganDuranteUnaEscrituraSalenDespues) {
  auto ruta = std::make_shared<RutaFiscalReentrante>();
  auto hilo = std::make_shared<HiloDispositivos>();
  AjustesDispositivoSerial puerto;
  puerto.puerto = AjustesDispositivoSerial::kPuertoFiscal;
  AjustesVisor ajustes;
  ajustes.simbolo = QStringLiteral("Bs");
  ajustes.cajaAbiertaLinea1 = QStringLiteral("BIENVENIDO");
  // The lambdas refer to the locals above, which are declared before the display and so outlive
  // it. The port factory can be null because this route opens no serial port.
  VisorCliente v([&] { return std::make_unique<DispositivoSerial>(hilo, nullptr, [ruta] { return ruta; }); },
                 [&] { return puerto; }, [&] { return ajustes; }, [] { return std::optional<bool>(true); });
  ASSERT_EQ(ruta->mensajes.size(), 1u);
  // The welcome is removed so that the sale lines start at index 0.
  ruta->mensajes.clear();
  ruta->durante = [&] {
    v.EntradaPOS(1, QStringLiteral("MAIZ"), Monto(1), Monto(2), Monto(1));
    v.EntradaPOS(1, QStringLiteral("CAFE"), Monto(3), Monto(5), Monto(1));
  };
  // While ARROZ is being written, MAIZ arrives and waits, then CAFE takes its place. When the
  // write ends only CAFE goes out, which makes two messages and not three.
  v.EntradaPOS(1, QStringLiteral("ARROZ"), Monto(1), Monto(1), Monto(1));
  EXPECT_EQ(ruta->anidadas, 1);
  ASSERT_EQ(ruta->mensajes.size(), 2u);
  EXPECT_EQ(ruta->mensajes[0].first, QStringLiteral("ARROZ"));
  EXPECT_EQ(ruta->mensajes[1].first, QStringLiteral("CAFE"));
}

TEST(HiloDispositivos, UnCuadroNuevoReemplazaAlQueEsperaba) {
  auto hilo = std::make_shared<HiloDispositivos>();
  auto control = std::make_shared<PuertoColgado::Control>();
  std::vector<int> enviados;
  std::mutex m;
  // The worker is held busy; three frames of the display queue up.
  hilo->Encolar([control] {
    // This job blocks the thread until Soltar is called, so the later ones pile up behind it. On a
    // free thread the first frame could go out before the second came to replace it.
    std::unique_lock<std::mutex> l(control->m);
    control->cv.wait(l, [&] { return control->suelto; });
  });
  for (int i = 1; i <= 3; ++i)
    hilo->Encolar(
        [&, i] {
          std::lock_guard<std::mutex> l(m);
          enviados.push_back(i);
        },
        QStringLiteral("visor"));
  // A different key replaces nothing, so this job keeps its own place after the display's frame.
  hilo->Encolar(
      [&] {
        std::lock_guard<std::mutex> l(m);
        enviados.push_back(10);
      },
      QStringLiteral("otro"));
  control->Soltar();
  ASSERT_TRUE(hilo->EsperarLibre(3000));
  // Frames 1 and 2 were replaced while they waited, which leaves 3, followed by the job with the
  // other key.
  EXPECT_EQ(enviados, (std::vector<int>{3, 10}));
}
