// Voiding a payment on account on each engine: every effect undone (the
// settled movements open again, consumed credits come back, cash, bank and
// withholding rows annulled, the lot on every changed row); refusals leave
// everything as it was; the checks hold inside the transaction; two voids
// at once, or a void against the register's closing, leave one winner and
// a loser that wrote nothing; a station killed at any statement leaves all
// or nothing.
#include <gtest/gtest.h>

#include "../caja/DialogosGrabados.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "FixtureCuentas.h"
#include "caja/AperturaCaja.h"
#include "caja/CierreCaja.h"
#include "cuentas/AnulacionPagoCuenta.h"
#include "cuentas/DerechosCuenta.h"

namespace {

using R = AnulacionPagoCuenta::Resultado;
using P = AnulacionPagoCuenta::Paso;

// Every case starts from the same paid ledger, kept in a_, b_, n_ and pago_; tests that loop over
// cases rebuild it through reiniciar, which gives those fields new ids.
class AnulacionPago : public PruebaCuentas {
 protected:
  void SetUp() override {
    PruebaCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    preparar();
  }
  // The ledger of every case, from scratch.
  void reiniciar() {
    // Withholdings and details go first because they hang from the payments deleted below.
    sql("DELETE FROM PagosCuentaRetenciones");
    sql("DELETE FROM PagosCuenta_Detalle");
    // The companions go before the payments they name.
    sql("DELETE FROM PagosCuenta WHERE RebajaCreditoidPagoCuenta IS NOT NULL");
    // Cash movements carry an idJornada, so JornadaCaja is emptied last.
    for (const char* t : {"PagosCuenta", "MovimientoBancos", "MovimientoCaja", "MovimientoCuenta", "JornadaCaja"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // A case may have closed the register or raised its RWVS; both go back to a known start.
    sql("UPDATE CajasEstado SET Abierta = 1, RWVS = 0");
    preparar();
  }
  void preparar() {
    // Two invoices of 60 and 40 paid with 70 of money and a credit note of
    // 30, 2 of income tax and 5 of VAT withheld on the first.
    a_ = movimiento("CXCOBRAR", "VENTA", "-60");
    b_ = movimiento("CXCOBRAR", "VENTA", "-40");
    n_ = movimiento("CXCOBRAR", "NCREDITO", "30");
    // The 70 of money and the 30 of credit equal 60 + 40, so both invoices end fully settled and
    // the note fully consumed.
    pago_ = pago("CXCOBRAR", "70", {{a_, "60", "2", "5"}, {b_, "40"}}, {{n_, "30"}});
  }
  // Goes through Anular, which checks rights and asks the user before it writes. Tests that need
  // no dialog call Ejecutar directly with the version they read. An alPaso that returns false
  // makes the void fail at that step.
  R anular(clsDB& db, qint32 id, std::function<bool(P)> alPaso = {}) {
    AnulacionPagoCuenta a(db, sesion_, cache_);
    a.AlPaso = std::move(alPaso);
    return a.Anular(id);
  }
  DerechosCuenta cxc_ = DerechosCuenta::De(ClaseCuenta::Cobrar);
  qint32 a_ = 0, b_ = 0, n_ = 0, pago_ = 0;
};

TEST_P(AnulacionPago, DeshaceTodoLoQueElPagoHizo) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    std::set<qint32> derechos;
  };
  // The lambdas read pago_ when they run, not when the table is built, so they work on the payment
  // that reiniciar has just created.
  const Caso casos[] = {
      {"paid in cash", [this] { caja(pago_, "70"); }, {cxc_.PagoPorCaja}},
      {"paid by two cheques",
       [this] {
         banco(pago_);
         banco(pago_);
       },
       {cxc_.PagoPorBanco}},
      {"paid in cash and by bank",
       [this] {
         caja(pago_, "50");
         banco(pago_);
       },
       {cxc_.PagoPorCaja, cxc_.PagoPorBanco}},
  };
  // The session keeps the lambda set below after a pass ends, so what it counts into is declared
  // outside the loop and reset in each pass.
  int lecturas = 0;
  bool fuera = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    reiniciar();
    c.preparar();
    retencion(pago_);
    DerechosGrabados d(db_);
    d.propios = c.derechos;
    MensajesConPausa m;
    m.db = &db_;
    m.responder(vb::Yes);
    // Read after the case has added its cash, so that the difference checked later belongs to the
    // void alone.
    const qint32 rwvsCaja = valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'").toInt();
    // Every reading of the lot is on this connection inside the void's
    // transaction, so that the lot cannot be closed between the reading and
    // the rows it stamps.
    lecturas = 0;
    fuera = false;
    // Counts the readings and marks any made on another connection or with no transaction open.
    // The count matters too: with no reading at all, fuera would stay false and prove nothing.
    sesion_.loteAbierto = [&](clsDB& db) {
      ++lecturas;
      if (&db != &db_ || db.NivelTransaccion() == 0) fuera = true;
      return lote_;
    };

