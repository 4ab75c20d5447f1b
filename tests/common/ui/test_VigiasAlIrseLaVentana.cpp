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
         auto r = std::make_shared<VentanaQueSeVa::Entregas>();
         auto* filtro = new FiltroCampos(v.ventana);
         const auto regla = [r](QWidget* caja, bool&) { r->Recibir(caja); };
         filtro->moneda(v.monto);
         filtro->alValidar(v.monto, regla);
         filtro->codigo(v.codigo);
         filtro->alValidar(v.codigo, regla);
         filtro->alValidar(v.fecha, regla);
         return VentanaQueSeVa::Entregas::Comprobar(r);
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
