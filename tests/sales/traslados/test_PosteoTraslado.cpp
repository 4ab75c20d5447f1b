// A transfer between two warehouses of one inventory, on each engine: what
// the stock rows (quantity, previous quantity, cells, mark, time, user),
// the system adjustment, the ledger and the document row hold after it for
// plain, lot and pattern lines; what a refused or failed posting leaves
// (nothing, and a header and lines that adopted nothing); the unchecked
// move; a target in an external database; a station killed at each step;
// two stations moving the last unit, a sale against a transfer, and two
// stations crossing the same rows in opposite directions.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaItems.h"
#include "clsDB.h"
#include "existencia/DescuentoInventarioVenta.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "traslados/PosteoTraslado.h"

namespace {

// Handed to the posting through opciones_.ahora, so the times it writes can be compared exactly.
// The headers are created at 9:00, half an hour earlier, which keeps the creation time from
// passing for the posting time.
const QDateTime kAhora(QDate(2026, 6, 1), QTime(9, 30));

// Each test starts from the stock SetUp writes and posts through opciones_. The default warehouse
// holds A 5, plus 4 in lot L1, B 5, P 6 and S 2; TIENDA holds A 1 and B 5. K has no stock row at
// all. The totals expected in the tests are worked out from these figures, so changing one of them
// here changes expectations down to the end of the file.
class Traslados : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so without this
    // check the inserts below would run on a fixture that was not set up.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ALMACEN', 'Almacén')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'Tienda')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo) VALUES ('DEF', 'EXTERNO', "
                       "'Sucursal', 1)"));
    // Only cells 3 and 5 of the five have a title, so these are the two the pattern lines fill and
    // the two foto reads.
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T03, T05) VALUES ('TALLAS', "
                       "'Tallas', 5, 'S', 'L')"));
    for (const char* i : {"A", "B", "P"}) item(QString::fromLatin1(i));
    // S is the item that needs serials and K the composite one. Both exist to be refused; S has
    // stock, so its refusal cannot come from a shortage.
    item(QStringLiteral("S"), 0, true);
    item(QStringLiteral("K"), 1);
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'P'"));
    for (const char* i : {"A", "B", "P", "S", "K"})
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    // The current cost and the average differ on purpose: an expected 2.5000 in the movements
    // shows that the current cost was taken, where 2.0000 would mean the average.
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 2.5, CostoPromedio = 2 WHERE idItem = 'A'"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 4 WHERE idItem = 'P'"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("1"));
    // A second lot of A in the same warehouse. Its 4 units must not count towards the default
    // lot's 5, nor be touched by a line that names the default lot.
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("4"), QStringLiteral("L1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("B"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("B"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("P"), QStringLiteral("UND"),
               QStringLiteral("6"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("S"), QStringLiteral("UND"),
               QStringLiteral("2"));
    // The cells of P add up to the 6 of its row. A line can therefore fit the total and still ask
    // one size for more than the 3 it has.
    sql(QStringLiteral("UPDATE Cantidades SET C03 = 3, C05 = 3 WHERE idItem = 'P'"));
    // Marks for telling touched rows from untouched ones: a posting takes EnviadoVWEB down to 0
    // and replaces the -9 with the real previous quantity. A row still holding both was not
    // written.
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1, EnviadoVWEB = 1, CantidadAnterior = -9"));
    opciones_.contexto.Inventario = opciones_.contexto.Compania = opciones_.contexto.Sede = QStringLiteral("DEF");
    opciones_.contexto.Usuario = QStringLiteral("ALMACEN");
    // A fixed answer for the open lot; the 7 is expected back as idLoteTransporte in the document
    // row.
    opciones_.contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 7; };
    opciones_.ahora = [] { return kAhora; };
  }

  // Defaults describe the common move, default lot from DEF to TIENDA. An empty capa leaves the
  // line without a lot, which the posting has to complete by itself.
  static RenglonTraslado renglon(const char* item, const char* cant, const char* desde = "DEF",
                                 const char* hasta = "TIENDA", const char* capa = "DEF") {
    RenglonTraslado r;
    r.idItem = QString::fromLatin1(item);
    r.idUnidad = QStringLiteral("UND");
    r.ItemCapaCodigo = QString::fromLatin1(capa);
    // The amount is read without a check, so cant must be a readable number with a decimal point;
    // a text that does not parse has no value to take.
    r.Cant = *Monto::leerInvariante(QString::fromLatin1(cant));
    r.idDepositoOrigen = QString::fromLatin1(desde);
    r.idDepositoDestino = QString::fromLatin1(hasta);
    return r;
  }
  // P with 2 in cell 3 and 1 in cell 5.
  static RenglonTraslado tallas(const char* desde = "DEF", const char* hasta = "TIENDA") {
    // The quantity must agree with the cells set below: 2 + 1 = 3.
    RenglonTraslado r = renglon("P", "3", desde, hasta);
    r.Patron.idPatron = QStringLiteral("TALLAS");
    r.Patron.celda(3) = 2;
    r.Patron.celda(5) = 1;
    return r;
  }
  // The header carries no number, no validation time and no done mark. The posting fills these in
  // when it succeeds, and the tests of refused postings check that they stay empty.
  RegistroTraslado encabezado() const {
    RegistroTraslado e;
    e.idUsuario = QStringLiteral("ALMACEN");
    e.FechaCreacion = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
    return e;
  }
  // An amount as the database holds it, "NULL" for none.
  QString monto(const QString& consulta) {
    const QVariant v = valor(consulta);
    // Amounts are compared as fixed text with four decimals, as in "2.5000", so the form in which
    // an engine returns a decimal does not matter. A value that cannot be read comes out as -999,
    // which matches no expectation.
    return v.isNull() ? QStringLiteral("NULL") : Monto::desdeVariant(v).value_or(Monto(-999)).toStringFijo();
  }
  // On hand of a row; -1 when there is none.
  double stock(const char* deposito, const char* item, const char* capa = "DEF") {
    // The -1 for "no row" is clear only while quantities cannot fall below zero. The test of the
    // unchecked move, which does produce negative stock, reads the column through monto instead.
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = '%1' "
                                            "AND idItem = '%2' AND ItemCapaCodigo = '%3'")
                                 .arg(QString::fromLatin1(deposito), QString::fromLatin1(item),
                                      QString::fromLatin1(capa)));
    return v.isNull() ? -1 : v.toDouble();
  }
  // Every stock row with all the posting may change.
  QString foto() {
    QSqlQuery q(db());
    // The order by warehouse, item and lot makes two snapshots comparable as text; without it an
    // engine could return the same rows in another order. The mark, time and user are included so
    // that a write that leaves the quantity equal still shows.
    q.exec(QStringLiteral("SELECT idDeposito, idItem, ItemCapaCodigo, Cantidad, CantidadAnterior, EnviadoVWEB, "
                          "FechaAjuste, idUsuario, C03, C05 FROM Cantidades ORDER BY idDeposito, idItem, "
                          "ItemCapaCodigo"));
    QString t;
    while (q.next()) {
      // The limit must follow the number of columns selected above, ten at present. The separator
      // keeps neighbouring values apart, so that 1 and 23 do not read like 12 and 3.
      for (int i = 0; i < 10; ++i) t += q.value(i).toString() + u'|';
      t += u' ';
    }
    return t;
  }
  // Takes a snapshot made by foto before the posting. It also expects the document, ledger and
  // adjustment tables to be empty, so it only works when no transfer has succeeded since the
  // fixture was set up or since the last reponer.
  void nadaEscrito(const QString& antes) {
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("Items WHERE RevisarSerial = 1")), 0);
  }

  // The fixture's stock again, with no transfer, for the next case.
  void reponer() {
    // The pattern rows are not deleted by name, though nadaEscrito expects none in the next case:
    // the tests count on them going away with their movement rows.
    for (const char* t : {"MovimientoInventario_A", "TrasladoMercancia", "AjusteInventario"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // The fixture has no P or S in TIENDA, so a row found there was made by a transfer. Rows of
    // lot L1 and of item B are not restored by this method; a test that moves them in a successful
    // posting has to put them back itself.
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idDeposito = 'TIENDA' AND idItem IN ('P', 'S')"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idDeposito = 'DEF' AND idItem = 'A' AND "
                       "ItemCapaCodigo = 'DEF'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idDeposito = 'TIENDA' AND idItem = 'A'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 6, C03 = 3, C05 = 3 WHERE idItem = 'P'"));
    // Comes last so that every row left has its starting marks again. Without it a later foto
    // would differ from the first one even with equal quantities.
    sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1, CantidadAnterior = -9, FechaAjuste = NULL, "
                       "idUsuario = NULL"));
  }

  // Tests that hook a step set fallar on a copy, so the other station or the retry still posts
  // with the plain options. Changing this member affects every later posting in the same test.
  PosteoTraslado::Opciones opciones_;
};

