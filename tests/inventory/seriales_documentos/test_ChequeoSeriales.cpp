// The serial lines of a stock check over the line serial collection, on
// each engine: a line expecting three serials with two found stores the two
// and the third as missing, without a warehouse; a store rolled back leaves
// the line as it was, and the lines take what was stored only once the
// check's transaction committed.
#include <gtest/gtest.h>

#include "PruebaDocumentosSeriales.h"
#include "seriales/SerialesChequeo.h"

namespace {

class ChequeoSeriales : public PruebaDocumentosSeriales {
 protected:
  // The check's ledger row of Z, in the open transaction; its id.
  qint64 filaChequeo() {
    EXPECT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, "
                                                    "idDeposito, idUnidad, Cant, Valido, RequiereSeriales) VALUES "
                                                    "('DEF', 7, 'Z', 'PRINCIPAL', 'UND', 2, 1, 1)"),
                                     nullptr, {}));
    return db_.UltimoIdInsertado();
  }
  QString filasChequeo() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT S.Serial, S.DepositoActual, S.Faltante FROM "
                                      "MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A M ON "
                                      "M.idMovimientoInventario = S.idMovimientoInventario WHERE M.Tipo = 7 ORDER BY "
                                      "S.Serial")));
    QStringList t;
    while (q.next())
      t << q.value(0).toString() + QLatin1Char('@') + q.value(1).toString() +
               (q.value(2).toInt() != 0 ? QStringLiteral("!") : QString());
    return t.join(QLatin1Char(' '));
  }
};

TEST_P(ChequeoSeriales, LosHalladosSeGuardanYLosQueFaltanQuedanMarcados) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"S-1", "S-2", "S-3"}, "PRINCIPAL", error)) << error.toStdString();
  SerialesChequeo c;
  c.AgregarRenglon(QStringLiteral("Z"), 1, QStringLiteral("ITEM Z"), 3, QStringLiteral("PRINCIPAL"),
                   QStringLiteral("DEF"));
  c.Coleccion().InsertarSerial(1, QStringLiteral("S-1"), QStringLiteral("PRINCIPAL"));
  c.Coleccion().InsertarSerial(1, QStringLiteral("s-2"), QStringLiteral("PRINCIPAL"));
  qint32 esperados = 0, ingresados = 0;
  ASSERT_TRUE(c.TotalSerialesIngresados(1, esperados, ingresados));
  EXPECT_EQ(esperados, 3);
  EXPECT_EQ(ingresados, 2);

  // Rolled back: nothing stored, the line as it was.
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(c.AgregarRenglonSeriales(db_, filaChequeo(), 1, error)) << error.toStdString();
  db_.vRollBackTrans();
  c.DescartarGuardado();
  EXPECT_EQ(filasChequeo(), QString());
  EXPECT_EQ(c.Coleccion().Renglon(1).CantidadSeriales(), 2);
  EXPECT_EQ(c.Coleccion().Renglon(1).idMovimientoInventario, 0);

  ASSERT_TRUE(db_.vBeginTrans());
  const qint64 id = filaChequeo();
  ASSERT_TRUE(c.AgregarRenglonSeriales(db_, id, 1, error)) << error.toStdString();
  // Not committed yet: the line still has only what was found.
  EXPECT_EQ(c.Coleccion().Renglon(1).CantidadSeriales(), 2);
  ASSERT_TRUE(db_.vCommitTrans());
  c.AdoptarGuardado();
  // Serials compare without case: the s-2 typed is the S-2 in stock.
  EXPECT_EQ(filasChequeo(), QStringLiteral("S-1@PRINCIPAL s-2@PRINCIPAL S-3@!"));
  EXPECT_EQ(c.Coleccion().Renglon(1).CantidadSeriales(), 3);
  EXPECT_EQ(c.Coleccion().Renglon(1).idMovimientoInventario, id);
  // A check moves no serial: all three are where they were.
  for (const char* s : {"S-1", "S-2", "S-3"}) EXPECT_EQ(donde(s), QStringLiteral("PRINCIPAL")) << s;
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ChequeoSeriales);
