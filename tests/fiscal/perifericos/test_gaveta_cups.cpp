// The cash drawer behind a ticket printer on a CUPS server of the test's
// own: each emulation's drawer sequence reaches the queue as a job of its
// own, and a sequence the user edited and saved is the one sent next.
#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServidorCupsPrivado.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "perifericos/GavetaDinero.h"
#include "perifericos/HiloDispositivos.h"

namespace {

// Opens the drawer through a CUPS queue and compares the bytes of the newest job with the expected
// sequence. The server and its queue are shared by the whole suite, while the environment, the
// messages and the device thread are new for each test. Abrir sends and UltimoTrabajo reads the
// last job, so a check has to follow its own opening before another one adds a job.
class PruebaGavetaCups : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    servidor_ = new ServidorCupsPrivado();
    // Without a server no queue is tried and listo_ stays false; SetUp skips before it looks at
    // that flag, so only a failed queue on a running server counts as a failure.
    if (servidor_->Disponible()) listo_ = servidor_->CrearCola(QStringLiteral("Ticket"));
  }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
  }
  void SetUp() override {
    if (!servidor_->Disponible()) GTEST_SKIP() << servidor_->Razon().toStdString();
    ASSERT_TRUE(listo_);
  }

  ResultadoPeriferico Abrir(int emulacion) {
    AjustesGaveta a;
    // The queue was created as "Ticket", so the opening has to find it whatever the case of the
    // name.
    a.impresora = QStringLiteral("ticket");
    a.emulacion = emulacion;
    GavetaDinero g(nullptr, nullptr, [a] { return a; }, nullptr, hilo);
    return g.AbrirGaveta(true, true);
  }
  QByteArray UltimoTrabajo() {
    const auto t = servidor_->Trabajos(QStringLiteral("Ticket"));
    return t.isEmpty() ? QByteArray() : t.last();
  }

  static ServidorCupsPrivado* servidor_;
  static bool listo_;
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  std::shared_ptr<HiloDispositivos> hilo = std::make_shared<HiloDispositivos>();
};
ServidorCupsPrivado* PruebaGavetaCups::servidor_ = nullptr;
bool PruebaGavetaCups::listo_ = false;

}  // namespace

TEST_F(PruebaGavetaCups, CadaEmulacionEnviaSuSecuencia) {
  const struct {
    int emulacion;
    // The length is given with each sequence because two of them hold a zero byte, where a plain C
    // string would end.
    QByteArray bytes;
  } casos[] = {
      {1, QByteArray("\x1B\x70\x00\x64\x64", 5)},
      {3, QByteArray("\x1B\x70\x00\x3C\x78", 5)},
      {4, QByteArray("\x1B\x07\x14\x14\x07", 5)},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Abrir(c.emulacion), ResultadoPeriferico::Hecho) << c.emulacion;
    EXPECT_EQ(UltimoTrabajo(), c.bytes) << c.emulacion;
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(PruebaGavetaCups, UnaSecuenciaEditadaYGuardadaEsLaQueSale) {
  const QByteArray editada("\x1B\x70\x01\x32\xFA", 5);
  {
    clsJqdDefinicionImpresora definicion;
    definicion.InicializarFuncionImpresion(3, fiAperturaGaveta, false, editada);
    // Abrir is given no definition object, so the edit can reach it only through what is saved
    // here.
    ASSERT_TRUE(definicion.GuardarConfiguracionEmulacion(clsJqdDefinicionImpresora::RutaPorDefecto()));
  }
  EXPECT_EQ(Abrir(3), ResultadoPeriferico::Hecho);
  EXPECT_EQ(UltimoTrabajo(), editada);
  // The other emulations keep theirs.
  EXPECT_EQ(Abrir(1), ResultadoPeriferico::Hecho);
  EXPECT_EQ(UltimoTrabajo(), QByteArray("\x1B\x70\x00\x64\x64", 5));
}
