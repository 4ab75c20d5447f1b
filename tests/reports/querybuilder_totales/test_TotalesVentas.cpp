// The sums of one group of sales (sales or returns, cash or credit, stored
// or rounded taxes, with and without the cost right) and the quantity and
// packages of a printed sale, on each engine.
#include "PruebaTotales.h"
#include "querybuilder/TotalesCantidadCosto.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

typeTotalesVentas T(qint64 operaciones, const char* subTotal, const char* descuentos, const char* otro,
                    const char* impuestos, const char* granTotal, const char* cant, const char* costo,
                    const char* brecha) {
  typeTotalesVentas t;
  t.Operaciones = operaciones;
  t.SubTotal = M(subTotal);
  t.Descuentos = M(descuentos);
  t.OtroDescuento = M(otro);
  t.Impuestos = M(impuestos);
  t.GranTotal = M(granTotal);
  t.Cant = M(cant);
  t.CostoActual = M(costo);
  t.CostoGAP = M(brecha);
  return t;
}

std::string texto(const typeTotalesVentas& t) {
  return QStringLiteral("ops %1 sub %2 desc %3 otro %4 imp %5 gt %6 cant %7 costo %8 gap %9")
      .arg(QString::number(t.Operaciones), t.SubTotal.toString(), t.Descuentos.toString(), t.OtroDescuento.toString(),
           t.Impuestos.toString(), t.GranTotal.toString(), t.Cant.toString(), t.CostoActual.toString(),
           t.CostoGAP.toString())
      .toStdString();
}

// Every sale of the day, written with an OR: the selection must keep it in
// parentheses or the credit sales would leak into the cash ones.
const TotalesCantidadCosto::Condicion kTodas{QStringLiteral("V.idVenta <= ? OR V.idCliente = ?"),
                                             {100, QStringLiteral("NADIE")}};

class TotalesVentas : public PruebaTotales {
 protected:
  std::optional<typeTotalesVentas> sumar(const EntornoTotales& e, qint16 signo, bool contado, bool redondeo,
                                         const TotalesCantidadCosto::Condicion& c = kTodas) {
    return TotalesCantidadCosto(e).TotalesVentas(signo, c, contado, redondeo);
  }
};

TEST_P(TotalesVentas, SignCashRoundingAndCostRight) {
  ventasDelDia();
  const struct {
    qint16 signo;
    bool contado, redondeo;
    typeTotalesVentas esperado;
  } casos[] = {
      // Cash sales 1, 2, 8 and 10; 2 and 8 have no rounded totals and count
      // their stored ones.
      {1, true, false, T(4, "175", "15", "5", "20.6", "175.6", "3.5", "60", "2.5")},
      {1, true, true, T(4, "175", "15", "5", "20.61", "175.63", "3.5", "60", "2.5")},
      // The cash return 3, made positive.
      {-1, true, false, T(1, "25", "0", "0", "5", "30", "1", "10", "0.5")},
      {-1, true, true, T(1, "25", "0", "0", "4.98", "29.98", "1", "10", "0.5")},
      {1, false, false, T(1, "200", "20", "0", "28.8", "208.8", "4", "100", "5")},
      {1, false, true, T(1, "200", "20", "0", "28.77", "208.77", "4", "100", "5")},
      {-1, false, false, T(1, "10.5", "0", "0", "0", "10.5", "0.5", "4", "0")},
      {-1, false, true, T(1, "10.5", "0", "0", "0", "10.5", "0.5", "4", "0")},
  };
  for (const bool costos : {true, false}) {
    EntornoTotales e = entorno(costos);
    e.alcance = alcance("DEF", "DEF");
    for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << "signo " << c.signo << (c.contado ? " contado" : " credito")
                                      << (c.redondeo ? " redondeo" : "") << (costos ? " costos" : ""));
      typeTotalesVentas esperado = c.esperado;
      if (!costos) esperado.CostoActual = esperado.CostoGAP = Monto();
      const auto t = sumar(e, c.signo, c.contado, c.redondeo);
      ASSERT_TRUE(t);
      EXPECT_EQ(*t, esperado) << texto(*t);
    }
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(TotalesVentas, AnySignButMinusOneIsOneAndTheCallerSeesIt) {
  ventasDelDia();
  EntornoTotales e = entorno();
  e.alcance = alcance("DEF");
  for (const qint16 dado : {qint16(5), qint16(0), qint16(1)}) {
    qint16 signo = dado;
    const auto t = TotalesCantidadCosto(e).TotalesVentas(signo, kTodas, true, false);
    EXPECT_EQ(signo, 1);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GranTotal, M("175.6"));
  }
}

