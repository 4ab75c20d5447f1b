// A posted goods document loads back into a line collection as it was
// posted, on each engine: its lines in order with their amounts, lots,
// units, cells and texts (large amounts and fractions to the last decimal
// among them), their tax rows as stored, their serials and the
// components the kits moved. Marking
// the rows valid or void, with or without their serials.
#include <gtest/gtest.h>

#include "PruebaPosteoMercancia.h"

namespace {

// Adds nothing to the shop; it gives these tests a suite name of their own to be run on each
// engine.
class CargarRenglonesMercancia : public PruebaPosteoMercancia {};

// Posts six lines of different kinds, loads the document into another collection and compares the
// two line by line, first as an entry and then as an exit.
TEST_P(CargarRenglonesMercancia, UnDocumentoPosteadoVuelveIgual) {
  for (bool entrada : {true, false}) {
    SCOPED_TRACE(entrada ? "entry" : "exit");
    // Puts A back to 5 and T to 6, so the exit pass does not start from what the entry pass left.
    limpiar();
    // The exit takes far more of A than the 5 on hand, and LOTE and PIEZA with none at all. Set
    // before postear, which copies the flag into the posting's environment.
    bajoCero_ = true;
    if (!entrada) {
      // The serials that leave came in first.
      auto traidos = coleccion({linea("S", "2", "5", true)});
      DocumentoEntradaSalida t =
          PosteoLineasMercancia::Documento(*traidos, encabezado(true), Monto(), {{"S-1", "S-2"}});
      t.Renglones[0].RequiereSeriales = true;
      QString error;
      ASSERT_TRUE(postear(t, error)) << error.toStdString();
    }
    // The cells of T (1, 0, 1) add up to its quantity of 2. The last line repeats A with four
    // decimals in quantity, cost and discount, so any rounding on the way to the table and back
    // would show.
    auto col = coleccion({linea("A", "3", "10", entrada, "1"), tallas("2", entrada, {1, 0, 1}),
                          linea("KIT", "1", "7", entrada), linea("LOTE", "4", "3.3333", entrada, "0", "L1"),
                          linea("S", "2", "5", entrada), linea("A", "1234.5678", "98765.4321", entrada, "0.0001")});
    // Serial lists go by line position: four empty ones lead to S, the fifth line, and the sixth
    // line needs none. They are given as S-2, S-1 and expected back in serial order.
    DocumentoEntradaSalida d =
        PosteoLineasMercancia::Documento(*col, encabezado(entrada), Monto(), {{}, {}, {}, {}, {"S-2", "S-1"}});
    d.Renglones[4].RequiereSeriales = true;
    QString error;
    ASSERT_TRUE(postear(d, error)) << error.toStdString();

    clsRenglonESInventario cargada(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
    bool cond = false;
    DatosLineaMercancia vieja = linea("V", "1", "1", true);
    // A line already there before the load; the equal line counts below show that loading replaces
    // the contents and does not append.
    cargada.Agregar(vieja, cond);
    FilasMovimientoMercancia filas(db_);
    ASSERT_TRUE(filas.CargarRenglones(cargada, d.idDocumento, entrada, &error)) << error.toStdString();
    EXPECT_TRUE(filas.PrimeraFilaValida());
    ASSERT_EQ(cargada.Renglones(), col->Renglones());
    for (qint32 i = 1; i <= col->Renglones(); ++i) {
      SCOPED_TRACE(i);
      const LineaMovimientoInventario& a = col->Linea(i);
      const LineaMovimientoInventario& b = cargada.Linea(i);
      EXPECT_EQ(b.idItem, a.idItem);
      EXPECT_EQ(b.Descripcion, QStringLiteral("ITEM ") + a.idItem);
      EXPECT_EQ(b.Cant, a.Cant);
      EXPECT_EQ(b.idDeposito, a.idDeposito);
      EXPECT_EQ(b.idUnidad, a.idUnidad);
      EXPECT_EQ(b.ItemCapaCodigo, a.ItemCapaCodigo);
      EXPECT_EQ(b.CostoUnitario, a.CostoUnitario);
      EXPECT_EQ(b.CostoTotal, a.CostoTotal);
      EXPECT_EQ(b.DescuentoUnitario, a.DescuentoUnitario);
      EXPECT_EQ(b.DescuentoTotal, a.DescuentoTotal);
      EXPECT_EQ(b.Impuesto, a.Impuesto);
      EXPECT_EQ(b.AlicuotaImpuesto, a.AlicuotaImpuesto);
      EXPECT_EQ(b.Exento, a.Exento);
      EXPECT_EQ(b.Entrada, entrada);
      EXPECT_EQ(b.Patron.idPatron, a.Patron.idPatron);
      EXPECT_EQ(b.Patron.C, a.Patron.C);
      EXPECT_EQ(b.DescripcionPatron, a.DescripcionPatron);
      EXPECT_EQ(cargada.IVARenglon().TotalImpuestoPorRenglon(i), col->IVARenglon().TotalImpuestoPorRenglon(i));
      // A kit has no balance of its own; its components carry theirs.
      EXPECT_EQ(b.TieneSaldoExistencia, a.idItem != QStringLiteral("KIT"));
    }
    EXPECT_EQ(cargada.TotalImpuesto(), col->TotalImpuesto());
    EXPECT_EQ(cargada.TotalImporte(), col->TotalImporte());
    // The taxes loaded are the stored amounts, line by line.
    for (qint32 i = 1; i <= col->Renglones(); ++i) {
      const auto a = col->IVARenglon().DetallesRenglon(i);
      const auto b = cargada.IVARenglon().DetallesRenglon(i);
      ASSERT_EQ(a.size(), b.size());
      for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(b[k]->baseLinea, a[k]->baseLinea);
        EXPECT_EQ(b[k]->impuestoLinea, a[k]->impuestoLinea);
      }
    }
    EXPECT_EQ(cargada.Linea(1).SaldoExistencia, entrada ? Mp("8") : Mp("2"));
    ASSERT_EQ(cargada.Linea(3).Componentes.size(), 2);
    EXPECT_EQ(cargada.Linea(3).Componentes[0].idItem, "A");
    // One kit at 2 A a kit moves 2.
    EXPECT_EQ(cargada.Linea(3).Componentes[0].Cant, Mp("2"));
    EXPECT_TRUE(cargada.Linea(3).Componentes[0].TieneSaldoExistencia);
    EXPECT_EQ(cargada.Linea(3).Componentes[1].idItem, "PIEZA");
    // One list for each line, empty where the line has no serials, so the index is the line number
    // less one.
    ASSERT_EQ(filas.Seriales().size(), 6);
    EXPECT_EQ(filas.Seriales()[4], (QStringList{"S-1", "S-2"}));
    EXPECT_TRUE(filas.Seriales()[0].isEmpty());
    EXPECT_TRUE(filas.Seriales()[5].isEmpty());
    EXPECT_TRUE(cargada.Linea(5).RequiereSeriales);
  }
}

// No rows is a success that empties the collection; a failed query is an error that leaves the
// collection as it was.
TEST_P(CargarRenglonesMercancia, SinFilasQuedaVaciaYUnaConsultaFallidaNoTocaNada) {
  clsRenglonESInventario c(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
  DatosLineaMercancia d = linea("A", "1", "1", true);
  bool cond = false;
  // Without a line here, the check for zero lines would pass even if the load did nothing.
  c.Agregar(d, cond);
  FilasMovimientoMercancia filas(db_);
  QString error;
  EXPECT_TRUE(filas.CargarRenglones(c, 999, true, &error));
  EXPECT_EQ(c.Renglones(), 0);
  // Posted with quantity 2, while the collection will hold a line of 1, so the last check can tell
  // which of them survived.
  auto posteada = coleccion({linea("A", "2", "1", true)});
  DocumentoEntradaSalida doc = PosteoLineasMercancia::Documento(*posteada, encabezado(true), Monto());
  ASSERT_TRUE(postear(doc, error)) << error.toStdString();
  c.Agregar(d, cond);
  // With the patterns table out of reach the load fails, although the document itself exists. The
  // rename waits until the posting is done.
  sql(QStringLiteral("ALTER TABLE MovimientoInventario_Patrones_A RENAME TO Patrones_Aparte"));
  EXPECT_FALSE(filas.CargarRenglones(c, doc.idDocumento, true, &error));
  EXPECT_FALSE(error.isEmpty());
  ASSERT_EQ(c.Renglones(), 1);
  EXPECT_EQ(c.Linea(1).Cant, Mp("1"));
}

// The flags after the document number are, in order: entry or exit, valid, void, and whether to
// delete the serials.
TEST_P(CargarRenglonesMercancia, EstablecerEstadoMarcaLasFilasYQuitaSusSeriales) {
  auto col = coleccion({linea("S", "1", "5", true), linea("A", "1", "5", true)});
  DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(true), Monto(), {{"Z-1"}});
  d.Renglones[0].RequiereSeriales = true;
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  FilasMovimientoMercancia filas(db_);
  // Voids both rows and keeps the serial row, because the last flag is false.
  EXPECT_TRUE(filas.EstablecerEstado(d.idDocumento, true, false, true, false));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 0 AND Anulado = 1")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Seriales_A")), 1);
  // Makes the rows valid again and this time deletes their serials: the two effects do not depend
  // on each other.
  EXPECT_TRUE(filas.EstablecerEstado(d.idDocumento, true, true, false, true));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1 AND Anulado = 0")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Seriales_A")), 0);
  // The exit of that number has no rows.
  EXPECT_FALSE(filas.EstablecerEstado(d.idDocumento, false, true, false, false));
}

}  // namespace

// TEST_P bodies do not run until the suite is instantiated, so this line has to stay for them to
// run at all.
VELMORA_EN_CADA_MOTOR(CargarRenglonesMercancia);
