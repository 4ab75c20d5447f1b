// The accounting classification of a purchase on each engine: goods links
// classify it by rule as goods bought; a change of the links makes its
// fiscal credit deductible only when it has one, while a classification
// asked for (right after validating, or "Cambiar") keeps the flag the
// purchase was stored with; the last link removed clears it; the user's
// choice is guarded by the stamp; a failure leaves it as it was.
#include "PruebaMantenimiento.h"
#include "compras/ClasificacionCompra.h"

namespace {

using R = ClasificacionCompra::Resultado;

class Clasificacion : public PruebaMantenimiento {
 protected:
  QString columna(const char* c, qint32 id) {
    const QVariant v = valor(QStringLiteral("SELECT %1 FROM Compras WHERE idCompra = ?").arg(QLatin1String(c)), {id});
    return v.isNull() ? QStringLiteral("<NULL>") : v.toString().trimmed();
  }
  R automatica(qint32 id, ClasificacionCompra::Leida* l = nullptr,
               ClasificacionCompra::Deducible d = ClasificacionCompra::Deducible::PorEnlaces) {
    ClasificacionCompra c(db_, sesion());
    return c.Automatica(id, true, d, l, motivo_);
  }
  QString motivo_;
};

TEST_P(Clasificacion, LaReglaDeLosEnlacesDeMercancia) {
  using D = ClasificacionCompra::Deducible;
  struct Caso {
    const char* nombre;
    bool fiscal;
    bool creditoFiscal;
    bool enlazada;
    D regla;
    int guardado;  // CreditoFiscalDeducible as the purchase was stored
    const char* tipo;
    const char* subtipo;
    int deducible;
  };
  const Caso casos[] = {
      {"compra con credito fiscal enlazada", true, true, true, D::PorEnlaces, 0, "CM", "DEF", 1},
      // Goods bought, but without fiscal credit there is nothing to deduct.
      {"compra sin credito fiscal enlazada", true, false, true, D::PorEnlaces, 0, "CM", "DEF", 0},
      {"gasto enlazado", false, false, true, D::PorEnlaces, 0, "CM", "DEF", 0},
      {"compra sin enlaces", true, true, false, D::PorEnlaces, 0, "<NULL>", "<NULL>", 0},
      // Classified right after validating: the box as the user left it.
      {"compra validada sin deducir", true, true, true, D::Conservar, 0, "CM", "DEF", 0},
      {"compra validada deducible", true, true, true, D::Conservar, 1, "CM", "DEF", 1},
  };
  for (const Caso& k : casos) {
    Compra c;
    c.fiscal = k.fiscal;
    c.creditoFiscal = k.creditoFiscal;
    const qint32 id = compra(c);
    sql(QStringLiteral("UPDATE Compras SET CreditoFiscalDeducible = ? WHERE idCompra = ?"), {k.guardado, id});
    if (k.enlazada) enlace(id, 40 + id);
    ClasificacionCompra::Leida l;
    ASSERT_EQ(automatica(id, &l, k.regla), R::Escrita) << k.nombre << ": " << motivo_.toStdString();
    EXPECT_EQ(columna("TipoHechoEconomicoCompra", id), QString::fromLatin1(k.tipo)) << k.nombre;
    EXPECT_EQ(columna("SubTipoHechoEconomicoCompra", id), QString::fromLatin1(k.subtipo)) << k.nombre;
    EXPECT_EQ(columna("CreditoFiscalDeducible", id).toInt(), k.deducible) << k.nombre;
    EXPECT_EQ(l.CreditoFiscalDeducible, k.deducible == 1) << k.nombre;
    EXPECT_EQ(l.tipo, k.enlazada ? QStringLiteral("CM") : QString()) << k.nombre;
  }
}

TEST_P(Clasificacion, QuitarElUltimoEnlaceLaBorraYConservaLaDeduccion) {
  const qint32 id = compra({});
  enlace(id, 7);
  ASSERT_EQ(automatica(id), R::Escrita);
  sql(QStringLiteral("DELETE FROM ComprasInventario WHERE idCompra = ?"), {id});
  ASSERT_EQ(automatica(id), R::Escrita);
  EXPECT_EQ(columna("TipoHechoEconomicoCompra", id), QStringLiteral("<NULL>"));
  EXPECT_EQ(columna("SubTipoHechoEconomicoCompra", id), QStringLiteral("<NULL>"));
  EXPECT_EQ(columna("CreditoFiscalDeducible", id).toInt(), 1);
}

TEST_P(Clasificacion, LaEleccionDelUsuario) {
  const qint32 id = compra({});
  Compra g;
  g.fiscal = false;
  const qint32 gasto = compra(g);
  EXPECT_EQ(ClasificacionCompra::TiposOfrecidos(true), (QStringList{QStringLiteral("G"), QStringLiteral("CAF")}));
  EXPECT_EQ(ClasificacionCompra::TiposOfrecidos(false), QStringList{QStringLiteral("GSI")});
  ClasificacionCompra c(db_, sesion());
  auto l = c.Leer(id);
  ASSERT_TRUE(l);
  EXPECT_FALSE(l->enlaces);
  EXPECT_TRUE(l->Fiscal);
  ASSERT_EQ(c.Escribir(*l, QStringLiteral("caf"), QStringLiteral("s1"), motivo_), R::Escrita);
  EXPECT_EQ(columna("TipoHechoEconomicoCompra", id), QStringLiteral("CAF"));
  EXPECT_EQ(columna("SubTipoHechoEconomicoCompra", id), QStringLiteral("S1"));
  // The user's choice leaves the deductible flag alone.
  EXPECT_EQ(columna("CreditoFiscalDeducible", id).toInt(), 0);
  // From the same reading again: the stamp moved.
  EXPECT_EQ(c.Escribir(*l, QStringLiteral("G"), QStringLiteral("S2"), motivo_), R::Conflicto);
  EXPECT_EQ(motivo_, QStringLiteral("Conflicto de concurrencia"));
  EXPECT_EQ(columna("TipoHechoEconomicoCompra", id), QStringLiteral("CAF"));
  EXPECT_EQ(columna("TipoHechoEconomicoCompra", gasto), QStringLiteral("<NULL>"));
  // Another company's purchase is not read from this one.
  const qint32 ajena = compraDe("C2", "DEF", "Z");
  enlace(ajena, 99);
  EXPECT_EQ(automatica(ajena), R::NoExiste);
  EXPECT_EQ(columna("TipoHechoEconomicoCompra", ajena), QStringLiteral("<NULL>"));
}

TEST_P(Clasificacion, UnFalloLaDejaComoEstaba) {
  const qint32 id = compra({});
  enlace(id, 3);
  for (ClasificacionCompra::Paso falla :
       {ClasificacionCompra::Paso::Enlaces, ClasificacionCompra::Paso::Compra, ClasificacionCompra::Paso::Confirmacion}) {
    ClasificacionCompra c(db_, sesion());
    c.AlPaso = [falla](ClasificacionCompra::Paso p) { return p != falla; };
    EXPECT_EQ(c.Automatica(id, true, ClasificacionCompra::Deducible::PorEnlaces, nullptr, motivo_), R::Fallido);
    EXPECT_EQ(columna("TipoHechoEconomicoCompra", id), QStringLiteral("<NULL>"));
    EXPECT_EQ(columna("CreditoFiscalDeducible", id).toInt(), 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

VELMORA_EN_CADA_MOTOR(Clasificacion);

}  // namespace
