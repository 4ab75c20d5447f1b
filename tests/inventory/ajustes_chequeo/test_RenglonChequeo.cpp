// The lines of a stock check, on each engine: what a preload takes from
// the warehouse, how counts are entered and summed, the ledger rows the
// check leaves and how a posted check is read back. A check never changes
// a stock row.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <string>
#include <vector>

#include "PruebaChequeo.h"
#include "SerialesChequeoDePrueba.h"
#include "ajustes/EncabezadoConteo.h"
#include "ajustes/PosteoConteo.h"
#include "ajustes/RenglonesConteo.h"

namespace {

// Runs clsRenglonChequeo through its whole life: preload from a warehouse, edit line by line,
// check that all is counted, write to the ledger and read back. Lines are numbered from 1 in
// preload order, and most cases rely on that order: A is 1, the two lots of L are 2 and 3, S is 4.
// Some cases call AgregarRenglones inside a transaction of their own; others go through Validar
// with a PosteoConteo, which handles the transaction itself. Stock quantities are captured before
// each write and compared afterwards.
class RenglonChequeoPrueba : public PruebaChequeo {
 protected:
  // item/lot of each line, in order.
  static std::string claves(const clsRenglonChequeo& c) {
    // Each line adds a trailing space, the last one too, so the expected strings must end in a
    // space.
    std::string t;
    for (const LineaChequeo& l : c.Lineas()) t += (l.idItem + QLatin1Char('/') + l.ItemCapaCodigo + QLatin1Char(' ')).toStdString();
    return t;
  }
  // Confirms the count of line n.
  static void contar(clsRenglonChequeo& c, qint32 n, const char* cantidad) {
    // Reads the whole line first because Editar takes a complete line: book quantity, cost and the
    // other fields must go back as they were. A failed ASSERT here leaves only this helper, not
    // the test that called it.
    LineaChequeo l;
    ASSERT_TRUE(c.DevolverLinea(n, l));
    l.CantidadActual = m(cantidad);
    l.Valido = true;
    ASSERT_TRUE(c.Editar(n, l)) << c.Motivo().toStdString();
  }
};

// The expected order is by item and then by lot, and later cases address lines by these positions.
// Each option builds its own object, so nothing carries over from the previous one.
TEST_P(RenglonChequeoPrueba, PrecargaTomaLasFilasPositivasDelDepositoSegunLaOpcion) {
  const struct {
    qint32 opcion;
    bool resultado;
    const char* lineas;
  } casos[] = {
      {clsRenglonChequeo::Todos, true, "A/DEF L/L1 L/L2 S/DEF "},
      {clsRenglonChequeo::Serializados, true, "S/DEF "},
      {clsRenglonChequeo::SinSeriales, true, "A/DEF L/L1 L/L2 "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opcion);
    clsRenglonChequeo r(db_, contexto_);
    EXPECT_EQ(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), c.opcion), c.resultado) << r.Motivo().toStdString();
    EXPECT_EQ(claves(r), c.lineas);
    EXPECT_EQ(r.OpcionPrecargar(), c.opcion);
  }
}

