// The label printing the report service hands on: until its library is
// installed it says plainly that it is not available and prints nothing.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "ServiciosEtiquetas.h"

namespace {

const QString kNoDisponible = QStringLiteral("no está disponible en esta instalación.");

TEST(ServiciosPendientes, LasEtiquetasDicenQueNoEstanYNoImprimen) {
  auto e = Servicio<ServiciosEtiquetas>();
  e->EstablecerNaturaleza(ServiciosEtiquetas::Naturaleza::NumeroSimple);
  MensajesGuionados m;
  e->FormConfigurar(nullptr);
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_TRUE(m.ultima().texto.endsWith(kNoDisponible)) << m.ultima().texto.toStdString();
  ServiciosEtiquetas::Opciones o;
  EXPECT_FALSE(e->VentanaImprimirEtiquetas(nullptr, o, 0, false));
  EXPECT_FALSE(e->IniciarImpresion());
}

}  // namespace
