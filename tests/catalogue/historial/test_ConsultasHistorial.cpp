// The item history's queries on both engines: which ledger rows the
// movement list shows under each filter and how it counts them, the sales
// list with its invoices, customers and simple units, the chart series
// point by point (two inventories kept apart), and the rankings with an
// item whose brand has no row and sums that tie.
#include <gtest/gtest.h>

#include <QStringList>

#include "PruebaHistorial.h"
#include "historial/ConsultasHistorial.h"

namespace {

// Both days belong to the range: a row at 23:59:59 on the 31st is in, one at 00:00:00 on April 1
// is out.
const RangoHistorial kMarzo{QDate(2024, 3, 1), QDate(2024, 3, 31)};

// Turns a series into text so that a whole chart compares in one line. Points with a valid day
// read "2024-03-02=7"; ranking points have no day and use their label, as in "A: 01=8.5".
QStringList puntos(const SerieHistorial& s) {
  QStringList r;
  for (const PuntoHistorial& p : s.puntos)
    r << (p.dia.isValid() ? p.dia.toString(Qt::ISODate) : p.etiqueta) + QLatin1Char('=') + p.valor.toString();
  return r;
}

class ConsultasHistorialPrueba : public PruebaHistorial {
 protected:
  void SetUp() override {
    PruebaHistorial::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so it has to
    // be checked again before rows are written to tables that may not exist.
    if (IsSkipped() || HasFatalFailure()) return;
    // Item A's ledger.
    linea({.id = 1, .tipo = 0, .fecha = "2024-03-01 10:00:00", .item = "A", .unidad = "UND", .cant = "10",
           .costo = "5", .ingreso = 11});
    // The margin example: price 10 less discount 2 is 8 net, and cost 6 leaves 2. That is 0.25
    // over the price and 0.3333 over the cost.
    linea({.id = 2, .tipo = 2, .fecha = "2024-03-02 09:00:00", .item = "A", .unidad = "UND", .cant = "2",
           .costo = "6", .precio = "10", .descuento = "2", .venta = 1});
    // The last second of the range, in a unit other than the principal one.
    linea({.id = 3, .tipo = 1, .fecha = "2024-03-31 23:59:59", .item = "A", .unidad = "CAJA", .cant = "1",
           .costo = "30", .egreso = 21});
    linea({.id = 4, .tipo = 5, .fecha = "2024-03-03 09:00:00", .item = "A", .unidad = "UND", .cant = "1"});
    // The first instant after March, which a comparison with "up to and including the next
    // midnight" would let in.
    linea({.id = 5, .tipo = 0, .fecha = "2024-04-01 00:00:00", .item = "A", .unidad = "UND", .cant = "1",
           .ingreso = 12});
    linea({.id = 6, .tipo = 0, .fecha = "2024-03-05 00:00:00", .item = "A", .unidad = "UND", .cant = "1",
           .compania = "C2"});
    // The composite K sold: it holds 2 UND of A (shown), a CAJA of A (not
    // the principal unit: not shown) and one B.
    linea({.id = 7, .tipo = 2, .fecha = "2024-03-04 09:00:00", .item = "K", .unidad = "UND", .cant = "3",
           .costo = "4", .precio = "9", .venta = 2});
    sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, "
                       "idUnidad, Cant, CostoUnitario) VALUES (7, 'A', 'UND', 2, 1.5), (7, 'A', 'CAJA', 1, 9), "
                       "(7, 'B', 'UND', 1, 2)"));
    // A sale at no cost shows no margin.
    linea({.id = 8, .tipo = 2, .fecha = "2024-03-06 09:00:00", .item = "A", .unidad = "UND", .cant = "0.5",
           .precio = "10", .venta = 3});
  }
  // A fresh object for each call, always for company C1. The inventory is the one thing that
  // varies, and in these tests it matters to the daily stock series.
  ConsultasHistorial consultas(const char* inventario = "DEF") {
    return ConsultasHistorial(db_, QStringLiteral("C1"), QString::fromLatin1(inventario));
  }
};

