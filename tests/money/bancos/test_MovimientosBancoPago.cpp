// The payment lines in bank mode through the bank movement builder, on each
// engine: what a cheque lacks is asked before the payment's transaction,
// the movement is written inside it with the payment it belongs to, and a
// line that was not prepared is refused inside a transaction rather than
// asked there.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <memory>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/MovimientosBancoPago.h"
#include "pagos/clsRenglonFormaDePago.h"

namespace {

// Amounts are written as text so that no decimal passes through a double. The text must be
// readable, since the result is dereferenced without a check.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Answers only what each question asks for, so a field that nobody requested stays as the caller
// left it. It has no way to cancel.
class DialogoDeCheque : public IDialogoMovimientoBanco {
 public:
  explicit DialogoDeCheque(clsDB& db) : db_(db) {}
  bool Disponible() const override { return true; }
  bool Pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r) override {
    preguntas.push_back(p);
    // The flag stays set once raised: a single question asked inside a transaction is enough to
    // fail the test, whichever question it was.
    if (db_.NivelTransaccion() > 0) enTransaccion = true;
    if (p.PedirDocumento) r.Documento = QStringLiteral("000555");
    if (p.PedirCuenta) r.idCB = QStringLiteral("CB-1");
    return true;
  }
  std::vector<PreguntaMovimientoBanco> preguntas;
  bool enTransaccion = false;

 private:
  // Held by reference to read the transaction level at the moment of each question, so the
  // connection must outlive the dialog.
  clsDB& db_;
};

class BancoPago : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or fatal failure in the base SetUp does not stop this one by itself. Without the
    // check, the objects below would be built on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    dialogo_ = std::make_shared<DialogoDeCheque>(db_);
    // Connection and session are passed as functions, which read the fixture's members when they
    // are called and not when the object is built.
    bancos_ = std::make_shared<MovimientosBancoPago>([this] { return &db_; }, [this] { return sesion_; }, dialogo_);
  }
  // A payment of 100: a cheque without its number on CB-1 and 30 in cash.
  clsRenglonFormaDePago pago() {
    // The two lines add up to the 130 to be paid. Each lacks something different: the cheque has
    // its account but no number, and the cash line has no account. Preparing them should therefore
    // ask two questions.
    clsRenglonFormaDePago p;
    p.SetSesion(sesion_);
    p.SetCacheCaja(&cache_);
    p.SetMontoAPagar(M("130"));
    ValoresLineaFormaDePago c;
    c.idFormaDePago = QStringLiteral("CHQ");
    c.idCBDestino = QStringLiteral("CB-1");
    c.Monto = M("100");
    p.Agregar(c);
    ValoresLineaFormaDePago e = ValoresLineaFormaDePago::Efectivo(M("30"));
    p.Agregar(e);
    p.SetModoBanco(true);
    p.SetMovimientosBanco(bancos_);
    return p;
  }
  qint32 filas() { return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoBancos")).toInt(); }

  std::shared_ptr<DialogoDeCheque> dialogo_;
  std::shared_ptr<MovimientosBancoPago> bancos_;
};

