// The card reader over the system's keyboard reader: unconfigured it says
// so, a swipe is read into the record, a rejected card waits for the next
// one, a bad swipe is an error the client may retry, and no card data
// reaches the status line or the trace.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

#include "EntornoTemporal.h"
#include "archivos/FileTool.h"
#include "msr/clsLectorMSR.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"

namespace {

// Swipes are typed into a keyboard-type LectorOPOS and followed through clsLectorMSR's signals,
// status text and trace file. A test arms the reader with EsperarLectura, feeds text with
// EntradaTeclado and then calls Entregar, after which the results are checked at once, with no
// event loop running. Handlers answer through reference arguments, and that answer decides whether
// the reader goes on waiting or emits Terminada.
const char kTarjeta[] = "%B4111111111111111^PEREZ/JUAN A^2812?;4111111111111111=2812?\r";

// The port factory returns an empty pointer, since keyboard input needs no serial line. Each call
// builds a new reader, whose ownership passes to the clsLectorMSR under test.
std::unique_ptr<LectorOPOS> teclado() {
  return std::make_unique<LectorOPOS>(LectorOPOS::kClaseMSR, [] { return std::unique_ptr<ISerialPort>(); });
}

class PruebaLectorMSR : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  QByteArray tmp_;
  QStringList estados;
  void SetUp() override {
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno.ruta().toLocal8Bit());
  }
  // Readers local to a test body are destroyed before this runs, so whatever they do on closing
  // still sees the temporary folder.
  void TearDown() override { qputenv("TMPDIR", tmp_); }
};

TEST_F(PruebaLectorMSR, SinLectorConfiguradoNoEspera) {
  clsLectorMSR lector(teclado(), QString());
  EXPECT_FALSE(lector.Habilitado());
  EXPECT_FALSE(lector.EsperarLectura());
  EXPECT_EQ(lector.Estado(), QStringLiteral("Problemas en el lector"));
}

TEST_F(PruebaLectorMSR, UnaTarjetaRechazadaEsperaLaSiguiente) {
  clsLectorMSR lector(teclado(), QStringLiteral("teclado"));
  QObject::connect(&lector, &clsLectorMSR::EstadoCambiado, [&](const QString& t) { estados << t; });
  std::vector<DatosMSR> leidas;
  int terminadas = 0;
  QObject::connect(&lector, &clsLectorMSR::LecturaOK, [&](DatosMSR& d) {
    leidas.push_back(d);
    // The copy is stored first, so the size is 1 for the first card, which gives false, and 2 for
    // the second, which gives true. The signal passes the record by reference, so the reader sees
    // the flag set here.
    d.LecturaAceptada = leidas.size() > 1;  // the first card is rejected
  });
  QObject::connect(&lector, &clsLectorMSR::Terminada, [&] { ++terminadas; });
  ASSERT_TRUE(lector.EsperarLectura());
  EXPECT_EQ(lector.Estado(), QStringLiteral("Favor deslice la tarjeta por el lector"));
  lector.Lector()->EntradaTeclado(QString::fromLatin1(kTarjeta));
  lector.Entregar();
  ASSERT_EQ(leidas.size(), 1u);
  EXPECT_EQ(terminadas, 0);
  // Rejection alone keeps the reader armed: the second card below is read without another call to
  // EsperarLectura.
  EXPECT_TRUE(lector.DataEventEnabled());
  // This card has track 2 only, so the empty name checked below also shows that nothing of the
  // first card carries over.
  lector.Lector()->EntradaTeclado(QStringLiteral(";42=2612?\r"));
  lector.Entregar();
  ASSERT_EQ(leidas.size(), 2u);
  EXPECT_EQ(terminadas, 1);
  EXPECT_FALSE(lector.DataEventEnabled());
  EXPECT_EQ(leidas[0].NombreCompleto, QStringLiteral("JUAN A PEREZ"));
  EXPECT_EQ(leidas[0].NumeroCuenta, QStringLiteral("4111111111111111"));
  EXPECT_EQ(leidas[0].Expiracion, QStringLiteral("2812"));
  EXPECT_EQ(leidas[1].NumeroCuenta, QStringLiteral("42"));
  EXPECT_TRUE(leidas[1].NombreCompleto.isEmpty());
  for (const QString& e : estados) EXPECT_FALSE(e.contains(QStringLiteral("4111"))) << e.toStdString();
  EXPECT_FALSE(lector.UC().contains(QStringLiteral("4111")));
  EXPECT_FALSE(lector.UC().contains(QStringLiteral("PEREZ")));
}

TEST_F(PruebaLectorMSR, UnaLecturaMalaEsUnErrorQueSePuedeReintentar) {
  // A new reader and new counters for each answer keep the two passes independent.
  for (const bool reintentar : {true, false}) {
    clsLectorMSR lector(teclado(), QStringLiteral("teclado"));
    int errores = 0;
    int terminadas = 0;
    QObject::connect(&lector, &clsLectorMSR::LecturaError, [&](bool& r) {
      ++errores;
      r = reintentar;
    });
    QObject::connect(&lector, &clsLectorMSR::Terminada, [&] { ++terminadas; });
    ASSERT_TRUE(lector.EsperarLectura());
    // The text has no end sentinel and no second separator, so it cannot be decoded as a card.
    lector.Lector()->EntradaTeclado(QStringLiteral("%B4111^PEREZ\r"));
    lector.Entregar();
    EXPECT_EQ(errores, 1);
    EXPECT_EQ(lector.DataEventEnabled(), reintentar);
    // Retrying leaves the reading open with 0 endings and data events on; declining ends it with 1
    // ending and data events off.
    EXPECT_EQ(terminadas, reintentar ? 0 : 1);
    EXPECT_EQ(lector.Estado(), reintentar ? QStringLiteral("Favor deslice la tarjeta por el lector")
                                          : QStringLiteral("Error de lectura"));
    EXPECT_FALSE(lector.UC().contains(QStringLiteral("4111")));
  }
}

TEST_F(PruebaLectorMSR, LaTrazaSeEscribeAlTerminar) {
  {
    clsLectorMSR lector(teclado(), QStringLiteral("teclado"));
    ASSERT_TRUE(lector.EsperarLectura());
    lector.Lector()->EntradaTeclado(QString::fromLatin1(kTarjeta));
    lector.Entregar();
  }
  // Opened only after the inner block has destroyed the reader, because the trace is expected to
  // include the line for its closing.
  QFile f(QDir(FileTool().Ruta_MisDocumentos()).filePath(QStringLiteral("Velmora_MSRTRACE.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString traza = QString::fromLatin1(f.readAll());
  EXPECT_TRUE(traza.contains(QStringLiteral("Estado: Lectura recibida")));
  EXPECT_TRUE(traza.contains(QStringLiteral("Close() = 0")));
  EXPECT_FALSE(traza.contains(QStringLiteral("4111")));
}

}  // namespace