QStringList codigos(const MovimientosHistorial& m) {
  QStringList r;
  for (const FilaMovimientoHistorial& f : m.filas) r << QString::number(f.codigo);
  return r;
}

TEST_P(ConsultasHistorialPrueba, MovimientosPorFiltroYRango) {
  struct Caso {
    const char* nombre;
    TiposMovimientoHistorial tipos;
    RangoHistorial rango;
    QStringList filas;
    int entradas, salidas;
  };
  // A range given backwards must read the same rows as the proper one, not an empty list.
  const RangoHistorial alReves{kMarzo.hasta, kMarzo.desde};
  const QList<Caso> casos = {
      // The whole last day is in; the adjustment, April and the other
      // company are not.
      {"todos", {}, kMarzo, {"3", "8", "7", "2", "1"}, 1, 4},
      {"rango al reves", {}, alReves, {"3", "8", "7", "2", "1"}, 1, 4},
      {"solo ventas", {false, true, false}, kMarzo, {"8", "7", "2"}, 0, 3},
      {"entradas y salidas", {true, false, true}, kMarzo, {"3", "1"}, 1, 1},
      {"ninguno", {false, false, false}, kMarzo, {}, 0, 0},
      {"un dia", {}, {QDate(2024, 3, 2), QDate(2024, 3, 2)}, {"2"}, 0, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    MovimientosHistorial m;
    ASSERT_TRUE(consultas().LeerMovimientos(QStringLiteral("A"), QStringLiteral("UND"), k.rango, k.tipos,
                                            MargenHistorial::SobrePrecio, m));
    EXPECT_EQ(codigos(m), k.filas);
    EXPECT_EQ(m.entradas, k.entradas);
    EXPECT_EQ(m.salidas, k.salidas);
  }
}

TEST_P(ConsultasHistorialPrueba, CadaMovimientoTraeSusCifras) {
  // The expected figures are the same for both kinds of margin except for that of the plain sale,
  // m.filas[3].
  for (const MargenHistorial margen : {MargenHistorial::SobrePrecio, MargenHistorial::SobreCosto}) {
    MovimientosHistorial m;
    ASSERT_TRUE(consultas().LeerMovimientos(QStringLiteral("A"), QStringLiteral("UND"), kMarzo, {}, margen, m));
    ASSERT_EQ(m.filas.size(), 5);
    const FilaMovimientoHistorial& salida = m.filas[0];
    EXPECT_EQ(salida.idUnidad, QStringLiteral("CAJA"));
    EXPECT_EQ(salida.idEgreso.toInt(), 21);
    EXPECT_TRUE(salida.idVenta.isNull());
    // One CAJA stays 1 here; the movement list does not convert it to 6 UND.
    EXPECT_EQ(salida.sale, Monto(1));
    // Figures that do not apply are left unset instead of zero: an exit has no incoming quantity,
    // and one that is not a sale has no price.
    EXPECT_FALSE(salida.entra);
    EXPECT_FALSE(salida.precioNeto);

    const FilaMovimientoHistorial& sinCosto = m.filas[1];
    EXPECT_EQ(sinCosto.precioNeto, Monto(10));
    EXPECT_FALSE(sinCosto.margen);

    // The composite's row: the component's cost and quantity, its price,
    // never a margin.
    const FilaMovimientoHistorial& comp = m.filas[2];
    EXPECT_TRUE(comp.componente);
    EXPECT_EQ(comp.costoUnitario, Monto::leerInvariante(u"1.5"));
    // 2 UND of A in each K times 3 K sold. The cost above is the component's 1.5, not the 4 of K,
    // while the price below is K's own 9.
    EXPECT_EQ(comp.sale, Monto(6));
    EXPECT_EQ(comp.precioNeto, Monto(9));
    EXPECT_FALSE(comp.margen);
    EXPECT_TRUE(comp.idUnidad.isEmpty());

    const FilaMovimientoHistorial& venta = m.filas[3];
    EXPECT_FALSE(venta.componente);
    // Rows in the principal unit leave the unit empty; the CAJA row above names its own.
    EXPECT_TRUE(venta.idUnidad.isEmpty());
    EXPECT_EQ(venta.precioNeto, Monto(8));
    ASSERT_TRUE(venta.margen);
    // The exact comparison with 0.3333 requires the margin to be rounded to four decimals, since 2
    // / 6 unrounded would fail it.
    EXPECT_DOUBLE_EQ(*venta.margen, margen == MargenHistorial::SobrePrecio ? 0.25 : 0.3333);

    const FilaMovimientoHistorial& entrada = m.filas[4];
    EXPECT_EQ(entrada.entra, Monto(10));
    EXPECT_EQ(entrada.costoUnitario, Monto(5));
    EXPECT_EQ(entrada.idIngreso.toInt(), 11);
  }
}

// The ledger lines of sales 1, 2 and 3 come from SetUp; the rows written here give them their
// sale. The default customer DEF is expected blank although it has a row, and CLI1 is expected
// with its name.
TEST_P(ConsultasHistorialPrueba, VentasDelItemConFacturaClienteYUnidadesSimples) {
  venta(1, "2024-03-02 09:00:00", "CLI1");
  venta(2, "2024-03-04 09:00:00");
  venta(3, "2024-03-06 09:00:00");
  venta(4, "2024-03-07 09:00:00", "DEF", true, true);   // annulled
  venta(5, "2024-03-08 09:00:00", "DEF", false);        // not completed
  venta(6, "2024-03-09 09:00:00", "DEF", true, false, "C2");
  venta(7, "2024-03-10 09:00:00");
  // Sale 1 gets a document of type 0, shown as prefix plus number padded to five digits: 'A-' and
  // 15 give A-00015. The document of sale 3 has type 1.
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, PrefijoNumero, Numero) VALUES "
                     "(1, 0, 'A-', 15), (3, 1, 'NC-', 4)"));
  // These ledger lines are sound in themselves and all belong to C1, even that of sale 6. What
  // keeps them out is the state or company of the sale, so the query has to look at both tables.
  for (int v : {4, 5, 6})
    linea({.id = 20 + v, .tipo = 2, .fecha = "2024-03-07 09:00:00", .item = "A", .unidad = "UND", .cant = "1",
           .precio = "1", .venta = v});
  linea({.id = 27, .tipo = 2, .fecha = "2024-03-10 09:00:00", .item = "A", .unidad = "CAJA", .cant = "1",
         .costo = "30", .precio = "50", .venta = 7});
  VentasHistorial v;
  ASSERT_TRUE(consultas().LeerVentasItem(QStringLiteral("A"), QStringLiteral("UND"), kMarzo, v));
  QStringList filas;
  // The texts go into a single arg call, so a percent sign inside one of them could not be taken
  // for a later placeholder.
  for (const FilaVentaHistorial& f : v.filas)
    filas << QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                 .arg(f.venta)
                 .arg(f.factura, f.cliente, f.nombreCliente, f.idUnidad, f.cant.toString(),
                      f.precioTotalNeto ? f.precioTotalNeto->toString() : QStringLiteral("-"));
  // Sale 3's credit note is not its invoice; the composite's own line
  // (sale 2) is not A's.
  EXPECT_EQ(filas, (QStringList{"7////CAJA/1/50", "3/////0.5/5", "1/A-00015/CLI1/Juan//2/20"}));
  // 2 and a half rounded to even: 0.5 adds nothing, 2 adds 2.
  EXPECT_EQ(v.unidadesSimples, 2);
  // 50 + 5 + 20. The amounts are before discount: sale 1 counts 2 x 10 = 20, not the 16 left after
  // its discount. The CAJA counts in the money though it adds nothing to the simple units.
  EXPECT_EQ(v.total, Monto(75));
}

