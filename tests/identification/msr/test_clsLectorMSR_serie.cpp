// The workstation's card reader configured on a serial line ("serie:<port>"),
// a pseudo-terminal standing for the device: a whole swipe is read into the
// record, a damaged one is the error event and reading goes on, and the
// card's data reaches no file of the program (trace, lock, log) and no
// status text.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <vector>

#include "EntornoTemporal.h"
#include "PuertoSimulado.h"
#include "archivos/FileTool.h"
#include "msr/clsLectorMSR.h"
#include "opos/clsDispositivosOPOS.h"

namespace {

const QByteArray kTarjeta = "%B4111111111111111^PEREZ/JUAN A^2812101000000?;4111111111111111=28121010000?\r";
const char* const kSecretos[] = {"4111111111111111", "PEREZ", "JUAN", "2812101"};

class PruebaMSRSerie : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  QByteArray tmp_;
  PuertoSimulado dispositivo;
  std::vector<DatosMSR> leidas;
  QStringList estados;
  int errores = 0;
  int terminadas = 0;

  void SetUp() override {
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno.ruta().toLocal8Bit());
    ASSERT_TRUE(dispositivo.valido());
    QString modulo = QStringLiteral("Velmora");
    ASSERT_TRUE(clsDispositivosOPOS().DefinirOPOS(clsDispositivosOPOS::kMSR, QStringLiteral("serie:") + dispositivo.Ruta(),
                                                  0, modulo));
  }
  void TearDown() override { qputenv("TMPDIR", tmp_); }

  void escuchar(clsLectorMSR& lector, bool reintentar) {
    QObject::connect(&lector, &clsLectorMSR::LecturaOK, [this](DatosMSR& d) { leidas.push_back(d); });
    QObject::connect(&lector, &clsLectorMSR::LecturaError, [this, reintentar](bool& r) {
      ++errores;
      r = reintentar;
    });
    QObject::connect(&lector, &clsLectorMSR::Terminada, [this] { ++terminadas; });
    QObject::connect(&lector, &clsLectorMSR::EstadoCambiado, [this](const QString& t) { estados << t; });
  }
  // Runs the reader's loop until n errors or n ended readings (at most 2 s).
  void esperarErrores(int n) {
    for (int i = 0; i < 100 && errores < n; ++i) QTest::qWait(20);
  }
  void esperarTerminada(int n) {
    for (int i = 0; i < 100 && terminadas < n; ++i) QTest::qWait(20);
  }

  // Every file under the test's home and temporary folder that holds a
  // piece of the card.
  QStringList archivosConDatos() const {
    QStringList r;
    QDirIterator it(entorno.ruta(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QByteArray contenido = f.readAll();
      for (const char* s : kSecretos)
        if (contenido.contains(s)) r << f.fileName() + QStringLiteral(": ") + QString::fromLatin1(s);
    }
    return r;
  }
};

