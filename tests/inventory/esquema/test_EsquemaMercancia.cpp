// Goods entering and leaving stock, on each engine: a database of the
// layout before them upgraded keeps its documents and ledger rows, ends
// with the very tables, columns, keys, indexes and triggers of a new
// database and takes the upgrade a second time; on both, the scanner
// batches number themselves for good, start in their states, name only
// entries that exist and take their reads with them, and the import
// settlement of a header reads back.
#include <gtest/gtest.h>

#include "numeros/TasaImpuesto.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

#include "UltimaVersionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "stock/CostosImportacion.h"

namespace {

// Checks the goods tables by the same rules on a database created new and on one upgraded from an
// earlier layout. crearAnterior builds the earlier one from a changed copy of the scripts and
// actualizar brings it up to date. compruebaReglas, which starts with compruebaLlaves, then writes
// rows and watches what the database takes, refuses or fills in. The rules expect no batches and
// no goods documents left over, so the upgrade test empties its own rows first. At the end the
// structures of both databases are compared line by line.
class EsquemaMercancia : public PruebaEsquemaMotor {
 protected:
  // A database as the scripts made it at version 14: none of the goods
  // area's columns and tables.
  void crearAnterior() {
    // The changes are made on a copy, which goes without the goods script.
    const QString c = copiarGuiones({QStringLiteral("schema_27a_mercancia.cm")});
    QString t = leer(c + QStringLiteral("defaults.cm"));
    // Matches the version whatever its number, so this does not need touching when the schema
    // moves on. The match is asserted because a replacement that found nothing would leave the
    // current number, and the upgrade would then have no work to do.
    const QRegularExpression version(QStringLiteral(R"(N'DBVERSION', 1, \d+\))"));
    ASSERT_TRUE(version.match(t).hasMatch());
    t.replace(version, QStringLiteral("N'DBVERSION', 1, 14)"));
    QFile s(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
    s.write(t.toUtf8());
    s.close();
    // The executor is pointed at the changed copy, so it has to be made after the file is written
    // and closed.
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    // Proof that the starting point really lacks the area: if these were already there, the
    // upgrade could do nothing and the test would still pass.
    ASSERT_FALSE(db().record(QStringLiteral("IngresoMercancia")).contains(QStringLiteral("Imp_NumeroPlanilla")));
    ASSERT_FALSE(db().record(QStringLiteral("MovimientoInventario_A")).contains(QStringLiteral("Imp_ValorAduana")));
    ASSERT_FALSE(db().tables().contains(QStringLiteral("IngresoProductos"), Qt::CaseInsensitive));
  }
  void actualizar() {
    // The base class does the upgrade; this adds that the scripts reach at least version 17.
    PruebaEsquemaMotor::actualizar();
    EXPECT_GE(UltimaVersionEsquema(), 17);
  }

  // An entry row; the values as SQL literals.
  QString entrada(int id, const char* proveedor = "'P1'", const char* pedido = "NULL", const char* punto = "NULL",
                  const char* tipo = "NULL") {
    // The id takes the first mark and the four texts are put in together by one call, so a percent
    // sign in one of them is not taken as a mark for the next.
    return QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, idProveedor, NumeroPedido, vwebPuntoDestino, "
                          "vwebTipoDescarga) VALUES (%1, %2, %3, %4, %5)")
        .arg(id)
        .arg(QString::fromLatin1(proveedor), QString::fromLatin1(pedido), QString::fromLatin1(punto),
             QString::fromLatin1(tipo));
  }

