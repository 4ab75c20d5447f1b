// Minimum stock levels from the sales and exits of a period, on both
// engines: whole units a day, per unit row, each inventory on its own, with
// composites counted in their components' principal units.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include "PruebaItems.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/MinimosInventario.h"

namespace {

const QDate kDesde(2026, 6, 1);
const QDate kHasta(2026, 7, 1);  // 30 days

class MinimosInventarioPrueba : public PruebaItems {
 protected:
  // A ledger row; its id.
  int mov(const QString& item, const QString& unidad, const QString& cant, int tipo = 2,
          const QDate& dia = QDate(2026, 6, 15), const QString& inv = QStringLiteral("DEF"), bool valido = true,
          bool anulado = false) {
    const QString fecha = db_.Sintaxis().Fecha(QDateTime(dia, QTime(10, 30)), true);
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, idUnidad, Cant, Valido, Anulado, "
                       "Fecha) VALUES ('%1', %2, '%3', '%4', %5, %6, %7, ")
            .arg(inv, QString::number(tipo), item, unidad, cant, QString::number(valido ? 1 : 0),
                 QString::number(anulado ? 1 : 0)) +
        fecha + QStringLiteral(")"));
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }
  // Minimum, second minimum and average of a unit row; "-" for no row,
  // "null" for figures never computed.
  QString cifras(const QString& item, const QString& unidad, const QString& inv = QStringLiteral("DEF")) {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT ExistenciaMinima, ExistenciaMinima2, PromedioVentasSalida, DiasCalculoPromedio "
                          "FROM ItemsUnidadesInv WHERE Inv = '%1' AND idItem = '%2' AND idUnidad = '%3'")
               .arg(inv, item, unidad));
    if (!q.next()) return QStringLiteral("-");
    if (q.value(0).isNull()) return QStringLiteral("null");
    return QStringLiteral("%1/%2/%3/%4")
        .arg(q.value(0).toLongLong())
        .arg(q.value(1).toLongLong())
        .arg(q.value(2).toDouble())
        .arg(q.value(3).toInt());
  }
  void articulo(const QString& id) {
    item(id);
    unidad(id, QStringLiteral("UND"), true, QStringLiteral("DEF"));
  }
};

TEST_P(MinimosInventarioPrueba, PromedioEnteroPorDia) {
  const struct {
    const char* cantidades;  // sales in the period
    const char* esperado;
  } casos[] = {
      {"45", "7/15/1/30"},       // 1.5 a day is 1
      {"29", "0/0/0/30"},        // less than one a day
      {"30,30", "14/30/2/30"},   // several rows add up
      {"59.6", "14/30/2/30"},    // the sum is taken whole (60) first
      {"0.4,0.4", "0/0/0/30"},   // 0.8 rounds to 1, still nothing a day
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cantidades);
    const QString id = QStringLiteral("P%1").arg(n++);
    articulo(id);
    for (const QString& cant : QString::fromLatin1(c.cantidades).split(QLatin1Char(',')))
      mov(id, QStringLiteral("UND"), cant);
    ASSERT_TRUE(MinimosInventario(db_, QStringLiteral("DEF")).CalcularExistenciasMinimas(id, kDesde, kHasta, 7, 15));
    EXPECT_EQ(cifras(id, QStringLiteral("UND")), QString::fromLatin1(c.esperado));
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT UltimoCalculo FROM ItemsUnidadesInv WHERE idItem = 'P0'")).toDateTime().date(),
            kHasta);
}

TEST_P(MinimosInventarioPrueba, SoloCuentanVentasYSalidasValidasDelPeriodo) {
  articulo(QStringLiteral("A"));
  articulo(QStringLiteral("OTRO"));
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("30"), 2);  // sale
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("30"), 1);  // goods exit
  // None of these count.
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("900"), 0);  // entry
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("900"), 3);  // transfer
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("900"), 4);  // adjustment
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("900"), 2, QDate(2026, 6, 15), "DEF", false);
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("900"), 2, QDate(2026, 6, 15), "DEF", true, true);
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("900"), 2, QDate(2026, 5, 31));
  mov(QStringLiteral("OTRO"), QStringLiteral("UND"), QStringLiteral("900"));
  // The period has no upper bound on the movements' days.
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("30"), 2, QDate(2026, 8, 1));
  // The start's day counts from its first hour.
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("30"), 2, kDesde);
  ASSERT_TRUE(MinimosInventario(db_, QStringLiteral("DEF"))
                  .CalcularExistenciasMinimas(QStringLiteral("A"), kDesde, kHasta, 10, 20));
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND")), "40/80/4/30");
  EXPECT_EQ(cifras(QStringLiteral("OTRO"), QStringLiteral("UND")), "null");
}

TEST_P(MinimosInventarioPrueba, CadaInventarioConSusPropiasCifras) {
  articulo(QStringLiteral("A"));
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV2', 'A', 'UND')"));
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("45"));
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("300"), 2, QDate(2026, 6, 15), "INV2");
  ASSERT_TRUE(MinimosInventario(db_, QStringLiteral("DEF"))
                  .CalcularExistenciasMinimas(QStringLiteral("A"), kDesde, kHasta, 7, 15));
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("DEF")), "7/15/1/30");
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("INV2")), "null");
  ASSERT_TRUE(MinimosInventario(db_, QStringLiteral("INV2"))
                  .CalcularExistenciasMinimas(QStringLiteral("A"), kDesde, kHasta, 7, 15));
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("INV2")), "70/150/10/30");
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("DEF")), "7/15/1/30");
}

