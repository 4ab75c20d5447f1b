// Assigning a card through the identification service: the swipe typed by
// a keyboard reader goes to the record and never to the focused field, a
// bad swipe is retried, cancelling reads nothing, and an unconfigured
// reader shows nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "DatosMSR.h"
#include "EntornoTemporal.h"
#include "cuna/ui/FiltroCunaTeclado.h"
#include "msr/clsLectorMSR.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"
#include "servicios/ui/ServiciosIdentificacionBioID.h"

namespace {

ServiciosIdentificacionBioID::CreadorLector lectorDeTeclado(const QString& nombre) {
  return [nombre] {
    return std::make_unique<clsLectorMSR>(
        std::make_unique<LectorOPOS>(LectorOPOS::kClaseMSR, [] { return std::unique_ptr<ISerialPort>(); }), nombre);
  };
}

class PruebaServicio : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  QByteArray tmp_;
  void SetUp() override {
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno.ruta().toLocal8Bit());
  }
  void TearDown() override { qputenv("TMPDIR", tmp_); }
};

TEST_F(PruebaServicio, SinLectorNoMuestraNada) {
  ServiciosIdentificacionBioID s(nullptr, lectorDeTeclado(QString()));
  DatosMSR d;
  bool leida = true;
  EXPECT_FALSE(s.EsperarLecturaTarjeta(nullptr, d, leida));
  EXPECT_FALSE(leida);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PruebaServicio, UnaTarjetaTecleadaLlegaAlRegistroYNoAlCampo) {
  FiltroCunaTeclado filtro;
  qApp->installEventFilter(&filtro);
  ServiciosIdentificacionBioID s(&filtro, lectorDeTeclado(QStringLiteral("teclado")));
  QLineEdit campo;
  campo.show();
  QTimer::singleShot(50, [&] {
    QWidget* ventana = QApplication::activeModalWidget();
    QWidget* destino = ventana ? ventana : &campo;
    // A swipe broken off first (replayed: the window keeps waiting), then
    // the card, typed as a wedge reader types.
    QTest::keyClicks(destino, QStringLiteral("%B41^PE"));
    QTest::keyClick(destino, Qt::Key_Return);
    QTest::keyClicks(destino, QStringLiteral(";4111111111111111=2812?"));
    QTest::keyClick(destino, Qt::Key_Return);
  });
  QTimer guardia;
  guardia.setSingleShot(true);
  QObject::connect(&guardia, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  guardia.start(5000);
  DatosMSR d;
  bool leida = false;
  EXPECT_TRUE(s.EsperarLecturaTarjeta(nullptr, d, leida));
  qApp->removeEventFilter(&filtro);
  EXPECT_TRUE(guardia.isActive());
  EXPECT_TRUE(leida);
  EXPECT_EQ(d.NumeroCuenta, QStringLiteral("4111111111111111"));
  EXPECT_EQ(d.Track2, QStringLiteral("4111111111111111=2812"));
  EXPECT_TRUE(campo.text().isEmpty());
}

TEST_F(PruebaServicio, CancelarNoLeeNada) {
  ServiciosIdentificacionBioID s(nullptr, lectorDeTeclado(QStringLiteral("teclado")));
  QTimer::singleShot(50, [] {
    if (QWidget* w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key_Escape);
  });
  DatosMSR d;
  bool leida = true;
  EXPECT_TRUE(s.EsperarLecturaTarjeta(nullptr, d, leida));
  EXPECT_FALSE(leida);
  EXPECT_TRUE(d.NumeroCuenta.isEmpty());
}

}  // namespace
