// An advance that pays something else: what it pays is written in the
// advance's own transaction, after its movement and money and before the
// commit; when that refuses, nothing of the advance is kept and the advance
// tells nothing (whoever paid tells why).
#include <gtest/gtest.h>

#include "../../sales/caja/FixtureCaja.h"
#include "PreguntasGuionadas.h"
#include "cuentas/NotasCuenta.h"

namespace {

using E = ResultadoNotaCuenta::Estado;

// Runs the advance over a real register: the fixture opens the cash boxes, records an opening
// movement and adds the one customer whose name the callback changes.
class AdelantoVinculado : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so it is checked
    // again before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    movimiento("C1", "APERTURA");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA PEREZ')");
  }
  // Equal prints before and after mean that no account or cash row stayed and that the customer's
  // name, which the callback rewrites, went back too.
  QString huella() {
    return valor("SELECT COUNT(*) FROM MovimientoCuenta").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') +
           valor("SELECT Descripcion FROM Clientes WHERE idCliente = 'C1'").toString();
  }
  // Asks for a cash-only advance of 20 without its dialog, so the outcome depends on what dentro
  // returns.
  ResultadoNotaCuenta adelanto(PreguntasGuionadas& q, const std::function<bool(clsDB&, qint32)>& dentro) {
    SolicitudNotaCuenta s = NotasCuenta::Adelanto(ClaseCuenta::Cobrar, QStringLiteral("C1"));
    s.monto = Monto(20);
    s.concepto = QStringLiteral("ABONO CUOTA 1 SERVICIO 7");
    s.mostrarDialogo = false;
    s.soloEfectivo = true;
    s.dentroTransaccion = dentro;
    NotasCuenta n(db_, sesion_, q, nullptr, cache_);
    return n.NuevaNotaCuenta(s);
  }
};

TEST_P(AdelantoVinculado, LoQuePagaSeGuardaConElONoSeGuardaNada) {
  // The refusal runs first, while the name is still ANA PEREZ; after an accepted pass it would
  // already be PAGADO and a kept update would not show.
  for (const bool acepta : {false, true}) {
    SCOPED_TRACE(acepta);
    PreguntasGuionadas q(db_);
    q.permisos = {NotasCuenta::kPermisoCreditoClientes};
    const QString antes = huella();
    qint32 visto = 0, caja = 0;
    const ResultadoNotaCuenta r = adelanto(q, [&](clsDB& db, qint32 id) {
      visto = id;
      caja = valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoCuenta = %1").arg(id)).toInt();
      EXPECT_GT(db.NivelTransaccion(), 0);
      EXPECT_TRUE(db.EjecutarSQLParam(QStringLiteral("UPDATE Clientes SET Descripcion = ? WHERE idCliente = 'C1'"),
                                      nullptr, {QStringLiteral("PAGADO")}, {.avisarError = false}));
      return acepta;
    });
    // Stays 0 if the callback never ran.
    EXPECT_GT(visto, 0);
    EXPECT_EQ(caja, 1) << "the money is written before what the advance pays";
    if (!acepta) {
      EXPECT_EQ(r.estado, E::Fallida);
      EXPECT_EQ(r.idMovimientoCuenta, 0);
      EXPECT_EQ(huella(), antes);
      EXPECT_FALSE(q.Pregunto(QStringLiteral("aviso")));
      continue;
    }
    ASSERT_EQ(r.estado, E::Guardada) << r.motivo.toStdString();
    EXPECT_EQ(r.idMovimientoCuenta, visto);
    EXPECT_EQ(valor("SELECT Descripcion FROM Clientes WHERE idCliente = 'C1'").toString(), QStringLiteral("PAGADO"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimientoCuenta = %1").arg(visto))
                  .toInt(),
              1);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(AdelantoVinculado);
