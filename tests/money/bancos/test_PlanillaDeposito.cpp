// Slip numbers given to the cash deposits on each engine: which deposits
// wait for one, the number as stored with its reconciliation and upload
// lot, what is refused, a failure at each step, and two stations numbering
// one deposit at once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EstacionEnHilo.h"
#include "PruebaConciliacion.h"
#include "bancos/PlanillaDeposito.h"

namespace {

// Inserts bank movements, runs PlanillaDeposito over them and compares what it answers with what
// the tables hold afterwards. A successful call is read back with fila, which flattens one
// movement into text, and through the account's version; a refused or failed one must leave huella
// the same as before. Clock, user and lot come from the session's members, which the tests replace
// to fix a value or to run code in the middle of a posting. Deposits are numbered by id, so order
// and links can be checked directly.
class Planilla : public PruebaConciliacion {
 protected:
  // An id with no row fails the expectation but does not stop the test; the text then comes out as
  // bare separators and the caller's comparison fails too.
  QString fila(qint32 id) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Documento, Conciliado, ConciliadoPor, FechaConciliado, "
                                      "idLoteTransporte FROM MovimientoBancos WHERE idMovimiento = %1")
                           .arg(id)) &&
                q.next());
    // NULL date and lot are tested for explicitly and become empty text, so a lot stored as 0
    // would read "0" and differ from no lot at all.
    return q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') +
           q.value(2).toString() + QLatin1Char('|') +
           (q.value(3).isNull() ? QString() : q.value(3).toDateTime().toString(Qt::ISODate)) + QLatin1Char('|') +
           (q.value(4).isNull() ? QString() : q.value(4).toString());
  }
};

TEST_P(Planilla, SoloLosDepositosValidosSinNumeroDeLaCompaniaEsperan) {
  // Three more than the 20 rows the list returns, with odd ids on CB-1 and even ids on CB-2, so
  // each row's account can be told from its id.
  for (qint32 id = 1; id <= 23; ++id) mov({id, id % 2 ? "CB-1" : "CB-2", "15.5"});
  mov({30, "CB-1", "9", false, true});                                     // annulled
  mov({31, "CB-X", "9", false, false, 0, "DEPEFE", nullptr, "OTRA"});      // another company's
  mov({32, "CB-1", "9", false, false, 0, "DEPEFE", "P-1"});                // numbered
  mov({33, "CB-1", "9", false, false, 0, "DEPCHQ"});                       // not a cash deposit
  const auto filas = PlanillaDeposito(db_, sesion_).CargarDepositosPendientes();
  ASSERT_TRUE(filas);
  ASSERT_EQ(filas->size(), 20u);
  // All 23 share one date and come highest id first: 23 down to 4, with 3, 2 and 1 cut off. The
  // excluded rows have ids 30 to 33, so one let in by mistake would show up at the head.
  qint32 esperado = 23;
  for (const PlanillaDeposito::Pendiente& p : *filas) {
    EXPECT_EQ(p.idMovimiento, esperado);
    EXPECT_EQ(p.idCB, esperado % 2 ? QStringLiteral("CB-1") : QStringLiteral("CB-2"));
    EXPECT_EQ(p.idOperacionBanco, QStringLiteral("DEPEFE"));
    EXPECT_EQ(p.Monto, *Monto::leerInvariante(QStringLiteral("15.5")));
    EXPECT_EQ(p.Fecha, QDateTime(QDate(2026, 5, 1), QTime(10, 0)));
    --esperado;
  }
  // Without the permission the result holds no list, which callers can tell apart from a list with
  // no rows.
  seguridad_->negados.insert(PlanillaDeposito::kPermisoMovimientos);
  EXPECT_FALSE(PlanillaDeposito(db_, sesion_).CargarDepositosPendientes());
}

TEST_P(Planilla, ElNumeroSeGuardaNormalizadoConciliadoYConElLote) {
  mov({1});
  mov({2});
  // The lot is read on the posting's own connection, inside its
  // transaction.
  bool loteEnTransaccion = false;
  sesion_.loteAbierto = [&](clsDB& db) {
    loteEnTransaccion = &db == &db_ && db.NivelTransaccion() > 0;
    return 7;
  };
  // Read before the call because only the increase matters: one numbered deposit raises its
  // account's version by exactly one.
  const qint32 v = version("CB-1");
  // Spaces around the number are dropped and letters raised, so "  ab-12 " is stored as "AB-12".
  EXPECT_EQ(PlanillaDeposito(db_, sesion_).AplicarNumeroPlanilla(1, QStringLiteral("  ab-12 ")),
            PlanillaDeposito::Resultado::Aplicado);
  EXPECT_TRUE(loteEnTransaccion);
  EXPECT_EQ(fila(1), QStringLiteral("AB-12|1|ANA|2026-05-02T09:15:30|7"));
  EXPECT_EQ(version("CB-1"), v + 1);
  // Without a lot kept the row belongs to none.
  sesion_.loteAbierto = [](clsDB&) { return 0; };
  EXPECT_EQ(PlanillaDeposito(db_, sesion_).AplicarNumeroPlanilla(2, QStringLiteral("x")),
            PlanillaDeposito::Resultado::Aplicado);
  // The trailing empty field is the lot: the 0 answered by the session is stored as NULL, not as
  // 0.
  EXPECT_EQ(fila(2), QStringLiteral("X|1|ANA|2026-05-02T09:15:30|"));
  const auto filas = PlanillaDeposito(db_, sesion_).CargarDepositosPendientes();
  ASSERT_TRUE(filas);
  EXPECT_TRUE(filas->empty());
}