  // One web order per supplier and order number, one standing download
  // per supplier, kind and number; every other entry goes free.
  void compruebaLlaves() {
    // The cases run in order on one table and lean on each other: a row accepted stays and is what
    // a later one collides with, as 101 does with 102 and 103. Moving or removing a case changes
    // what the following ones prove.
    const struct {
      const char* caso;
      QString fila;
      bool entra;
    } casos[] = {
        {"a web order", entrada(101, "'P1'", "'70'", "'PTO1'"), true},
        {"the same order again, to another point", entrada(102, "'P1'", "'70'", "'PTO2'"), false},
        {"the same order in another case of supplier", entrada(103, "'p1'", "'70'", "'PTO1'"), false},
        {"the number of another supplier", entrada(104, "'P2'", "'70'", "'PTO1'"), true},
        {"an ordinary entry with that number", entrada(105, "'P1'", "'70'"), true},
        {"and another one", entrada(106, "'P1'", "'70'"), true},
        {"web orders without a number", entrada(107, "'P1'", "NULL", "'PTO1'"), true},
        {"and another one", entrada(108, "'P1'", "NULL", "'PTO1'"), true},
        {"web orders without a supplier", entrada(109, "NULL", "'71'", "'PTO1'"), true},
        {"and another one", entrada(110, "NULL", "'71'", "'PTO1'"), true},
        {"an invoice downloaded", entrada(111, "'P1'", "'70'", "NULL", "0"), true},
        {"the same invoice again", entrada(112, "'P1'", "'70'", "NULL", "0"), false},
        {"a delivery note of that number", entrada(113, "'P1'", "'70'", "NULL", "1"), true},
        {"an order of that number", entrada(114, "'P1'", "'70'", "NULL", "2"), true},
        {"the same order again", entrada(115, "'P1'", "'70'", "NULL", "2"), false},
        {"another supplier's invoice", entrada(116, "'P3'", "'70'", "NULL", "0"), true},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      // The answer is only whether the statement went through; a refused row leaves nothing behind
      // for the cases after it.
      EXPECT_EQ(intentar(c.fila), c.entra);
    }
    // An annulled download frees its number for the next one.
    EXPECT_FALSE(intentar(entrada(117, "'P1'", "'70'", "NULL", "0")));
    // The same statement for 117 is tried before and after this, so annulling 111 is the only
    // thing that can have let it in.
    sql("UPDATE IngresoMercancia SET Anulado = 1 WHERE idIngreso = 111");
    EXPECT_TRUE(intentar(entrada(117, "'P1'", "'70'", "NULL", "0")));
    // Nor can an entry be turned into a second web order.
    EXPECT_FALSE(intentar(QStringLiteral("UPDATE IngresoMercancia SET vwebPuntoDestino = 'PTO3' WHERE idIngreso = 105")));
    // The two key columns hold the order number only while the rule applies to the row and NULL
    // otherwise. Of the four, 101 is a web order and 117 the standing download; 105 is an ordinary
    // entry and 111 is annulled, so both their keys are empty.
    EXPECT_EQ(filas("SELECT ClavePedidoWeb, ClaveDescarga FROM IngresoMercancia WHERE idIngreso IN (101, 105, 111, "
                    "117) ORDER BY idIngreso"),
              (QStringList{"70|NULL", "NULL|NULL", "NULL|NULL", "NULL|70"}));
    // The ids of these cases start at 101, so this clears them all and leaves any lower one alone.
    sql("DELETE FROM IngresoMercancia WHERE idIngreso > 100");
  }