TEST_P(RenglonChequeoPrueba, LineaPrecargadaLlevaLibrosCostoDeSuInventarioYDiferencia) {
  clsRenglonChequeo r(db_, contexto_);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
  // Nothing is counted yet, so the difference is 0 minus the books and the total is that
  // difference times the cost: for A, 0 - 5 = -5 and -5 * 2 = -10. Both lots of L share one cost,
  // 3.
  const struct {
    qint32 n;
    const char *item, *capa, *libros, *costo, *total;
    bool seriales;
  } esperadas[] = {{1, "A", "DEF", "5", "2", "-10", false},
                   {2, "L", "L1", "4", "3", "-12", false},
                   {3, "L", "L2", "6", "3", "-18", false},
                   {4, "S", "DEF", "3", "10", "-30", true}};
  ASSERT_EQ(r.Renglones(), 4);
  for (const auto& e : esperadas) {
    SCOPED_TRACE(e.n);
    LineaChequeo l;
    ASSERT_TRUE(r.DevolverLinea(e.n, l));
    EXPECT_EQ(l.idItem, QString::fromLatin1(e.item));
    EXPECT_EQ(l.ItemCapaCodigo, QString::fromLatin1(e.capa));
    EXPECT_EQ(l.idDeposito, QStringLiteral("PRINCIPAL"));
    EXPECT_EQ(l.idUnidad, QStringLiteral("UND"));
    EXPECT_EQ(l.Descripcion, QStringLiteral("ITEM ") + QString::fromLatin1(e.item));
    EXPECT_EQ(l.CantidadAnterior, m(e.libros));
    EXPECT_EQ(l.CantidadActual, Monto(0));
    EXPECT_EQ(l.Diferencia, -m(e.libros));
    EXPECT_EQ(l.CostoUnitario, m(e.costo));
    EXPECT_EQ(l.CostoTotal, m(e.total));
    EXPECT_EQ(l.RequiereSeriales, e.seriales);
    // A count of zero after the preload is not a confirmed count; Valido tells the two apart.
    EXPECT_FALSE(l.Valido);
  }
}

TEST_P(RenglonChequeoPrueba, PrecargaSinFilasOCanceladaNoCargaNada) {
  clsRenglonChequeo r(db_, contexto_);
  // Starts from a loaded check so that the cancelled call below has lines and a choice that it
  // could lose.
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Serializados));
  // A cancelled question changes neither the lines nor the kept choice.
  EXPECT_FALSE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Ninguna));
  EXPECT_EQ(claves(r), "S/DEF ");
  EXPECT_EQ(r.OpcionPrecargar(), clsRenglonChequeo::Serializados);
  // A warehouse with nothing above zero loads no line.
  EXPECT_FALSE(r.PreCargarRenglones(QStringLiteral("VACIO"), clsRenglonChequeo::Todos));
  // Unlike the cancelled question, an empty warehouse does replace the earlier lines, and its
  // option becomes the kept one although the call returned false.
  EXPECT_EQ(r.Renglones(), 0);
  // Emptying keeps the last choice.
  r.Limpiar();
  EXPECT_EQ(r.OpcionPrecargar(), clsRenglonChequeo::Todos);
}

TEST_P(RenglonChequeoPrueba, EditarDerivaDiferenciaYCostoYRechazaLoInvalido) {
  clsRenglonChequeo r(db_, contexto_);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
  LineaChequeo l;
  ASSERT_TRUE(r.DevolverLinea(2, l));
  l.CantidadActual = m("5.5");
  l.Diferencia = m("999");  // never taken from the caller
  l.CostoTotal = m("999");
  l.Valido = true;
  ASSERT_TRUE(r.Editar(2, l));
  ASSERT_TRUE(r.DevolverLinea(2, l));
  EXPECT_EQ(l.Diferencia, m("1.5"));
  EXPECT_EQ(l.CostoTotal, m("4.5"));
  EXPECT_TRUE(l.Valido);

  // One negative count on a valid line, then a valid count on the two numbers just outside 1 to 4.
  const struct {
    qint32 n;
    const char* cantidad;
  } rechazos[] = {{1, "-1"}, {0, "1"}, {5, "1"}};
  for (const auto& x : rechazos) {
    SCOPED_TRACE(x.n);
    LineaChequeo nueva;
    // Copied from a real line, so the only thing wrong in each case is the count or the line
    // number.
    ASSERT_TRUE(r.DevolverLinea(1, nueva));
    nueva.CantidadActual = m(x.cantidad);
    EXPECT_FALSE(r.Editar(x.n, nueva));
    EXPECT_FALSE(r.Motivo().isEmpty());
  }
  ASSERT_TRUE(r.DevolverLinea(1, l));
  EXPECT_EQ(l.CantidadActual, Monto(0));
  EXPECT_FALSE(r.DevolverLinea(0, l));
  EXPECT_FALSE(r.DevolverLinea(5, l));
}