TEST_P(Planilla, LoQueNoProcedeNoEscribeNada) {
  mov({1});
  mov({2, "CB-1", "9", false, true});
  mov({3, "CB-X", "9", false, false, 0, "DEPEFE", nullptr, "OTRA"});
  mov({4, "CB-1", "9", false, false, 0, "DEPEFE", "P-1"});
  mov({5, "CB-1", "9", false, false, 0, "TRA"});
  // Cases share the same rows, which works only because none of them may write. YaNumerado covers
  // more than its name says: annulled, foreign, other operation and unknown id get the same
  // answer, so a caller cannot tell them apart.
  const struct {
    const char* nombre;
    qint32 id;
    QString numero;
    bool sinPermiso;
    PlanillaDeposito::Resultado esperado;
  } casos[] = {
      {"número vacío", 1, QStringLiteral("   "), false, PlanillaDeposito::Resultado::NumeroVacio},
      {"número largo", 1, QString(51, QLatin1Char('7')), false, PlanillaDeposito::Resultado::NumeroLargo},
      {"sin permiso", 1, QStringLiteral("5"), true, PlanillaDeposito::Resultado::SinPermiso},
      {"anulado", 2, QStringLiteral("5"), false, PlanillaDeposito::Resultado::YaNumerado},
      {"de otra compañía", 3, QStringLiteral("5"), false, PlanillaDeposito::Resultado::YaNumerado},
      {"ya numerado", 4, QStringLiteral("5"), false, PlanillaDeposito::Resultado::YaNumerado},
      {"otra operación", 5, QStringLiteral("5"), false, PlanillaDeposito::Resultado::YaNumerado},
      {"desconocido", 99, QStringLiteral("5"), false, PlanillaDeposito::Resultado::YaNumerado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Denials live in the shared security object, so each case starts by removing what the
    // previous one left.
    seguridad_->negados.clear();
    if (c.sinPermiso) seguridad_->negados.insert(PlanillaDeposito::kPermisoMovimientos);
    const QString antes = huella();
    EXPECT_EQ(PlanillaDeposito(db_, sesion_).AplicarNumeroPlanilla(c.id, c.numero), c.esperado);
    EXPECT_EQ(huella(), antes);
  }
  seguridad_->negados.clear();
  // The limit itself: 50 characters pass where 51 were refused. It also proves deposit 1 was still
  // waiting after the refusals above.
  EXPECT_EQ(PlanillaDeposito(db_, sesion_).AplicarNumeroPlanilla(1, QString(50, QLatin1Char('7'))),
            PlanillaDeposito::Resultado::Aplicado);
}

TEST_P(Planilla, UnFalloEnCualquierPasoNoDejaNada) {
  mov({1});
  lote_ = 7;
  // Relies on Confirmacion being the last step; one declared after it would not be tried here.
  for (int p = 0; p <= static_cast<int>(PlanillaDeposito::Paso::Confirmacion); ++p) {
    SCOPED_TRACE(p);
    const QString antes = huella();
    PlanillaDeposito planilla(db_, sesion_);
    // Returning false from the hook makes step p fail. If a step were never announced, the call
    // would succeed and the Fallido expectation would catch it.
    planilla.AlPaso = [p](PlanillaDeposito::Paso x) { return static_cast<int>(x) != p; };
    EXPECT_EQ(planilla.AplicarNumeroPlanilla(1, QStringLiteral("88")), PlanillaDeposito::Resultado::Fallido);
    EXPECT_EQ(huella(), antes);
    // A transaction left open would carry over into the next turn and into the final successful
    // call, both on this same connection.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  EXPECT_EQ(PlanillaDeposito(db_, sesion_).AplicarNumeroPlanilla(1, QStringLiteral("88")),
            PlanillaDeposito::Resultado::Aplicado);
  EXPECT_EQ(fila(1), QStringLiteral("88|1|ANA|2026-05-02T09:15:30|7"));
}

TEST_P(Planilla, DosEstacionesNumeranUnDepositoUnaSolaVez) {
  mov({1});
  PlanillaDeposito::Resultado otra{};
  // While this station reads the server's clock, another one numbers the
  // same deposit.
  SesionCaja sesion = sesion_;
  bool primera = true;
  sesion.ahora = [&] {
    // The flag drops before the other station runs, so it enters once even if the clock is asked
    // again.
    if (std::exchange(primera, false))
      EnConexionPropia(base(), [&](clsDB& db) {
        SesionCaja s = sesion_;
        s.usuario = QStringLiteral("luis");
        // The lot is 3 only when asked on the other station's own connection; any other one gives
        // -1, which would show in the stored row.
        s.loteAbierto = [&db](clsDB& propia) { return &propia == &db ? 3 : -1; };
        otra = PlanillaDeposito(db, s).AplicarNumeroPlanilla(1, QStringLiteral("PRIMERO"));
      });
    return reloj_;
  };
  // A lot different from the winner's 3, so a write by the losing station would be visible in the
  // row.
  lote_ = 9;
  EXPECT_EQ(PlanillaDeposito(db_, sesion).AplicarNumeroPlanilla(1, QStringLiteral("SEGUNDO")),
            PlanillaDeposito::Resultado::YaNumerado);
  EXPECT_EQ(otra, PlanillaDeposito::Resultado::Aplicado);
  EXPECT_EQ(fila(1), QStringLiteral("PRIMERO|1|LUIS|2026-05-02T09:15:30|3"));
  // Only the winner moved the account's version; the late station was refused without raising it.
  EXPECT_EQ(version("CB-1"), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Planilla);