TEST_P(MinimosInventarioPrueba, UnidadesSinMovimientoNiFilaQuedanComoEstaban) {
  articulo(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
  unidad(QStringLiteral("A"), QStringLiteral("PAQ"), false);  // no row in this inventory
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET ExistenciaMinima = 99, ExistenciaMinima2 = 98, "
                     "PromedioVentasSalida = 5, DiasCalculoPromedio = 20 WHERE idUnidad = 'UND'"));
  mov(QStringLiteral("A"), QStringLiteral("CAJA"), QStringLiteral("60"));
  mov(QStringLiteral("A"), QStringLiteral("PAQ"), QStringLiteral("60"));
  ASSERT_TRUE(MinimosInventario(db_, QStringLiteral("DEF"))
                  .CalcularExistenciasMinimas(QStringLiteral("A"), kDesde, kHasta, 7, 15));
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("CAJA")), "14/30/2/30");
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND")), "99/98/5/20");
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("PAQ")), "-");
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE idItem = 'A'")), 2);
}

TEST_P(MinimosInventarioPrueba, ComponentesCuentanEnSuUnidadPrincipal) {
  articulo(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
  articulo(QStringLiteral("KIT"));
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("15"));
  const int kit = mov(QStringLiteral("KIT"), QStringLiteral("UND"), QStringLiteral("10"));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, Cant) "
                     "VALUES (%1, 'A', 3)")
          .arg(kit));
  // A composite row of another inventory does not count here.
  const int otro = mov(QStringLiteral("KIT"), QStringLiteral("UND"), QStringLiteral("100"), 2, QDate(2026, 6, 15),
                       QStringLiteral("INV2"));
  sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, Cant) "
                     "VALUES (%1, 'A', 3)")
          .arg(otro));
  ASSERT_TRUE(MinimosInventario(db_, QStringLiteral("DEF"))
                  .CalcularExistenciasMinimas(QStringLiteral("A"), kDesde, kHasta, 7, 15));
  // 15 of its own and 10 x 3 as a component: 45 in 30 days.
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND")), "7/15/1/30");
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("CAJA")), "null");
}

TEST_P(MinimosInventarioPrueba, PeriodoSinDiasNoCalcula) {
  articulo(QStringLiteral("A"));
  mov(QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("45"));
  MinimosInventario m(db_, QStringLiteral("DEF"));
  EXPECT_FALSE(m.CalcularExistenciasMinimas(QStringLiteral("A"), kDesde, kDesde, 7, 15));
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND")), "null");
  // The days count either way round.
  EXPECT_TRUE(m.CalcularExistenciasMinimas(QStringLiteral("A"), kHasta, kDesde, 7, 15));
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND")), "null");  // nothing since July
}

TEST_P(MinimosInventarioPrueba, RecalculoPorDepartamentos) {
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, CalcularMinimos, DiasCalculoPromedio, DiasMinimo1, "
                     "DiasMinimo2) VALUES ('SI', 1, 30, 7, 15)"));
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, CalcularMinimos, DiasCalculoPromedio, DiasMinimo1, "
                     "DiasMinimo2) VALUES ('NO', 0, 30, 7, 15)"));
  for (const char* i : {"A", "B", "C", "D"}) {
    articulo(QString::fromLatin1(i));
    mov(QString::fromLatin1(i), QStringLiteral("UND"), QStringLiteral("45"));
  }
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'SI' WHERE idItem IN ('A', 'B', 'C')"));
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'NO' WHERE idItem = 'D'"));
  sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'C'"));
  QStringList log;
  const bool ok = MinimosInventario(db_, QStringLiteral("DEF"))
                      .RecalcularMinimos([&log](const QString& l, bool e) { log << l + (e ? " ok" : " error"); },
                                         QDateTime(kHasta, QTime(18, 0)));
  EXPECT_TRUE(ok);
  EXPECT_EQ(log, QStringList({"Procesando Item: A ok", "Procesando Item: B ok"}));
  EXPECT_EQ(cifras(QStringLiteral("A"), QStringLiteral("UND")), "7/15/1/30");
  EXPECT_EQ(cifras(QStringLiteral("C"), QStringLiteral("UND")), "null");
  EXPECT_EQ(cifras(QStringLiteral("D"), QStringLiteral("UND")), "null");
  // A department without days computes nothing and says so for each item;
  // without a moment the server's own now is read.
  sql(QStringLiteral("UPDATE Departamentos SET DiasCalculoPromedio = 0 WHERE idDepartamento = 'SI'"));
  log.clear();
  EXPECT_FALSE(MinimosInventario(db_, QStringLiteral("DEF"))
                   .RecalcularMinimos([&log](const QString& l, bool e) { log << l + (e ? " ok" : " error"); }));
  EXPECT_EQ(log, QStringList({"Procesando Item: A error", "Procesando Item: B error"}));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(MinimosInventarioPrueba);