// Posts three lines at once: one with an empty lot, one of lot L1 and one with a pattern. It then
// follows them through every table the posting writes, and finally through the header and lines
// the caller gets back.
TEST_P(Traslados, CadaClaseDeRenglonMueveSuExistenciaExactaYDejaSuRastro) {
  // Lot L1 has a cost of its own; the default lot has none.
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES "
                     "('DEF', 'A', 'UND', 'L1', 3.75)"));
  RegistroTraslado e = encabezado();
  std::vector<RenglonTraslado> lineas{renglon("A", "2.5", "DEF", "TIENDA", ""), renglon("A", "3", "DEF", "TIENDA", "L1"),
                                      tallas()};
  PosteoTraslado p(db_, opciones_);
  ASSERT_TRUE(p.ValidarTrasladoConLecturas(e, lineas)) << p.Motivo().toStdString();

  // Every row the transfer changed: its quantity, the one before, its
  // cells; all with the posting's one time, its user and the web mark down.
  const struct {
    // The previous quantity is 0.0000 for the two rows the transfer had to make, not the fixture's
    // -9. For P the source cells go from 3 and 3 to 1 and 2, and the target receives the 2 and the
    // 1.
    const char *deposito, *item, *capa, *cantidad, *anterior;
    int c03, c05;
  } filas[] = {
      {"DEF", "A", "DEF", "2.5000", "5.0000", 0, 0},  {"TIENDA", "A", "DEF", "3.5000", "1.0000", 0, 0},
      {"DEF", "A", "L1", "1.0000", "4.0000", 0, 0},   {"TIENDA", "A", "L1", "3.0000", "0.0000", 0, 0},
      {"DEF", "P", "DEF", "3.0000", "6.0000", 1, 2},  {"TIENDA", "P", "DEF", "3.0000", "0.0000", 2, 1},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(std::string(f.deposito) + "/" + f.item + "/" + f.capa);
    // All four conditions beside the inventory are needed to reach a single row: A has two lots in
    // the same warehouse, and valor is meant to read one value.
    const QString w = QStringLiteral(" FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = '%1' AND idItem = '%2' AND "
                                     "ItemCapaCodigo = '%3' AND idUnidad = 'UND'")
                          .arg(QLatin1String(f.deposito), QLatin1String(f.item), QLatin1String(f.capa));
    EXPECT_EQ(monto(QStringLiteral("SELECT Cantidad") + w), QLatin1String(f.cantidad));
    EXPECT_EQ(monto(QStringLiteral("SELECT CantidadAnterior") + w), QLatin1String(f.anterior));
    EXPECT_EQ(valor(QStringLiteral("SELECT C03") + w).toInt(), f.c03);
    EXPECT_EQ(valor(QStringLiteral("SELECT C05") + w).toInt(), f.c05);
    EXPECT_EQ(valor(QStringLiteral("SELECT EnviadoVWEB") + w).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario") + w).toString(), QStringLiteral("ALMACEN"));
    EXPECT_EQ(valor(QStringLiteral("SELECT FechaAjuste") + w).toDateTime(), kAhora);
  }
  // Rows the transfer did not touch keep their mark.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE EnviadoVWEB = 1")), 3);
  // Four of the seven seeded rows changed and two were made in TIENDA, A in lot L1 and P, which
  // gives 6. The 3 that kept their mark are the two rows of B and the one of S.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE FechaAjuste IS NOT NULL")), 6);

  // One system adjustment for the source side, one row a line.
  ASSERT_EQ(cuantos(QStringLiteral("AjusteInventario WHERE Sistema = 1 AND AjusteRealizado = 1")), 1);
  const qint32 idAjuste = valor(QStringLiteral("SELECT idAjuste FROM AjusteInventario")).toInt();
  // The caller learns the adjustment's number from its own header, which must agree with the row
  // stored.
  EXPECT_EQ(e.idAjusteSistema, idAjuste);
  EXPECT_EQ(e.FechaValidacion, kAhora);
  // Turns each adjustment row into one text, so that a difference shows the whole row. For lot L1
  // the source goes from 4.0000 to 1.0000, the difference is -3.0000, and at the lot's own 3.75
  // the total is -11.2500. The default lot has no cost of its own, so it takes the unit's: -2.5 at
  // 2.5 is -6.2500.
  const QStringList sistema = [&] {
    QStringList r;
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idItem, ItemCapaCodigo, idDeposito, CantAnterior, Cant, DiferenciaAjuste, "
                          "MotivoAjuste, idAjuste, Valido, CostoUnitario, CostoTotalNeto FROM MovimientoInventario_A "
                          "WHERE Tipo = 6 ORDER BY idMovimientoInventario"));
    // The adjustment's number is not known beforehand, so the row shows 1 when it carries the
    // number read above and 0 otherwise. The arguments fill the placeholders from the lowest
    // number up, so their order must follow the columns of the expected text.
    while (q.next())
      r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                    Monto::desdeVariant(q.value(3))->toStringFijo(), Monto::desdeVariant(q.value(4))->toStringFijo(),
                    Monto::desdeVariant(q.value(5))->toStringFijo())
               .arg(q.value(6).toInt())
               .arg(q.value(7).toInt() == idAjuste)
               .arg(q.value(8).toInt())
               .arg(Monto::desdeVariant(q.value(9))->toStringFijo(), Monto::desdeVariant(q.value(10))->toStringFijo());
    return r;
  }();
  // Each row goes from what the source held to what the line left, by the
  // quantity moved, costed by the stock moved at the lot's cost where it
  // has one, else the unit's.
  EXPECT_EQ(sistema, (QStringList{"A|DEF|DEF|5.0000|2.5000|-2.5000|1|1|1|2.5000|-6.2500",
                                  "A|L1|DEF|4.0000|1.0000|-3.0000|1|1|1|3.7500|-11.2500",
                                  "P|DEF|DEF|6.0000|3.0000|-3.0000|1|1|1|4.0000|-12.0000"}));

  // The ledger rows, in the order of the lines: the target's quantity, the
  // source's, the quantity moved, the unit's current cost.
  const QStringList ledger = [&] {
    QStringList r;
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idItem, ItemCapaCodigo, Cant, CantDepositoAnterior, DiferenciaAjuste, "
                          "SaldoExistencia, TieneSaldoExistencia, ClaseI, CostoUnitario, idDeposito, "
                          "idDepositoAnterior, Valido, CostoTotalNeto FROM MovimientoInventario_A WHERE Tipo = 4 AND "
                          "idTraslado = ") +
           QString::number(e.idTraslado) + QStringLiteral(" ORDER BY idMovimientoInventario"));
    while (q.next()) {
      QStringList f;
      // Columns 2 to 5, 8 and 12 are amounts and go through Monto to get four decimals; the others
      // are codes, flags and whole numbers. Adding a column to the query means revising these
      // positions as well as the limit.
      for (int i = 0; i < 13; ++i)
        f << ((i >= 2 && i <= 5) || i == 8 || i == 12 ? Monto::desdeVariant(q.value(i))->toStringFijo()
                                                      : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }();
  // CantDepositoAnterior is what the source has left, not what it had: the first line shows 2.5000
  // after taking 2.5 from 5. Lot L1 is costed here at the unit's 2.5, giving 7.5000 for 3 units,
  // while its adjustment row above used the lot's 3.75.
  EXPECT_EQ(ledger, (QStringList{"A|DEF|3.5000|2.5000|2.5000|3.5000|1|-1|2.5000|TIENDA|DEF|1|6.2500",
                                 "A|L1|3.0000|1.0000|3.0000|3.0000|1|-1|2.5000|TIENDA|DEF|1|7.5000",
                                 "P|DEF|3.0000|3.0000|3.0000|3.0000|1|-1|4.0000|TIENDA|DEF|1|12.0000"}));
  // The pattern line keeps its cells.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A WHERE TipoCantidad = 1 AND idPatron = 'TALLAS' "
                                   "AND C03 = 2 AND C05 = 1")),
            1);
  // Counted again without conditions: the two plain lines must not have written pattern rows of
  // their own.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A")), 1);

  // The lines adopted what was read, the empty lot completed.
  ASSERT_EQ(lineas.size(), 3u);
  // This line went in with no lot. It comes back with the default one, the same that its stock and
  // ledger rows carry.
  EXPECT_EQ(lineas[0].ItemCapaCodigo, QStringLiteral("DEF"));
  EXPECT_EQ(lineas[0].CantDepositoAnterior.toStringFijo(), QStringLiteral("2.5000"));
  EXPECT_EQ(lineas[0].CantDeposito.toStringFijo(), QStringLiteral("3.5000"));
  EXPECT_TRUE(lineas[0].TieneSaldoExistencia);
  EXPECT_EQ(lineas[1].CantDeposito.toStringFijo(), QStringLiteral("3.0000"));
  EXPECT_EQ(lineas[2].CantDepositoAnterior.toStringFijo(), QStringLiteral("3.0000"));

  const QString doc = QStringLiteral("TrasladoMercancia WHERE idTraslado = %1").arg(e.idTraslado);
  // The header gave neither remarks nor a target database, and the options no serial window. All
  // three columns are expected as NULL, not as empty text or zero.
  EXPECT_EQ(cuantos(doc + QStringLiteral(" AND MovimientoRealizado = 1 AND Anulado = 0 AND Borrador = 0 AND "
                                         "Entregado = 0 AND OrdenDeEntradaCreada = 0 AND idLoteTransporte = 7 AND "
                                         "Inv = 'DEF' AND idUsuario = 'ALMACEN' AND Observaciones IS NULL AND "
                                         "DBDestino IS NULL AND DesdeVentanaSerial IS NULL")),
            1);
  EXPECT_TRUE(e.MovimientoRealizado);
}