TEST_P(ConsultasHistorialPrueba, ExistenciasPorDiaSoloDelInventarioActual) {
  // PRINCIPAL exists in both inventories, so matching warehouses by code alone would count each of
  // its rows twice. ENLACE (Tipo 1) and VIRTUAL (ExistenciaReal 0) hold stock that must stay out
  // of the sum.
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Tipo, ExistenciaReal) VALUES ('DEF', 'PRINCIPAL', 0, "
                     "1), ('INV2', 'PRINCIPAL', 0, 1), ('DEF', 'ENLACE', 1, 1), ('DEF', 'VIRTUAL', 0, 0)"));
  // Snapshots 1 and 2 share their day and differ in inventory; snapshot 4 lies before the range.
  sql(QStringLiteral("INSERT INTO InstantaneasInventario (Codigo, Dia, Inv) VALUES (1, '2024-03-01 00:00:00', "
                     "'DEF'), (2, '2024-03-01 00:00:00', 'INV2'), (3, '2024-03-02 00:00:00', 'DEF'), (4, "
                     "'2024-02-28 00:00:00', 'DEF')"));
  sql(QStringLiteral(
      "INSERT INTO InstantaneasInventario_Detalle (Codigo, idItem, idUnidad, idDeposito, Cantidad) VALUES "
      "(1, 'A', 'UND', 'PRINCIPAL', 10), (1, 'A', 'CAJA', 'PRINCIPAL', 2), (1, 'A', 'UND', 'ENLACE', 50), "
      "(1, 'A', 'UND', 'VIRTUAL', 40), (1, 'B', 'UND', 'PRINCIPAL', 9), (2, 'A', 'UND', 'PRINCIPAL', 100), "
      "(3, 'A', 'UND', 'PRINCIPAL', 7), (4, 'A', 'UND', 'PRINCIPAL', 1)"));
  struct Caso {
    const char* inventario;
    const char* unidad;
    QStringList puntos;
  };
  // An empty unit asks for everything in principal units: on March 1, 10 UND + 2 CAJA x 6 = 22. A
  // named unit gives its own count unconverted, so CAJA gives 2, and March 2 has no point because
  // that snapshot holds no CAJA.
  const QList<Caso> casos = {
      {"DEF", "", {"2024-03-01=22", "2024-03-02=7"}},
      {"DEF", "CAJA", {"2024-03-01=2"}},
      {"DEF", "UND", {"2024-03-01=10", "2024-03-02=7"}},
      {"INV2", "", {"2024-03-01=100"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.inventario) + "/" + k.unidad);
    SerieHistorial s;
    ASSERT_TRUE(consultas(k.inventario).LeerExistenciasDia(QStringLiteral("A"), QString::fromLatin1(k.unidad),
                                                           kMarzo, s));
    EXPECT_EQ(puntos(s), k.puntos);
  }
}

