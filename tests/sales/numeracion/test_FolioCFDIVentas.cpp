// The electronic invoice's folio on each engine: invoices and credit notes
// each take their own series' next number, which stays spent; a missing
// series gives none; and no folio is taken while a transaction is open,
// where the series question could not be asked.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "numeracion/FolioCFDIVentas.h"

namespace {

class FolioCFDIPrueba : public PruebaConEsquema {
 protected:
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void serie(int tipo, int siguiente, const char* prefijo) {
    sql(QStringLiteral("DELETE FROM Correlativo WHERE idDocumento = %1 AND idCompania = 'DEF' AND idSedeCompania = "
                       "'DEF'")
            .arg(tipo));
    sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, Manual, "
                       "RequiereControl, Prefijo) VALUES (%1, 'DEF', 'DEF', 'DEF', %2, 0, 0, '%3')")
            .arg(tipo)
            .arg(siguiente)
            .arg(QLatin1String(prefijo)));
  }
  FolioCFDIVentas folio{&db_, QStringLiteral("DEF"), QStringLiteral("DEF")};
};

TEST_P(FolioCFDIPrueba, EachKindTakesItsSeriesNextNumberAndKeepsItSpent) {
  serie(0, 41, "A");
  serie(6, 7, "NC");
  qint32 n = 0;
  QString prefijo, motivo;
  ASSERT_TRUE(folio.ObtenerCorrelativo(0, n, prefijo, motivo)) << motivo.toStdString();
  EXPECT_EQ(n, 41);
  EXPECT_EQ(prefijo, QStringLiteral("A"));
  ASSERT_TRUE(folio.ObtenerCorrelativo(6, n, prefijo, motivo)) << motivo.toStdString();
  EXPECT_EQ(n, 7);
  EXPECT_EQ(prefijo, QStringLiteral("NC"));
  ASSERT_TRUE(folio.ObtenerCorrelativo(0, n, prefijo, motivo));
  EXPECT_EQ(n, 42) << "a folio handed out is never handed out again";
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(FolioCFDIPrueba, NoSeriesNoFolioAndNeverInsideATransaction) {
  qint32 n = 0;
  QString prefijo, motivo;
  EXPECT_FALSE(FolioCFDIVentas(&db_, QStringLiteral("DEF"), QStringLiteral("OTRA")).ObtenerCorrelativo(0, n, prefijo, motivo));
  EXPECT_FALSE(motivo.isEmpty());
  serie(0, 41, "A");
  ASSERT_TRUE(db_.vBeginTrans());
  motivo.clear();
  EXPECT_FALSE(folio.ObtenerCorrelativo(0, n, prefijo, motivo));
  EXPECT_FALSE(motivo.isEmpty());
  db_.vRollBackTrans();
  ASSERT_TRUE(folio.ObtenerCorrelativo(0, n, prefijo, motivo));
  EXPECT_EQ(n, 41) << "the refused request took nothing";
}

VELMORA_EN_CADA_MOTOR(FolioCFDIPrueba);

}  // namespace