// Both lines draw on the same row, so the second must be checked against what the first left and
// not against the 5 there were. With 2 and 3 the row ends at exactly zero; with 2 and 3.0001 each
// line would fit alone but not together.
TEST_P(Traslados, DosRenglonesDelMismoOrigenLoRestanDosVecesYJuntosNoPasanDeLoQueHay) {
  const struct {
    const char *primero, *segundo;
    bool pasa;
    const char *despuesPrimero, *despuesSegundo;
  } casos[] = {{"2", "3", true, "3.0000", "0.0000"}, {"2", "3.0001", false, "", ""}, {"5", "0.0001", false, "", ""}};
  // One snapshot serves all the cases: the refused ones must leave it as it was, and the case that
  // passes ends with reponer, which brings the stock back to it.
  const QString antes = foto();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.primero) + "+" + c.segundo);
    RegistroTraslado e = encabezado();
    PosteoTraslado p(db_, opciones_);
    // The lines are passed as a temporary list, so what the posting read is looked up afterwards
    // in RenglonesPosteados, which stays empty when it is refused.
    const bool ok = p.ValidarTraslado(e, {renglon("A", c.primero), renglon("A", c.segundo)});
    ASSERT_EQ(ok, c.pasa) << p.Motivo().toStdString();
    if (!c.pasa) {
      // The first line always fits here, so the second is the one to be named. Lines are counted
      // from 1.
      EXPECT_EQ(p.RenglonError(), 2);
      EXPECT_TRUE(p.Motivo().startsWith(QStringLiteral("Renglón 2"))) << p.Motivo().toStdString();
      EXPECT_TRUE(p.RenglonesPosteados().empty());
      nadaEscrito(antes);
      continue;
    }
    ASSERT_EQ(p.RenglonesPosteados().size(), 2u);
    EXPECT_EQ(p.RenglonesPosteados()[0].CantDepositoAnterior.toStringFijo(), QLatin1String(c.despuesPrimero));
    EXPECT_EQ(p.RenglonesPosteados()[1].CantDepositoAnterior.toStringFijo(), QLatin1String(c.despuesSegundo));
    // The 1 that TIENDA had plus 2 and 3.
    EXPECT_EQ(stock("TIENDA", "A"), 6);
    // The source's system adjustment goes down the same steps, each row
    // from where the one before left it.
    QStringList pasos;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT CantAnterior, Cant, DiferenciaAjuste FROM MovimientoInventario_A WHERE "
                                      "Tipo = 6 ORDER BY idMovimientoInventario")));
    while (q.next())
      pasos << Monto::desdeVariant(q.value(0))->toStringFijo() + u'|' + Monto::desdeVariant(q.value(1))->toStringFijo() +
                   u'|' + Monto::desdeVariant(q.value(2))->toStringFijo();
    // 2 and then 3 of the 5 there were.
    EXPECT_EQ(pasos, (QStringList{"5.0000|3.0000|-2.0000", "3.0000|0.0000|-3.0000"}));
    reponer();
  }
}

