// A correction through the real payment-form window (offscreen, on each
// engine): the window is filled with the register's forms and shown
// modally, what the cashier accepts is what is stored, and a cancelled
// window stores nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "../../../sales/caja/FixtureCaja.h"
#include "../../anticipos/SeguridadGrabada.h"
#include "../../caja/DialogosGrabados.h"
#include "caja/AperturaCaja.h"
#include "caja/MovimientosCaja.h"
#include "correccion/CorreccionFormaDePago.h"
#include "ui/VentanaCorreccionFormaDePago.h"
#include "pos/ui/frmCambioFormaDePago.h"

namespace {

// Starts from register C1 open with one EFECTIVO movement of 12 stored, its key kept in venta_.
// TDX is a second form of the same register, tied to point P1, which gives the movement a valid
// form to be corrected to.
class VentanaCorreccion : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or fatal failure in the base SetUp ends just that function, so this one has to check
    // for it before using the database.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO FormasDePago (idFormaDePago, UtilizaPunto) VALUES ('TDX', 1)");
    sql("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'TDX')");
    // A card form is taken only through a payment point of the box.
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P1', 'TDX', 'CB-1')");
    sql("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'EFECTIVO')");
    DialogosGrabados a(db_);
    a.montos = {Monto(0)};
    ASSERT_EQ(AperturaCaja(db_, sesion_, a, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
    ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                    .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QString(),
                                           Monto(12), QString(), 0, QStringLiteral("C1")));
    // Read straight after the movement is added, when the highest key is its own even if the
    // opening wrote movements before it.
    venta_ = valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt();
  }
  qint32 venta_ = 0;
};

TEST_P(VentanaCorreccion, LoQueElCajeroAceptaEsLoQueSeGuardaYCancelarNoGuarda) {
  // The cancelled pass goes first because both passes use the same movement: it must leave
  // EFECTIVO stored, which the accepted pass then changes to TDX. In the other order the second
  // pass would start from TDX while still naming EFECTIVO.
  for (bool acepta : {false, true}) {
    SCOPED_TRACE(acepta ? "accepted" : "cancelled");
    SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
    s.propios = {CorreccionFormaDePago::kPermisoCorregir};
    DialogosGrabados d(db_);
    VentanaCorreccionFormaDePago v(db_, sesion_, nullptr);
    frmCambioFormaDePago& f = v.Ventana();
    bool modal = false;
    // Corregir does not return while the modal window is up, so the cashier's clicks are queued
    // beforehand and the zero timer fires once the window's event loop runs. The locals captured
    // by reference are still alive then, as Corregir is called from this same scope.
    QTimer::singleShot(0, [&] {
      modal = f.isVisible() && f.isModal();
      if (!acepta) {
        f.bCancelar()->click();
        return;
      }
      f.EntrarFormaDePago();
      f.cmbFormaPago()->setEditText(QStringLiteral("TDX"));
      ASSERT_TRUE(f.CargarFormaDePago());
      f.bAgregar()->click();
    });
    const CorreccionFormaDePago::Resultado r =
        CorreccionFormaDePago(db_, sesion_, d, s, cache_)
            .Corregir(venta_, QStringLiteral("EFECTIVO"), QString(), v, QStringLiteral("Velmora"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(r, acepta ? CorreccionFormaDePago::Resultado::Hecha : CorreccionFormaDePago::Resultado::Cancelada);
    EXPECT_EQ(valor(QStringLiteral("SELECT idFormaDePago FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_))
                  .toString(),
              acepta ? QStringLiteral("TDX") : QStringLiteral("EFECTIVO"));
    // s is new in each pass, so the counts do not add up across passes.
    EXPECT_EQ(s.eventos.size(), acepta ? 1u : 0u);
    if (acepta) {
      EXPECT_EQ(valor(QStringLiteral("SELECT idPuntoVenta FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_))
                    .toString(),
                v.Elegida().NuevoPunto());
      EXPECT_EQ(v.Elegida().codigo, QStringLiteral("TDX"));
      EXPECT_EQ(v.Elegida().NuevoPunto(), QStringLiteral("P1"));
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaCorreccion);
