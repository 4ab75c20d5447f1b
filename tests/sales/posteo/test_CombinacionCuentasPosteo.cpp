// Open accounts combined with the sale save of the posting engine, on each
// engine: the first account takes the others' lines and is saved again in
// the same transaction with the total of all of them; a target another
// station saved after the combine read it is refused by its stamp and
// nothing changes.
#include <gtest/gtest.h>

#include "PruebaPosteo.h"
#include "RegistroServicios.h"
#include "restaurante/CombinacionCuentas.h"
#include "restaurante/CuentasRestaurantVenta.h"

namespace {

class CombinacionPosteo : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cuentas_->Contexto = contexto_;
    RegistroServicios::Instalar<ICuentasRestaurant>(cuentas_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ICuentasRestaurant>();
    PruebaPosteo::TearDown();
  }
  // An open account as the touch window saves one: no payment, no
  // document discount.
  CombinacionCuentas::Cuenta abierta() {
    SolicitudPosteoVenta s = venta();
    s.SoloGuardar = true;
    s.Contado = false;
    s.Pagos = PagosVenta{};
    s.Encabezado.OtroDescuento = Monto();
    s.Encabezado.Descuentos = Monto(2);
    s.Encabezado.GranTotal = Monto(23);  // 18 + 5, as the window shows it
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    return {id, valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(id)).toInt()};
  }
  Monto total(int id) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id)))
        .value_or(Monto(-1));
  }
  std::shared_ptr<CuentasRestaurantVenta> cuentas_ = std::make_shared<CuentasRestaurantVenta>();
};

TEST_P(CombinacionPosteo, TheTargetIsSavedWithEveryLineAndTheTotalOfAll) {
  const CombinacionCuentas::Cuenta a = abierta();
  const CombinacionCuentas::Cuenta b = abierta();
  const Monto suma = total(a.idVenta) + total(b.idVenta);
  ASSERT_GT(total(a.idVenta), Monto());
  QString razon;
  ASSERT_TRUE(CombinacionCuentas::UnirCuentas(db_, {a, b}, razon)) << razon.toStdString();

  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(b.idVenta)), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(a.idVenta)), 4);
  EXPECT_EQ(total(a.idVenta).toString(), suma.toString());
  EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(a.idVenta)).toInt(), 0);
}

TEST_P(CombinacionPosteo, AStampChangedAfterTheListingStopsTheCombine) {
  const CombinacionCuentas::Cuenta a = abierta();
  const CombinacionCuentas::Cuenta b = abierta();
  const QString antes = todo();
  sql(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = %1").arg(a.idVenta));
  QString razon;
  EXPECT_FALSE(CombinacionCuentas::UnirCuentas(db_, {a, b}, razon));
  EXPECT_EQ(razon, CombinacionCuentas::MensajeCuentaCambiada(a.idVenta));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  sql(QStringLiteral("UPDATE Ventas SET RWVS = RWVS - 1 WHERE idVenta = %1").arg(a.idVenta));
  EXPECT_EQ(todo(), antes);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CombinacionPosteo);