// Where a good line stands before the bad one, its stock may already have been moved when the
// refusal comes. The check that nothing was written then shows that this move was undone too.
TEST_P(Traslados, UnTrasladoRechazadoNoEscribeNadaYNombraElRenglon) {
  // Item A does not need serials; only the line says so. The case with item S is the reverse, so
  // each of the two sources of the rule is tried alone.
  RenglonTraslado conSerial = renglon("A", "1");
  conSerial.RequiereSerial = true;
  // 4 of size 3 when the row holds 3 of it, though 6 in all.
  RenglonTraslado talla = renglon("P", "4");
  // The total of 4 is within the 6 of the row, so only a check cell by cell can refuse this line:
  // cell 3 asks for 4 and holds 3.
  talla.Patron.idPatron = QStringLiteral("TALLAS");
  talla.Patron.celda(3) = 4;
  const struct {
    const char* caso;
    std::vector<RenglonTraslado> renglones;
    // Counted from 1; 0 means that no single line is to blame, as with an empty transfer.
    qint32 renglon;  // the line named
    QString motivo;  // the start of the reason; empty: any
  } casos[] = {
      {"no lines", {}, 0, PosteoTraslado::TextoSinRenglones()},
      // A has moved when P is found short.
      {"more than the source holds", {renglon("A", "1"), renglon("P", "6.0001")}, 2, QStringLiteral("Renglón 2")},
      {"a row the source does not have", {renglon("A", "1", "TIENDA", "DEF", "L1")}, 1, QStringLiteral("Renglón 1")},
      {"the same warehouse", {renglon("A", "1", "DEF", "DEF")}, 1, {}},
      {"no quantity", {renglon("A", "0")}, 1, {}},
      {"a line with serials", {renglon("B", "1"), conSerial}, 2, QStringLiteral("Renglón 2")},
      // The line says nothing of serials; the item does.
      {"an item with serials", {renglon("A", "1"), renglon("S", "1")}, 2, QStringLiteral("Renglón 2")},
      {"a composite item", {renglon("K", "1")}, 1, QStringLiteral("Renglón 1")},
      {"a size over what its cell holds", {renglon("A", "1"), talla}, 2, QStringLiteral("Renglón 2")},
  };
  const QString antes = foto();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    RegistroTraslado e = encabezado();
    // A copy, since the cases are constant and the posting may write its readings into the lines
    // it is given. The copy is what gets checked for having adopted nothing.
    std::vector<RenglonTraslado> lineas = c.renglones;
    PosteoTraslado p(db_, opciones_);
    EXPECT_FALSE(p.ValidarTrasladoConLecturas(e, lineas));
    EXPECT_FALSE(p.Motivo().isEmpty());
    // Every text starts with an empty one, so a case with no expected reason passes this check
    // with any. The check before it makes sure that there is a reason at all.
    EXPECT_TRUE(p.Motivo().startsWith(c.motivo)) << p.Motivo().toStdString();
    EXPECT_EQ(p.RenglonError(), c.renglon);
    EXPECT_EQ(e.idTraslado, 0);
    EXPECT_FALSE(e.MovimientoRealizado);
    EXPECT_EQ(e.idAjusteSistema, 0);
    // A refusal must also close the transaction it opened. One left open would take in the
    // postings of the following cases.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    for (const RenglonTraslado& r : lineas) EXPECT_FALSE(r.TieneSaldoExistencia);
    nadaEscrito(antes);
  }
}

// The line does not ask for serials itself; the need comes from item S. Only the end of the reason
// is compared, which leaves room for the line's name in front of the notice.
TEST_P(Traslados, LasLineasConSerialesSeRechazanConElAvisoDeLaInstalacion) {
  RenglonTraslado r = renglon("S", "1");
  RegistroTraslado e = encabezado();
  PosteoTraslado p(db_, opciones_);
  EXPECT_FALSE(p.ValidarTraslado(e, {r}));
  EXPECT_TRUE(p.Motivo().endsWith(QStringLiteral("El registro de seriales no está disponible en esta instalación.")))
      << p.Motivo().toStdString();
}

