// The part of a sale paid from the customer's credit balance becomes one
// receivable movement of the sale inside the sale's transaction, handed in
// that same transaction to the accounts, which pay it from the customer's
// credits: a balance of 0 writes nothing, a failure of its tax rows, a
// refusal of the accounts or a rollback leaves nothing, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "../servicios/ServiciosFalsos.h"
#include "SaldoAFavorGrabado.h"
#include "EsquemaDePrueba.h"
#include "ServicioPrestado.h"
#include "clsDB.h"
#include "comunes/SaldoAFavorVenta.h"
#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "cuentas/SaldosCuentas.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

class SaldosIgnorados : public SaldosCuentas {
 public:
  void MarcarSaldoCliente(const QString&) override {}
  void MarcarSaldoProveedor(const QString&) override {}
  void MarcarSaldoPersonal(const QString&) override {}
};

// The sale's tax object: its withholdings, and tax rows that fail when told.
class ImpuestosDePrueba : public IImpuestosMovimientoCuenta {
 public:
  bool fallar = false;
  Monto TotalRetenciones() const override { return Monto(3); }
  bool AgregarEnMovimiento(clsDB&, qint32) override { return !fallar; }
};

class SaldoAFavor : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("CAJERO");
    sesion_.ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 30)); };
    PrestarServicio<SaldosCuentas>(&saldos_);
    PrestarServicio<ISaldoAFavorCuenta>(&cuentas_);
    QSqlQuery alta(db());
    ASSERT_TRUE(alta.exec(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UN CLIENTE')")))
        << alta.lastError().text().toStdString();
    venta_.idVenta = 12;
    venta_.idCliente = QStringLiteral("C1");
    venta_.idUsuario = QStringLiteral("DEF");
    venta_.GranTotal = Monto(116);
    venta_.Impuestos = Monto(16);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ISaldoAFavorCuenta>();
    RegistroServicios::Retirar<SaldosCuentas>();
    PruebaConEsquema::TearDown();
  }
  int movimientos() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta")) && q.next());
    return q.value(0).toInt();
  }
  // Runs the procedure in a transaction of its own, committed when told and
  // when it succeeded.
  bool aplicar(const Monto& saldo, IImpuestosMovimientoCuenta* impuestos, bool confirmar, qint32& id) {
    EXPECT_TRUE(db_.vBeginTrans());
    motivo_.clear();
    const bool ok = SaldoAFavorVenta(db_, sesion_).AplicarSaldoAFavorVenta(venta_, saldo, impuestos, id, motivo_);
    if (ok && confirmar)
      EXPECT_TRUE(db_.vCommitTrans(false));
    else
      db_.vRollBackTrans();
    return ok;
  }
  SesionCaja sesion_;
  QString motivo_;
  SaldosIgnorados saldos_;
  SaldoAFavorGrabado cuentas_;
  EncabezadoVenta venta_;
  ImpuestosDePrueba impuestos_;
};

TEST_P(SaldoAFavor, ElSaldoUsadoQuedaComoUnMovimientoDeLaVenta) {
  qint32 id = -1;
  EXPECT_TRUE(aplicar(Monto(0), &impuestos_, true, id));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(movimientos(), 0);

  ASSERT_TRUE(aplicar(Monto(30), &impuestos_, true, id));
  ASSERT_GT(id, 0);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idCuenta, Monto, MontoBruto, Debe, Haber, Cancelado, idVenta, Valido, "
                                    "Concepto, idOrigenMovimientoCuenta, TotalRetencionesIVA FROM MovimientoCuenta "
                                    "WHERE idMovimientoCuenta = %1")
                         .arg(id)) &&
              q.next())
      << q.lastError().text().toStdString();
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("CXCOBRAR"));
  EXPECT_EQ(Monto::desdeVariant(q.value(1)), Monto(-30));
  EXPECT_EQ(Monto::desdeVariant(q.value(2)), Monto(-100));
  EXPECT_EQ(Monto::desdeVariant(q.value(3)), Monto(30));
  EXPECT_EQ(Monto::desdeVariant(q.value(4)), Monto(0));
  EXPECT_EQ(Monto::desdeVariant(q.value(5)), Monto(0));
  EXPECT_EQ(q.value(6).toInt(), 12);
  EXPECT_EQ(q.value(7).toInt(), 1);
  EXPECT_EQ(q.value(8).toString(), QStringLiteral("SALDO PARCIAL DE LA VENTA  12"));
  EXPECT_EQ(q.value(9).toString(), QStringLiteral("VENTA"));
  EXPECT_EQ(Monto::desdeVariant(q.value(10)), Monto(3));
  // The accounts were asked to pay that very movement, for the balance
  // used, before the commit; a balance of 0 asks nothing.
  ASSERT_EQ(cuentas_.pagos.size(), 1u);
  EXPECT_EQ(cuentas_.pagos[0].idMovimiento, id);
  EXPECT_EQ(cuentas_.pagos[0].monto, Monto(30));
  EXPECT_TRUE(cuentas_.pagos[0].enTransaccion);

  // The final consumer has no balance to pay with: refused, nothing
  // written, the accounts not asked.
  venta_.idCliente = QStringLiteral("DEF");
  const int antes = movimientos();
  EXPECT_FALSE(aplicar(Monto(30), &impuestos_, true, id));
  EXPECT_FALSE(motivo_.isEmpty());
  EXPECT_EQ(movimientos(), antes);
  EXPECT_EQ(cuentas_.pagos.size(), 1u);
}

TEST_P(SaldoAFavor, UnFalloOUnaTransaccionDeshechaNoDejanNada) {
  qint32 id = 0;
  impuestos_.fallar = true;
  EXPECT_FALSE(aplicar(Monto(30), &impuestos_, true, id));
  EXPECT_EQ(movimientos(), 0);
  impuestos_.fallar = false;
  EXPECT_TRUE(aplicar(Monto(30), &impuestos_, false, id));
  EXPECT_EQ(movimientos(), 0);
  // The credits no longer pay it: refused with the accounts' reason.
  cuentas_.rechazo = QStringLiteral("El saldo a favor del cliente ya no alcanza");
  EXPECT_FALSE(aplicar(Monto(30), &impuestos_, true, id));
  EXPECT_EQ(motivo_, cuentas_.rechazo);
  EXPECT_EQ(movimientos(), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(SaldoAFavor);