TEST_P(TotalesVentas, CompanyScopeEmptyOrChosen) {
  ventasDelDia();
  const struct {
    AlcanceCompania alcance;
    qint64 operaciones;
    const char* granTotal;
    const char* cant;
  } casos[] = {
      {AlcanceCompania(), 5, "952.6", "10.5"},  // every company: sale 9 of C2 too
      {alcance("DEF"), 4, "175.6", "3.5"},
      {alcance("C2", "S1"), 1, "777", "7"},
      {alcance("C2", "DEF"), 0, "0", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.alcance.CompaniaCodigo.toStdString() + "/" + c.alcance.CompaniaSede.toStdString());
    EntornoTotales e = entorno();
    e.alcance = c.alcance;
    for (const auto& condicion : {kTodas, TotalesCantidadCosto::Condicion{}}) {
      const auto t = sumar(e, 1, true, false, condicion);
      ASSERT_TRUE(t);
      EXPECT_EQ(t->Operaciones, c.operaciones);
      EXPECT_EQ(t->GranTotal, M(c.granTotal));
      EXPECT_EQ(t->Cant, M(c.cant));
    }
  }
}

TEST_P(TotalesVentas, NoSaleSelectedGivesZeros) {
  ventasDelDia();
  const auto t = sumar(entorno(), 1, true, true, {QStringLiteral("V.idVenta = ?"), {999}});
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, typeTotalesVentas());
}

TEST_P(TotalesVentas, AFailingLinesQueryFailsTheTotals) {
  ventasDelDia();
  // The sales header reads, its lines cannot.
  sql(motor() == MotorPrueba::MariaDB ? "RENAME TABLE MovimientoInventario_A TO MovimientoInventario_A_Fuera"
                                      : "ALTER TABLE MovimientoInventario_A RENAME TO MovimientoInventario_A_Fuera");
  EXPECT_FALSE(sumar(entorno(), 1, true, false));
  EXPECT_FALSE(mensajes_.preguntas().empty());  // the database object told the user
}

TEST_P(TotalesVentas, AFailingHeaderQueryFailsTheTotals) {
  ventasDelDia();
  // Rounding asked on a database whose tax rows cannot be read.
  sql(motor() == MotorPrueba::MariaDB ? "RENAME TABLE Ventas_Impuestos TO Ventas_Impuestos_Fuera"
                                      : "ALTER TABLE Ventas_Impuestos RENAME TO Ventas_Impuestos_Fuera");
  EXPECT_FALSE(sumar(entorno(), 1, true, true));
  // Without rounding nothing reads them.
  EXPECT_TRUE(sumar(entorno(), 1, true, false));
}

TEST_P(TotalesVentas, QuantityAndPackagesOfThePrintedLinesOnly) {
  venta({.id = 1, .subTotal = "10"});
  linea({.venta = 1, .cant = "2.5", .bultos = 3});
  linea({.venta = 1, .cant = "1", .bultos = 2});
  linea({.venta = 1, .cant = "4", .quitado = 1, .bultos = 5});  // removed from the sale
  linea({.venta = 1, .cant = "8", .anulado = 1, .bultos = 7});  // annulled
  linea({.venta = 1, .cant = "0.25"});                          // no package data
  venta({.id = 2, .subTotal = "10"});
  linea({.venta = 2, .cant = "6", .quitado = 1, .bultos = 1});
  venta({.id = 3, .subTotal = "10"});
  linea({.venta = 3, .cant = "-1.5", .bultos = 0});
  const struct {
    qint32 venta;
    const char* piezas;
    const char* bultos;
  } casos[] = {
      {1, "3,75", "5"},
      {2, "", ""},  // only a removed line
      {3, "-1,5", ""},
      {99, "", ""},  // no such sale
  };
  const TotalesCantidadCosto t(entorno());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.venta);
    EXPECT_EQ(t.TotalPiezasVenta(c.venta), QString::fromLatin1(c.piezas));
    EXPECT_EQ(t.TotalBultosVenta(c.venta), QString::fromLatin1(c.bultos));
  }
}

VELMORA_EN_CADA_MOTOR(TotalesVentas);

}  // namespace
