// The touch view port's arithmetic: where the bars and the container go,
// which bars a panel's size enables, where each bar puts the panel and how a
// dragged position is brought back within bounds.
#include <gtest/gtest.h>

#include "ImpresionQt.h"
#include "touch/GeometriaViewPort.h"

namespace {
using G = GeometriaViewPort;

TEST(GeometriaViewPort, BarrasYContenedorEnElMarco) {
  const QSize marco(300, 200);
  const auto b = G::Botones(marco);
  const QRect esperados[] = {
      {30, 0, 240, 30},    // up
      {30, 170, 240, 30},  // down
      {0, 30, 30, 140},    // left
      {270, 30, 30, 140},  // right
      {0, 0, 30, 30},      // top-left
      {270, 0, 30, 30},    // top-right
      {270, 170, 30, 30},  // bottom-right
      {0, 170, 30, 30},    // bottom-left
  };
  for (int i = 0; i < G::kCantidadBotones; ++i) EXPECT_EQ(b[i], esperados[i]) << i;
  EXPECT_EQ(G::Contenedor(marco), QRect(30, 30, 240, 140));
}

TEST(GeometriaViewPort, BarrasHabilitadasSegunElDesborde) {
  const QSize contenedor(240, 140);
  const struct {
    const char* caso;
    QSize interno;
    bool horizontal, vertical;
    bool habilitados[G::kCantidadBotones];
  } casos[] = {
      {"cabe", {240, 140}, false, false, {false, false, false, false, false, false, false, false}},
      {"solo mas ancho", {241, 100}, true, false, {false, false, true, true, true, true, false, false}},
      {"solo mas alto", {100, 141}, false, true, {true, true, false, false, true, true, false, true}},
      {"ambos", {500, 500}, true, true, {true, true, true, true, true, true, true, true}},
  };
  for (const auto& c : casos) {
    const G::Desborde d = G::Desbordes(contenedor, c.interno);
    EXPECT_EQ(d.horizontal, c.horizontal) << c.caso;
    EXPECT_EQ(d.vertical, c.vertical) << c.caso;
    for (int i = 0; i < G::kCantidadBotones; ++i)
      EXPECT_EQ(G::BotonHabilitado(i, d), c.habilitados[i]) << c.caso << " " << i;
  }
  EXPECT_FALSE(G::BotonHabilitado(8, {true, true}));
}

TEST(GeometriaViewPort, DondeQuedaElPanelTrasCadaBarra) {
  const QSize contenedor(240, 140);
  const struct {
    const char* caso;
    int indice;
    QPoint actual;
    QSize interno;
    QPoint esperado;
  } casos[] = {
      {"arriba sin desplazar no pasa de 0", 0, {0, 0}, {240, 400}, {0, 0}},
      {"arriba un paso", 0, {0, -100}, {240, 400}, {0, -40}},
      {"abajo un paso", 1, {0, 0}, {240, 400}, {0, -60}},
      {"abajo se detiene en -alto", 1, {0, -380}, {240, 400}, {0, -400}},
      {"izquierda hasta 0", 2, {-30, -5}, {500, 140}, {0, -5}},
      {"derecha un paso", 3, {0, 0}, {500, 140}, {-60, 0}},
      {"derecha se detiene en -ancho", 3, {-470, 0}, {500, 140}, {-500, 0}},
      {"esquina superior izquierda", 4, {-70, -80}, {500, 400}, {0, 0}},
      // Only taller: the right edges meet and a gap opens on the left, kept
      // until the next bounds check.
      {"esquina superior derecha con panel angosto", 5, {0, -80}, {100, 400}, {140, 0}},
      {"esquina inferior derecha", 6, {0, 0}, {500, 400}, {-260, -260}},
      {"esquina inferior izquierda", 7, {-70, 0}, {500, 400}, {0, -260}},
      {"otro indice solo acota", 9, {40, -900}, {500, 400}, {0, -400}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(G::PosicionTrasBoton(c.indice, c.actual, contenedor, c.interno), c.esperado) << c.caso;
}

TEST(GeometriaViewPort, UnArrastreSeCorrigeEnCadaDireccionPorSeparado) {
  const QSize interno(500, 400);
  const struct {
    QPoint soltado;
    QPoint esperado;
  } casos[] = {
      {{-100, -100}, {-100, -100}},  // within bounds: left alone
      {{35, -50}, {0, -50}},         // left past 0
      {{-50, 12}, {-50, 0}},         // top past 0
      {{-900, -50}, {-500, -50}},    // left past -width
      {{-50, -401}, {-50, -400}},    // top past -height
      {{60, -9000}, {0, -400}},      // both at once
      {{-500, -400}, {-500, -400}},  // exactly at the far limits
  };
  for (const auto& c : casos)
    EXPECT_EQ(G::Acotar(c.soltado, interno), c.esperado) << c.soltado.x() << "," << c.soltado.y();
}

}  // namespace
