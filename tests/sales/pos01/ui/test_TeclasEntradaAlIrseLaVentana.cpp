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
         struct Entregas {
           int enteras = 0;
           int tarde = 0;
         };
         auto r = std::make_shared<Entregas>();
         auto* teclas = new TeclasEntradaPos(
             [r](QWidget* caja, QEvent*) {
               const bool entera = qobject_cast<QLineEdit*>(caja) || qobject_cast<QComboBox*>(caja) ||
                                   qobject_cast<QDateEdit*>(caja);
               ++(entera ? r->enteras : r->tarde);
               return false;
             },
             v.ventana);
         for (QWidget* caja : {static_cast<QWidget*>(v.monto), static_cast<QWidget*>(v.codigo),
                               static_cast<QWidget*>(v.fecha)})
           teclas->vigilar(caja);
         return [r](Momento m) {
           // The keys and the focus of a whole box reach the window.
           if (m == Momento::AntesDeIrse) {
             EXPECT_GT(r->enteras, 0);
           }
           EXPECT_EQ(r->tarde, 0);
         };
       }},
  });
}

}  // namespace
