// A closing of a register other than the workstation's, counted blind
// first: the count's surplus goes to the register closed, inside its
// shift, and the closing's own reading of the register comes after it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "caja/AperturaCaja.h"
#include "caja/CierreCaja.h"
#include "caja/MovimientosCaja.h"
#include "ui/ConciliacionCajaVentana.h"
#include "ui/frmResumenMovimientoCaja.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class CierreConConteo : public PruebaCaja {
 protected:
  Monto suma(const char* donde) {
    return Monto::desdeVariant(
               valor(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE ") +
                     QString::fromLatin1(donde)))
        .value_or(Monto(-999999));
  }
};

TEST_P(CierreConConteo, ElSobranteContadoEntraEnElTurnoDeLaCajaCerrada) {
  DialogosGrabados d(db_);
  d.montos = {M("50")};
  ASSERT_EQ(AperturaCaja(db_, sesion_, d, cache_).Abrir(QStringLiteral("C2"), QStringLiteral("Caja")),
            AperturaCaja::Resultado::Abierta);
  MovimientosCaja movimientos(db_, sesion_, cache_);
  ASSERT_TRUE(movimientos.AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true,
                                                QStringLiteral("INGRESOCTA"), M("250"), QString(), 0,
                                                QStringLiteral("C2")));
  ASSERT_TRUE(movimientos.AgregarMovimientoCaja(QStringLiteral("TDEBITO"), QString(), true,
                                                QStringLiteral("INGRESOCTA"), M("100"), QStringLiteral("P1"), 0,
                                                QStringLiteral("C2")));

  auto conteo = std::make_shared<ConciliacionCajaVentana>(db_, sesion_, d, true, nullptr, cache_);
  conteo->Mostrar = [&](frmResumenMovimientoCaja& v) {
    v.ContarDinero = [](QWidget*) { return M("310"); };  // 300 computed
    for (int i = 0; i < v.Lista()->topLevelItemCount(); ++i) v.DeclararRenglon(i);
    v.BotonAceptar()->click();
  };
  d.montos = {M("100"), M("60")};  // the debit card's count, then the float
  ASSERT_EQ(CierreCaja(db_, sesion_, d, conteo, cache_).Cerrar(QStringLiteral("C2"), QStringLiteral("Caja")),
            CierreCaja::Resultado::Cerrada);

  EXPECT_EQ(suma("idOperacionCaja = 'SOBRANTE' AND idCaja = 'C2' AND idJornada IS NOT NULL"), M("10"));
  EXPECT_EQ(suma("idOperacionCaja = 'RETIROCAJA'"), -M("350"));
  EXPECT_EQ(suma("idCaja = 'C2' AND Anulado = 0"), Monto());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja <> 'C2'").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idJornada IS NULL").toInt(), 0);
  EXPECT_FALSE(d.enTransaccion);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CierreConConteo);
