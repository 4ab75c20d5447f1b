// The statement window's entry points on the application's database and
// session: the prompt-payment discount (a single rule taken without a
// window) and the due date through the date dialog, each behind its right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTimer>

#include "../FixtureProntoPago.h"
#include "cuentas/ui/OperacionesMovimientoCuentaAplicacion.h"
#include "dialogos/ui/frmPedirFecha.h"
#include "nucleo/Core.h"

namespace {

// Runs the static entry points against the fixture's database, which SetUp hands to Core because
// the calls take no database argument. Both tests start from the same rule and the same credit
// sale, and each grants its rights through a SeguridadCuentas object that lives for one scope. The
// stored row is read back afterwards, so a call that returned true without writing would still
// fail.
class OperacionesAplicacion : public PruebaProntoPago {
 protected:
  void SetUp() override {
    PruebaProntoPago::SetUp();
    // A skip or fatal failure inside the base SetUp only leaves that function, so it is tested
    // again before the seeding.
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    regla("P10", "0.05", 10);
    ventaACredito("-1000", "950");
  }
  void TearDown() override {
    // Core was given a pointer to db_, so it is cleared before the base fixture tears down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaProntoPago::TearDown();
  }
};

TEST_P(OperacionesAplicacion, ElProntoPagoSinDerechoSeRehusaYConElSeAplica) {
  {
    SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {});
    EXPECT_FALSE(OperacionesMovimientoCuentaAplicacion::AplicarProntoPago(movimiento_, nullptr));
    EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("No tiene permiso para realizar esta función"));
  }
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {25031, 464});
  qint32 idVenta = 0;
  EXPECT_TRUE(OperacionesMovimientoCuentaAplicacion::AplicarProntoPago(movimiento_, nullptr, &idVenta));
  EXPECT_EQ(idVenta, venta_);
  // 0.05 of the sale's 1000 is 50; taken on the 950 it would be 47.5.
  EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoPrP FROM MovimientoCuenta WHERE idMovimientoCuenta = %1")
                      .arg(movimiento_)),
            "50.0000");
  EXPECT_EQ(OperacionesMovimientoCuentaAplicacion::SeleccionarDescuentoProntoPago(nullptr).toString(), "0.05");
}

TEST_P(OperacionesAplicacion, ElVencimientoSePideEnElDialogoDeFecha) {
  SeguridadCuentas s(db_, QStringLiteral("COBRADOR"), {488});
  // Queued beforehand because the call below blocks until the dialog closes.
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<frmPedirFecha*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    f->DTPicker1()->setDate(QDate(2026, 8, 1));
    f->bAceptar()->click();
  });
  EXPECT_TRUE(OperacionesMovimientoCuentaAplicacion::CambiarFechaVencimiento(movimiento_, nullptr));
  EXPECT_EQ(valor(QStringLiteral("SELECT Vencimiento FROM MovimientoCuenta WHERE idMovimientoCuenta = %1")
                      .arg(movimiento_))
                .toDateTime(),
            QDateTime(QDate(2026, 8, 1), QTime(0, 0)));
}

VELMORA_EN_CADA_MOTOR(OperacionesAplicacion);

}  // namespace