TEST_P(RenglonChequeoPrueba, UbicarRenglonItemDaElPrimeroYDistingueMayusculas) {
  clsRenglonChequeo r(db_, contexto_);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
  const struct {
    const char* item;
    qint32 linea;
  } casos[] = {{"A", 1}, {"L", 2}, {"S", 4}, {"l", 0}, {"Z", 0}, {"", 0}};
  for (const auto& c : casos) EXPECT_EQ(r.UbicarRenglonItem(QString::fromLatin1(c.item)), c.linea) << c.item;
}

// Second case: counted 4.5 + 6.5 = 11 and 4.5 * 2 + 6.5 * 3 = 28.5; books 5 * 2 + 6 * 3 = 28; so
// the quantity difference is 0 while the cost difference is 0.5. In the first case each line costs
// 0.5 * 1.25 = 0.625 and two make exactly 1.25, which rounding each line to cents would miss.
TEST_P(RenglonChequeoPrueba, TotalesSonExactos) {
  // Up to three lines (book, counted, cost); the preload's other lines are
  // set to nothing.
  const struct {
    std::vector<std::vector<const char*>> lineas;
    const char *fisica, *inventario, *diferencia, *cFisica, *cInventario, *cDiferencia;
  } casos[] = {
      {{{"0.5", "0", "1.25"}, {"0.5", "0", "1.25"}}, "0", "1", "-1", "0", "1.25", "-1.25"},
      {{{"5", "4.5", "2"}, {"6", "6.5", "3"}}, "11", "11", "0", "28.5", "28", "0.5"},
      {{{"0.0001", "0.0003", "1"}, {"2.5", "2.5", "0.5"}, {"1.5", "0", "0.5"}}, "2.5003", "4.0001", "-1.4998",
       "1.2503", "2.0001", "-0.7498"},
      {{}, "0", "0", "0", "0", "0", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lineas.size());
    clsRenglonChequeo r(db_, contexto_);
    ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::SinSeriales));
    ASSERT_EQ(r.Renglones(), 3);
    for (qint32 n = 1; n <= 3; ++n) {
      LineaChequeo l;
      ASSERT_TRUE(r.DevolverLinea(n, l));
      const bool dada = static_cast<size_t>(n) <= c.lineas.size();
      // The two branches differ in value category, so the result is a temporary vector; binding it
      // to a const reference keeps it alive until the end of the loop body.
      const auto& x = dada ? c.lineas[static_cast<size_t>(n - 1)] : std::vector<const char*>{"0", "0", "0"};
      l.CantidadAnterior = m(x[0]);
      l.CantidadActual = m(x[1]);
      l.CostoUnitario = m(x[2]);
      // Editar does accept the book quantity and the unit cost from the caller, unlike the
      // difference and the total cost, and this case depends on it.
      ASSERT_TRUE(r.Editar(n, l));
    }
    // Starting from 7 shows that every output is really assigned, not added to or left alone.
    Monto f = m("7"), i = m("7"), d = m("7"), cf = m("7"), ci = m("7"), cd = m("7");
    ASSERT_TRUE(r.TotalCantidades(f, i, d, cf, ci, cd));
    EXPECT_EQ(f, m(c.fisica));
    EXPECT_EQ(i, m(c.inventario));
    EXPECT_EQ(d, m(c.diferencia));
    EXPECT_EQ(cf, m(c.cFisica));
    EXPECT_EQ(ci, m(c.cInventario));
    EXPECT_EQ(cd, m(c.cDiferencia));
  }
  // With no line at all every total is zero.
  clsRenglonChequeo vacio(db_, contexto_);
  // No preload was made on this object, so the sums run over an empty list and must still
  // overwrite the 7s and report success.
  Monto f = m("7"), i = m("7"), d = m("7"), cf = m("7"), ci = m("7"), cd = m("7");
  ASSERT_TRUE(vacio.TotalCantidades(f, i, d, cf, ci, cd));
  for (const Monto& t : {f, i, d, cf, ci, cd}) EXPECT_EQ(t, Monto(0));
}

