// The keyboard sale window's watcher of its entry boxes lives as the
// window's child and hears the boxes' last events as they go: the window's
// handler is only ever handed a box still whole.
#include <gtest/gtest.h>

#include <memory>

#include "VentanaQueSeVa.h"
#include "pos01/ui/TeclasEntradaPos.h"

namespace {

using Momento = VentanaQueSeVa::Momento;

TEST(TeclasEntradaAlIrseLaVentana, ElManejadorSoloRecibeCajasEnteras) {
  VentanaQueSeVa::Recorrer({
      {"teclas de las cajas de entrada",
       [](VentanaQueSeVa& v) -> std::function<void(Momento)> {
         auto r = std::make_shared<VentanaQueSeVa::Entregas>();
         auto* teclas = new TeclasEntradaPos(
             [r](QWidget* caja, QEvent*) {
               r->Recibir(caja);
               return false;
             },
             v.ventana);
         for (QWidget* caja : {static_cast<QWidget*>(v.monto), static_cast<QWidget*>(v.codigo),
                               static_cast<QWidget*>(v.fecha)})
           teclas->vigilar(caja);
         return VentanaQueSeVa::Entregas::Comprobar(r);
       }},
  });
}

}  // namespace