TEST_F(PruebaMSRSerie, UnaTarjetaEnteraPartidaEnDosEnvios) {
  {
    clsLectorMSR lector;
    escuchar(lector, false);
    ASSERT_TRUE(lector.EsperarLectura());
    dispositivo.Enviar(kTarjeta.left(30));
    QTest::qWait(60);
    EXPECT_TRUE(leidas.empty());
    dispositivo.Enviar(kTarjeta.mid(30));
    esperarTerminada(1);
    ASSERT_EQ(leidas.size(), 1u);
    const DatosMSR& d = leidas[0];
    EXPECT_EQ(d.NumeroCuenta, QStringLiteral("4111111111111111"));
    EXPECT_EQ(d.Expiracion, QStringLiteral("2812"));
    EXPECT_EQ(d.PrimerNombre, QStringLiteral("JUAN"));
    EXPECT_EQ(d.SegundoNombre, QStringLiteral("A"));
    EXPECT_EQ(d.Apellido, QStringLiteral("PEREZ"));
    EXPECT_EQ(d.NombreCompleto, QStringLiteral("JUAN A PEREZ"));
    EXPECT_EQ(d.Track1, QStringLiteral("B4111111111111111^PEREZ/JUAN A^2812101000000"));
    EXPECT_EQ(d.Track2, QStringLiteral("4111111111111111=28121010000"));
    EXPECT_TRUE(d.Track3.isEmpty());
    EXPECT_EQ(terminadas, 1);
    EXPECT_EQ(errores, 0);
    EXPECT_FALSE(lector.DataEventEnabled());
    EXPECT_EQ(lector.Estado(), QStringLiteral("Lectura recibida"));
    for (const char* s : kSecretos) EXPECT_FALSE(lector.UC().contains(QString::fromLatin1(s))) << s;
  }
  // The trace went to the documents folder; no file holds the card.
  QFile f(QDir(FileTool().Ruta_MisDocumentos()).filePath(QStringLiteral("Velmora_MSRTRACE.txt")));
  ASSERT_TRUE(f.fileName().startsWith(entorno.ruta()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString traza = QString::fromLatin1(f.readAll());
  EXPECT_TRUE(traza.contains(QStringLiteral("Aperturar dispositivo: serie:") + dispositivo.Ruta()));
  EXPECT_TRUE(traza.contains(QStringLiteral("Estado: Lectura recibida")));
  EXPECT_TRUE(traza.contains(QStringLiteral("Close() = 0")));
  EXPECT_EQ(archivosConDatos(), QStringList{});
  for (const QString& e : estados)
    for (const char* s : kSecretos) EXPECT_FALSE(e.contains(QString::fromLatin1(s))) << e.toStdString();
}

TEST_F(PruebaMSRSerie, UnaLecturaDanadaEsUnErrorYLaLecturaSigue) {
  const char* const danadas[] = {
      "%B4111111111111111^PEREZ/JUAN A\r",                    // track 1 cut short
      "%B4111111111111111^PEREZ/JUAN A^2812?;41111111111\r",  // track 2 without its end
      "4111111111111111=2812\r",                              // no sentinels at all
      "%E?;E?\r",                                             // the reader's own misread mark
  };
  {
    clsLectorMSR lector;
    escuchar(lector, true);
    ASSERT_TRUE(lector.EsperarLectura());
    int n = 0;
    for (const char* mala : danadas) {
      SCOPED_TRACE(mala);
      dispositivo.Enviar(mala);
      esperarErrores(++n);
      EXPECT_EQ(errores, n);
      EXPECT_TRUE(leidas.empty());
      EXPECT_EQ(terminadas, 0);
      // Retried: the reader waits again.
      EXPECT_TRUE(lector.DataEventEnabled());
      EXPECT_EQ(lector.Estado(), QStringLiteral("Favor deslice la tarjeta por el lector"));
    }
    dispositivo.Enviar(kTarjeta);
    esperarTerminada(1);
    ASSERT_EQ(leidas.size(), 1u);
    EXPECT_EQ(leidas[0].NumeroCuenta, QStringLiteral("4111111111111111"));
    EXPECT_EQ(errores, n);
    for (const char* s : kSecretos) EXPECT_FALSE(lector.UC().contains(QString::fromLatin1(s))) << s;
  }
  EXPECT_EQ(archivosConDatos(), QStringList{});
}

TEST_F(PruebaMSRSerie, SinReintentoLaLecturaTermina) {
  clsLectorMSR lector;
  escuchar(lector, false);
  ASSERT_TRUE(lector.EsperarLectura());
  dispositivo.Enviar("%B4111^PEREZ\r");
  esperarTerminada(1);
  EXPECT_EQ(errores, 1);
  EXPECT_EQ(terminadas, 1);
  EXPECT_FALSE(lector.DataEventEnabled());
  EXPECT_EQ(lector.Estado(), QStringLiteral("Error de lectura"));
  // Another wait reads the next card.
  ASSERT_TRUE(lector.EsperarLectura());
  dispositivo.Enviar(kTarjeta);
  esperarTerminada(2);
  ASSERT_EQ(leidas.size(), 1u);
  EXPECT_EQ(leidas[0].Apellido, QStringLiteral("PEREZ"));
}

}  // namespace

namespace {

// A card swiped while nobody waits for one is dropped when the next wait
// starts: it is never handed to a later, unrelated reading (the user
// credentials window assigning a card, a login).
TEST_F(PruebaMSRSerie, UnaTarjetaDeslizadaSinEsperaNoLlegaALaSiguienteEspera) {
  clsLectorMSR lector;
  escuchar(lector, true);
  ASSERT_TRUE(lector.DispositivoActivo());
  dispositivo.Enviar("%B5500000000000004^GOMEZ/MARIA^2501?\r");
  QTest::qWait(150);
  ASSERT_TRUE(lector.EsperarLectura());
  QTest::qWait(150);
  EXPECT_TRUE(leidas.empty());
  dispositivo.Enviar(kTarjeta);
  esperarTerminada(1);
  ASSERT_EQ(leidas.size(), 1u);
  EXPECT_EQ(leidas[0].NumeroCuenta, QStringLiteral("4111111111111111"));
  EXPECT_EQ(errores, 0);
}

}  // namespace