TEST_P(RenglonChequeoPrueba, TodosLosDatosIngresadosSenalaElPrimeroSinContar) {
  clsRenglonChequeo r(db_, contexto_);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
  contar(r, 1, "5");
  EXPECT_FALSE(r.TodosLosDatosIngresados());
  EXPECT_EQ(r.ErrorRenglonCantidad, 2);
  // The whole text is compared, line breaks included, since it tells the user which item and line
  // to go to.
  EXPECT_EQ(r.Motivo(), QStringLiteral("No ha ajustado la cantidad en todos los renglones\r\n\r\nCodigo: L\r\n"
                                       "Descripción: ITEM L \r\nRenglón: 2"));
  contar(r, 2, "4");
  contar(r, 3, "6");
  // The serialised line 4 is confirmed by its serials only: without a
  // serial service, a count typed for it does not pass.
  contar(r, 4, "3");
  EXPECT_FALSE(r.TodosLosDatosIngresados());
  EXPECT_EQ(r.ErrorRenglonCantidad, 4);
  EXPECT_EQ(r.Motivo(), QStringLiteral("El chequeo de seriales no está disponible en esta instalación.\r\n\r\n"
                                       "Codigo: S\r\nDescripción: ITEM S \r\nRenglón: 4"));
  // A check of the items without serials needs none.
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::SinSeriales));
  // The preload replaced the earlier lines and their counts. A count of 1 differs from the books
  // of A, L1 and L2, which shows that a confirmed difference does not stop the check.
  for (qint32 n = 1; n <= 3; ++n) contar(r, n, "1");
  EXPECT_TRUE(r.TodosLosDatosIngresados());
}

