#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "MensajesGuionados.h"
#include "entradas/ui/VentanaImpresoraFiscal.h"
#include "entradas/ui/VentanasModulosFiscal.h"
#include "impresora/ui/frmImpresoraFiscal.h"

namespace {

// The window opens modally in maintenance mode (a printer not configured
// yet goes to its configuration, which only "DEF" may run) and is gone
// once closed.
TEST(VentanaImpresoraFiscal, SeMuestraModalParaMantenimientoYSeLiberaAlCerrar) {
  MensajesGuionados mensajes;
  QWidget propietario;
  frmImpresoraFiscal* vista = nullptr;
  bool modal = false;
  bool configurarVisible = false;
  std::function<void()> buscar = [&] {
    auto* w = qobject_cast<frmImpresoraFiscal*>(QApplication::activeModalWidget());
    if (!w) {
      QTimer::singleShot(10, buscar);
      return;
    }
    vista = w;
    modal = w->isModal();
    configurarVisible = w->bConfigurar()->isVisibleTo(w);
    w->reject();
  };
  QTimer::singleShot(0, buscar);
  VentanaImpresoraFiscal::MostrarVentanaImpresoraFiscal(&propietario);
  ASSERT_NE(vista, nullptr);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(configurarVisible);
  EXPECT_EQ(propietario.findChildren<frmImpresoraFiscal*>().size(), 0);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("DEF")));
}

// The main window's command reaches the fiscal printer window; the other
// module windows go on to the service installed before.
struct VentanasAnteriores : ServiciosVentanasModulos {
  int impresora = 0, cfdi = 0;
  void MostrarVentanaImpresoraFiscal(QWidget*) override { ++impresora; }
  void MostrarCFDI(QWidget*) override { ++cfdi; }
};

TEST(VentanasModulosFiscal, ElComandoDeLaVentanaPrincipalAbreLaImpresoraFiscal) {
  MensajesGuionados mensajes;
  auto anteriores = std::make_shared<VentanasAnteriores>();
  VentanasModulosFiscal ventanas(anteriores);
  bool vista = false;
  std::function<void()> buscar = [&] {
    auto* w = qobject_cast<frmImpresoraFiscal*>(QApplication::activeModalWidget());
    if (!w) {
      QTimer::singleShot(10, buscar);
      return;
    }
    vista = true;
    w->reject();
  };
  QTimer::singleShot(0, buscar);
  ventanas.MostrarVentanaImpresoraFiscal(nullptr);
  EXPECT_TRUE(vista);
  EXPECT_EQ(anteriores->impresora, 0);
  ventanas.MostrarCFDI(nullptr);
  EXPECT_EQ(anteriores->cfdi, 1);
}

}  // namespace
