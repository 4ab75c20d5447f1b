// The workstation's scanner configured on a serial line ("serie:<port>"),
// a pseudo-terminal standing for the device: scans arrive one per enabling
// in the order scanned, a scan split over several writes is one scan, line
// ends of every kind end a scan, and closing the reader lets go of the port.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <memory>

#include "EntornoTemporal.h"
#include "PuertoSimulado.h"
#include "barras/clsLectorBarras.h"
#include "opos/clsDispositivosOPOS.h"

namespace {

// How many of this process's open files are the given device.
int abiertos(const QString& ruta) {
  int n = 0;
  const QDir fds(QStringLiteral("/proc/self/fd"));
  for (const QFileInfo& f : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
    if (f.symLinkTarget() == ruta) ++n;
  return n;
}

class PruebaScannerSerie : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  QByteArray tmp_;
  PuertoSimulado dispositivo;
  QStringList leidos;
  std::vector<DatosLectorBarra> datos;

  void SetUp() override {
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno.ruta().toLocal8Bit());
    ASSERT_TRUE(dispositivo.valido());
    QString modulo = QStringLiteral("Velmora");
    ASSERT_TRUE(clsDispositivosOPOS().DefinirOPOS(clsDispositivosOPOS::kScanner,
                                                  QStringLiteral("serie:") + dispositivo.Ruta(), 0, modulo));
  }
  void TearDown() override { qputenv("TMPDIR", tmp_); }

  void escuchar(clsLectorBarras& lector) {
    QObject::connect(&lector, &clsLectorBarras::LecturaOK, [this](DatosLectorBarra& d) {
      leidos << d.Resultado;
      datos.push_back(d);
    });
  }
  // Runs the reader's loop until n codes were delivered in all (or 2 s).
  void esperar(qsizetype n) {
    for (int i = 0; i < 100 && leidos.size() < n; ++i) QTest::qWait(20);
  }
};

TEST_F(PruebaScannerSerie, TresCodigosUnoPorHabilitacionEnOrden) {
  clsLectorBarras lector;
  escuchar(lector);
  ASSERT_TRUE(lector.DispositivoActivo());
  // Three scans while the client has data events off: all are kept.
  dispositivo.Enviar("7591234567890\r");
  dispositivo.Enviar("ABC-123\r");
  dispositivo.Enviar("0042\r");
  QTest::qWait(150);
  EXPECT_TRUE(leidos.isEmpty());
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(lector.HabilitarDataEvent());
    esperar(i);
    ASSERT_EQ(leidos.size(), i);
    // One scan per enabling: the next waits for the client.
    QTest::qWait(60);
    EXPECT_EQ(leidos.size(), i);
    EXPECT_FALSE(lector.DataEventEnabled());
  }
  EXPECT_EQ(leidos, (QStringList{QStringLiteral("7591234567890"), QStringLiteral("ABC-123"), QStringLiteral("0042")}));
  for (const DatosLectorBarra& d : datos) {
    EXPECT_EQ(d.ScanData, d.Resultado);
    EXPECT_EQ(d.ScanDataLabel, d.Resultado);
  }
  EXPECT_EQ(lector.Data().ScanDataLabel, QStringLiteral("0042"));
  EXPECT_FALSE(lector.Traza().contains(QStringLiteral("7591234567890")));
  EXPECT_FALSE(lector.Traza().contains(QStringLiteral("ABC-123")));
}

// The goods entry window's way: it enables data events again inside its
// handler of each scan.
TEST_F(PruebaScannerSerie, ElClienteHabilitaDeNuevoAlRecibir) {
  clsLectorBarras lector;
  escuchar(lector);
  QObject::connect(&lector, &clsLectorBarras::LecturaOK, [&lector](DatosLectorBarra&) {
    EXPECT_TRUE(lector.HabilitarDataEvent());
  });
  dispositivo.Enviar("1\r2\r");
  ASSERT_TRUE(lector.HabilitarDataEvent());
  dispositivo.Enviar("3\r");
  esperar(3);
  dispositivo.Enviar("4\r");
  esperar(4);
  EXPECT_EQ(leidos, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
  EXPECT_TRUE(lector.DataEventEnabled());
}

TEST_F(PruebaScannerSerie, FinesDeLineaYCodigosPartidos) {
  const struct {
    const char* nombre;
    std::vector<QByteArray> envios;
    QStringList codigos;
  } casos[] = {
      {"CR", {"111\r222\r"}, {"111", "222"}},
      {"LF", {"111\n222\n"}, {"111", "222"}},
      {"CR LF is one end", {"111\r\n222\r\n"}, {"111", "222"}},
      {"CR LF split between writes", {"111\r", "\n222\r", "\n"}, {"111", "222"}},
      {"a code over two writes", {"75912", "34567890\r"}, {"7591234567890"}},
      {"a code over three writes", {"A", "B", "C\r"}, {"ABC"}},
      {"empty lines are no scans", {"\r\r111\r\n\r\n"}, {"111"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    leidos.clear();
    datos.clear();
    clsLectorBarras lector;
    escuchar(lector);
    ASSERT_TRUE(lector.HabilitarDataEvent());
    for (const QByteArray& b : c.envios) {
      dispositivo.Enviar(b);
      // Each write reaches the reader on its own.
      QTest::qWait(60);
    }
    for (int i = 0; i < 10; ++i) {
      if (!lector.DataEventEnabled()) {
        ASSERT_TRUE(lector.HabilitarDataEvent());
      }
      QTest::qWait(30);
    }
    EXPECT_EQ(leidos, c.codigos);
  }
}

TEST_F(PruebaScannerSerie, CerrarSueltaElPuerto) {
  const QString ruta = dispositivo.Ruta();
  // The device's own end: the pseudo-terminal pair keeps one open.
  const int propios = abiertos(ruta);
  {
    clsLectorBarras lector;
    ASSERT_TRUE(lector.DispositivoActivo());
    EXPECT_EQ(abiertos(ruta), propios + 1);
    lector.Limpiar();
    EXPECT_EQ(abiertos(ruta), propios);
    EXPECT_FALSE(lector.HabilitarDataEvent());
  }
  // Destruction without Limpiar lets go too, and the next reader claims
  // the same port and reads from it.
  {
    clsLectorBarras lector;
    ASSERT_TRUE(lector.DispositivoActivo());
  }
  EXPECT_EQ(abiertos(ruta), propios);
  clsLectorBarras otro;
  escuchar(otro);
  ASSERT_TRUE(otro.HabilitarDataEvent());
  dispositivo.Enviar("999\r");
  esperar(1);
  EXPECT_EQ(leidos, QStringList{QStringLiteral("999")});
}

}  // namespace