TEST_P(ConsultasHistorialPrueba, CostosDeEntradasAlDiaDelDocumentoYDeVentas) {
  // Entry 13 is the one that counts on March 5: 14 is annulled and 15 was not carried out.
  sql(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, idCompania, MovimientoRealizado, Anulado, "
                     "FechaValidacion) VALUES (11, 'C1', 1, 0, '2024-02-28 17:00:00'), (13, 'C1', 1, 0, "
                     "'2024-03-05 08:00:00'), (14, 'C1', 1, 1, '2024-03-05 08:00:00'), (15, 'C1', 0, 0, "
                     "'2024-03-05 08:00:00')"));
  linea({.id = 30, .tipo = 0, .fecha = "2024-03-05 08:00:00", .item = "A", .unidad = "UND", .cant = "1",
         .costo = "6", .ingreso = 13});
  // The quantity of 9 tells the two averages apart: (6 + 8) / 2 = 7 is expected, while weighting
  // by quantity would give 7.8.
  linea({.id = 31, .tipo = 0, .fecha = "2024-03-05 08:00:00", .item = "A", .unidad = "UND", .cant = "9",
         .costo = "8", .ingreso = 13});
  // The cost of 99 in this line and the next two makes a leak obvious. They fail on an annulled
  // entry, an entry not carried out and a unit other than the one asked for.
  linea({.id = 32, .tipo = 0, .fecha = "2024-03-05 08:00:00", .item = "A", .unidad = "UND", .cant = "1",
         .costo = "99", .ingreso = 14});
  linea({.id = 33, .tipo = 0, .fecha = "2024-03-05 08:00:00", .item = "A", .unidad = "UND", .cant = "1",
         .costo = "99", .ingreso = 15});
  linea({.id = 34, .tipo = 0, .fecha = "2024-03-05 08:00:00", .item = "A", .unidad = "CAJA", .cant = "1",
         .costo = "99", .ingreso = 13});
  CostosPreciosHistorial c;
  // Line 1 is dated in March but its entry was validated in February: it
  // stands on the document's day. Plain averages, not weighted.
  ASSERT_TRUE(consultas().LeerCostosPrecios(QStringLiteral("A"), QStringLiteral("UND"),
                                            FuenteCostosHistorial::Entradas, kMarzo, c));
  EXPECT_EQ(puntos(c.costo), (QStringList{"2024-02-28=5", "2024-03-05=7"}));
  EXPECT_TRUE(c.precio.puntos.isEmpty());

  venta(1, "2024-03-02 09:00:00");
  venta(3, "2024-03-06 09:00:00");
  linea({.id = 35, .tipo = 2, .fecha = "2024-03-06 10:00:00", .item = "A", .unidad = "UND", .cant = "1",
         .costo = "4", .precio = "12", .descuento = "1", .venta = 3});
  // Reuses the result of the first reading, so the call must replace the old points, not add to
  // them.
  ASSERT_TRUE(consultas().LeerCostosPrecios(QStringLiteral("A"), QStringLiteral("UND"), FuenteCostosHistorial::Ventas,
                                            kMarzo, c));
  EXPECT_EQ(puntos(c.costo), (QStringList{"2024-03-02=6", "2024-03-06=2"}));
  EXPECT_EQ(puntos(c.precio), (QStringList{"2024-03-02=8", "2024-03-06=10.5"}));
}

