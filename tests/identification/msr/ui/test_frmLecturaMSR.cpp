// The reading window: its texts, the reader's status line, hidden by an
// accepted card or by the cancel button (and Esc), kept by a rejected card.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "EntornoTemporal.h"
#include "msr/clsLectorMSR.h"
#include "msr/ui/frmLecturaMSR.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"

namespace {

// Runs the modal reading window against a real clsLectorMSR built on a keyboard reader that has no
// serial port, since its port factory returns null. The reader gets a name, or an empty one to
// stand for an unconfigured reader. Because EsperarLectura blocks in the window's own event loop,
// the cards, the Esc key and the guard come from timers started before the call.
std::unique_ptr<LectorOPOS> teclado() {
  return std::make_unique<LectorOPOS>(LectorOPOS::kClaseMSR, [] { return std::unique_ptr<ISerialPort>(); });
}

class PruebaVentanaMSR : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  QByteArray tmp_;
  void SetUp() override {
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno.ruta().toLocal8Bit());
  }
  void TearDown() override { qputenv("TMPDIR", tmp_); }
};

TEST_F(PruebaVentanaMSR, TextosYEstado) {
  clsLectorMSR lector(teclado(), QStringLiteral("teclado"));
  ASSERT_TRUE(lector.EsperarLectura());
  frmLecturaMSR w(lector);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Lectura de banda magnética"));
  EXPECT_EQ(w.bCancelar()->text(), QStringLiteral("&Cancelar (Esc)"));
  EXPECT_EQ(w.lbInstrucciones()->text(), QStringLiteral("Favor deslice la tarjeta por el lector"));
  EXPECT_FALSE(w.ImgSwipe()->pixmap().isNull());
}

TEST_F(PruebaVentanaMSR, SinLectorNoSeMuestra) {
  clsLectorMSR lector(teclado(), QString());
  EXPECT_FALSE(frmLecturaMSR::EsperarLectura(lector, nullptr));
}

TEST_F(PruebaVentanaMSR, SeCierraConLaTarjetaAceptadaNoConLaRechazada) {
  clsLectorMSR lector(teclado(), QStringLiteral("teclado"));
  int vistas = 0;
  // The slot answers through the reference: the first card makes vistas 1, and 1 > 1 is false, so
  // it is rejected; the second makes it 2 and is accepted.
  QObject::connect(&lector, &clsLectorMSR::LecturaOK, [&](DatosMSR& d) { d.LecturaAceptada = ++vistas > 1; });
  bool visibleTrasRechazo = false;
  QTimer::singleShot(50, [&] {
    lector.Lector()->EntradaTeclado(QStringLiteral(";42=2612?\r"));
    QTimer::singleShot(100, [&] {
      auto* w = qobject_cast<frmLecturaMSR*>(QApplication::activeModalWidget());
      visibleTrasRechazo = w && w->isVisible();
      lector.Lector()->EntradaTeclado(QStringLiteral(";43=2612?\r"));
    });
  });
  // Guard: a window that never hides is cancelled so the test ends.
  QTimer guardia;
  guardia.setSingleShot(true);
  QObject::connect(&guardia, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  guardia.start(5000);
  EXPECT_TRUE(frmLecturaMSR::EsperarLectura(lector, nullptr));
  // A single-shot timer turns inactive once it fires, so a guard still active proves that the
  // second card hid the window and not the forced close.
  EXPECT_TRUE(guardia.isActive());
  EXPECT_TRUE(visibleTrasRechazo);
  EXPECT_EQ(vistas, 2);
}

TEST_F(PruebaVentanaMSR, EscapeCancela) {
  clsLectorMSR lector(teclado(), QStringLiteral("teclado"));
  QTimer::singleShot(50, [] {
    if (QWidget* w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key_Escape);
  });
  // The result is true although no card was read: it tells that the window was shown, while an
  // unconfigured reader gives false.
  EXPECT_TRUE(frmLecturaMSR::EsperarLectura(lector, nullptr));
}

}  // namespace
