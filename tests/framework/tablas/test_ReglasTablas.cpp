// The values the payment-form and cash-desk tables derive before a save.
#include <gtest/gtest.h>

#include "tablas/ReglasCajas.h"
#include "tablas/ReglasFormasDePago.h"

namespace {

TEST(ReglasFormasDePago, MonedaYVuelto) {
  struct Caso {
    bool extranjera;
    const char* elegida;
    bool numero, banco, punto;
    const char* moneda;
    bool vuelto;
  };
  const Caso casos[] = {
      {true, "USD", false, false, false, "USD", true},
      {true, "USD", true, false, false, "USD", false},
      {true, "USD", false, false, true, "USD", false},
      // The local currency, in any case, is no foreign currency.
      {true, "bs", false, false, false, "", false},
      {false, "USD", false, false, false, "", false},
      {true, "", false, false, false, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.elegida);
    ReglasFormasDePago::Datos d;
    d.RequiereNumero = c.numero;
    d.RequiereBanco = c.banco;
    d.UtilizaPunto = c.punto;
    d.Moneda = ReglasFormasDePago::MonedaGuardada(c.extranjera, QString::fromUtf8(c.elegida), QStringLiteral("BS"));
    EXPECT_EQ(d.Moneda, QString::fromUtf8(c.moneda));
    EXPECT_EQ(ReglasFormasDePago::PermiteVuelto(d), c.vuelto);
  }
  // The user may let any form take more than is owed; a currency that
  // needs nothing else gives change whatever the user says.
  for (const bool moneda : {false, true}) {
    ReglasFormasDePago::Datos d;
    d.RequiereNumero = d.UtilizaPunto = !moneda;
    d.Moneda = moneda ? QStringLiteral("USD") : QString();
    EXPECT_EQ(ReglasFormasDePago::VueltoPropio(d), moneda);
    EXPECT_EQ(ReglasFormasDePago::PermiteVuelto(d), moneda);
    d.PermiteExceder = true;
    EXPECT_TRUE(ReglasFormasDePago::PermiteVuelto(d));
  }
  bool banco = true;
  ReglasFormasDePago::ResolverRequisitos(banco, true);
  EXPECT_FALSE(banco);
  banco = true;
  ReglasFormasDePago::ResolverRequisitos(banco, false);
  EXPECT_TRUE(banco);
}

TEST(ReglasCajas, RecibeEfectivo) {
  using L = QList<QPair<QString, bool>>;
  const std::pair<L, bool> casos[] = {
      {L{}, true},
      {L{{"EFECTIVO", false}, {"CHQ", false}}, true},
      {L{{"EFECTIVO", false}, {"CHQ", true}}, false},
      {L{{"EFECTIVO", true}, {"CHQ", true}}, true},
      {L{{"CHQ", true}}, false},
  };
  for (const auto& [formas, esperado] : casos) EXPECT_EQ(ReglasCajas::RecibeEfectivo(formas), esperado);
}

}  // namespace
