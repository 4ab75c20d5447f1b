// The helpers a window gives its boxes (amount and code rules, the keys seen
// first, the presses the window received, Enter on buttons) live as the
// window's children or the application's, and hear the boxes' last events as
// they go: the focus leaving the box being deleted, the Destroy every widget
// sends itself. A box being destroyed is no longer a box: nothing of it is
// validated, formatted or handed to the window's own rule, and no member of
// its class is called (under the sanitized build that stops the program).
#include <gtest/gtest.h>

#include <memory>

#include "VentanaQueSeVa.h"
#include "ui/EnterEnBotones.h"
#include "ui/FiltroCampos.h"
#include "ui/PulsacionesVentana.h"
#include "ui/VistaPreviaTeclas.h"

namespace {

using Momento = VentanaQueSeVa::Momento;

TEST(VigiasAlIrseLaVentana, NingunVigiaTocaLaCajaQueSeDestruye) {
  VentanaQueSeVa::Recorrer({
      {"reglas de los campos",
       [](VentanaQueSeVa& v) -> std::function<void(Momento)> {
         // How often the window's rule was handed a box still whole (still
         // the line edit, the combo or the date box it was) and how often
         // one already going.
         struct Reglas {
           int vivas = 0;
           int tarde = 0;
           int antes = 0;
         };
         auto r = std::make_shared<Reglas>();
         auto* filtro = new FiltroCampos(v.ventana);
         const auto regla = [r](QWidget* caja, bool&) {
           const bool entera = qobject_cast<QLineEdit*>(caja) || qobject_cast<QComboBox*>(caja) ||
                               qobject_cast<QDateEdit*>(caja);
           ++(entera ? r->vivas : r->tarde);
         };
         filtro->moneda(v.monto);
         filtro->alValidar(v.monto, regla);
         filtro->codigo(v.codigo);
         filtro->alValidar(v.codigo, regla);
         filtro->alValidar(v.fecha, regla);
         return [r](Momento m) {
           if (m == Momento::AntesDeIrse) {
             // Leaving the box while it was whole handed it to the rule.
             EXPECT_GT(r->vivas, 0);
             r->antes = r->vivas;
             return;
           }
           // Nobody left the box as it went.
           EXPECT_EQ(r->vivas, r->antes);
           EXPECT_EQ(r->tarde, 0);
         };
       }},
      {"teclas vistas primero",
       [](VentanaQueSeVa& v) -> std::function<void(Momento)> {
         new VistaPreviaTeclas(v.ventana, [](QKeyEvent*) { return false; });
         return {};
       }},
      {"pulsaciones de la ventana",
       [](VentanaQueSeVa& v) -> std::function<void(Momento)> {
         new PulsacionesVentana(v.ventana);
         return {};
       }},
      {"Enter en los botones",
       [](VentanaQueSeVa&) -> std::function<void(Momento)> {
         EnterEnBotones::Instalar();
         return {};
       }},
  });
}

}  // namespace
