// The helpers a window gives its boxes (amount and code rules, the keys seen
// first, the presses the window received, Enter on buttons) live as the
// window's children or the application's, and hear the boxes' last events as
// they go: the focus leaving the box being deleted, the Destroy every widget
// sends itself. A box being destroyed is no longer a box: nothing of it is
// validated, formatted or handed to the window's own rule, and no member of
// its class is called (under the sanitized build that stops the program).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include "ui/EnterEnBotones.h"
#include "ui/FiltroCampos.h"
#include "ui/PulsacionesVentana.h"
#include "ui/VistaPreviaTeclas.h"

namespace {

// How often a window's rule was handed a box, and how often a box that was
// already going.
struct Reglas {
  int vivas = 0;
  int tarde = 0;
};

struct VentanaConCajas {
  QDialog* ventana = new QDialog;
  QLineEdit* monto = nullptr;
  QComboBox* codigo = nullptr;
  QLineEdit* otra = nullptr;

  VentanaConCajas() {
    auto* l = new QVBoxLayout(ventana);
    l->addWidget(new QLabel(QStringLiteral("Monto:"), ventana));
    monto = new QLineEdit(ventana);
    l->addWidget(monto);
    codigo = new QComboBox(ventana);
    codigo->setEditable(true);
    codigo->addItems({QStringLiteral("DEF"), QStringLiteral("0001")});
    l->addWidget(codigo);
    otra = new QLineEdit(ventana);
    l->addWidget(otra);
    l->addWidget(new QPushButton(QStringLiteral("Aceptar"), ventana));
  }
};

enum class Foco { Monto, Codigo };
// What goes: the whole window, or first the focused box alone while the
// window stays on screen (a line of the window let go), then the window.
enum class Ida { Ventana, CajaPrimero };

TEST(VigiasAlIrseLaVentana, NingunVigiaTocaLaCajaQueSeDestruye) {
  const struct Caso {
    const char* nombre;
    std::function<void(VentanaConCajas&, Reglas&)> instalar;
  } casos[] = {
      {"reglas de los campos",
       [](VentanaConCajas& v, Reglas& r) {
         // Made after the boxes, as a window makes it once they are laid out.
         auto* filtro = new FiltroCampos(v.ventana);
         const auto regla = [&r](QWidget* caja, bool&) {
           // A box still whole is still the line edit or the combo it was.
           ++(qobject_cast<QLineEdit*>(caja) || qobject_cast<QComboBox*>(caja) ? r.vivas : r.tarde);
         };
         filtro->moneda(v.monto);
         filtro->alValidar(v.monto, regla);
         filtro->codigo(v.codigo);
         filtro->alValidar(v.codigo, regla);
       }},
      {"teclas vistas primero",
       [](VentanaConCajas& v, Reglas&) { new VistaPreviaTeclas(v.ventana, [](QKeyEvent*) { return false; }); }},
      {"pulsaciones de la ventana", [](VentanaConCajas& v, Reglas&) { new PulsacionesVentana(v.ventana); }},
      {"Enter en los botones", [](VentanaConCajas&, Reglas&) { EnterEnBotones::Instalar(); }},
  };
  for (const Caso& c : casos) {
    for (const Foco foco : {Foco::Monto, Foco::Codigo}) {
      for (const Ida ida : {Ida::Ventana, Ida::CajaPrimero}) {
        SCOPED_TRACE(std::string(c.nombre) + (foco == Foco::Monto ? ", el foco en el monto" : ", el foco en el código") +
                     (ida == Ida::CajaPrimero ? ", la caja se va antes que la ventana" : ""));
        VentanaConCajas v;
        Reglas reglas;
        c.instalar(v, reglas);
        v.ventana->show();
        v.ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.ventana));
        QWidget* destino = foco == Foco::Monto ? static_cast<QWidget*>(v.monto) : v.codigo;
        // Leaving a box while it is whole hands it to the window's rule.
        destino->setFocus();
        QTest::keyClicks(destino, QStringLiteral("12"));
        v.otra->setFocus();
        destino->setFocus();
        QTest::keyClicks(destino, QStringLiteral("3"));
        const int antes = reglas.vivas;
        if (ida == Ida::CajaPrimero) {
          delete destino;
          QCoreApplication::processEvents();
          // The box went with the focus: nobody left it, and the focus is
          // not taken back into it.
          EXPECT_EQ(reglas.vivas, antes);
          EXPECT_NE(QApplication::focusWidget(), destino);
        }
        delete v.ventana;
        QCoreApplication::processEvents();
        EXPECT_EQ(reglas.tarde, 0);
      }
    }
  }
}

}  // namespace
