// The helpers that watch a window's events live as the window's children and
// go after the widgets they watch: as the window is destroyed they still hear
// those widgets' last events (the Destroy every widget sends itself, the
// focus leaving the box being deleted). They must not call into a watched
// widget then, whose own class is already gone: under the sanitized build a
// member call on it stops the program.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include "diseno/ui/DesplazableEnPantalla.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/VentanaEnPantalla.h"
#include "fichas/ui/VigiaDisposicion.h"

namespace {

// A payment-like window: a scroll area in the middle whose contents hold
// boxes, the buttons below.
struct VentanaConArea {
  QDialog* ventana = new QDialog;
  QScrollArea* area = new QScrollArea(ventana);
  QWidget* contenido = new QWidget;
  QLineEdit* caja = nullptr;

  VentanaConArea() {
    auto* l = new QVBoxLayout(ventana);
    auto* lc = new QVBoxLayout(contenido);
    for (int i = 0; i < 3; ++i) lc->addWidget(new QLabel(QStringLiteral("Renglón %1").arg(i), contenido));
    caja = new QLineEdit(contenido);
    lc->addWidget(caja);
    area->setWidgetResizable(true);
    area->setWidget(contenido);
    l->addWidget(area);
    l->addWidget(new QPushButton(QStringLiteral("Aceptar"), ventana));
  }
};

TEST(FiltrosAlIrseLaVentana, NingunVigiaTocaLoQueVigilaMientrasSeDestruye) {
  const struct Caso {
    const char* nombre;
    std::function<void(VentanaConArea&)> instalar;
  } casos[] = {
      {"área desplazable en pantalla",
       [](VentanaConArea& v) { DesplazableEnPantalla::Instalar(v.ventana, v.area); }},
      {"ventana en pantalla", [](VentanaConArea& v) { VentanaEnPantalla::Instalar(v.ventana); }},
      {"memoria de la ventana", [](VentanaConArea& v) { MemoriaVentana::Instalar(v.ventana); }},
      {"vigía de la disposición del contenido",
       [](VentanaConArea& v) { new VigiaDisposicion(v.contenido, [] {}); }},
  };
  for (const Caso& c : casos) {
    for (const bool conFoco : {false, true}) {
      SCOPED_TRACE(std::string(c.nombre) + (conFoco ? ", con el foco en una caja del área" : ""));
      VentanaConArea v;
      c.instalar(v);
      v.ventana->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(v.ventana));
      if (conFoco) {
        v.ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.ventana));
        v.caja->setFocus();
        QTest::keyClicks(v.caja, QStringLiteral("12"));
      }
      // The contents change as the window goes, as a payment window's do
      // when its lines are let go.
      v.contenido->layout()->addWidget(new QLabel(QStringLiteral("otro"), v.contenido));
      delete v.ventana;
      QCoreApplication::processEvents();
    }
  }
}

}  // namespace