TEST_P(RenglonChequeoPrueba, AgregarRenglonesDejaElLibroSinTocarLaExistencia) {
  // The test keeps its own pointer to the service, to read afterwards what the check handed to it.
  auto seriales = std::make_shared<SerialesChequeoDePrueba>();
  clsRenglonChequeo r(db_, contexto_, seriales);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
  contar(r, 1, "7");
  contar(r, 2, "4");
  contar(r, 3, "5.5");
  contar(r, 4, "3");
  const QString antes = cantidades();
  const QDateTime fecha(QDate(2026, 3, 4), QTime(10, 30));
  // AgregarRenglones is called here without a posting around it, so the test opens and commits the
  // transaction.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(r.AgregarRenglones(41, fecha)) << r.Motivo().toStdString();
  ASSERT_TRUE(db_.vCommitTrans(false));
  EXPECT_EQ(cantidades(), antes);

  QSqlQuery q(db());
  // Sorting by row id makes the result follow the order of writing, which the table below expects
  // to be the line order.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem, ItemCapaCodigo, Tipo, ClaseI, Cant, CantAnterior, "
                                    "DiferenciaAjuste, CostoUnitario, CostoTotalNeto, RequiereSeriales, Valido, "
                                    "RequiereSerialesCompuesto, TieneSaldoExistencia, Inv, idDeposito, idUnidad "
                                    "FROM MovimientoInventario_A WHERE idChequeo = 41 ORDER BY "
                                    "idMovimientoInventario")));
  // Total is difference times cost: for L2, 5.5 - 6 = -0.5 and -0.5 * 3 = -1.5. The doubles can be
  // compared exactly because whole numbers and halves have an exact binary form.
  const struct {
    const char *item, *capa;
    double cant, anterior, diferencia, costo, total;
    int seriales;
  } esperados[] = {{"A", "DEF", 7, 5, 2, 2, 4, 0},
                   {"L", "L1", 4, 4, 0, 3, 0, 0},
                   {"L", "L2", 5.5, 6, -0.5, 3, -1.5, 0},
                   {"S", "DEF", 3, 3, 0, 10, 0, 1}};
  for (const auto& e : esperados) {
    SCOPED_TRACE(e.item);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(e.item));
    EXPECT_EQ(q.value(1).toString(), QString::fromLatin1(e.capa));
    EXPECT_EQ(q.value(2).toInt(), RenglonesConteo::kTipoChequeo);
    EXPECT_EQ(q.value(3).toInt(), -1);
    EXPECT_EQ(q.value(4).toDouble(), e.cant);
    EXPECT_EQ(q.value(5).toDouble(), e.anterior);
    EXPECT_EQ(q.value(6).toDouble(), e.diferencia);
    EXPECT_EQ(q.value(7).toDouble(), e.costo);
    EXPECT_EQ(q.value(8).toDouble(), e.total);
    EXPECT_EQ(q.value(9).toInt(), e.seriales);
    EXPECT_EQ(q.value(10).toInt(), 1);
    EXPECT_EQ(q.value(11).toInt(), 0);
    EXPECT_EQ(q.value(12).toInt(), 0);
    EXPECT_EQ(q.value(13).toString(), QStringLiteral("DEF"));
    EXPECT_EQ(q.value(14).toString(), QStringLiteral("PRINCIPAL"));
    EXPECT_EQ(q.value(15).toString(), QStringLiteral("UND"));
  }
  // No fifth row may exist: one ledger row for each line, even where the difference is zero.
  EXPECT_FALSE(q.next());
  // The serials of line 4 hang under its own ledger row.
  ASSERT_EQ(seriales->guardados.size(), 1u);
  // Each saved pair holds the ledger row id first and the line number second.
  EXPECT_EQ(seriales->guardados[0].second, 4);
  EXPECT_EQ(valor(QStringLiteral("SELECT idItem FROM MovimientoInventario_A WHERE idMovimientoInventario = %1")
                      .arg(seriales->guardados[0].first))
                .toString(),
            QStringLiteral("S"));

  // Read back in the order stored, with the stored cost.
  clsRenglonChequeo leido(db_, contexto_);
  ASSERT_TRUE(leido.CargarRenglones(41)) << leido.Motivo().toStdString();
  EXPECT_EQ(claves(leido), "A/DEF L/L1 L/L2 S/DEF ");
  LineaChequeo l;
  ASSERT_TRUE(leido.DevolverLinea(3, l));
  EXPECT_EQ(l.CantidadActual, m("5.5"));
  EXPECT_EQ(l.CantidadAnterior, m("6"));
  EXPECT_EQ(l.Diferencia, m("-0.5"));
  EXPECT_EQ(l.CostoTotal, m("-1.5"));
  EXPECT_EQ(l.Descripcion, QStringLiteral("ITEM L"));
  // The ledger row holds Valido = 1, yet a line read back does not come as confirmed.
  EXPECT_FALSE(l.Valido);
  ASSERT_TRUE(leido.DevolverLinea(4, l));
  EXPECT_TRUE(l.RequiereSeriales);
  // Another inventory's check of the same number is not read.
  ContextoAjusteSistema otro = contexto_;
  // Only the inventory differs from the context that wrote the rows. Finding nothing is not an
  // error: the load succeeds with zero lines.
  otro.Inventario = QStringLiteral("INV2");
  clsRenglonChequeo ajeno(db_, otro);
  ASSERT_TRUE(ajeno.CargarRenglones(41));
  EXPECT_EQ(ajeno.Renglones(), 0);
}

