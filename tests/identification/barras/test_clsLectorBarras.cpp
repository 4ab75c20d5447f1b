// The barcode scanner over the system's keyboard reader: nothing works
// unconfigured, one scan per HabilitarDataEvent in the order scanned (codes
// scanned while data events are off are kept), Limpiar twice, and no code
// in the trace.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <memory>

#include "EntornoTemporal.h"
#include "PuertoSimulado.h"
#include "perifericos/PuertoSerieQt.h"
#include "archivos/FileTool.h"
#include "barras/clsLectorBarras.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"

namespace {

std::unique_ptr<LectorOPOS> teclado() {
  return std::make_unique<LectorOPOS>(LectorOPOS::kClaseScanner, [] { return std::unique_ptr<ISerialPort>(); });
}

class PruebaLectorBarras : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  QByteArray tmp_;
  void SetUp() override {
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno.ruta().toLocal8Bit());
  }
  void TearDown() override { qputenv("TMPDIR", tmp_); }
};

TEST_F(PruebaLectorBarras, SinNombreOSinControlNadaFunciona) {
  for (int caso = 0; caso < 2; ++caso) {
    clsLectorBarras lector(caso == 0 ? teclado() : nullptr, caso == 0 ? QString() : QStringLiteral("teclado"));
    EXPECT_FALSE(lector.DispositivoActivo());
    EXPECT_FALSE(lector.HabilitarDataEvent());
    const DatosLectorBarra d = lector.Data();
    EXPECT_TRUE(d.Resultado.isEmpty() && d.ScanData.isEmpty() && d.ScanDataLabel.isEmpty() && d.ScanDataType.isEmpty());
    lector.Limpiar();
  }
}

TEST_F(PruebaLectorBarras, UnCodigoPorCadaHabilitacionEnOrden) {
  clsLectorBarras lector(teclado(), QStringLiteral("teclado"));
  ASSERT_TRUE(lector.DispositivoActivo());
  QStringList leidos;
  QObject::connect(&lector, &clsLectorBarras::LecturaOK, [&](DatosLectorBarra& d) { leidos << d.Resultado; });
  // Three codes before the client enables data events: none is lost.
  ASSERT_TRUE(lector.Lector()->EntradaTeclado(QStringLiteral("111\r222\r333\r")));
  lector.Entregar();
  EXPECT_TRUE(leidos.isEmpty());
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(lector.HabilitarDataEvent());
    lector.Entregar();
    lector.Entregar();  // data events went off with the delivery
    EXPECT_FALSE(lector.DataEventEnabled());
  }
  EXPECT_EQ(leidos, (QStringList{QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333")}));
  const DatosLectorBarra d = lector.Data();
  EXPECT_EQ(d.ScanData, QStringLiteral("333"));
  EXPECT_EQ(d.ScanDataLabel, QStringLiteral("333"));
  EXPECT_EQ(d.ScanDataType, QStringLiteral("0"));
  // Enabled with nothing waiting: the next scan arrives when it comes.
  ASSERT_TRUE(lector.HabilitarDataEvent());
  lector.Entregar();
  EXPECT_EQ(leidos.size(), 3);
  lector.Lector()->EntradaTeclado(QStringLiteral("444\r"));
  lector.Entregar();
  EXPECT_EQ(leidos.last(), QStringLiteral("444"));
  EXPECT_FALSE(lector.Traza().contains(QStringLiteral("111")));
  EXPECT_FALSE(lector.Traza().contains(QStringLiteral("444")));
}

TEST_F(PruebaLectorBarras, LimpiarDosVeces) {
  clsLectorBarras lector(teclado(), QStringLiteral("teclado"));
  ASSERT_TRUE(lector.DispositivoActivo());
  lector.Limpiar();
  EXPECT_TRUE(lector.Traza().contains(QStringLiteral("ReleaseDevice() = 0")));
  EXPECT_EQ(lector.Lector(), nullptr);
  const QString antes = lector.Traza();
  lector.Limpiar();
  EXPECT_FALSE(lector.DispositivoActivo());
  EXPECT_FALSE(lector.HabilitarDataEvent());
  EXPECT_FALSE(lector.Traza().mid(antes.size()).contains(QStringLiteral("Close()")));
}

// A scanner on a serial line (a pseudo-terminal): its codes are read by the
// object itself, kept in order and delivered one per enabling.
TEST_F(PruebaLectorBarras, UnScannerSerie) {
  PuertoSimulado dispositivo;
  ASSERT_TRUE(dispositivo.valido());
  auto control = std::make_unique<LectorOPOS>(LectorOPOS::kClaseScanner, [] {
    return std::make_unique<PuertoSerieQt>([](const QString&) { return QString(); });
  });
  clsLectorBarras lector(std::move(control), QStringLiteral("serie:") + dispositivo.Ruta());
  ASSERT_TRUE(lector.DispositivoActivo());
  QStringList leidos;
  QObject::connect(&lector, &clsLectorBarras::LecturaOK, [&](DatosLectorBarra& d) { leidos << d.Resultado; });
  dispositivo.Enviar("111\r\n222\r");
  for (int i = 0; i < 50 && leidos.size() < 2; ++i) {
    if (lector.DataEventEnabled() || lector.HabilitarDataEvent()) lector.Entregar();
    QTest::qWait(20);
  }
  EXPECT_EQ(leidos, (QStringList{QStringLiteral("111"), QStringLiteral("222")}));
}

// The trace goes to the documents folder when the object goes, added to
// what was there, with the device's answers and never a code.
TEST_F(PruebaLectorBarras, LaTrazaSeAnexaSinCodigos) {
  for (int vez = 0; vez < 2; ++vez) {
    clsLectorBarras lector(teclado(), QStringLiteral("teclado"));
    lector.Lector()->EntradaTeclado(QStringLiteral("7591234567890\r"));
    ASSERT_TRUE(lector.HabilitarDataEvent());
    lector.Entregar();
  }
  QFile f(QDir(FileTool().Ruta_MisDocumentos()).filePath(QStringLiteral("Velmora_ScannerTRACE.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString traza = QString::fromLatin1(f.readAll());
  EXPECT_EQ(traza.count(QStringLiteral("Aperturar dispositivo: teclado")), 2);
  EXPECT_TRUE(traza.contains(QStringLiteral("Habilitar DataEvent: True")));
  EXPECT_TRUE(traza.contains(QStringLiteral("Close() = 0")));
  EXPECT_FALSE(traza.contains(QStringLiteral("7591234567890")));
}

}  // namespace
