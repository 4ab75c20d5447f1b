// The money of an annulled sale, on each engine: its cash rows of an open
// shift are zeroed under their register's lock, rows of a register that is
// closed are zeroed as they stand, money a closing already counted stays
// as counted, and its receivable goes with its tax rows; another sale's
// rows are never touched.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "clsDB.h"
#include "posteo/PosteoVenta.h"

namespace {

class AnulacionMovimientosVentaPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')");
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')");
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C2', 'CAJA 2')");
    sql("INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta, RWVS) VALUES ('DEF', 'DEF', 'C1', 1, 5)");
    sql("INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta, RWVS) VALUES ('DEF', 'DEF', 'C2', 0, 9)");
    sql("INSERT INTO JornadaCaja (idJornada, idCaja) VALUES (7, 'C1')");
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* texto) { sql(QString::fromUtf8(texto)); }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  qint32 venta() {
    sql("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, GranTotal, VentaRealizada) VALUES "
        "('C1', 'DEF', 'DEF', 'DEF', 30, 1)");
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  void pago(qint32 v, const char* caja, const char* monto, const char* jornada = "NULL") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Monto, MontoPagadoVenta, InfoAdic, "
                       "idJornada, idCompania, idSedeCompania) VALUES ('%1', NULL, %2, %3, %3, 'pago', %4, 'DEF', "
                       "'DEF')")
            .arg(QLatin1String(caja))
            .arg(v)
            .arg(QLatin1String(monto), QLatin1String(jornada)));
  }
  void cuenta(qint32 v) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                       "Monto) VALUES ('CXCOBRAR', 'C1', 'VENTA', %1, 30)")
            .arg(v));
    sql(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto) SELECT "
                       "MAX(idMovimientoCuenta), 'IVA' FROM MovimientoCuenta"));
  }
  // Both steps in one transaction, as the annulment runs them; rolled back
  // when either refuses.
  ResultadoPasoVenta anular(qint32 v) {
    PosteoVenta p(&db_);
    EXPECT_TRUE(db_.vBeginTrans());
    ResultadoPasoVenta r = p.AnularMovimientosCaja(db_, v);
    if (r.Ok) r = p.EliminarCuentaPorCobrar(db_, v);
    if (r.Ok)
      EXPECT_TRUE(db_.vCommitTrans());
    else
      db_.vRollBackTrans();
    return r;
  }
  QString suma(qint32 v) {
    return valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1").arg(v)).toString();
  }
  int rwvs(const char* caja) {
    return valor(QStringLiteral("SELECT RWVS FROM CajasEstado WHERE idCaja = '%1'").arg(QLatin1String(caja))).toInt();
  }
};

TEST_P(AnulacionMovimientosVentaPrueba, TheSalesMoneyIsZeroedAndItsReceivableRemoved) {
  const qint32 v = venta();
  pago(v, "C1", "20");
  pago(v, "C2", "10");  // a register closed since: no closing can race it
  cuenta(v);
  const qint32 otra = venta();
  pago(otra, "C1", "15");
  cuenta(otra);
  const ResultadoPasoVenta r = anular(v);
  ASSERT_TRUE(r.Ok) << r.Motivo.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idVenta = %1 AND Monto = 0 AND "
                                 "MontoPagadoVenta = 0 AND InfoAdic = '***VENTA ANULADA***'")
                      .arg(v))
                .toInt(),
            2);
  // The open register's lock was taken; the closed one's was left alone.
  EXPECT_GT(rwvs("C1"), 5);
  EXPECT_EQ(rwvs("C2"), 9);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE CodigoOrigen = %1").arg(v)).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos")).toInt(), 1);
  // The other sale keeps its money and its receivable.
  EXPECT_EQ(suma(otra).toDouble(), 15.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE CodigoOrigen = %1").arg(otra)).toInt(),
            1);
}

TEST_P(AnulacionMovimientosVentaPrueba, MoneyAClosingAlreadyCountedStaysAsCounted) {
  const struct {
    const char* nombre;
    const char* monto;
    bool anula;
  } casos[] = {{"counted money", "20", false}, {"a counted row of nothing", "0", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 v = venta();
    pago(v, "C1", "5");
    pago(v, "C1", c.monto, "7");
    cuenta(v);
    const ResultadoPasoVenta r = anular(v);
    EXPECT_EQ(r.Ok, c.anula) << r.Motivo.toStdString();
    if (c.anula) continue;
    EXPECT_TRUE(r.Motivo.contains(QStringLiteral("jornada está cerrada"))) << r.Motivo.toStdString();
    EXPECT_EQ(suma(v).toDouble(), 25.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE CodigoOrigen = %1").arg(v)).toInt(),
              1);
  }
}

TEST_P(AnulacionMovimientosVentaPrueba, AFailedStepLeavesEverything) {
  const qint32 v = venta();
  pago(v, "C1", "20");
  cuenta(v);
  // The receivable cannot go: the cash step's work is rolled back with it.
  sql("ALTER TABLE MovimientoCuenta RENAME TO MovimientoCuentaFuera");
  const ResultadoPasoVenta r = anular(v);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Motivo.isEmpty());
  EXPECT_EQ(suma(v).toDouble(), 20.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT InfoAdic FROM MovimientoCaja WHERE idVenta = %1").arg(v)).toString(),
            QStringLiteral("pago"));
}

// A receivable the accounts collected (in money, whether that payment was
// voided since or not) keeps the sale from being annulled, with the
// reason: the annulment writes nothing.
TEST_P(AnulacionMovimientosVentaPrueba, AReceivableCollectedInTheAccountsKeepsTheSale) {
  for (const int anulado : {0, 1}) {
    SCOPED_TRACE(anulado);
    const qint32 v = venta();
    pago(v, "C1", "20");
    cuenta(v);
    sql(QStringLiteral("INSERT INTO PagosCuenta (idCliente, Monto, Valido, Anulado, RebajaCredito) VALUES ('C1', 30, "
                       "1, %1, 0)")
            .arg(anulado));
    sql("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, MontoAPagar) SELECT MAX(P.idPagoCuenta), "
        "MAX(M.idMovimientoCuenta), 30 FROM PagosCuenta P, MovimientoCuenta M");
    const ResultadoPasoVenta r = anular(v);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Motivo.contains(QStringLiteral("ya existen pagos realizados"))) << r.Motivo.toStdString();
    EXPECT_EQ(suma(v).toDouble(), 20.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE CodigoOrigen = %1 AND Anulado = 0")
                        .arg(v))
                  .toInt(),
              1);
  }
}

VELMORA_EN_CADA_MOTOR(AnulacionMovimientosVentaPrueba);

}  // namespace
