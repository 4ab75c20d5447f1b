// The scale window on a simulated scale, with the injected clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <thread>

#include "SimuladorBalanza.h"
#include "balanza/ui/frmLeerBalanza.h"
#include "drivers/IRelojMonotono.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

// Drives the scale dialog over a simulated scale, with time supplied by a clock that stands still
// until a test changes ms. The fixture opens the window on the simulator's path; its tests make
// the simulator send weights, call Atender() until the label shows the expected text, then check
// the status label, the accept button and PesoAceptado(). Fixture and window share the clock, so a
// test can make the scale look silent without waiting. Two plain tests cover the weight's text and
// a port that cannot be used.
struct RelojFijo : IRelojMonotono {
  qint64 AhoraMs() override { return ms; }
  qint64 ms = 5000;
};

const QString kSinDatos = QStringLiteral("Datos no recibidos de la balanza, verifique la conexión.");

class PruebaVentanaBalanza : public ::testing::Test {
 protected:
  void SetUp() override {
    // A simulator that did not start has no usable path, so the test ends here before a window is
    // built on it.
    ASSERT_TRUE(balanza.valido());
    ventana = std::make_unique<frmLeerBalanza>(balanza.Ruta(), nullptr, std::make_unique<PuertoSerieQt>(), reloj);
  }
  // The window's ticks until the weight label shows `texto` (~2 s at most).
  bool esperarPeso(const QString& texto) {
    // 400 turns of 5 ms make the 2 s. This loop runs no Qt events itself, so the ticks are given
    // by hand instead of waiting for the window's timer.
    for (int i = 0; i < 400; ++i) {
      ventana->Atender();
      if (ventana->lblPeso()->text() == texto) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // Members are destroyed in reverse order, so the window goes before the simulator whose path it
  // was opened on.
  SimuladorBalanza balanza;
  std::shared_ptr<RelojFijo> reloj = std::make_shared<RelojFijo>();
  std::unique_ptr<frmLeerBalanza> ventana;
};

}  // namespace

TEST(frmLeerBalanzaTexto, PesoComoLoMuestraLaEtiqueta) {
  const struct {
    qint32 gramos;
    // -5 is the case to keep: -5 / 1000 is 0 in whole numbers, which carries no sign, and the text
    // must still start with a minus.
    const char* texto;
  } casos[] = {{750, "0.750 Kg"}, {0, "0.000 Kg"}, {1, "0.001 Kg"}, {12345, "12.345 Kg"}, {-5, "-0.005 Kg"}};
  for (const auto& c : casos) EXPECT_EQ(frmLeerBalanza::TextoPeso(c.gramos), QString::fromUtf8(c.texto));
}

TEST_F(PruebaVentanaBalanza, PesoByteAByteYAceptar) {
  EXPECT_EQ(ventana->Label2()->text(), kSinDatos);
  EXPECT_FALSE(ventana->cmdAceptar()->isEnabled());
  EXPECT_TRUE(ventana->Temporizador()->isActive());
  std::thread t([&] { balanza.Goteo("S0.750kgP"); });
  // The result is kept and checked after join(): ASSERT_TRUE returns from the test, and destroying
  // a thread not yet joined ends the whole process.
  const bool visto = esperarPeso(QStringLiteral("0.750 Kg"));
  t.join();
  ASSERT_TRUE(visto);
  EXPECT_EQ(ventana->Label2()->text(), QStringLiteral("Balanza en línea"));
  EXPECT_TRUE(ventana->cmdAceptar()->isEnabled());
  ventana->cmdAceptar()->click();
  EXPECT_EQ(ventana->result(), QDialog::Accepted);
  EXPECT_EQ(ventana->PesoAceptado(), 750);
  // Closed: the port is let go and the timer stops.
  EXPECT_FALSE(ventana->Temporizador()->isActive());
}

TEST_F(PruebaVentanaBalanza, PesoCeroNoSeAceptaHastaQueHayPeso) {
  balanza.Estable("0.000kg");
  ASSERT_TRUE(esperarPeso(QStringLiteral("0.000 Kg")));
  // Zero grams counts as a reading, yet it does not enable the button.
  EXPECT_TRUE(ventana->SeLeyo());
  EXPECT_FALSE(ventana->cmdAceptar()->isEnabled());
  // Pressed anyway (Enter): the window stays and no weight comes.
  ventana->cmdAceptar()->setEnabled(true);
  // click() does nothing on a disabled button, so it was enabled first to reach the window's own
  // check of the weight.
  ventana->cmdAceptar()->click();
  EXPECT_NE(ventana->result(), QDialog::Accepted);
  balanza.Estable("0.500kg");
  ASSERT_TRUE(esperarPeso(QStringLiteral("0.500 Kg")));
  EXPECT_TRUE(ventana->cmdAceptar()->isEnabled());
}

TEST_F(PruebaVentanaBalanza, CancelarNoEsUnPeso) {
  balanza.Estable("1.250kg");
  ASSERT_TRUE(esperarPeso(QStringLiteral("1.250 Kg")));
  ventana->cmdCancelar()->click();
  EXPECT_EQ(ventana->result(), QDialog::Rejected);
  EXPECT_EQ(ventana->PesoAceptado(), std::nullopt);
  // Nor is closing it from its title bar.
  auto otra = std::make_unique<frmLeerBalanza>(balanza.Ruta(), nullptr, std::make_unique<PuertoSerieQt>(), reloj);
  otra->show();
  otra->close();
  EXPECT_EQ(otra->PesoAceptado(), std::nullopt);
}

TEST_F(PruebaVentanaBalanza, BalanzaCalladaVuelveAlAvisoEnElReloj) {
  balanza.Estable("0.300kg");
  ASSERT_TRUE(esperarPeso(QStringLiteral("0.300 Kg")));
  EXPECT_EQ(ventana->Label2()->text(), QStringLiteral("Balanza en línea"));
  // 5000 becomes 65000 for the window too, and the single tick that follows must be enough to
  // bring the notice back.
  reloj->ms += 60000;
  ventana->Atender();
  EXPECT_EQ(ventana->Label2()->text(), kSinDatos);
  // The weight read stays for the user to accept.
  EXPECT_EQ(ventana->lblPeso()->text(), QStringLiteral("0.300 Kg"));
  EXPECT_TRUE(ventana->cmdAceptar()->isEnabled());
}

TEST(frmLeerBalanzaPuerto, PuertoQueNoAbreDejaLaVentanaSinPeso) {
  frmLeerBalanza v(QStringLiteral("/dev/velmora-no-existe"), nullptr, std::make_unique<PuertoSerieQt>(),
                   std::make_shared<RelojFijo>());
  EXPECT_TRUE(v.Label2()->text().startsWith(QStringLiteral("Conectar a la balanza electrónica")));
  EXPECT_EQ(v.Temporizador(), nullptr);
  // With no timer nothing would tick this window; the call by hand shows that a tick without a
  // port leaves it with no weight.
  v.Atender();
  EXPECT_FALSE(v.cmdAceptar()->isEnabled());
  v.cmdCancelar()->click();
  EXPECT_EQ(v.PesoAceptado(), std::nullopt);

  frmLeerBalanza sin(QString(), nullptr, std::make_unique<PuertoSerieQt>(), std::make_shared<RelojFijo>());
  EXPECT_EQ(sin.Label2()->text(), QStringLiteral("Debe configurar primero la balanza electrónica"));
}
