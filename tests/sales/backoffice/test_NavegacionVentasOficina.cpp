// The page keys step through the validated office sales of the selected
// company and branch only, by number, with the same customer when asked.
#include "PruebaCorreccionesOficina.h"
#include "backoffice/NavegacionVentasOficina.h"

namespace {

class Navegacion : public PruebaCorreccionesOficina {};

TEST_P(Navegacion, StepsOnlyThroughTheBranchsValidatedOfficeSales) {
  sql("INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'X')");
  // OTRA gets a branch with the same code, DEF, so the sale moved there differs by company alone:
  // a search that compared just the branch would return it.
  sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) SELECT 'OTRA', 'DEF', Inv FROM CompaniasSede WHERE "
      "idCompania = 'DEF' AND idCompaniaSede = 'DEF'");
  // Creation order is what the cases rest on: the three sales stored between a and deC2 each break
  // one condition, so a step forward from a reaches deC2 only if all three are skipped.
  const qint32 a = venta();
  const qint32 borrador = venta();
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 0 WHERE idVenta = %1").arg(borrador));
  const qint32 pos = venta();
  sql(QStringLiteral("UPDATE Ventas SET PuntoDeVenta = 1 WHERE idVenta = %1").arg(pos));
  const qint32 otra = venta();
  sql(QStringLiteral("UPDATE Ventas SET idCompania = 'OTRA' WHERE idVenta = %1").arg(otra));
  const qint32 deC2 = venta();
  // With this sale under C2 and the others left at C1, the same step from a gives deC2 for any
  // customer and b for C1.
  sql(QStringLiteral("UPDATE Ventas SET idCliente = 'C2' WHERE idVenta = %1").arg(deC2));
  const qint32 b = venta();
  using R = NavegacionVentasOficina::Resultado;
  const struct {
    const char* nombre;
    qint32 desde;
    bool adelante;
    const char* cliente;
    R esperado;
    qint32 hallada;
  } casos[] = {
      {"forward skips drafts, POS and other companies", a, true, "", R::Hallada, deC2},
      {"forward with the same customer", a, true, "C1", R::Hallada, b},
      {"backward", b, false, "", R::Hallada, deC2},
      {"backward with the same customer", b, false, "C1", R::Hallada, a},
      {"nothing after the last", b, true, "", R::Ninguna, 0},
      {"nothing before the first", a, false, "", R::Ninguna, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Reset for each case, so the two Ninguna rows check that no number is left in it.
    qint32 hallada = 0;
    EXPECT_EQ(
        NavegacionVentasOficina(db_).Siguiente(c.desde, c.adelante, "DEF", "DEF", QLatin1String(c.cliente), hallada),
        c.esperado);
    EXPECT_EQ(hallada, c.hallada);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Navegacion);
