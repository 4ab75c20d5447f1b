/*
 * Drives the printer window together with a real controller and a recording printer. The window
 * shows the controller's log and progress, holds its close button disabled during printing, hides
 * itself after a success and appears on an error. The first test prints through the window and the
 * second without it; the third looks only at the maintenance mode, which is chosen on the
 * controller before the window is built.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

#include "PruebaControladorImpresora.h"
#include "impresora/ui/frmImpresoraFiscal.h"

namespace {

class frmImpresoraFiscalTest : public PruebaControladorImpresora {};

TEST_F(frmImpresoraFiscalTest, LaVentanaMuestraElLogYElAvanceYSeCierraTrasImprimir) {
  venta.Renglones.push_back(Renglon("B2", "1", "50", "0.16"));
  // While the printer works, the window's own timer samples the close
  // button: it must be disabled and the window responsive.
  std::atomic<bool> imprimiendo{false};
  // Counts timer samples taken during printing. The printer's hook waits for 20 of them, or 10
  // seconds at most. If printing blocked the window's thread, the timer could not fire and the
  // count would stay below 20. Both variables are atomic because the hook and the timer run on
  // different threads.
  std::atomic<int> liberar{0};
  preparar = [&](ImpresoraFiscalGrabadora& d, int) {
    d.alTotalizar = [&] {
      imprimiendo = true;
      QElapsedTimer real;
      real.start();
      while (liberar.load() < 20 && real.elapsed() < 10000) QThread::msleep(1);
    };
  };
  auto c = Controlador();
  frmImpresoraFiscal w(*c);
  c->Accion(ControladorImpresoraFiscal::kImprimirVenta);
  w.PrepararModoVentana();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Documento Fiscal"));
  // The window has not been shown yet, so isVisible() would be false for any button; isVisibleTo
  // tells whether it would appear along with the window.
  EXPECT_FALSE(w.bComando()->isVisibleTo(&w));
  EXPECT_FALSE(w.bConfigurar()->isEnabled());

  int cerrarHabilitadoDurante = 0;
  QTimer muestra;
  QObject::connect(&muestra, &QTimer::timeout, [&] {
    if (!imprimiendo) return;
    if (w.bCerrar()->isEnabled()) ++cerrarHabilitadoDurante;
    ++liberar;
  });
  muestra.start(1);
  // Connected before show(), which is what sets the printing going here, so the signal cannot be
  // missed. Its wait runs the event loop that the sampling timer needs, and its 15 seconds outlast
  // the hook's 10.
  QSignalSpy fin(c.get(), &ControladorImpresoraFiscal::ImpresionTerminada);
  w.show();
  ASSERT_TRUE(fin.wait(15000));
  muestra.stop();
  EXPECT_TRUE(fin.at(0).at(0).toBool());
  EXPECT_GE(liberar.load(), 20);
  EXPECT_EQ(cerrarHabilitadoDurante, 0);
  EXPECT_EQ(w.Text1()->toPlainText(), c->Log());
  EXPECT_EQ(w.Progreso()->maximum(), 2);
  EXPECT_EQ(w.Progreso()->value(), 2);
  EXPECT_TRUE(w.bCerrar()->isEnabled());
  EXPECT_FALSE(w.isVisible());
}

TEST_F(frmImpresoraFiscalTest, UnFalloDejaLaVentanaAbiertaConSuLogYUnErrorLaMuestra) {
  // Makes the recording printer fail at the step that opens the document.
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.FallarEn(QStringLiteral("AbrirCF")); };
  auto c = Controlador();
  frmImpresoraFiscal w(*c);
  // Confirms the starting state, so that being visible later can only be due to the error.
  ASSERT_FALSE(w.isVisible());
  // Printing without the window: the error brings it up.
  EXPECT_FALSE(c->ImprimirFiscal());
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Text1()->toPlainText().contains(QStringLiteral("Iniciar Documento Fiscal...ERROR")));
  EXPECT_TRUE(w.bCerrar()->isEnabled());
  QTest::mouseClick(w.bCerrar(), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(frmImpresoraFiscalTest, ElModoMantenimientoMuestraLosComandos) {
  auto c = Controlador();
  c->Accion(ControladorImpresoraFiscal::kMantenimiento);
  frmImpresoraFiscal w(*c);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Opciones Impresora Fiscal"));
  EXPECT_TRUE(w.bComando()->isVisibleTo(&w));
  EXPECT_TRUE(w.bConfigurar()->isEnabled());
  // The ampersand marks the keyboard shortcut and is part of what text() returns.
  EXPECT_EQ(w.bConfigurar()->text(), QStringLiteral("Co&nfigurar Impresora fiscal"));
}

}  // namespace