// The quick window and a sale's automatic transfer move unchecked: the
// source may end below zero and a missing row is made; what cannot hold
// stock is refused with its reason.
TEST_P(Traslados, ElMovimientoSinVerificarPuedeDejarElOrigenBajoCero) {
  // Set on the shared options, so every posting of this test goes unchecked. It lifts the check of
  // the quantity only: a composite item and an item not on file are still refused.
  opciones_.sinVerificarExistencia = true;
  const struct {
    const char* caso;
    // In the first case 5 - 7 leaves -2.0000. In the second TIENDA has no row of lot L1, so one is
    // made that starts from nothing and ends at -1.5000.
    RenglonTraslado linea;
    bool pasa;
    const char *deposito, *capa, *queda;  // a refused line: queda is the reason
  } casos[] = {
      {"more than the source holds", renglon("A", "7"), true, "DEF", "DEF", "-2.0000"},
      {"a source without a row", renglon("A", "1.5", "TIENDA", "DEF", "L1"), true, "TIENDA", "L1", "-1.5000"},
      {"a composite item", renglon("K", "1"), false, "", "", "compuesto"},
      {"an item not on file", renglon("Z", "1"), false, "", "", "no se pudo crear su existencia"},
  };
  const QString antes = foto();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    RegistroTraslado e = encabezado();
    PosteoTraslado p(db_, opciones_);
    ASSERT_EQ(p.ValidarTraslado(e, {c.linea}), c.pasa) << p.Motivo().toStdString();
    if (!c.pasa) {
      EXPECT_EQ(p.RenglonError(), 1);
      // The reason is searched for a part of its text, since it also names the line and the item's
      // details may stand around it.
      EXPECT_TRUE(p.Motivo().contains(QLatin1String(c.queda))) << p.Motivo().toStdString();
      nadaEscrito(antes);
      continue;
    }
    EXPECT_EQ(monto(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'A' AND idDeposito = '%1' AND "
                                   "ItemCapaCodigo = '%2'")
                        .arg(QLatin1String(c.deposito), QLatin1String(c.capa))),
              QLatin1String(c.queda));
    // The ledger must tell the same story as the stock: the source's quantity after the move, with
    // its sign. The query can do without a document number because each case that passes is
    // cleared away before the next.
    EXPECT_EQ(monto(QStringLiteral("SELECT CantDepositoAnterior FROM MovimientoInventario_A WHERE Tipo = 4")),
              QLatin1String(c.queda));
    // The second case moves lot L1 into DEF and makes a row of it in TIENDA, and reponer restores
    // neither. Both rows are deleted and the 4 units are written anew. This has to come before
    // reponer, which then gives the new row the marks that the snapshot expects.
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idDeposito = 'TIENDA' AND ItemCapaCodigo = 'L1'"));
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idDeposito = 'DEF' AND idItem = 'A' AND ItemCapaCodigo = 'L1'"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("4"), QStringLiteral("L1"));
    // The row just written needs this mark as in SetUp; reponer only restores the other ones.
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1"));
    reponer();
  }
}

TEST_P(Traslados, UnDestinoEnOtraBaseDejaLaFilaLocalComoEstaba) {
  // A has a local row at the target and P has none. The test can thus see both that an existing
  // row is left alone and that no new one is made.
  existencia(QStringLiteral("DEF"), QStringLiteral("EXTERNO"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("7"));
  sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1 WHERE idDeposito = 'EXTERNO'"));
  RegistroTraslado e = encabezado();
  e.DBDestino = QStringLiteral("SUCURSAL");
  // The apostrophe would end a text in SQL if it were not escaped or bound, so the remarks must
  // come back exactly as they were given.
  e.Observaciones = QStringLiteral("Reposición de O'Brien");
  std::vector<RenglonTraslado> lineas{renglon("A", "2", "DEF", "EXTERNO"), tallas("DEF", "EXTERNO")};
  PosteoTraslado p(db_, opciones_);
  ASSERT_TRUE(p.ValidarTrasladoConLecturas(e, lineas)) << p.Motivo().toStdString();
  EXPECT_EQ(stock("DEF", "A"), 3);
  EXPECT_EQ(stock("EXTERNO", "A"), 7);
  // The -1 is stock's answer for a row that does not exist.
  EXPECT_EQ(stock("EXTERNO", "P"), -1);
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idDeposito = 'EXTERNO' AND EnviadoVWEB = 1 AND FechaAjuste IS "
                                   "NULL")),
            1);
  // The source is local, so its side is adjusted as in any other transfer, with one row for each
  // line.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6 AND idDeposito = 'DEF'")), 2);
  // The quantity at the target is not known on this side, so the ledger holds 0 and declares that
  // it has no balance, instead of showing the 7 of the local row as if it were the result.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 4 AND Cant = 0 AND TieneSaldoExistencia = 0 "
                                   "AND SaldoExistencia IS NULL AND idDeposito = 'EXTERNO'")),
            2);
  // The source's part is still recorded: 5 - 2 = 3.
  EXPECT_EQ(monto(QStringLiteral("SELECT CantDepositoAnterior FROM MovimientoInventario_A WHERE Tipo = 4 AND "
                                 "idItem = 'A'")),
            QStringLiteral("3.0000"));
  // The lines handed back say the same as the ledger: no balance and no quantity for the target.
  EXPECT_FALSE(lineas[0].TieneSaldoExistencia);
  EXPECT_EQ(lineas[0].CantDeposito, Monto());
  const QString doc = QStringLiteral(" FROM TrasladoMercancia WHERE idTraslado = %1").arg(e.idTraslado);
  EXPECT_EQ(valor(QStringLiteral("SELECT DBDestino") + doc).toString(), QStringLiteral("SUCURSAL"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Observaciones") + doc).toString(), e.Observaciones);
}

TEST_P(Traslados, DiferidoYVentanaSerialSeGuardanCuandoVienen) {
  RegistroTraslado e = encabezado();
  e.Diferido = true;
  // Left unset, this column is expected to be NULL, as the first test checks; here the window is
  // given, with the number zero.
  opciones_.desdeVentanaSerial = 0;
  PosteoTraslado p(db_, opciones_);
  ASSERT_TRUE(p.ValidarTraslado(e, {renglon("A", "1")})) << p.Motivo().toStdString();
  const QString doc = QStringLiteral(" FROM TrasladoMercancia WHERE idTraslado = %1").arg(e.idTraslado);
  EXPECT_EQ(valor(QStringLiteral("SELECT Diferido") + doc).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT DesdeVentanaSerial") + doc).toInt(), 0);
}

TEST_P(Traslados, SinAutorElTrasladoEsDelUsuarioQueEntro) {
  RegistroTraslado e = encabezado();
  // With no author in the header the user of the context is taken. It is written back into the
  // header as well as into the document row, so that the caller sees who was recorded.
  e.idUsuario.clear();
  PosteoTraslado p(db_, opciones_);
  ASSERT_TRUE(p.ValidarTraslado(e, {renglon("A", "1")})) << p.Motivo().toStdString();
  EXPECT_EQ(e.idUsuario, QStringLiteral("ALMACEN"));
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia WHERE idUsuario = 'ALMACEN'")), 1);
}

// For each step, one posting is made to fail there and another follows with the same header and
// lines. The first must leave no trace in the database or in the caller's objects; anything it
// left behind, such as a document number, would then meet the second.
TEST_P(Traslados, UnFalloEnCadaPasoNoDejaNadaYElReintentoGuardaUnoSolo) {
  using P = PosteoTraslado::Paso;
  const QString antes = foto();
  for (P paso : {P::Existencia, P::AjusteSistema, P::Encabezado, P::Renglones, P::Costo, P::Realizado, P::Estado,
                 P::RevisarSerial, P::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(paso));
    RegistroTraslado e = encabezado();
    std::vector<RenglonTraslado> lineas{renglon("A", "2"), tallas()};
    PosteoTraslado::Opciones o = opciones_;
    bool alcanzado = false;
    // The posting calls this with each step it reaches, and a false answer makes that step fail.
    // The flag stays up once raised, and it proves that the posting got to the step and did not
    // stop earlier for some other reason.
    o.fallar = [&](P p) {
      alcanzado = alcanzado || p == paso;
      return p != paso;
    };
    PosteoTraslado p(db_, o);
    EXPECT_FALSE(p.ValidarTrasladoConLecturas(e, lineas));
    EXPECT_TRUE(alcanzado);
    EXPECT_FALSE(p.Motivo().isEmpty());
    EXPECT_EQ(e.idTraslado, 0);
    EXPECT_FALSE(e.MovimientoRealizado);
    EXPECT_FALSE(lineas[0].TieneSaldoExistencia);
    // The stock had already been read and moved in the later steps, so an empty amount here shows
    // that readings reach the caller's lines only when the posting succeeds.
    EXPECT_EQ(lineas[0].CantDepositoAnterior, Monto());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    nadaEscrito(antes);

    // The same header and lines again, with nothing failing: one transfer.
    PosteoTraslado otra(db_, opciones_);
    // Works on the objects left by the failed attempt, not on new ones. The options are the plain
    // ones, since the hook was set on a copy.
    ASSERT_TRUE(otra.ValidarTraslado(e, lineas)) << otra.Motivo().toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 4")), 2);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6")), 2);
    // 5 - 2 at the source of A; P had no row in TIENDA, so it holds just the 3 of its line.
    EXPECT_EQ(stock("DEF", "A"), 3);
    EXPECT_EQ(stock("TIENDA", "P"), 3);
    // The snapshot was taken once before the loop, so the next step can only be compared with it
    // after the stock is back.
    reponer();
  }
}