  // What the batches and the import columns do, on the database at hand.
  void compruebaReglas() {
    compruebaLlaves();
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I1', 'ITEM UNO')");
    // Entry 1 is the one the batch is delivered to further down, and the ledger row at the end
    // names it too.
    sql(entrada(1));
    // A batch starts being scanned, valid and not delivered, now.
    sql("INSERT INTO IngresoProductos (Inv, idEstacion) VALUES ('DEF', 'WS1')");
    sql("INSERT INTO IngresoProductos (Inv, idEstacion) VALUES ('SUC', 'WS2')");
    // Only the inventory and the station were given, so the rest are the defaults of the table.
    // The numbers 1 and 2 hold only if no batch was ever made in this database before.
    EXPECT_EQ(filas("SELECT idIngresoProductos, Inv, EnConteo, Entregado, Valido, Renglones, idEntrada FROM "
                    "IngresoProductos ORDER BY idIngresoProductos"),
              (QStringList{"1|DEF|1|0|1|0|NULL", "2|SUC|1|0|1|0|NULL"}));
    EXPECT_NE(texto("SELECT FechaInicio FROM IngresoProductos WHERE idIngresoProductos = 1"), "NULL");
    // Its flags always hold a value.
    EXPECT_FALSE(intentar("UPDATE IngresoProductos SET Entregado = NULL WHERE idIngresoProductos = 1"));
    EXPECT_FALSE(intentar("UPDATE IngresoProductos SET EnConteo = NULL WHERE idIngresoProductos = 1"));
    EXPECT_FALSE(intentar("UPDATE IngresoProductos SET Valido = NULL WHERE idIngresoProductos = 1"));
    EXPECT_FALSE(intentar("UPDATE IngresoProductos SET Inv = NULL WHERE idIngresoProductos = 1"));
    // A read counts one unit unless it says otherwise; only items on file.
    sql("INSERT INTO IngresoProductos_Detalle (idIngresoProductos, idItem) VALUES (1, 'I1')");
    sql("INSERT INTO IngresoProductos_Detalle (idIngresoProductos, idItem, Cantidad) VALUES (1, 'I1', 2.5)");
    EXPECT_EQ(filas("SELECT Cantidad FROM IngresoProductos_Detalle ORDER BY idIngresoProductosDetalle").size(), 2);
    // The first read gave no quantity and counts 1, the second 2.5, which makes 3.5. It is
    // compared as a number, so the decimals each engine prints do not matter.
    EXPECT_EQ(texto("SELECT SUM(Cantidad) FROM IngresoProductos_Detalle").toDouble(), 3.5);
    EXPECT_FALSE(intentar("INSERT INTO IngresoProductos_Detalle (idIngresoProductos, idItem) VALUES (1, 'I9')"));
    // Item I1 exists, so it is the missing batch 9 that gets this row refused, as the missing item
    // I9 does with the one before.
    EXPECT_FALSE(intentar("INSERT INTO IngresoProductos_Detalle (idIngresoProductos, idItem) VALUES (9, 'I1')"));
    // Delivered to an entry that exists, never to one that does not.
    EXPECT_FALSE(intentar("UPDATE IngresoProductos SET Entregado = 1, idEntrada = 99 WHERE idIngresoProductos = 1"));
    // The posting's claim takes a closed batch once.
    const auto reclamar = [&] {
      // The conditions are in the UPDATE itself, so finding the batch free and taking it are one
      // step, and the rows affected tell whether it was taken: 1 for yes, 0 for no.
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QStringLiteral("UPDATE IngresoProductos SET Entregado = 1, idEntrada = 1 WHERE "
                                        "idIngresoProductos = 1 AND Valido = 1 AND Entregado = 0 AND EnConteo = 0")))
          << q.lastError().text().toStdString();
      return q.numRowsAffected();
    };
    EXPECT_EQ(reclamar(), 0);  // still being scanned
    // Closing the count is the last condition missing, so the next claim succeeds; the one after
    // it fails because Entregado is then 1.
    sql("UPDATE IngresoProductos SET EnConteo = 0, Renglones = 2 WHERE idIngresoProductos = 1");
    EXPECT_EQ(reclamar(), 1);
    EXPECT_EQ(reclamar(), 0);
    EXPECT_EQ(filas("SELECT Entregado, idEntrada FROM IngresoProductos WHERE idIngresoProductos = 1"),
              QStringList{"1|1"});
    // The batch's reads go with it.
    sql("DELETE FROM IngresoProductos WHERE idIngresoProductos = 1");
    // Batch 1 had two reads and only the batch was deleted, so the table is empty because the
    // database removed them along with it.
    EXPECT_EQ(texto("SELECT COUNT(*) FROM IngresoProductos_Detalle"), "0");
    // A batch's number is never given again, not even the last one's.
    sql("DELETE FROM IngresoProductos WHERE idIngresoProductos = 2");
    sql("INSERT INTO IngresoProductos (Inv) VALUES ('DEF')");
    // Both batches are gone and the table was empty before this insert. A number worked out from
    // the rows present would start again at 1, so the 3 shows that the counter is kept apart from
    // them.
    EXPECT_EQ(texto("SELECT MAX(idIngresoProductos) FROM IngresoProductos"), "3");

