// A closing of a register other than the workstation's, counted blind
// first: the count's surplus goes to the register closed, inside its
// shift, and the closing's own reading of the register comes after it.
// A counted shortage the cashier accepted is written only by a closing
// that goes through: giving up at a later question leaves nothing.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include <deque>
#include <optional>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "caja/AperturaCaja.h"
#include "caja/CierreCaja.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "ui/ConciliacionCajaVentana.h"
#include "ui/frmResumenMovimientoCaja.h"

namespace {

// The parsed optional is dereferenced unchecked, so a literal passed here must be one
// leerInvariante can read, written with a decimal point.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class CierreConConteo : public PruebaCaja {
 protected:
  // COALESCE turns a sum over no rows into 0, so "no such movement" reads as zero. A value that
  // cannot be converted gives -999999 instead, which matches no amount expected here and so fails
  // the comparison.
  Monto suma(const char* donde) {
    return Monto::desdeVariant(
               valor(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE ") +
                     QString::fromLatin1(donde)))
        .value_or(Monto(-999999));
  }
};

TEST_P(CierreConConteo, ElSobranteContadoEntraEnElTurnoDeLaCajaCerrada) {
  DialogosGrabados d(db_);
  // The opening takes this 50. With the 250 of income below, the register should hold 300 in cash.
  d.montos = {M("50")};
  ASSERT_EQ(AperturaCaja(db_, sesion_, d, cache_).Abrir(QStringLiteral("C2"), QStringLiteral("Caja")),
            AperturaCaja::Resultado::Abierta);
  MovimientosCaja movimientos(db_, sesion_, cache_);
  ASSERT_TRUE(movimientos.AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true,
                                                QStringLiteral("INGRESOCTA"), M("250"), QString(), 0,
                                                QStringLiteral("C2")));
  // A second form of payment with its own point gives the count a row that is declared by a typed
  // amount, not by counting money.
  ASSERT_TRUE(movimientos.AgregarMovimientoCaja(QStringLiteral("TDEBITO"), QString(), true,
                                                QStringLiteral("INGRESOCTA"), M("100"), QStringLiteral("P1"), 0,
                                                QStringLiteral("C2")));

  auto conteo = std::make_shared<ConciliacionCajaVentana>(db_, sesion_, d, true, nullptr, cache_);
  // Mostrar stands in for showing the window, so the whole count runs inside Cerrar without a
  // user. Each row has to be declared before the click, because a blind count with undeclared rows
  // is not accepted.
  conteo->Mostrar = [&](frmResumenMovimientoCaja& v) {
    v.ContarDinero = [](QWidget*) { return M("310"); };  // 300 computed
    for (int i = 0; i < v.Lista()->topLevelItemCount(); ++i) v.DeclararRenglon(i);
    v.BotonAceptar()->click();
  };
  d.montos = {M("100"), M("60")};  // the debit card's count, then the float
  ASSERT_EQ(CierreCaja(db_, sesion_, d, conteo, cache_).Cerrar(QStringLiteral("C2"), QStringLiteral("Caja")),
            CierreCaja::Resultado::Cerrada);

  // The shift stamp shows that the 10 (310 counted less 300) was already in the register when the
  // closing stamped its movements.
  EXPECT_EQ(suma("idOperacionCaja = 'SOBRANTE' AND idCaja = 'C2' AND idJornada IS NOT NULL"), M("10"));
  // 310 in cash plus 100 in debit is 410, and leaving a float of 60 withdraws 350. A closing that
  // read the register before the surplus was written would withdraw 340.
  EXPECT_EQ(suma("idOperacionCaja = 'RETIROCAJA'"), -M("350"));
  EXPECT_EQ(suma("idCaja = 'C2' AND Anulado = 0"), Monto());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja <> 'C2'").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idJornada IS NULL").toInt(), 0);
  EXPECT_FALSE(d.enTransaccion);
}

