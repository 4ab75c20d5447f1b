// Goods documents built in their line collection and posted on each
// engine: what each kind of document leaves in stock, costs, supplier
// rows and the ledger, the document's totals and charges on its header,
// and the refusals that write nothing.
#include <gtest/gtest.h>

#include "PruebaPosteoMercancia.h"

namespace {

// The tests share one pattern: fill a line collection, turn it into a document with Documento,
// post it, then query the tables. What a test changes in the fixture, such as bajoCero_, must be
// set before the posting.
class PosteoMercancia : public PruebaPosteoMercancia {};

// A query that yields a single number and the number it should give. Checks of text or null need
// another form, since the result is read through num.
struct Esperado {
  const char* consulta;  // one value
  double valor;
};

TEST_P(PosteoMercancia, CadaDocumentoDejaSuExistenciaSusCostosYSuLibro) {
  // The first case, traced: 3 of A at 10 less 1 each is 27 net, taxed at 12% for 3.24; 2 of T at 4
  // is 8, taxed 0.96. With charges of 5 (tax 0.60) and 2, the total is 35 + 5 + 2 + 4.80 = 46.80.
  // The size query packs three cells into one number: 3, 2, 1 plus 1, 0, 1 gives 4, 2, 2, read as
  // 4 + 20 + 200 = 224. That stays unambiguous only while the cells are below 10.
  const struct Caso {
    const char* caso;
    bool entrada;
    std::vector<DatosLineaMercancia> lineas;
    // Lets an exit leave a negative balance. With it on, taking 6 of A from a stock of 5 posts and
    // leaves -1.
    bool bajoCero;
    // Quantities here are the starting stock plus the movement. On an exit the ledger's costs turn
    // negative, but the header's total stays positive: 20 + 2.4 + 5 + 0.6 + 2 = 30.
    std::vector<Esperado> esperado;
  } casos[] = {
      {"entry of an article with its discount and of sizes",
       true,
       {linea("A", "3", "10", true, "1"), tallas("2", true, {1, 0, 1})},
       false,
       {{"SELECT Cantidad FROM Cantidades WHERE idItem = 'A'", 8},
        {"SELECT Cantidad FROM Cantidades WHERE idItem = 'T'", 8},
        {"SELECT C01 + 10 * C02 + 100 * C03 FROM Cantidades WHERE idItem = 'T'", 4 + 20 + 200},
        // The net cost is the last cost and the supplier's.
        {"SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'A' AND idUnidad = 'UND'", 9},
        {"SELECT CostoActual FROM ItemsUnidadesInvCapas WHERE idItem = 'A' AND idUnidad = 'UND' AND "
         "ItemCapaCodigo = 'DEF'",
         9},
        {"SELECT CostoActual FROM ProveedoresItem WHERE idItem = 'A' AND idUnidad = 'UND' AND idProveedor = 'P01'", 9},
        {"SELECT CostoActual FROM ProveedoresItem WHERE idItem = 'T'", 4},
        {"SELECT COUNT(*) FROM ProveedoresItem WHERE UltimaEntrada = (SELECT MAX(idIngreso) FROM IngresoMercancia)", 2},
        // The ledger: the balance after each line, its taxes and cells.
        {"SELECT SaldoExistencia FROM MovimientoInventario_A WHERE idItem = 'A' AND Valido = 1 AND Tipo = 0", 8},
        {"SELECT CostoUnitario FROM MovimientoInventario_A WHERE idItem = 'A'", 10},
        {"SELECT DescuentoTotalNeto FROM MovimientoInventario_A WHERE idItem = 'A'", 3},
        {"SELECT X.Impuesto FROM MovimientoInventario_Impuestos_A X INNER JOIN MovimientoInventario_A M ON "
         "M.idMovimientoInventario = X.idMovimientoInventario WHERE M.idItem = 'A'",
         3.24},
        {"SELECT X.BaseImponible FROM MovimientoInventario_Impuestos_A X INNER JOIN MovimientoInventario_A M ON "
         "M.idMovimientoInventario = X.idMovimientoInventario WHERE M.idItem = 'T'",
         8},
        {"SELECT C01 + 10 * C02 + 100 * C03 FROM MovimientoInventario_Patrones_A", 101},
        // The header: lines 35, charges 5 (taxed) and 2, tax 3.24 + 0.96 + 0.60.
        {"SELECT SubTotal FROM IngresoMercancia", 35},
        {"SELECT CargosImponibles FROM IngresoMercancia", 5},
        {"SELECT CargosNoImponibles FROM IngresoMercancia", 2},
        {"SELECT Impuestos FROM IngresoMercancia", 4.8},
        {"SELECT GranTotal FROM IngresoMercancia", 46.8},
        {"SELECT MovimientoRealizado FROM IngresoMercancia", 1}}},
      {"exit: its costs on the ledger negative, no supplier row",
       false,
       {linea("A", "2", "10", false)},
       false,
       {{"SELECT Cantidad FROM Cantidades WHERE idItem = 'A'", 3},
        {"SELECT CostoUnitario FROM MovimientoInventario_A WHERE Tipo = 1", -10},
        {"SELECT CostoTotalNeto FROM MovimientoInventario_A WHERE Tipo = 1", -20},
        {"SELECT SaldoExistencia FROM MovimientoInventario_A WHERE Tipo = 1", 3},
        {"SELECT COUNT(*) FROM ProveedoresItem", 0},
        {"SELECT GranTotal FROM EgresoMercancia", 20 + 2.4 + 5 + 0.6 + 2}}},
      {"exit below zero with the option on",
       false,
       {linea("A", "6", "10", false)},
       true,
       {{"SELECT Cantidad FROM Cantidades WHERE idItem = 'A'", -1},
        {"SELECT SaldoExistencia FROM MovimientoInventario_A WHERE Tipo = 1", -1}}},
      {"entry of kits moves their components, lot DEF",
       true,
       {linea("KIT", "2", "7", true)},
       false,
       {{"SELECT Cantidad FROM Cantidades WHERE idItem = 'A' AND ItemCapaCodigo = 'DEF'", 9},
        {"SELECT Cantidad FROM Cantidades WHERE idItem = 'PIEZA' AND ItemCapaCodigo = 'DEF'", 2},
        {"SELECT COUNT(*) FROM Cantidades WHERE idItem = 'KIT'", 0},
        {"SELECT SaldoExistencia FROM MovimientoInventario_CompuestoDetalle_A WHERE idItem = 'A'", 9},
        {"SELECT Cant FROM MovimientoInventario_CompuestoDetalle_A WHERE idItem = 'A'", 2},
        {"SELECT SaldoExistencia FROM MovimientoInventario_CompuestoDetalle_A WHERE idItem = 'PIEZA'", 2},
        {"SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'KIT'", 7},
        {"SELECT COUNT(*) FROM MovimientoInventario_A WHERE TieneSaldoExistencia = 1", 0}}},
      {"entry of a lot makes its lot row and moves that lot",
       true,
       {linea("LOTE", "4", "3", true, "0", "L1")},
       false,
       {{"SELECT Cantidad FROM Cantidades WHERE idItem = 'LOTE' AND ItemCapaCodigo = 'L1'", 4},
        {"SELECT COUNT(*) FROM Cantidades WHERE idItem = 'LOTE' AND ItemCapaCodigo = 'DEF'", 0},
        {"SELECT CostoActual FROM ItemsUnidadesInvCapas WHERE idItem = 'LOTE' AND ItemCapaCodigo = 'L1'", 3},
        {"SELECT COUNT(*) FROM MovimientoInventario_A WHERE ItemCapaCodigo = 'L1'", 1}}},
      {"entry of boxes: the box's cost passes down to the unit",
       true,
       {[] {
         // A lambda called on the spot, because the unit has to be changed after linea has built
         // the line. A box holds 12 units, so a cost of 120 gives 10 for the unit, while the stock
         // of loose units stays at 5.
         DatosLineaMercancia d = linea("A", "1", "120", true);
         d.Unidad = QStringLiteral("CJ");
         return d;
       }()},
       false,
       {{"SELECT Cantidad FROM Cantidades WHERE idItem = 'A' AND idUnidad = 'CJ'", 1},
        {"SELECT Cantidad FROM Cantidades WHERE idItem = 'A' AND idUnidad = 'UND'", 5},
        {"SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'A' AND idUnidad = 'CJ'", 120},
        {"SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'A' AND idUnidad = 'UND'", 10},
        {"SELECT CostoActual FROM ProveedoresItem WHERE idItem = 'A' AND idUnidad = 'CJ'", 120},
        {"SELECT COUNT(*) FROM ProveedoresItem WHERE idUnidad = 'UND'", 0}}},
      {"a line at cost 0 keeps the costs as they were",
       true,
       {linea("A", "1", "0", true)},
       false,
       {{"SELECT Cantidad FROM Cantidades WHERE idItem = 'A'", 6},
        {"SELECT COALESCE(MAX(CostoActual), 0) FROM ItemsUnidadesInv WHERE idItem = 'A'", 0},
        {"SELECT COUNT(*) FROM ProveedoresItem", 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Puts the starting stock back, so the expected numbers of a case do not depend on the cases
    // before it.
    limpiar();
    // Set on each pass, so the case that allows negative stock does not leave the option on for
    // the next ones.
    bajoCero_ = c.bajoCero;
    auto col = std::make_unique<clsRenglonESInventario>(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
    // The cases are const, so each line is copied before it is handed to the collection.
    for (DatosLineaMercancia d : c.lineas) {
      bool condensar = false;
      ASSERT_GT(col->Agregar(d, condensar), 0);
    }
    // Must come before Documento, which takes the totals from the collection. The first amount is
    // taxed and adds 0.60, the second is not.
    col->RegistrarCargosImpuesto(Mp("5"), Mp("2"));
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(c.entrada), Monto());
    QString error;
    ASSERT_TRUE(postear(d, error)) << error.toStdString();
    for (const Esperado& e : c.esperado)
      EXPECT_NEAR(num(QString::fromLatin1(e.consulta)), e.valor, 1e-9) << e.consulta;
    // A posting must close the transaction it opened; a level above 0 would carry over into the
    // next case.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// The average cost is refreshed inside the transaction, for entries only.
TEST_P(PosteoMercancia, ElCostoPromedioSeRefrescaDentroDeLaEntrada) {
  for (bool entrada : {true, false}) {
    SCOPED_TRACE(entrada ? "entry" : "exit");
    // The exit expects an empty list right after the entry has filled it, so nothing recorded in
    // the first pass may remain.
    limpiar();
    auto col = coleccion({linea("A", "1", "10", entrada), linea("T", "1", "4", entrada)});
    DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(entrada), Monto());
    QString error;
    ASSERT_TRUE(postear(d, error)) << error.toStdString();
    // One record per line, as item@lot and in the order of the lines.
    EXPECT_EQ(promedios_, entrada ? QStringList({"A@DEF", "T@DEF"}) : QStringList());
  }
}

// Whatever is refused is refused before anything is written.
TEST_P(PosteoMercancia, LoQueSeRechazaNoEscribeNada) {
  // Builds a document without posting it, so the cases below can alter a valid document before it
  // is tried.
  const auto doc = [this](bool entrada, std::initializer_list<DatosLineaMercancia> lineas) {
    auto col = coleccion(lineas);
    return PosteoLineasMercancia::Documento(*col, encabezado(entrada), Monto());
  };
  // Two units with one serial. The serial data is put straight on the document's line, so it is
  // the posting that has to refuse it and not the collection.
  DocumentoEntradaSalida sinSeriales = doc(true, {linea("S", "2", "5", true)});
  sinSeriales.Renglones[0].RequiereSeriales = true;
  sinSeriales.Renglones[0].Seriales = {QStringLiteral("X1")};
  // One serial for 1.5 units: a serialised unit cannot be split, so the fraction is refused.
  DocumentoEntradaSalida fraccion = doc(true, {linea("S", "1.5", "5", true)});
  fraccion.Renglones[0].RequiereSeriales = true;
  fraccion.Renglones[0].Seriales = {QStringLiteral("X1")};
  // Type 0 is the ordinary entry, which needs a purchase behind it. The draft test below uses the
  // same type but names one.
  DocumentoEntradaSalida sinCompra = doc(true, {linea("A", "1", "5", true)});
  sinCompra.TipoEntrada = 0;
  // The reason is a fragment that must appear in the error. The kit case expects PIEZA because A
  // has the 2 units needed while PIEZA has none. The first service case puts a good line of A
  // before the service line V, so it also shows that the good line is not left posted.
  const struct {
    const char* caso;
    DocumentoEntradaSalida documento;
    const char* motivo;
  } casos[] = {
      {"an exit beyond the stock", doc(false, {linea("A", "6", "1", false)}), "existencia suficiente"},
      {"a kit exit short of a component", doc(false, {linea("KIT", "1", "1", false)}), "PIEZA"},
      {"fewer serials than units", sinSeriales, "serial"},
      {"a share of a serialised unit", fraccion, "serial"},
      {"an ordinary entry without its purchase", sinCompra, "compra"},
      {"a service line", doc(true, {linea("A", "1", "5", true), linea("V", "4", "3", true)}),
       "Error al intentar actualizar la cantidad del artículo: \n\nArtículo: V\nDescripción: ITEM V\nDepósito: "
       "PRINCIPAL"},
      {"a service line of an exit", doc(false, {linea("V", "1", "3", false)}), "Artículo: V"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Taken anew for each case and compared after the refusal, so a write is caught wherever the
    // snapshot looks and not only in the stock.
    const QString antes = foto();
    // A working copy, because the cases are const and the posting takes a document it can change.
    DocumentoEntradaSalida d = c.documento;
    QString error;
    EXPECT_FALSE(postear(d, error));
    // The expected text has accents, so it is decoded as UTF-8; reading it as Latin-1 would spoil
    // the match.
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
    EXPECT_EQ(foto(), antes);
    // A refusal has to leave no transaction open, just as a good posting does.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// A draft (a purchase order) checks its lines and prepares their unit and
// lot rows; no stock, cost or supplier row moves, and it claims nothing.
TEST_P(PosteoMercancia, ElBorradorSoloPreparaSusFilas) {
  // A batch of received products, named on the draft below so the test can show that it is not
  // marked as delivered.
  const qint32 b = lote();
  auto col = coleccion({linea("A", "3", "10", true), linea("LOTE", "2", "3", true, "0", "L9")});
  DocumentoEntradaSalida e = encabezado(true);
  // The flag is set on the header before the document is built from it. The purchase and the batch
  // are filled in as well, so the zero counts below come from the draft and not from missing
  // links.
  e.Borrador = true;
  e.TipoEntrada = 0;
  e.idIngresoProductos = b;
  e.idCompra = idCompra_;
  DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, e, Monto());
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  // Still the starting 5, although the draft has a line for 3 more.
  EXPECT_EQ(stock("A"), 5);
  // The lot's row is made, at 0.
  EXPECT_EQ(stock("LOTE", "L9"), 0);
  // The table text carries its own condition, which is how cuantos counts part of a table. This
  // proves the lot's row exists, which a stock of 0 alone would not.
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idItem = 'LOTE' AND ItemCapaCodigo = 'L9'")), 1);
  // Cost rows may exist after a draft, but none may hold a cost: the line's 10 is not taken as the
  // last cost.
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE idItem = 'A' AND CostoActual <> 0")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ProveedoresItem")), 0);
  // The draft names a purchase, yet no link to it is stored.
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos WHERE Entregado = 1")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE Borrador = 1 AND MovimientoRealizado = 0")), 1);
  // Both lines are in the ledger, marked as not valid and without a balance, so they can be told
  // apart from real movements.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 0 AND TieneSaldoExistencia = 0")), 2);
  // The average cost is not refreshed either, as no stock or cost has changed.
  EXPECT_TRUE(promedios_.isEmpty());
}

}  // namespace

// Runs the suite on each engine. It stands outside the unnamed namespace but can still name the
// class, as both are in the same translation unit.
VELMORA_EN_CADA_MOTOR(PosteoMercancia);