TEST_P(RenglonChequeoPrueba, PosteoRegistraElChequeoYDejaCantidadesIdenticas) {
  clsRenglonChequeo r(db_, contexto_);
  ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::SinSeriales));
  contar(r, 1, "7");
  contar(r, 2, "3.5");
  const QString antes = cantidades();
  EncabezadoConteo e;
  e.RealizadoPor = QStringLiteral("ALMACEN");
  e.idDeposito = QStringLiteral("PRINCIPAL");
  PosteoConteo p(db_, contexto_, QStringLiteral("CAJA1"));

  // A line left uncounted stops it before anything is written.
  EXPECT_FALSE(r.Validar(p, e));
  // The same header and posting objects are used again after this refusal, so it must leave them
  // fit for a second try.
  EXPECT_EQ(r.ErrorRenglonCantidad, 3);
  EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);

  contar(r, 3, "6");
  ASSERT_TRUE(r.Validar(p, e)) << r.Motivo().toStdString();
  EXPECT_EQ(cantidades(), antes);
  // One event for two calls of Validar: the refused one logged nothing.
  EXPECT_EQ(bitacora_->eventos, std::vector<QString>{QStringLiteral("CHQIV")});
  ASSERT_GT(e.idDocumento, 0);
  // Books 5 + 4 + 6 = 15, counted 7 + 3.5 + 6 = 16.5. Validar fills these totals into the header
  // that the caller passed.
  EXPECT_EQ(e.TotalCantidadInventario, m("15"));
  EXPECT_EQ(e.TotalCantidadFisica, m("16.5"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, idDeposito FROM ChequeoInventario WHERE idChequeo = %1")
                         .arg(e.idDocumento)));
  ASSERT_TRUE(q.next());
  // The header's Tipo is the option used for the preload, not the ledger's kTipoChequeo.
  EXPECT_EQ(q.value(0).toInt(), clsRenglonChequeo::SinSeriales);
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("PRINCIPAL"));

  // Each lot keeps its own ledger row and comes back as its own line.
  clsRenglonChequeo leido(db_, contexto_);
  ASSERT_TRUE(leido.CargarRenglones(e.idDocumento));
  EXPECT_EQ(claves(leido), "A/DEF L/L1 L/L2 ");
  LineaChequeo l;
  ASSERT_TRUE(leido.DevolverLinea(2, l));
  EXPECT_EQ(l.CantidadActual, m("3.5"));
  EXPECT_EQ(l.CantidadAnterior, m("4"));
}

// Stops the posting at each of four steps in turn through the AlPaso hook. Wherever it stops, the
// database, the open transaction level and the header's number must be as before, and the counted
// lines must survive so that the user can simply try again.
TEST_P(RenglonChequeoPrueba, PosteoDetenidoNoEscribeNadaYConservaLasLineas) {
  using Paso = PosteoConteo::Paso;
  for (const Paso paso : {Paso::Encabezado, Paso::Renglones, Paso::Realizado, Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(paso));
    clsRenglonChequeo r(db_, contexto_);
    ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::SinSeriales));
    contar(r, 1, "7");
    contar(r, 2, "3.5");
    contar(r, 3, "6");
    // A copy taken before the attempt, to compare with the lines that the failed posting leaves.
    const std::vector<LineaChequeo> contadas = r.Lineas();
    const QString antes = cantidades();
    // Read anew in each pass, because the successful retry at the end of a pass leaves one check
    // and three ledger rows behind.
    const int chequeos = cuantos(QStringLiteral("ChequeoInventario")),
              movimientos = cuantos(QStringLiteral("MovimientoInventario_A"));
    EncabezadoConteo e;
    e.RealizadoPor = QStringLiteral("ALMACEN");
    e.idDeposito = QStringLiteral("PRINCIPAL");
    PosteoConteo p(db_, contexto_, QStringLiteral("CAJA1"));
    // Returning false stops the posting at that step; the other steps go on.
    p.AlPaso = [&](Paso x) { return x != paso; };
    EXPECT_FALSE(r.Validar(p, e));
    EXPECT_FALSE(r.Motivo().isEmpty());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(e.idDocumento, 0);
    EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), chequeos);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), movimientos);
    EXPECT_EQ(cantidades(), antes);
    ASSERT_EQ(r.Renglones(), static_cast<qint32>(contadas.size()));
    for (size_t n = 0; n < contadas.size(); ++n) {
      EXPECT_EQ(r.Lineas()[n].CantidadActual, contadas[n].CantidadActual);
      EXPECT_TRUE(r.Lineas()[n].Valido);
    }
    // The same lines post once when tried again.
    p.AlPaso = {};
    ASSERT_TRUE(r.Validar(p, e)) << r.Motivo().toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), chequeos + 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), movimientos + 3);
    EXPECT_EQ(cantidades(), antes);
  }
}

// TEST_P only defines the cases; they run once the suite is instantiated, which happens here.
VELMORA_EN_CADA_MOTOR(RenglonChequeoPrueba);

}  // namespace