TEST_P(Traslados, DosEstacionesTrasladanLaUltimaUnidad) {
  // Only the default lot goes down to one unit. Lot L1 keeps its 4, which the other station's
  // first line needs in order to succeed before its second is refused.
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idDeposito = 'DEF' AND idItem = 'A' AND "
                     "ItemCapaCodigo = 'DEF'"));
  std::atomic<bool> empezo{false};
  bool otraOk = true;
  QString otraMotivo;
  EstacionEnHilo otra;
  // This station has moved the unit and not yet committed when the other
  // one posts; it commits while the other waits on the row (or, on SQLite,
  // on the database).
  PosteoTraslado::Opciones o = opciones_;
  // Returns true for every step, so it fails nothing; it only uses the moment before the commit,
  // when this station has written its changes and still holds them.
  o.fallar = [&](PosteoTraslado::Paso p) {
    if (p == PosteoTraslado::Paso::Confirmar) {
      otra.Lanzar(base(), [&](clsDB& otraDb) {
        RegistroTraslado e = encabezado();
        PosteoTraslado posteo(otraDb, opciones_);
        empezo = true;
        otraOk = posteo.ValidarTraslado(e, {renglon("A", "1", "DEF", "TIENDA", "L1"), renglon("A", "1")});
        otraMotivo = posteo.Motivo();
      });
      while (!empezo.load()) std::this_thread::yield();
      // The other station cannot announce that it is waiting on a lock, so it is given time to get
      // there. Should it be slower than this, it would read the stock after the commit and be
      // refused all the same.
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  };
  RegistroTraslado e = encabezado();
  PosteoTraslado p(db_, o);
  const bool ok = p.ValidarTraslado(e, {renglon("A", "1")});
  // The results of the other station are plain variables written by its thread, so they may only
  // be read after this wait.
  otra.Esperar();
  EXPECT_TRUE(ok) << p.Motivo().toStdString();
  EXPECT_FALSE(otraOk);
  EXPECT_TRUE(otraMotivo.startsWith(QStringLiteral("Renglón 2"))) << otraMotivo.toStdString();
  EXPECT_EQ(stock("DEF", "A"), 0);
  EXPECT_EQ(stock("TIENDA", "A"), 2);
  // Still 4: the first line of the refused transfer was undone together with the rest.
  EXPECT_EQ(stock("DEF", "A", "L1"), 4);
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 4")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6")), 1);
}