    // The import settlement of a header, written and read back whole.
    for (const char* tabla : {"IngresoMercancia", "EgresoMercancia"}) {
      SCOPED_TRACE(tabla);
      const QString t = QString::fromLatin1(tabla);
      // Both headers carry the same import columns and go through the same code; only the name of
      // the key differs.
      const QString id = t == QLatin1String("IngresoMercancia") ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso");
      // Only the key is given, so everything read below comes from the defaults of the columns.
      sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (50)").arg(t, id));
      clsDB cdb;
      cdb.Conexion(db());
      clsRecordset rs;
      ASSERT_TRUE(cdb.AbrirRs(rs, QStringLiteral("SELECT * FROM %1 WHERE %2 = 50").arg(t, id)));
      ASSERT_FALSE(rs.Eof());
      typeDatosImportacion d;
      QString error;
      // A national document reads as a settlement of zeros at factor 1.
      ASSERT_TRUE(CostosImportacion::LeerDatosImportacionRs(rs, d, &error)) << error.toStdString();
      EXPECT_EQ(d.Liquidacion.Ext_FactorCambioDEF.toString(), "1");
      d.NumeroPlanilla = QStringLiteral("PL-7");
      d.Agente.CodigoAgenteAduanal = QStringLiteral("AG1");
      d.Agente.AACR_Activo = true;
      // Four decimals, as in the 0.0001 further down, so that a column or a conversion that keeps
      // fewer shows up as a different text.
      d.Agente.AACR_Otros = *Monto::leerInvariante(u"12.3456");
      d.LiquidacionClaseI = 2;
      d.LiquidacionExento = true;
      d.Liquidacion.Ext_CostoModalidad = 1;
      d.Liquidacion.Ext_CostoUnitarioFOB = *Monto::leerInvariante(u"100.25");
      d.Liquidacion.Ext_CostoUnitarioFlete = *Monto::leerInvariante(u"10");
      d.Liquidacion.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"36.5");
      d.Liquidacion.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.15");
      d.Liquidacion.Imp_MontoNac2 = *Monto::leerInvariante(u"0.0001");
      d.Liquidacion.Imp_Comisiones = *Monto::leerInvariante(u"3");
      ASSERT_TRUE(CostosImportacion::EscribirDatosImportacionRs(rs, d, &error)) << error.toStdString();
      // The write before this only fills the fields of the open record; the row in the table
      // changes with Update.
      ASSERT_TRUE(rs.Update()) << cdb.UltimoError().text().toStdString();
      // Read through a second recordset, so that the values come from the table and not from the
      // record just filled in.
      clsRecordset otra;
      ASSERT_TRUE(cdb.AbrirRs(otra, QStringLiteral("SELECT * FROM %1 WHERE %2 = 50").arg(t, id)));
      typeDatosImportacion x;
      ASSERT_TRUE(CostosImportacion::LeerDatosImportacionRs(otra, x, &error)) << error.toStdString();
      EXPECT_EQ(x.NumeroPlanilla, "PL-7");
      EXPECT_EQ(x.Agente.CodigoAgenteAduanal, "AG1");
      EXPECT_TRUE(x.Agente.AACR_Activo);
      EXPECT_EQ(x.Agente.AACR_Otros.toString(), "12.3456");
      EXPECT_EQ(x.LiquidacionClaseI, 2);
      EXPECT_TRUE(x.LiquidacionExento);
      EXPECT_EQ(x.Liquidacion.Ext_CostoModalidad, 1);
      EXPECT_EQ(x.Liquidacion.Ext_CostoUnitarioFOB.toString(), "100.25");
      // This total was never set by the test: it is worked out from the parts, FOB 100.25 plus
      // freight 10, with insurance and other costs at zero.
      EXPECT_EQ(x.Liquidacion.Ext_CostoUnitario.toString(), "110.25");
      EXPECT_EQ(x.Liquidacion.Ext_FactorCambioDEF.toString(), "36.5");
      EXPECT_EQ(x.Liquidacion.Imp_PctArancel.toString(), "0.15");
      EXPECT_EQ(x.Liquidacion.Imp_MontoNac2.toString(), "0.0001");
      EXPECT_EQ(x.Liquidacion.Imp_Comisiones.toString(), "3");
      // cdb takes an empty connection in place of the shared one, so it no longer holds the test's
      // connection when it goes out of scope.
      cdb.Conexion(QSqlDatabase());
    }

    // A ledger row keeps a line's landed cost and reads it back.
    sql("INSERT INTO MovimientoInventario_A (idItem, Tipo, idIngreso, Cant) VALUES ('I1', 0, 1, 2)");
    {
      clsDB cdb;
      cdb.Conexion(db());
      clsRecordset rs;
      ASSERT_TRUE(cdb.AbrirRs(rs, QStringLiteral("SELECT * FROM MovimientoInventario_A WHERE idIngreso = 1")));
      typeCostoImportacion c;
      c.EsImportado = true;
      c.Ext_Moneda = QStringLiteral("USD");
      c.Ext_FactorCambio = *TasaImpuesto::leerInvariante(u"36");
      c.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"36.5");
      c.Ext_CostoModalidad = 1;
      // The figures of the line agree with each other: 8 + 1.5 + 0.25 + 0.25 is the unit cost of
      // 10, and 10 at the factor 36.5 gives the customs value of 365.
      c.Ext_CostoUnitarioFOB = *Monto::leerInvariante(u"8");
      c.Ext_CostoUnitarioFlete = *Monto::leerInvariante(u"1.5");
      c.Ext_CostoUnitarioSeguro = *Monto::leerInvariante(u"0.25");
      c.Ext_CostoUnitarioOtros = *Monto::leerInvariante(u"0.25");
      c.Ext_CostoUnitario = *Monto::leerInvariante(u"10");
      c.Imp_ValorAduana = *Monto::leerInvariante(u"365");
      c.Imp_MontoArancel = *Monto::leerInvariante(u"54.75");
      c.Imp_MontoNac = *Monto::leerInvariante(u"1.82");
      // One ten-thousandth would not tell these apart, but 1.82 and 1.83 do: if the two national
      // amounts were swapped or written to one column, the check on the second would fail.
      c.Imp_MontoNac2 = *Monto::leerInvariante(u"1.83");
      c.Imp_Comisiones = *Monto::leerInvariante(u"4");
      QString error;
      ASSERT_TRUE(CostosImportacion::EscribirCostoImportacionRenglonRs(nullptr, nullptr, &rs, c,
                                                                       *Monto::leerInvariante(u"2"), &error))
          << error.toStdString();
      ASSERT_TRUE(rs.Update()) << cdb.UltimoError().text().toStdString();
      clsRecordset otra;
      ASSERT_TRUE(cdb.AbrirRs(otra, QStringLiteral("SELECT * FROM MovimientoInventario_A WHERE idIngreso = 1")));
      typeCostoImportacion x;
      ASSERT_TRUE(CostosImportacion::LeerCostoImportacionRenglonRs(otra, true, typeCostoImportacion{}, x, &error))
          << error.toStdString();
      EXPECT_TRUE(x.EsImportado);
      EXPECT_EQ(x.Ext_Moneda, "USD");
      EXPECT_EQ(x.Ext_CostoModalidad, 1);
      EXPECT_EQ(x.Ext_CostoUnitarioFlete.toString(), "1.5");
      EXPECT_EQ(x.Imp_ValorAduana.toString(), "365");
      EXPECT_EQ(x.Imp_MontoNac2.toString(), "1.83");
      EXPECT_EQ(x.Imp_Comisiones.toString(), "4");
      // The total is not among the values set: the write was given the quantity 2, and 2 by the
      // unit cost of 10 makes 20.
      EXPECT_EQ(texto("SELECT Ext_CostoTotalNeto FROM MovimientoInventario_A WHERE idIngreso = 1").toDouble(), 20.0);
      cdb.Conexion(QSqlDatabase());
    }
  }

};