TEST_P(BancoPago, LoQueFaltaSePreguntaAntesYSeEscribeDentroConSuPago) {
  const QDateTime fecha(QDate(2026, 5, 2), QTime(10, 0));
  clsRenglonFormaDePago p = pago();
  // Preparation comes before vBeginTrans, so no transaction is held open while a user thinks about
  // an answer.
  ASSERT_TRUE(p.PrepararRenglonesBancos(false, QStringLiteral("PAGO FACTURA 12"), QStringLiteral("HIELOS SA")))
      << p.UltimoMotivo().toStdString();
  // The cheque's number, and the account of the cash line.
  ASSERT_EQ(dialogo_->preguntas.size(), 2u);
  EXPECT_TRUE(dialogo_->preguntas[0].PedirDocumento);
  EXPECT_TRUE(dialogo_->preguntas[1].PedirCuenta);
  EXPECT_FALSE(dialogo_->preguntas[0].PedirCuenta);
  EXPECT_EQ(dialogo_->preguntas[0].Titulo, QStringLiteral("EMISIÓN DE CHEQUE"));

  ASSERT_TRUE(db_.vBeginTrans());
  QString caja;
  // The 42 is the number of the payment, which has to reappear in idPagoCuenta of the cheque's
  // movement.
  ASSERT_TRUE(p.AgregarRenglonesPagoCuenta(db_, 42, fecha, caja, false, false, QStringLiteral("PAGO FACTURA 12"),
                                           QStringLiteral("HIELOS SA")))
      << p.UltimoMotivo().toStdString();
  ASSERT_TRUE(db_.vCommitTrans(false));
  // Writing used the answers gathered earlier: nothing was asked with the transaction open, and
  // the count is still 2.
  EXPECT_FALSE(dialogo_->enTransaccion);
  EXPECT_EQ(dialogo_->preguntas.size(), 2u);

  QSqlQuery q(db());
  // Sorting by idMovimiento gives the rows in the order they were written, so the cheque comes
  // first and the cash line second.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idOperacionBanco, idCB, Documento, Beneficiario, InfoAdic, idPagoCuenta, "
                                    "Monto FROM MovimientoBancos ORDER BY idMovimiento")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("CHQ"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("CB-1"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("000555"));
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("HIELOS SA"));
  EXPECT_EQ(q.value(4).toString(), QStringLiteral("PAGO FACTURA 12"));
  EXPECT_EQ(q.value(5).toInt(), 42);
  // The line says 100, and the movement carries -100 because the money leaves the account.
  EXPECT_EQ(Monto::desdeVariant(q.value(6)), M("-100"));
  // The cash line had no account and was asked for one; a withdrawal
  // names no payment.
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("RET"));
  EXPECT_TRUE(q.value(5).isNull());
  // One movement per payment line, and no others.
  EXPECT_FALSE(q.next());
}

TEST_P(BancoPago, SinPrepararNadaSePreguntaDentroDeLaTransaccion) {
  const QDateTime fecha(QDate(2026, 5, 2), QTime(10, 0));
  clsRenglonFormaDePago p = pago();
  ASSERT_TRUE(db_.vBeginTrans());
  QString caja;
  // PrepararRenglonesBancos was not called, so the missing number cannot be supplied any more. The
  // call must fail and leave a reason in UltimoMotivo.
  EXPECT_FALSE(p.AgregarRenglonesPagoCuenta(db_, 42, fecha, caja, false, false, QStringLiteral("X"),
                                            QStringLiteral("HIELOS SA")));
  // The transaction belongs to whoever began it; a refused call leaves it open, and the caller has
  // to roll it back.
  db_.vRollBackTrans();
  EXPECT_TRUE(dialogo_->preguntas.empty());
  EXPECT_FALSE(p.UltimoMotivo().isEmpty());
  EXPECT_EQ(filas(), 0);
}

TEST_P(BancoPago, UnaReversionYOtroIntentoDejanUnMovimientoPorLinea) {
  const QDateTime fecha(QDate(2026, 5, 2), QTime(10, 0));
  clsRenglonFormaDePago p = pago();
  // Prepared only once for both attempts: the answers live in the payment object, and a rollback
  // of the database does not lose them.
  ASSERT_TRUE(p.PrepararRenglonesBancos(false, QStringLiteral("PAGO"), QStringLiteral("HIELOS SA")));
  QString caja;
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(p.AgregarRenglonesPagoCuenta(db_, 42, fecha, caja, false, false, QStringLiteral("PAGO"),
                                           QStringLiteral("HIELOS SA")));
  db_.vRollBackTrans();
  ASSERT_TRUE(db_.vBeginTrans());
  // The same lines are written again under payment 43. They must not count as already written
  // because of the first attempt, whose rows went with the rollback.
  ASSERT_TRUE(p.AgregarRenglonesPagoCuenta(db_, 43, fecha, caja, false, false, QStringLiteral("PAGO"),
                                           QStringLiteral("HIELOS SA")));
  ASSERT_TRUE(db_.vCommitTrans(false));
  // Two rows, the cheque and the cash line. Four would mean that the first attempt had survived,
  // and a cheque naming 42 that an old number had been kept.
  EXPECT_EQ(filas(), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT idPagoCuenta FROM MovimientoBancos WHERE idOperacionBanco = 'CHQ'")).toInt(),
            43);
  // Asked twice: the cheque's number and the cash line's account.
  EXPECT_EQ(dialogo_->preguntas.size(), 2u);
}

}  // namespace

// Runs the cases above on each engine; without it the TEST_P bodies would not be executed.
VELMORA_EN_CADA_MOTOR(BancoPago);