// The last unit of the source, wanted by a transfer and by a sale on
// another station at the same time: whichever holds it first takes it, the
// other is refused and writes nothing.
TEST_P(Traslados, UnaVentaYUnTrasladoDeLaUltimaUnidad) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idDeposito = 'DEF' AND idItem = 'A' AND "
                     "ItemCapaCodigo = 'DEF'"));
  ContextoAjusteSistema caja = opciones_.contexto;
  caja.Usuario = QStringLiteral("CAJERO");
  // Sells one unit of A in a transaction of its own. The callback runs once the stock has been
  // taken and before the commit or the rollback, so a caller can hold the sale open at that point.
  // An empty callback is skipped.
  const auto vender = [&](clsDB& db, const std::function<void()>& listo, QString& motivo) {
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.Descripcion = QStringLiteral("ITEM A");
    l.Cant = Monto(1);
    l.idDeposito = QStringLiteral("DEF");
    l.idUnidad = QStringLiteral("UND");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    clsRenglonFactura renglones;
    bool condensar = false;
    renglones.AgregarLinea(l, condensar);
    if (!db.vBeginTrans()) return false;
    DescuentoInventarioVenta d(renglones, db, caja);
    bool ok = d.DescontarInventario(true, false, false);
    motivo = d.Motivo();
    if (listo) listo();
    // The sale counts as made only if its commit succeeds too, hence the commit's own answer is
    // returned.
    if (ok) return db.vCommitTrans(false);
    db.vRollBackTrans();
    return false;
  };

  for (bool primeroElTraslado : {true, false}) {
    SCOPED_TRACE(primeroElTraslado ? "the transfer first" : "the sale first");
    // In both orders ok and motivo belong to whoever comes first, and otroOk and otroMotivo to the
    // other. The checks after the two branches can then be shared.
    std::atomic<bool> empezo{false};
    bool otroOk = true;
    QString otroMotivo;
    EstacionEnHilo otra;
    bool ok = false;
    QString motivo;
    if (primeroElTraslado) {
      PosteoTraslado::Opciones o = opciones_;
      o.fallar = [&](PosteoTraslado::Paso p) {
        // The transfer has taken the unit but not committed when the sale starts on its own
        // connection, and the sale has to wait for the outcome.
        if (p == PosteoTraslado::Paso::Confirmar) {
          otra.Lanzar(base(), [&](clsDB& otraDb) {
            empezo = true;
            otroOk = vender(otraDb, {}, otroMotivo);
          });
          while (!empezo.load()) std::this_thread::yield();
          std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        return true;
      };
      RegistroTraslado e = encabezado();
      PosteoTraslado p(db_, o);
      ok = p.ValidarTraslado(e, {renglon("A", "1")});
      motivo = p.Motivo();
      otra.Esperar();
      EXPECT_EQ(stock("TIENDA", "A"), 2);
    } else {
      // Raised by the sale's callback, that is, when the unit is taken and the sale is still open.
      // The transfer starts only after that, so the order of the two does not depend on luck.
      std::atomic<bool> vendio{false};
      otra.Lanzar(base(), [&](clsDB& otraDb) {
        ok = vender(
            otraDb,
            [&] {
              vendio = true;
              // Keeps the sale's transaction open while the transfer on the main thread runs into
              // it.
              std::this_thread::sleep_for(std::chrono::milliseconds(400));
            },
            motivo);
      });
      while (!vendio.load()) std::this_thread::yield();
      RegistroTraslado e = encabezado();
      PosteoTraslado p(db_, opciones_);
      otroOk = p.ValidarTraslado(e, {renglon("A", "1")});
      otroMotivo = p.Motivo();
      otra.Esperar();
      EXPECT_EQ(p.RenglonError(), 1);
      // TIENDA keeps the 1 of the fixture, as the refused transfer brought nothing; in the other
      // order it ends with 2.
      EXPECT_EQ(stock("TIENDA", "A"), 1);
      EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
    }
    EXPECT_TRUE(ok) << motivo.toStdString();
    EXPECT_FALSE(otroOk);
    EXPECT_FALSE(otroMotivo.isEmpty());
    EXPECT_EQ(stock("DEF", "A"), 0);
    reponer();
    // Needed again because reponer puts the default lot back to 5, which would be enough for both
    // stations in the second order.
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idDeposito = 'DEF' AND idItem = 'A' AND "
                       "ItemCapaCodigo = 'DEF'"));
  }
}

// Two stations moving the same items between the same two warehouses in
// opposite directions, over and over: the rows are taken in one order, so
// they never deadlock (each posting runs once: the server undoing one would
// fail it) and neither is ever turned away; the stock ends as it began.
TEST_P(Traslados, DosEstacionesCruzadasNoSeTrabanNuncaNiPierdenExistencia) {
  // A round takes one unit of an item from a side, so even if one station did all its rounds first
  // it would take 15 of the 20 there are, and no refusal could come from a shortage.
  constexpr int kVueltas = 15;
  opciones_.intentos = 1;
  // Enough on both sides for either station to run ahead of the other.
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 20 WHERE idItem IN ('A', 'B') AND ItemCapaCodigo = 'DEF'"));
  std::atomic<int> listas{0};
  const auto estacion = [&](clsDB& db, bool haciaTienda, int& hechos, QString& motivo) {
    // Each station reports and then waits for the other, so that the rounds overlap and one does
    // not finish before the other has connected.
    ++listas;
    while (listas.load() < 2) std::this_thread::yield();
    for (int i = 0; i < kVueltas; ++i) {
      const char* desde = haciaTienda ? "DEF" : "TIENDA";
      const char* hasta = haciaTienda ? "TIENDA" : "DEF";
      // The lines in opposite orders too.
      std::vector<RenglonTraslado> lineas{renglon("A", "1", desde, hasta), renglon("B", "1", hasta, desde)};
      // One station lists A and then B, the other B and then A. If a posting took its rows in the
      // order of its lines, each could hold what the other wants; the test depends on the rows
      // being taken in an order that does not follow the lines.
      if (!haciaTienda) std::swap(lineas[0], lineas[1]);
      RegistroTraslado e = encabezado();
      PosteoTraslado p(db, opciones_);
      if (p.ValidarTraslado(e, lineas))
        ++hechos;
      else
        motivo = p.Motivo();
    }
  };
  int hechosA = 0, hechosB = 0;
  QString motivoA, motivoB;
  {
    // No Esperar is called: the block counts on both objects ending their threads as it closes,
    // before the counters and reasons below are read.
    EstacionEnHilo una, otra;
    una.Lanzar(base(), [&](clsDB& db) { estacion(db, true, hechosA, motivoA); });
    otra.Lanzar(base(), [&](clsDB& db) { estacion(db, false, hechosB, motivoB); });
  }
  EXPECT_EQ(hechosA, kVueltas) << motivoA.toStdString();
  EXPECT_EQ(hechosB, kVueltas) << motivoB.toStdString();
  // As many units went one way as came back, so each of the four rows must be at 20 again. A lost
  // update between the two stations would show here as another figure.
  for (const char* d : {"DEF", "TIENDA"})
    for (const char* i : {"A", "B"}) EXPECT_EQ(stock(d, i), 20) << d << "/" << i;
  // Every posting of the two stations left its document, 2 x 15 = 30, and the next check expects
  // one system adjustment for each of them.
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia WHERE MovimientoRealizado = 1")), 2 * kVueltas);
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 2 * kVueltas);
}