    ASSERT_EQ(anular(db_, pago_), R::Anulado);
    EXPECT_GT(lecturas, 0);
    EXPECT_FALSE(fuera) << "the lot read outside the void's transaction";

    // While paid, this invoice reads -60|60|60|60|5|2|-. The void takes the second and fourth
    // figures back to 0, removes the 5 and 2 withheld and puts lot 44 in the last place. The third
    // figure, 60, is the invoice's own and stays.
    EXPECT_EQ(mov(a_), QStringLiteral("-60.0000|0.0000|60.0000|0.0000|0.0000|0.0000|44"));
    EXPECT_EQ(mov(b_), QStringLiteral("-40.0000|0.0000|40.0000|0.0000|0.0000|0.0000|44"));
    // The credit note is the mirror case: its own 30 stands in the fourth place and is kept, and
    // the second figure back at 0 means that it can be used again.
    EXPECT_EQ(mov(n_), QStringLiteral("30.0000|0.0000|0.0000|30.0000|0.0000|0.0000|44"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuenta WHERE Anulado = 1 AND idLoteTransporte = 44 AND "
                    "FechaAnulacion = '2026-05-02 09:15:30'")
                  .toInt(),
              2)
        << "the payment and its companion";
    // These checks count rows left wrong, so a case without cash or without bank rows passes them
    // with 0. Each OR catches a row that was annulled but lacks its lot or its date.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE Anulado = 0").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idLoteTransporte <> 44 OR FechaAnulacion IS NULL")
                  .toInt(),
              0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos WHERE Anulado = 0 OR idLoteTransporte <> 44").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuentaRetenciones WHERE Anulado = 0 OR FechaAnulacion IS NULL").toInt(),
              0);
    // The detail rows themselves stay; what must go is their link to the income tax voucher.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PagosCuenta_Detalle WHERE idPagoCuenta = %1 AND "
                                   "idComprobantesRetencionISLRCxP IS NOT NULL")
                        .arg(pago_))
                  .toInt(),
              0);
    // Annulled cash rows still count here, so this tells whether the payment touched the register
    // at all. With cash its RWVS goes up by exactly 1; with two cheques and no cash it must not
    // move.
    const bool conCaja = valor("SELECT COUNT(*) FROM MovimientoCaja").toInt() > 0;
    EXPECT_EQ(valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'").toInt(), rwvsCaja + (conCaja ? 1 : 0))
        << "the register's lock";
    EXPECT_TRUE(m.Dijo(QString::fromUtf8("Pago anulado con éxito")));
    // A dialog inside the transaction would hold its locks for as long as the user takes to
    // answer, so questions and rights must come before it opens.
    EXPECT_FALSE(m.enTransaccion) << "a question or a message inside the transaction";
    EXPECT_FALSE(d.enTransaccion) << "a right asked inside the transaction";
    EXPECT_FALSE(d.ruidoso);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Here no money moved: a credit of 25 settles an invoice of 25, and there is neither a cash nor a
// bank row. The bank right alone is enough for it, while the table of refusals shows that a user
// with neither route right is turned away.
TEST_P(AnulacionPago, UnPagoSoloConCreditosTambienSeAnula) {
  const qint32 f = movimiento("CXCOBRAR", "VENTA", "-25");
  const qint32 c = movimiento("CXCOBRAR", "ADELANTO", "25");
  const qint32 soloCredito = pago("CXCOBRAR", "0", {{f, "25"}}, {{c, "25"}});
  DerechosGrabados d(db_);
  d.propios = {cxc_.PagoPorBanco};
  MensajesConPausa m;
  m.responder(vb::Yes);
  ASSERT_EQ(anular(db_, soloCredito), R::Anulado);
  EXPECT_EQ(mov(f), QStringLiteral("-25.0000|0.0000|25.0000|0.0000|0.0000|0.0000|44"));
  EXPECT_EQ(mov(c), QStringLiteral("25.0000|0.0000|0.0000|25.0000|0.0000|0.0000|44"));
}

TEST_P(AnulacionPago, LoQueNoSeAnulaQuedaEntero) {
  struct Caso {
    const char* nombre;
    // Returns the id because some cases void a payment of their own instead of pago_.
    std::function<qint32()> preparar;  // the payment to void
    std::set<qint32> derechos;
    int respuesta;
    R esperado;
    const char* dice;
  };
  const Caso casos[] = {
      {"already voided",
       [this] {
         sql("UPDATE PagosCuenta SET Anulado = 1");
         return pago_;
       },
       {cxc_.PagoPorCaja}, vb::Yes, R::YaAnulado, "Este pago ya fue anulado"},
      {"without its credit-reduction companion",
       [this] {
         const qint32 f = movimiento("CXCOBRAR", "VENTA", "-10");
         // The last argument, false, leaves the companion row out, which the void takes as a
         // payment of an earlier version and refuses.
         return pago("CXCOBRAR", "10", {{f, "10"}}, {}, false);
       },
       {cxc_.PagoPorCaja}, vb::Yes, R::VersionAnterior, "una versión anterior de "},
      {"a cheque in closed bank period 12",
       [this] {
         // The second argument of banco is the bank period; without it the cheque stays in an open
         // one.
         banco(pago_, 12);
         return pago_;
       },
       {cxc_.PagoPorBanco}, vb::Yes, R::BancoCerrado, "deshacer la jornada bancaria número 12"},
      {"the second cheque in a closed bank period, the first still open",
       [this] {
         // The open cheque is added first, so a check that looked at just one row would let this
         // payment through.
         banco(pago_);
         banco(pago_, 7);
         return pago_;
       },
       {cxc_.PagoPorBanco}, vb::Yes, R::BancoCerrado, "jornada bancaria número 7"},
      {"cash of a closed shift",
       [this] {
         caja(pago_, "70", "C1", 5);
         return pago_;
       },
       {cxc_.PagoPorCaja}, vb::Yes, R::CajaCerrada, "movimiento de caja cuya jornada ya fue cerrada."},
      {"cash and bank both closed: the bank is told",
       [this] {
         // Either closing would refuse the void; this case fixes which one is reported when both
         // apply.
         caja(pago_, "70", "C1", 5);
         banco(pago_, 3);
         return pago_;
       },
       {cxc_.PagoPorCaja, cxc_.PagoPorBanco}, vb::Yes, R::BancoCerrado, "jornada bancaria número 3"},
      {"cash without the cash right",
       [this] {
         caja(pago_, "70");
         return pago_;
       },
       {cxc_.PagoPorBanco}, vb::Yes, R::SinPermiso, "No tiene permiso para realizar esta función"},
      {"paid only with credits, no route right at all", [this] { return pago_; }, {}, vb::Yes, R::SinPermiso,
       "No tiene permiso"},
      {"a supplier's cheque with the customers' bank right",
       [this] {
         // The right asked for depends on the class of the payment's account. cxc_ holds the
         // rights for receivables, so its bank right does not serve for a payable.
         const qint32 f = movimiento("CXPAGAR", "COMPRA", "-10");
         const qint32 id = pago("CXPAGAR", "10", {{f, "10"}});
         banco(id);
         return id;
       },
       {cxc_.PagoPorBanco}, vb::Yes, R::SinPermiso, "No tiene permiso"},
      {"the user answers No",
       [this] {
         // The text expected for this case is the question itself, as no refusal is shown after a
         // No.
         caja(pago_, "70");
         return pago_;
       },
       {cxc_.PagoPorCaja}, vb::No, R::Cancelado, "¿Seguro desea anular este pago?"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    reiniciar();
    const qint32 id = c.preparar();
    // Taken after the case's own changes, so the comparison sees just what the void did.
    const QString antes = huella();
    DerechosGrabados d(db_);
    d.propios = c.derechos;
    MensajesConPausa m;
    m.responder(c.respuesta);
    EXPECT_EQ(anular(db_, id), c.esperado);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(m.Dijo(QString::fromUtf8(c.dice))) << m.ultima().texto.toStdString();
    EXPECT_FALSE(m.Dijo(QString::fromUtf8("con éxito")));
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Splits the void in two, Leer and then Ejecutar, to put a change between what the user saw and
// what is written. Checks made only at reading time would miss every one of these cases.
TEST_P(AnulacionPago, LasJornadasSeVuelvenAMirarDentroDeLaTransaccion) {
  // What was open when the user was asked and closed before the void ran.
  struct Caso {
    const char* nombre;
    std::function<void()> cerrar;
    R esperado;
  };
  const Caso casos[] = {
      {"the cash shift", [this] { sql("UPDATE MovimientoCaja SET idJornada = 5"); }, R::CajaCerrada},
      {"the register itself", [this] { sql("UPDATE CajasEstado SET Abierta = 0"); }, R::CajaCerrada},
      {"the second bank period",
       [this] {
         // reiniciar does not empty JornadaBancos, so on a second visit the period may already be
         // there and inserting it again would repeat its id.
         if (valor(QStringLiteral("SELECT COUNT(*) FROM JornadaBancos WHERE idJornada = 8")).toInt() == 0)
           sql("INSERT INTO JornadaBancos (idJornada, idCB, Valido) VALUES (8, 'CB-1', 1)");
         // Only the last cheque moves to period 8; the first stays open, so the second look has to
         // cover every bank row.
         sql(QStringLiteral("UPDATE MovimientoBancos SET idJornada = 8 WHERE idMovimiento = %1").arg(ultimoBanco_));
       },
       R::BancoCerrado},
      {"the payment voided by another", [this] { sql("UPDATE PagosCuenta SET Anulado = 1, RWVS = RWVS + 1"); },
       R::YaAnulado},
      {"the payment changed by another", [this] { sql("UPDATE PagosCuenta SET RWVS = RWVS + 1"); }, R::Conflicto},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    reiniciar();
    // Shift 5 must exist before the first case points the cash row at it.
    asegurarJornada(5);
    caja(pago_, "40");
    banco(pago_);
    banco(pago_);
    DerechosGrabados d(db_);
    d.propios = {cxc_.PagoPorCaja, cxc_.PagoPorBanco};
    AnulacionPagoCuenta a(db_, sesion_, cache_);
    const std::optional<AnulacionPagoCuenta::Pago> p = a.Leer(pago_);
    ASSERT_TRUE(p);
    // Shows that the shift was open at reading time, so a later CajaCerrada can only come from the
    // check inside the transaction.
    EXPECT_FALSE(p->Caja.Cerrada);
    c.cerrar();
    const QString antes = huella();
    QString motivo;
    // The version handed over is the one read before the change. A payment voided meanwhile also
    // has a new RWVS, yet it must be reported as YaAnulado; Conflicto is for a payment that
    // changed but still stands.
    EXPECT_EQ(a.Ejecutar(pago_, p->RWVS, motivo), c.esperado);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(AnulacionPago, UnFalloEnCadaPasoNoDejaNada) {
  caja(pago_, "70");
  banco(pago_);
  retencion(pago_);
  // The steps are walked by number up to and including Confirmacion, so a failure just at the
  // commit is covered as well.
  for (int falla = 0; falla <= static_cast<int>(P::Confirmacion); ++falla) {
    SCOPED_TRACE(falla);
    // The ledger is not rebuilt between passes: each failed void must leave the payment whole, or
    // the next pass would start from a damaged one.
    const QString antes = huella();
    DerechosGrabados d(db_);
    d.propios = {cxc_.PagoPorCaja, cxc_.PagoPorBanco};
    MensajesConPausa m;
    m.responder(vb::Yes);
    // The hook answers false at the chosen step alone, so the steps before it have already written
    // and must be rolled back.
    EXPECT_EQ(anular(db_, pago_, [falla](P p) { return static_cast<int>(p) != falla; }), R::Fallido);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(m.Dijo(QStringLiteral("No se pudo anular el pago.")));
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(AnulacionPago, DosEstacionesAnulanElMismoPagoYSoloUnaEscribe) {
  caja(pago_, "70");
  DerechosGrabados d(db_);
  d.propios = {cxc_.PagoPorCaja};
  MensajesConPausa m;
  m.db = &db_;
  QString trasLaOtra;
  R otra = R::Fallido;
  // While this user confirms, another station voids the same payment.
  m.mientrasPregunta = [&] {
    // The other station works on its own connection while the question is open. This user has no
    // transaction at that moment, so the other void can finish without waiting for this one.
    EnConexionPropia(base(), [&](clsDB& o) {
      QString motivo;
      AnulacionPagoCuenta a(o, sesion_, cache_);
      otra = a.Ejecutar(pago_, a.Leer(pago_)->RWVS, motivo);
    });
    // Taken once the winner has committed; whatever differs from it at the end was written by the
    // loser.
    trasLaOtra = huella();
  };
  m.responder(vb::Yes);
  // Anular read the payment before asking, when it was still valid, so the answer has to come from
  // the look inside the transaction.
  EXPECT_EQ(anular(db_, pago_), R::YaAnulado);
  EXPECT_EQ(otra, R::Anulado);
  EXPECT_EQ(huella(), trasLaOtra) << "the second void wrote something";
  EXPECT_EQ(mov(a_), QStringLiteral("-60.0000|0.0000|60.0000|0.0000|0.0000|0.0000|44")) << "given back twice";
  EXPECT_EQ(mov(n_), QStringLiteral("30.0000|0.0000|0.0000|30.0000|0.0000|0.0000|44"));
}

TEST_P(AnulacionPago, DosAnulacionesALaVezDejanUnaGanadora) {
  caja(pago_, "70");
  DerechosGrabados d(db_);
  d.propios = {cxc_.PagoPorCaja};
  // Both stations get the version read before either starts. If each read its own, the later one
  // could see the finished void and the race would not be tested.
  const qint32 rwvs = valor(QStringLiteral("SELECT RWVS FROM PagosCuenta WHERE idPagoCuenta = %1").arg(pago_)).toInt();
  R r[2];
  // Each thread has its own connection and motivo and writes only its own r[i], so the results
  // need no lock.
  EstacionesALaVez(base(), 2, [&](int i, clsDB& o) {
    QString motivo;
    r[i] = AnulacionPagoCuenta(o, sesion_, cache_).Ejecutar(pago_, rwvs, motivo);
  });
  // Exactly one must win. Which refusal the other gets may depend on timing, so it is not checked.
  EXPECT_EQ((r[0] == R::Anulado) + (r[1] == R::Anulado), 1);
  EXPECT_EQ(mov(b_), QStringLiteral("-40.0000|0.0000|40.0000|0.0000|0.0000|0.0000|44"));
  EXPECT_EQ(mov(n_), QStringLiteral("30.0000|0.0000|0.0000|30.0000|0.0000|0.0000|44"));
}

// Sets the void against a shift opened and closed by the real AperturaCaja and CierreCaja instead
// of by rows written by hand.
class AnulacionYCierre : public AnulacionPago {
 protected:
  // The register opened with a float of 10 and the payment's 70 in cash.
  void abrirTurno() {
    // The base leaves the register marked as open, so its row is removed to let Abrir open a real
    // shift.
    sql("DELETE FROM CajasEstado");
    DialogosGrabados a(db_);
    a.montos = {Monto(10)};
    ASSERT_EQ(AperturaCaja(db_, sesion_, a, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
    // Added after the opening so that the 70 belongs to the new shift.
    caja(pago_, "70");
  }
  CierreCaja::Resultado cerrar(clsDB& db, DialogosGrabados& d) {
    // The 10 answers the float that the closing asks for.
    d.montos = {Monto(10)};
    return CierreCaja(db, sesion_, d, {}, cache_).Cerrar(QStringLiteral("C1"), QStringLiteral("Caja"));
  }
};

TEST_P(AnulacionYCierre, ElCierreQueLlegaPrimeroDejaLaAnulacionSinEscribir) {
  abrirTurno();
  DerechosGrabados d(db_);
  // The one set of rights serves both operations: the void by this user and the closing run from
  // inside its question.
  d.propios = {cxc_.PagoPorCaja, CierreCaja::kPermisoAbrirCerrar};
  MensajesConPausa m;
  m.db = &db_;
  QString trasElCierre;
  // While the user confirms the void, the shift is closed at another station.
  m.mientrasPregunta = [&] {
    EnConexionPropia(base(), [&](clsDB& o) {
      DialogosGrabados dc(o);
      EXPECT_EQ(cerrar(o, dc), CierreCaja::Resultado::Cerrada);
    });
    trasElCierre = huella();
  };
  m.responder(vb::Yes);
  EXPECT_EQ(anular(db_, pago_), R::CajaCerrada);
  EXPECT_EQ(huella(), trasElCierre);
  // The invoice is still as the payment left it: settled, with 5 and 2 withheld and no lot
  // stamped.
  EXPECT_EQ(mov(a_), QStringLiteral("-60.0000|60.0000|60.0000|60.0000|5.0000|2.0000|-"));
}

TEST_P(AnulacionYCierre, LaAnulacionQueLlegaPrimeroHaceContarDeNuevo) {
  abrirTurno();
  DerechosGrabados d(db_);
  d.propios = {cxc_.PagoPorCaja, CierreCaja::kPermisoAbrirCerrar};
  DialogosGrabados dc(db_);
  QString trasLaAnulacion;
  // While the cashier types the float, the payment is voided elsewhere.
  dc.mientrasPide = [&] {
    EnConexionPropia(base(), [&](clsDB& o) {
      QString motivo;
      AnulacionPagoCuenta a(o, sesion_, cache_);
      // The void takes its own fresh reading, so it succeeds although the closing is already under
      // way.
      EXPECT_EQ(a.Ejecutar(pago_, a.Leer(pago_)->RWVS, motivo), R::Anulado) << motivo.toStdString();
    });
    trasLaAnulacion = huella();
  };
  // The void has annulled the 70 and raised the register's RWVS while the closing was waiting for
  // the float. What the closing had counted no longer holds, so it stops and records no shift.
  EXPECT_EQ(cerrar(db_, dc), CierreCaja::Resultado::CajaCambiada);
  EXPECT_EQ(huella(), trasLaAnulacion) << "the closing wrote something";
  EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaCaja").toInt(), 0);
}

TEST_P(AnulacionPago, UnaEstacionMuertaAMitadDeLaAnulacionNoDejaNadaAMedias) {
  caja(pago_, "70");
  banco(pago_);
  retencion(pago_);
  for (int donde = 0; donde <= static_cast<int>(P::Confirmacion); ++donde) {
    SCOPED_TRACE(donde);
    const QString antes = huella();
    EstacionMatable estacion;
    // The station is killed while it stands at the step with its transaction open, so the undoing
    // falls to the database engine and not to any code of the void.
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      AnulacionPagoCuenta a(db, sesion_, cache_);
      QString motivo;
      a.AlPaso = [&](P x) {
        // Stops at the chosen step; true lets the steps before it go on.
        if (static_cast<int>(x) == donde) detenerse();
        return true;
      };
      // 3 is the version the payment carries. The same 3 is accepted after the loop, which shows
      // that no killed station left RWVS raised.
      a.Ejecutar(pago_, 3, motivo);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
  }
  // The payment is still whole and can be voided.
  QString motivo;
  EXPECT_EQ(AnulacionPagoCuenta(db_, sesion_, cache_).Ejecutar(pago_, 3, motivo), R::Anulado) << motivo.toStdString();
  EXPECT_EQ(mov(a_), QStringLiteral("-60.0000|0.0000|60.0000|0.0000|0.0000|0.0000|44"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(AnulacionPago);
VELMORA_EN_CADA_MOTOR(AnulacionYCierre);