// Adds the sales that the ledger lines of the base fixture refer to, plus two of its own. The
// tests of the base suite are not run again here, since gtest ties each test to the suite it
// names.
class VentasHistorialPrueba : public ConsultasHistorialPrueba {
 protected:
  void SetUp() override {
    ConsultasHistorialPrueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    venta(1, "2024-03-02 09:00:00");
    venta(2, "2024-03-04 09:00:00");
    venta(3, "2024-03-06 09:00:00");
    venta(9, "2024-02-10 09:00:00");
    venta(10, "2024-03-20 09:00:00");
    // Sale 10: A in boxes (6 units each), B, C (brand without a row) and D
    // (department without a class row).
    linea({.id = 40, .tipo = 2, .fecha = "2024-03-20 09:00:00", .item = "A", .unidad = "CAJA", .cant = "1",
           .costo = "30", .precio = "50", .venta = 10});
    // 8.5 equals the total of A in UND (2 + 0.5 + 6), which sets up the tie in the rankings.
    linea({.id = 41, .tipo = 2, .fecha = "2024-03-20 09:00:00", .item = "B", .unidad = "UND", .cant = "8.5",
           .costo = "1", .precio = "2", .venta = 10});
    linea({.id = 42, .tipo = 2, .fecha = "2024-03-20 09:00:00", .item = "C", .unidad = "UND", .cant = "3",
           .costo = "1", .precio = "40", .venta = 10});
    linea({.id = 43, .tipo = 2, .fecha = "2024-03-20 09:00:00", .item = "D", .unidad = "UND", .cant = "4",
           .costo = "1", .precio = "1", .venta = 10});
    // A large quantity in February: if the range were ignored, each sum that includes B would be
    // off by 100.
    linea({.id = 44, .tipo = 2, .fecha = "2024-02-10 09:00:00", .item = "B", .unidad = "UND", .cant = "100",
           .precio = "1", .venta = 9});
  }
};