// A station killed (kill -9) before each step of its posting leaves nothing
// and the next station posts; killed right after its commit, the whole
// transfer is there.
TEST_P(Traslados, UnaEstacionMuertaEnCadaPasoDejaTodoONada) {
  using P = PosteoTraslado::Paso;
  const struct {
    const char* caso;
    // With no step the hook never stops the station, and it halts only after the posting has
    // returned successfully, when the commit is done.
    std::optional<P> paso;  // none: after the commit
  } casos[] = {{"stock", P::Existencia},      {"system adjustment", P::AjusteSistema},
               {"header", P::Encabezado},     {"lines", P::Renglones},
               {"cost", P::Costo},            {"done mark", P::Realizado},
               {"valid mark", P::Estado},     {"serial review", P::RevisarSerial},
               {"commit", P::Confirmar},      {"after the commit", std::nullopt}};
  const QString antes = foto();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EstacionMatable estacion;
    // The station posts with its own connection and calls detenerse where it is to be killed:
    // inside the hook, before the chosen step does its work, or after the whole posting.
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      PosteoTraslado::Opciones o = opciones_;
      o.fallar = [&](P p) {
        if (c.paso && p == *c.paso) detenerse();
        return true;
      };
      RegistroTraslado e = encabezado();
      if (PosteoTraslado(db, o).ValidarTraslado(e, {renglon("A", "2"), tallas()})) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // Only a station killed before its commit leaves room for another transfer. In the last case
    // the document is already there, and posting again would make two.
    if (c.paso) {
      nadaEscrito(antes);
      RegistroTraslado e = encabezado();
      PosteoTraslado p(db_, opciones_);
      EXPECT_TRUE(p.ValidarTraslado(e, {renglon("A", "2"), tallas()})) << p.Motivo().toStdString();
    }
    // One whole transfer: by the killed station or by the next one.
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia WHERE MovimientoRealizado = 1")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1 AND Tipo = 4")), 2);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6")), 2);
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
    // 5 - 2 at the source and 1 + 2 in TIENDA on the next line. The same figures hold whether the
    // killed station or the next one made the transfer.
    EXPECT_EQ(stock("DEF", "A"), 3);
    EXPECT_EQ(stock("TIENDA", "A"), 3);
    EXPECT_EQ(stock("TIENDA", "P"), 3);
    // The cell moved with its row: 3 - 2 = 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT C03 FROM Cantidades WHERE idDeposito = 'DEF' AND idItem = 'P'")).toInt(), 1);
    reponer();
  }
}

// On the server, a station that crosses another one's locks is the one
// undone when it has written less; the transfer then posts again by itself.
TEST_P(Traslados, UnTrasladoDeshechoPorUnCruceSePublicaDeNuevo) {
  // SQLite locks the whole database for a writer, so two stations there wait for each other but
  // cannot cross on single rows.
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "only a server undoes one of two crossing stations";
  EnConexionPropia(base(), [&](clsDB& otra) {
    // An ASSERT inside this function only leaves the function itself, not the test; the check for
    // fatal failures after it is what stops the test.
    ASSERT_TRUE(otra.vBeginTrans());
    // Heavier than the transfer, so that the server undoes the transfer.
    for (int i = 0; i < 30; ++i)
      ASSERT_TRUE(
          otra.EjecutarSQL(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito) VALUES ('INV2', 'P%1')").arg(i)));
    // Setting the quantity to itself changes nothing but still takes the lock on B's row, the one
    // the transfer will need after A's.
    ASSERT_TRUE(otra.EjecutarSQL(
        QStringLiteral("UPDATE Cantidades SET Cantidad = Cantidad WHERE idItem = 'B' AND idDeposito = 'DEF'")));
    bool ok = false;
    QString motivo;
    // Uses the fixture's connection while the main thread works on the other one. No ASSERT may
    // stand between here and the join: it would return early and destroy a running thread, which
    // ends the program.
    std::thread estacion([&] {
      RegistroTraslado e = encabezado();
      PosteoTraslado p(db_, opciones_);
      ok = p.ValidarTraslado(e, {renglon("A", "1"), renglon("B", "1")});
      motivo = p.Motivo();
    });
    // The transfer holds A's rows and waits for B's; this one now wants A's.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // This closes the circle: each side now holds what the other wants, and the server has to undo
    // one. The error notice is turned off because this statement is only there to provoke the
    // crossing and its result is not checked.
    otra.EjecutarSQL(QStringLiteral("UPDATE Cantidades SET Cantidad = Cantidad WHERE idItem = 'A' AND idDeposito = "
                                    "'DEF' AND ItemCapaCodigo = 'DEF'"),
                     nullptr, {.avisarError = false});
    // Frees B's row and drops the thirty warehouses, so that the transfer's new attempt can go
    // through.
    otra.vRollBackTrans();
    estacion.join();
    EXPECT_TRUE(ok) << motivo.toStdString();
  });
  // The totals below mean nothing if the other station could not set up the crossing.
  ASSERT_FALSE(HasFatalFailure());
  // One document and one adjustment: the attempt that was undone left nothing beside those of the
  // one that succeeded.
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
  // 5 - 1 for A at the source, and 5 + 1 for B in TIENDA, each moved once in spite of the two
  // attempts.
  EXPECT_EQ(stock("DEF", "A"), 4);
  EXPECT_EQ(stock("TIENDA", "B"), 6);
}

// The plain code is used when free, and otherwise a number is added. A code counts as taken even
// when it belongs to another inventory, and an ordinary warehouse with that name is not accepted
// as the system one.
TEST_P(Traslados, ElDepositoDeBloqueoSeCreaUnaVezConElCodigoLibre) {
  // "BLOQUEO" is an ordinary warehouse of another inventory.
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'BLOQUEO', 'Otro')"));
  ASSERT_TRUE(PosteoTraslado::AsegurarDepositoBloqueo(db_, QStringLiteral("DEF")));
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'DEF' AND idDeposito = 'BLOQUEO001' AND Sistema = 1 AND "
                                   "Descripcion = 'EXISTENCIA BLOQUEADA POR SISTEMA'")),
            1);
  // The next call finds it.
  ASSERT_TRUE(PosteoTraslado::AsegurarDepositoBloqueo(db_, QStringLiteral("DEF")));
  // The first call's warehouse is recognised by its inventory and system mark, not by its code,
  // which is not the plain one. INV2 has only its ordinary BLOQUEO so far, hence 1.
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Sistema = 1")), 1);
  // For INV2 both BLOQUEO, its own ordinary warehouse, and BLOQUEO001, which now belongs to DEF,
  // are taken, so the next number is 002.
  ASSERT_TRUE(PosteoTraslado::AsegurarDepositoBloqueo(db_, QStringLiteral("INV2")));
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'INV2' AND idDeposito = 'BLOQUEO002' AND Sistema = 1")), 1);
}

}  // namespace

// Tests written with TEST_P run only once they are instantiated with parameters, in this case the
// engines.
VELMORA_EN_CADA_MOTOR(Traslados);