TEST_P(EsquemaMercancia, UnaBaseNuevaTieneLotesDeIngresoYColumnasDeImportacion) {
  crearNueva();
  compruebaReglas();
}

TEST_P(EsquemaMercancia, LaActualizacionConservaLosDatosYDejaLaEstructuraDeUnaNueva) {
  crearAnterior();
  // A failed ASSERT inside the helper only ends the helper, so the test has to stop itself before
  // it works on a half-made database.
  if (HasFatalFailure()) return;
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I7', 'ITEM SIETE')");
  // Row 7 is a web order from before the key existed, with four decimals in its total to show that
  // the upgrade does not round it.
  sql("INSERT INTO IngresoMercancia (idIngreso, idProveedor, NumeroPedido, GranTotal, CotizarEn, vwebPuntoDestino) "
      "VALUES (7, 'P7', '70', 123.4567, 1, 'PTO1')");
  sql("INSERT INTO EgresoMercancia (idEgreso, idProveedor, NumeroPedido, GranTotal) VALUES (8, 'P8', '80', 9.5)");
  // One web order booked three times before the key, and an ordinary
  // entry of its number.
  for (int id : {9, 10, 11})
    sql(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, idProveedor, NumeroPedido, vwebPuntoDestino) "
                       "VALUES (%1, 'P7', '90', 'PTO1')")
            .arg(id));
  sql("INSERT INTO IngresoMercancia (idIngreso, idProveedor, NumeroPedido) VALUES (12, 'P7', '90')");
  sql("INSERT INTO MovimientoInventario_A (idItem, Tipo, idIngreso, Cant, EsImportado, Ext_CostoUnitario) VALUES "
      "('I7', 0, 7, 2.5, 1, 11.25)");
  actualizar();
  if (HasFatalFailure()) return;
  // The first six columns have to come through as they were written. The others arrive with the
  // upgrade and show what an old row gets: factor 1, amounts at 0, and NULL where there is nothing
  // to tell.
  EXPECT_EQ(filas("SELECT idIngreso, idProveedor, NumeroPedido, GranTotal, CotizarEn, vwebPuntoDestino, "
                  "Imp_NumeroPlanilla, Ext_FactorCambioDEF, Imp_MontoArancel, vwebTipoDescarga, "
                  "vwebUltimaConexion FROM IngresoMercancia WHERE idIngreso = 7"),
            QStringList{"7|P7|70|123.4567|1|PTO1|NULL|1|0|NULL|NULL"});
  // The first of the three equal orders keeps the key. The other two are marked as repeated and
  // left without one, so no document is lost and the key can still be unique. Row 12 has the same
  // number but is no web order, so it is neither marked nor given a key.
  EXPECT_EQ(filas("SELECT idIngreso, RepetidoAlActualizar, ClavePedidoWeb FROM IngresoMercancia WHERE idIngreso "
                  "> 8 ORDER BY idIngreso"),
            (QStringList{"9|0|90", "10|1|NULL", "11|1|NULL", "12|0|NULL"}));
  // Order 90 still belongs to row 9, so a new web order for it is refused even for another
  // destination.
  EXPECT_FALSE(intentar(entrada(13, "'P7'", "'90'", "'PTO2'")));
  sql("DELETE FROM IngresoMercancia WHERE idIngreso > 8");
  EXPECT_EQ(filas("SELECT idEgreso, idProveedor, NumeroPedido, GranTotal, Imp_AACR_Activo FROM EgresoMercancia"),
            QStringList{"8|P8|80|9.5|0"});
  // The import flag and the cost of 11.25 were there before; the added columns start at 0, except
  // the CIF cost, which stays NULL for an old row.
  EXPECT_EQ(filas("SELECT idItem, Cant, EsImportado, Ext_CostoUnitario, Ext_CostoModalidad, Imp_ValorAduana, "
                  "Ext_CostoUnitarioCIF FROM MovimientoInventario_A"),
            QStringList{"I7|2.5|1|11.25|0|0|NULL"});
  // Running the version again finds everything in place.
  const QStringList una = estructura();
  // Only the number goes back, not the layout, so every step after version 14 runs again over
  // tables and columns that are already there.
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 14 WHERE idVariable = 'DBVERSION'"));
  actualizar();
  if (HasFatalFailure()) return;
  // The second run must neither fail nor leave anything twice, such as a second index or trigger.
  EXPECT_EQ(estructura(), una);
  // The ledger row names entry 7, so it goes before the headers. The tables have to be empty of
  // these rows for the checks that follow.
  sql("DELETE FROM MovimientoInventario_A");
  sql("DELETE FROM IngresoMercancia");
  sql("DELETE FROM EgresoMercancia");
  compruebaReglas();

  // Kept as text because the database itself is about to be dropped for a new one.
  const QStringList actualizada = estructura();
  // The fixture is taken down and set up again by hand, so that one test can hold both databases
  // in turn and compare them on the same engine.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  // Two empty lists would be equal too, so the listing has to be of a plausible length before it
  // is compared.
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i) {
    // Past the end of the shorter list value gives an empty text, so a line missing on one side
    // counts as a difference. It stops at the first one, since a single extra line shifts all
    // those after it.
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaMercancia);