TEST_P(VentasHistorialPrueba, VentasPorPeriodoDeCadaAmbito) {
  struct Caso {
    const char* nombre;
    AmbitoHistorial ambito;
    const char* codigo;
    const char* unidad;
    IntervaloHistorial intervalo;
    QStringList unidades, costo, precio;
  };
  const auto diario = IntervaloHistorial::Diario;
  const auto mensual = IntervaloHistorial::Mensual;
  // The month of A is 2 + 0.5 + 6 = 8.5 units, placed on the first day of the month. D1 adds B
  // (8.5) and C (3) to make 20; CL1 adds the 3 K of D2 to make 23; M1 is A, B, D (4) and K (3),
  // 24. Prices are net of discount: 16 + 5 + 50 = 71 for A. K counts as itself, so A has no point
  // on March 4 for the units inside it.
  const QList<Caso> casos = {
      {"item consolidado",
       AmbitoHistorial::Item,
       "A",
       "",
       diario,
       {"2024-03-02=2", "2024-03-06=0.5", "2024-03-20=6"},
       {"2024-03-02=12", "2024-03-06=0", "2024-03-20=30"},
       {"2024-03-02=16", "2024-03-06=5", "2024-03-20=50"}},
      {"item en cajas", AmbitoHistorial::Item, "A", "CAJA", diario, {"2024-03-20=1"}, {"2024-03-20=30"},
       {"2024-03-20=50"}},
      {"item por mes", AmbitoHistorial::Item, "A", "", mensual, {"2024-03-01=8.5"}, {"2024-03-01=42"},
       {"2024-03-01=71"}},
      // K is of D2; D's class has no row but D3 is its department.
      {"departamento", AmbitoHistorial::Departamento, "D1", "", mensual, {"2024-03-01=20"}, {"2024-03-01=53.5"},
       {"2024-03-01=208"}},
      {"clase", AmbitoHistorial::ClaseDepartamento, "CL1", "", mensual, {"2024-03-01=23"}, {"2024-03-01=65.5"},
       {"2024-03-01=235"}},
      {"marca", AmbitoHistorial::Marca, "M1", "", mensual, {"2024-03-01=24"}, {"2024-03-01=66.5"},
       {"2024-03-01=119"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    VentasPeriodoHistorial v;
    ASSERT_TRUE(consultas().LeerVentasPeriodo(k.ambito, QString::fromLatin1(k.codigo), QString::fromLatin1(k.unidad),
                                              k.intervalo, kMarzo, v));
    EXPECT_EQ(puntos(v.unidades), k.unidades);
    EXPECT_EQ(puntos(v.costo), k.costo);
    EXPECT_EQ(puntos(v.precio), k.precio);
  }
}

TEST_P(VentasHistorialPrueba, RankingsConElementosSinFilaYEmpatesPorCodigo) {
  struct Caso {
    const char* nombre;
    RankingHistorial tipo;
    AmbitoHistorial ambito;
    const char* codigo;
    bool porUnidades;
    QStringList puntos;
  };
  // D3 is missing from the departments of CL1 because its class is another one. By amount the
  // order changes: C sold 3 units at 40, which is 120, ahead of 71 for A. A code without sales
  // gives an empty ranking, and the reading still succeeds.
  const QList<Caso> casos = {
      // A: 2 + 0.5 + 6 units, B: 8.5 units: a tie, ranked by code. C's brand
      // has no row: still ranked.
      {"items de D1 por unidades", RankingHistorial::Items, AmbitoHistorial::Departamento, "D1", true,
       {"A: 01=8.5", "B: 02=8.5", "C: 03=3"}},
      {"items de D1 por monto", RankingHistorial::Items, AmbitoHistorial::Departamento, "D1", false,
       {"C: 01=120", "A: 02=71", "B: 03=17"}},
      {"marcas de D1", RankingHistorial::Marcas, AmbitoHistorial::Departamento, "D1", true,
       {"M1: 01=17", "ZZ: 02=3"}},
      {"items de la marca", RankingHistorial::Items, AmbitoHistorial::Marca, "M1", true,
       {"A: 01=8.5", "B: 02=8.5", "D: 03=4", "K: 04=3"}},
      {"departamentos de la marca", RankingHistorial::Departamentos, AmbitoHistorial::Marca, "M1", true,
       {"D1: 01=17", "D3: 02=4", "D2: 03=3"}},
      {"departamentos de la clase", RankingHistorial::Departamentos, AmbitoHistorial::ClaseDepartamento, "CL1",
       false, {"D1: 01=208", "D2: 02=27"}},
      {"sin ventas", RankingHistorial::Items, AmbitoHistorial::Departamento, "D9", true, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    SerieHistorial s;
    ASSERT_TRUE(consultas().LeerRanking(k.tipo, k.ambito, QString::fromLatin1(k.codigo), k.porUnidades, kMarzo, s));
    EXPECT_EQ(puntos(s), k.puntos);
    // Ranks run on through a tie: A and B both have 8.5, yet B gets rank 2, so A alone stands out.
    for (const PuntoHistorial& p : s.puntos) EXPECT_EQ(p.destacado, p.rango == 1);
  }
  SerieHistorial s;
  ASSERT_TRUE(consultas().LeerRanking(RankingHistorial::Marcas, AmbitoHistorial::Departamento, QStringLiteral("D1"),
                                      true, kMarzo, s));
  ASSERT_EQ(s.puntos.size(), 2);
  // The label carries the code in both cases; the description comes from the brand's row, so ZZ
  // keeps its place with an empty one.
  EXPECT_EQ(s.puntos[0].descripcion, QStringLiteral("Marca Uno"));
  EXPECT_TRUE(s.puntos[1].descripcion.isEmpty());
}

TEST_P(VentasHistorialPrueba, ElRankingSeCortaEnVeinte) {
  for (int i = 0; i < 22; ++i) {
    // Padded to two digits: X00 to X21.
    const QString id = QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0'));
    articulo(id, QStringLiteral("D1"), QStringLiteral("M1"));
    presentacion(id, QStringLiteral("UND"), true, "1");
    // Linea holds bare pointers, so these named arrays keep the text alive until linea has read
    // it.
    const QByteArray item = id.toLatin1();
    const QByteArray cant = QByteArray::number(100 + i);
    linea({.id = 100 + i, .tipo = 2, .fecha = "2024-03-20 09:00:00", .item = item.constData(), .unidad = "UND",
           .cant = cant.constData(), .venta = 10});
  }
  SerieHistorial s;
  ASSERT_TRUE(consultas().LeerRanking(RankingHistorial::Items, AmbitoHistorial::Departamento, QStringLiteral("D1"),
                                      true, kMarzo, s));
  // Checked with ASSERT because front and back on an empty list are undefined. The 22 new items
  // sold 100 to 121 units, far above A, B and C, so X21 leads and the twentieth place falls to X02
  // with 102; the cut must come after the sorting.
  ASSERT_EQ(s.puntos.size(), ConsultasHistorial::kLimiteRanking);
  EXPECT_EQ(s.puntos.front().etiqueta, QStringLiteral("X21: 01"));
  EXPECT_EQ(s.puntos.back().etiqueta, QStringLiteral("X02: 20"));
}

}  // namespace

// A TEST_P suite does not run until it is instantiated, and instantiating the base does not cover
// the derived suite, so each has its own line.
VELMORA_EN_CADA_MOTOR(ConsultasHistorialPrueba);
VELMORA_EN_CADA_MOTOR(VentasHistorialPrueba);
