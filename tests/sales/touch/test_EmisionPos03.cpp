// When the touch window issues the invoice of the sale it stored, and that
// without the right to invoice the walk-in customer no route issues it.
#include <gtest/gtest.h>

#include "touch/EmisionPos03.h"

// Every row sets just the condition its name mentions, so a failing row points at one rule. The
// table is plain data: neither a window nor a database takes part.
TEST(EmisionPos03, WhatComesFirstAfterTheSaleWasStored) {
  using I = EmisionPos03::Inicio;
  struct Caso {
    const char* nombre;
    EmisionPos03::Estado e;
    I esperado;
  };
  // Five bools in a row are easy to swap without the compiler noticing; their order here is the
  // order of the assignments below.
  const auto estado = [](bool agregar, bool coma, bool idex2, bool cero, bool permiso, const char* cliente) {
    EmisionPos03::Estado e;
    e.Agregar = agregar;
    e.HuboComa = coma;
    e.NoEmitirConComa = idex2;
    e.TotalCero = cero;
    e.PermisoEmitir = permiso;
    e.Cliente = QString::fromLatin1(cliente);
    return e;
  };
  // IDEX2 blocks only together with the comma, which is why each is also tried alone. Lower case
  // "def" and an empty code must both count as the walk-in customer "DEF".
  const Caso casos[] = {
      {"not stored", estado(true, false, false, false, true, "C1"), I::NoEmitir},
      {"comma with IDEX2", estado(false, true, true, false, true, "C1"), I::NoEmitir},
      {"comma without IDEX2", estado(false, true, false, false, true, "C1"), I::Emitir},
      {"enter with IDEX2", estado(false, false, true, false, true, "C1"), I::Emitir},
      {"total zero", estado(false, false, false, true, true, "C1"), I::TotalCero},
      {"no right, walk-in", estado(false, false, false, false, false, "DEF"), I::PedirCliente},
      {"no right, walk-in in lower case", estado(false, false, false, false, false, "def"), I::PedirCliente},
      {"no right, empty customer", estado(false, false, false, false, false, ""), I::PedirCliente},
      {"no right, real customer", estado(false, false, false, false, false, "C1"), I::Emitir},
      {"right, walk-in", estado(false, false, false, false, true, "DEF"), I::Emitir},
  };
  for (const auto& c : casos) EXPECT_EQ(EmisionPos03::Decidir(c.e), c.esperado) << c.nombre;
}

TEST(EmisionPos03, TheWalkInCustomerIsRefusedOnEveryRouteWithoutTheRight) {
  using R = EmisionPos03::Ruta;
  for (bool fiscal : {false, true})
    for (bool preguntar : {false, true})
      for (bool respuesta : {false, true}) {
        const R ruta = EmisionPos03::ElegirRuta(fiscal, preguntar, respuesta);
        // Of the eight combinations three give Fiscal: the printer is enabled and either nothing
        // is asked (the answer is then ignored) or the answer is yes.
        EXPECT_EQ(ruta, fiscal && (!preguntar || respuesta) ? R::Fiscal : R::Reporte);
      }
  EXPECT_FALSE(EmisionPos03::PuedeEmitir(false, QStringLiteral("DEF")));
  // A code of one blank counts as no customer.
  EXPECT_FALSE(EmisionPos03::PuedeEmitir(false, QStringLiteral(" ")));
  EXPECT_TRUE(EmisionPos03::PuedeEmitir(false, QStringLiteral("C1")));
  EXPECT_TRUE(EmisionPos03::PuedeEmitir(true, QStringLiteral("DEF")));
}
