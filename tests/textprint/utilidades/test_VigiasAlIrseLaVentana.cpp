// The watchers of the sequence editor's boxes (hexadecimal sequences, Enter
// moving on) live as the window's children and hear the boxes' last events
// as they go: the window's rule for leaving a box is only ever handed a box
// still whole, and a box that goes with the focus in it was not left.
#include <gtest/gtest.h>

#include <memory>

#include "VentanaQueSeVa.h"
#include "ui/EnterSiguienteControl.h"
#include "ui/FiltroSecuencias.h"

namespace {

using Momento = VentanaQueSeVa::Momento;

TEST(VigiasSecuenciasAlIrseLaVentana, LaReglaSoloRecibeCajasEnteras) {
  VentanaQueSeVa::Recorrer({
      {"cajas de secuencias",
       [](VentanaQueSeVa& v) -> std::function<void(Momento)> {
         auto r = std::make_shared<VentanaQueSeVa::Entregas>();
         auto* secuencias = new FiltroSecuencias(v.ventana);
         const auto confirmar = [r](QLineEdit* caja, bool&) { r->Recibir(caja); };
         v.monto->setText(QStringLiteral("1B 40"));
         secuencias->secuencia(v.monto, confirmar);
         secuencias->libre(v.otra, confirmar);
         return VentanaQueSeVa::Entregas::Comprobar(r);
       }},
      {"Enter al siguiente control",
       [](VentanaQueSeVa& v) -> std::function<void(Momento)> {
         auto* enter = new EnterSiguienteControl(v.ventana);
         for (QWidget* caja : {static_cast<QWidget*>(v.monto), static_cast<QWidget*>(v.codigo),
                               static_cast<QWidget*>(v.fecha)})
           enter->Vigilar(caja);
         return {};
       }},
  });
}

}  // namespace