TEST_P(CierreConConteo, ElFaltanteAceptadoSoloSeEscribeConElCierre) {
  struct Caso {
    const char* nombre;
    std::deque<bool> respuestas;  // "¿Seguro desea continuar?"
    std::optional<Monto> fondo;   // none: the float's question cancelled
    CierreCaja::Resultado resultado;
  };
  // The cases stop the closing later and later: at its confirmation, at the float, and not at all.
  // The shortage is accepted in all three, so what is left in the tables depends on the closing
  // alone.
  const std::vector<Caso> casos{{"no al cierre", {false}, M("60"), CierreCaja::Resultado::Cancelada},
                                {"fondo cancelado", {true}, std::nullopt, CierreCaja::Resultado::Cancelada},
                                {"cerrada", {true}, M("60"), CierreCaja::Resultado::Cerrada}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // The cases share one database. Movements go before the shifts they name, and the register's
    // state is cleared too because a cancelled closing leaves C2 open for the next case's opening.
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    DialogosGrabados d(db_);
    d.montos = {M("50")};
    ASSERT_EQ(AperturaCaja(db_, sesion_, d, cache_).Abrir(QStringLiteral("C2"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
    ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                    .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QStringLiteral("INGRESOCTA"),
                                           M("250"), QString(), 0, QStringLiteral("C2")));
    // Taken after the opening and the income, so a cancelled closing can be compared with exactly
    // what was there before it.
    const qint32 antes = valor("SELECT COUNT(*) FROM MovimientoCaja").toInt();

    // In full view: 290 counted against 300, the difference accepted.
    auto conteo = std::make_shared<ConciliacionCajaVentana>(db_, sesion_, d, false, nullptr, cache_);
    int aceptadas = 0;
    conteo->Mostrar = [&](frmResumenMovimientoCaja& v) {
      v.ContarDinero = [](QWidget*) { return M("290"); };
      // Answer 2 accepts the difference. The counter shows how often the cashier was asked.
      v.Opciones = [&](const QString&, const QString&, const QString&) {
        ++aceptadas;
        return 2;
      };
      v.BotonContarDinero()->click();
      v.BotonAceptar()->click();
      // The click has already accepted the count. Accepting again must succeed without a second
      // question, which is why aceptadas stays at 1 below.
      EXPECT_TRUE(v.Aceptar());
    };
    d.respuestas = k.respuestas;
    // An empty optional plays the cashier cancelling the question about the float.
    d.montos = {k.fondo};
    EXPECT_EQ(CierreCaja(db_, sesion_, d, conteo, cache_).Cerrar(QStringLiteral("C2"), QStringLiteral("Caja")),
              k.resultado);
    EXPECT_EQ(aceptadas, 1);
    EXPECT_FALSE(d.enTransaccion);
    // The float is asked against the cash the count left: 290.
    if (k.respuestas.front()) {
      // The question is reached only after a yes to the closing. It has to show 300 - 10 = 290
      // even when the float is then cancelled and the shortage is never stored.
      ASSERT_FALSE(d.preguntasMonto.empty());
      EXPECT_TRUE(d.preguntasMonto.back().contains(FormatoValores::formatear(M("290"), AjustesCampos().sDefaultMascaraMoneda)))
          << d.preguntasMonto.back().toStdString();
    }
    if (k.resultado == CierreCaja::Resultado::Cerrada) {
      EXPECT_EQ(suma("idOperacionCaja = 'FALTANTE' AND idCaja = 'C2' AND idJornada IS NOT NULL"), -M("10"));
      // 290 counted less the float of 60 leaves 230 to withdraw.
      EXPECT_EQ(suma("idOperacionCaja = 'RETIROCAJA'"), -M("230"));
      EXPECT_EQ(suma("idCaja = 'C2' AND Anulado = 0"), Monto());
    } else {
      EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IN ('FALTANTE', 'SOBRANTE')").toInt(),
                0);
      EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja").toInt(), antes);
      // The opening and the income create no shift row, so one found here would come from the
      // cancelled closing.
      EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaCaja").toInt(), 0);
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CierreConConteo);
