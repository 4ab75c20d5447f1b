// The helpers that watch a window's events live as the window's children and
// go after the widgets they watch: as the window is destroyed they still hear
// those widgets' last events (the Destroy every widget sends itself, the
// focus leaving the box being deleted). They must not call into a watched
// widget then, whose own class is already gone: under the sanitized build a
// member call on it stops the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

#include "ayuda/ui/FiltroAyudaContextual.h"
#include "diseno/ui/DesplazableEnPantalla.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/VentanaEnPantalla.h"
#include "fichas/ui/VigiaDisposicion.h"
#include "listas/ui/AjusteColumnasListas.h"
#include "listas/ui/FiltroComboFicha.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "touch/ui/clsTecladoTouch.h"
#include "touch/ui/clsTouchViewPort.h"

namespace {

// A payment-like window: a scroll area in the middle whose contents hold
// boxes, a list and a panel that scrolls by touch, the buttons below.
struct VentanaConArea {
  QDialog* ventana = new QDialog;
  QScrollArea* area = new QScrollArea(ventana);
  QWidget* contenido = new QWidget;
  QLineEdit* caja = nullptr;
  QComboBox* combo = nullptr;
  QTreeWidget* lista = nullptr;
  QWidget* marco = nullptr;
  QWidget* contenedor = nullptr;
  QWidget* interno = nullptr;
  clsTouchViewPort::Botones barras{};

  VentanaConArea() {
    auto* l = new QVBoxLayout(ventana);
    auto* lc = new QVBoxLayout(contenido);
    for (int i = 0; i < 3; ++i) lc->addWidget(new QLabel(QStringLiteral("Renglón %1").arg(i), contenido));
    caja = new QLineEdit(contenido);
    lc->addWidget(caja);
    combo = new QComboBox(contenido);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("EFECTIVO"), QStringLiteral("TARJETA")});
    lc->addWidget(combo);
    lista = new QTreeWidget(contenido);
    lista->setHeaderLabels({QStringLiteral("Forma"), QStringLiteral("Monto")});
    new QTreeWidgetItem(lista, {QStringLiteral("EFECTIVO"), QStringLiteral("10,00")});
    lc->addWidget(lista);
    marco = new QWidget(contenido);
    marco->setMinimumHeight(120);
    contenedor = new QWidget(marco);
    interno = new QWidget(contenedor);
    interno->resize(400, 300);
    for (auto& b : barras) b = new QPushButton(QStringLiteral(">"), marco);
    lc->addWidget(marco);
    area->setWidgetResizable(true);
    area->setWidget(contenido);
    l->addWidget(area);
    l->addWidget(new QPushButton(QStringLiteral("Aceptar"), ventana));
  }
};

// Where the focus is as things go.
enum class Foco { Ninguno, Caja, Combo };
// What goes: the whole window, or first the focused box alone while the
// window stays on screen (a line of the window let go), then the window.
enum class Ida { Ventana, CajaPrimero };

const char* nombre(Foco f) {
  switch (f) {
    case Foco::Ninguno: return "sin foco";
    case Foco::Caja: return "con el foco en una caja del área";
    case Foco::Combo: return "con el foco en una lista desplegable del área";
  }
  return "";
}

TEST(FiltrosAlIrseLaVentana, NingunVigiaTocaLoQueVigilaMientrasSeDestruye) {
  const struct Caso {
    const char* nombre;
    std::function<void(VentanaConArea&)> instalar;
  } casos[] = {
      {"área desplazable en pantalla",
       [](VentanaConArea& v) { DesplazableEnPantalla::Instalar(v.ventana, v.area); }},
      {"ventana en pantalla", [](VentanaConArea& v) { VentanaEnPantalla::Instalar(v.ventana); }},
      {"memoria de la ventana",
       [](VentanaConArea& v) { MemoriaVentana::Instalar(v.ventana)->RecordarLista(v.lista, {80, 60}); }},
      {"vigía de la disposición del contenido",
       [](VentanaConArea& v) { new VigiaDisposicion(v.contenido, [] {}); }},
      {"ayuda de los campos", [](VentanaConArea& v) { new FiltroAyudaContextual(v.ventana); }},
      {"columnas de las listas", [](VentanaConArea&) { AjusteColumnasListas::Instalar(); }},
      {"teclas de ficha de la lista desplegable",
       [](VentanaConArea& v) { new FiltroComboFicha(v.ventana, v.combo, 1, {}); }},
      {"teclado en pantalla",
       [](VentanaConArea& v) {
         auto* teclado = new clsTecladoTouch(v.ventana);
         teclado->Preparar(v.ventana, true);
         teclado->Servir(v.caja, clsTecladoTouch::kMoneda, true);
         teclado->Servir(v.combo, clsTecladoTouch::kOtro, true);
       }},
      {"panel que se arrastra",
       [](VentanaConArea& v) {
         auto* vp = new clsTouchViewPort(v.ventana);
         vp->EstablecerControles(v.marco, v.contenedor, v.barras, v.interno);
         vp->ReAcomodar();
       }},
      {"caja de ficha que se recorta al salir",
       [](VentanaConArea& v) {
         // The box of the card takes the place of the plain one.
         QLineEdit* c = CajasPanelTipo2::Caja(v.contenido, QStringLiteral("txtNombre"),
                                              CajasPanelTipo2::Salida::RecortarMayusculas);
         delete v.contenido->layout()->replaceWidget(v.caja, c);
         delete v.caja;
         v.caja = c;
       }},
  };
  for (const Caso& c : casos) {
    for (const Foco foco : {Foco::Ninguno, Foco::Caja, Foco::Combo}) {
      for (const Ida ida : {Ida::Ventana, Ida::CajaPrimero}) {
        if (ida == Ida::CajaPrimero && foco == Foco::Ninguno) continue;
        SCOPED_TRACE(std::string(c.nombre) + ", " + nombre(foco) +
                     (ida == Ida::CajaPrimero ? ", la caja se va antes que la ventana" : ""));
        VentanaConArea v;
        c.instalar(v);
        v.ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.ventana));
        if (foco != Foco::Ninguno) {
          v.ventana->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(v.ventana));
          QWidget* destino = foco == Foco::Caja ? static_cast<QWidget*>(v.caja) : v.combo;
          destino->setFocus();
          QTest::keyClicks(destino, QStringLiteral("12"));
          if (ida == Ida::CajaPrimero) {
            delete destino;
            QCoreApplication::processEvents();
          }
        }
        // The contents change as the window goes, as a payment window's do
        // when its lines are let go.
        v.contenido->layout()->addWidget(new QLabel(QStringLiteral("otro"), v.contenido));
        delete v.ventana;
        QCoreApplication::processEvents();
      }
    }
  }
}

}  // namespace
