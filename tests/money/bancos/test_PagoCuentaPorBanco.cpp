// A payment on account received by cheque straight into the bank, on each
// engine, through the bank movement builder: the cheque's number is asked
// before the payment's transaction begins, the bank movement is written
// inside it naming the payment, and a cancelled question, a station that
// lost the invoice to another or one killed before its commit leaves no
// bank movement.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <memory>
#include <vector>

#include "../cuentas/PruebaPagoCuenta.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/MovimientosBancoPago.h"
#include "MensajesGuionados.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"

namespace {

// Supplies the cheque's number or cancels, and notes whether a transaction was open on db_ when it
// was asked.
class DialogoDelCheque : public IDialogoMovimientoBanco {
 public:
  explicit DialogoDelCheque(clsDB& db) : db_(db) {}
  bool Disponible() const override { return true; }
  bool Pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r) override {
    preguntas.push_back(p);
    if (db_.NivelTransaccion() > 0) enTransaccion = true;
    // The question is recorded before the cancellation, so a test can still see that it was asked.
    if (cancelar) return false;
    r.Documento = QStringLiteral("CH-0091");
    return true;
  }
  std::vector<PreguntaMovimientoBanco> preguntas;
  bool enTransaccion = false;
  bool cancelar = false;

 private:
  clsDB& db_;
};

class PagoPorBanco : public PruebaPagoCuenta {
 protected:
  void SetUp() override {
    PruebaPagoCuenta::SetUp();
    // Nothing is built when the base fixture skipped or failed, since db_ might not be usable.
    if (IsSkipped() || HasFatalFailure()) return;
    dialogo_ = std::make_shared<DialogoDelCheque>(db_);
  }
  // 100 by a cheque into CB-1, without its number unless given, written
  // on `db`.
  std::unique_ptr<clsRenglonFormaDePago> cheque(clsDB* db = nullptr, const char* numero = "") {
    // No connection given means the fixture's own. Code that runs as another station must pass its
    // own, or its bank movement would be written outside its transaction.
    if (!db) db = &db_;
    auto f = std::make_unique<clsRenglonFormaDePago>();
    f->SetSesion(sesion_);
    f->SetCacheCaja(&cache_);
    f->SetMontoAPagar(M(100));
    ValoresLineaFormaDePago v;
    v.idFormaDePago = QStringLiteral("CHQ");
    v.idCBDestino = QStringLiteral("CB-1");
    // An empty text makes this false and leaves the number to be asked by the dialog; a given one,
    // such as CH-A, makes it true and no question follows.
    v.RequiereNumero = *numero != 0;
    v.Numero = QString::fromLatin1(numero);
    v.Monto = M(100);
    f->Agregar(v);
    f->SetModoBanco(true);
    // The lambda keeps the pointer db, so that connection must live at least as long as the
    // payment. The dialog is the fixture's, shared by every cheque made here.
    f->SetMovimientosBanco(
        std::make_shared<MovimientosBancoPago>([db] { return db; }, [this] { return sesion_; }, dialogo_));
    return f;
  }
  std::shared_ptr<DialogoDelCheque> dialogo_;
};

TEST_P(PagoPorBanco, ElNumeroSePreguntaAntesYElMovimientoNombraElPago) {
  const qint32 factura = cargo(100);
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  auto dinero = cheque();
  // Pago only points to the lines and the money; both have to stay alive until postear returns.
  PosteoPagoCuenta::Pago p{.lineas = &l, .formas = dinero.get(), .directoAlBanco = true};
  qint32 id = 0;
  QString motivo;
  // The result is asserted before the rows are read, because id has its meaning only after a
  // successful posting.
  ASSERT_EQ(postear(db_, p, id, motivo), PosteoPagoCuenta::Resultado::Posteado) << motivo.toStdString();
  ASSERT_EQ(dialogo_->preguntas.size(), 1u);
  EXPECT_TRUE(dialogo_->preguntas[0].PedirDocumento);
  EXPECT_FALSE(dialogo_->enTransaccion);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idOperacionBanco, idCB, Documento, idPagoCuenta, Monto, idLoteTransporte "
                                    "FROM MovimientoBancos")));
  ASSERT_TRUE(q.next());
  // The payment method is CHQ, but the money comes in from a customer, so the bank operation is a
  // deposit by cheque and the amount stays positive.
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("DEPCHQ"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("CB-1"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("CH-0091"));
  // The cheque's movement names the payment by the number that postear has just returned, which
  // ties the two records together.
  EXPECT_EQ(q.value(3).toInt(), id);
  EXPECT_EQ(Monto::desdeVariant(q.value(4)), M(100));
  EXPECT_EQ(q.value(5).toInt(), 7);
  EXPECT_FALSE(q.next());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja").toInt(), 0) << "into the bank, not the register";
}

TEST_P(PagoPorBanco, UnaPreguntaCanceladaNoDejaNada) {
  dialogo_->cancelar = true;
  const qint32 factura = cargo(100);
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  auto dinero = cheque();
  PosteoPagoCuenta::Pago p{.lineas = &l, .formas = dinero.get(), .directoAlBanco = true};
  // The fingerprint is taken after the invoice and the lines are ready, so a difference afterwards
  // can only come from postear.
  const QString antes = huella();
  qint32 id = 0;
  QString motivo;
  // Cancelling counts as a refusal and not as a conflict. No payment number is given out, the data
  // are as before and no transaction is left open.
  EXPECT_EQ(postear(db_, p, id, motivo), PosteoPagoCuenta::Resultado::Rechazado);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_FALSE(dialogo_->enTransaccion);
}

TEST_P(PagoPorBanco, DosEstacionesPaganLaMismaFacturaYSoloUnaDejaSuCheque) {
  const qint32 factura = cargo(100);
  clsRenglonPagoACuenta l = lineasCliente();
  // This station fills in its lines while the invoice is still open. They are out of date once the
  // other station has paid.
  pagar(db_, l, factura);
  auto dinero = cheque(&db_, "CH-A");
  // Between this station's question and its writing, another pays the
  // same invoice with its own cheque.
  auto otra = [&] {
    // The rival works entirely on its own connection, its cheque included, and commits before this
    // station goes on to write.
    EnConexionPropia(base(), [&](clsDB& db) {
      clsRenglonPagoACuenta o = lineasCliente();
      pagar(db, o, factura);
      auto d = cheque(&db, "CH-B");
      qint32 id = 0;
      QString motivo;
      EXPECT_EQ(postear(db, {.lineas = &o, .formas = d.get(), .directoAlBanco = true}, id, motivo),
                PosteoPagoCuenta::Resultado::Posteado)
          << motivo.toStdString();
    });
  };
  qint32 id = 0;
  QString motivo;
  // The invoice was taken in between, so the outcome is Conflicto. The single movement left must
  // be CH-B, the winner's; a CH-A in the table would be a cheque without a payment.
  EXPECT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get(), .directoAlBanco = true}, id, motivo, false, {}, otra),
            PosteoPagoCuenta::Resultado::Conflicto);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), 1);
  EXPECT_EQ(valor("SELECT Documento FROM MovimientoBancos").toString(), QStringLiteral("CH-B"));
  EXPECT_TRUE(dialogo_->preguntas.empty()) << "both cheques had their numbers";
}

TEST_P(PagoPorBanco, UnaEstacionMuertaAntesDeConfirmarNoDejaSuCheque) {
  const qint32 factura = cargo(100);
  // Taken after the invoice exists and before the station starts, so it describes the state that
  // must come back after the kill.
  const QString antes = huella();
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    clsRenglonPagoACuenta o = lineasCliente();
    pagar(db, o, factura);
    auto d = cheque(&db, "CH-K");
    qint32 id = 0;
    QString motivo;
    // The bank movement is written; the payment's companion comes next.
    postear(db, {.lineas = &o, .formas = d.get(), .directoAlBanco = true}, id, motivo, false,
            [&](PosteoPagoCuenta::Paso x, qint32) {
              // Stopping at this step leaves the work written but not committed, which is the
              // moment the test wants to cut. Returning true would let the posting continue.
              if (x == PosteoPagoCuenta::Paso::Compania) detenerse();
              return true;
            });
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  // An engine discards the open transaction of a connection that dies, so both the payment and its
  // bank movement must be gone.
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), 0);
  // The invoice is still open: paid again, one cheque stays.
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  // The same number, CH-K, is used again: the dead station must leave behind nothing that would
  // block it or count it twice.
  auto dinero = cheque(&db_, "CH-K");
  qint32 id = 0;
  QString motivo;
  ASSERT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get(), .directoAlBanco = true}, id, motivo),
            PosteoPagoCuenta::Resultado::Posteado)
      << motivo.toStdString();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), 1);
}

// A supplier paid 20 by transfer out of CB-1: what the account has
// available decides whether the user is warned before anything is posted.
// Deposits not released yet and annulled ones are not available.
TEST_P(PagoPorBanco, UnPagoAProveedorMayorQueElDisponibleAvisaAntesDePostear) {
  // The amount is text, and a leading minus turns the row into an expense. The flag liberado
  // chooses between a release already past and one two days ahead.
  struct Deposito {
    const char* monto;
    bool liberado;
    bool anulado;
  };
  struct Caso {
    const char* nombre;
    std::vector<Deposito> depositos;
    int respuesta;  // 0: no question expected
    bool posteado;
    // The figure expected in the warning. It is compared only when a question is expected, so the
    // 0 of the last case is not checked.
    double disponible;
  };
  // The payment is 20 in every case. An unreleased expense already reduces what is available, 510
  // - 500 = 10, unlike the account window's Disponible, which sets it apart as Bloqueado. An
  // unreleased deposit adds nothing, so 1.18 stays 1.18. Exactly 20 is enough and brings no
  // question.
  const std::vector<Caso> casos = {
      {"1,18 available, the user stops", {{"1.18", true, false}}, vb::No, false, 1.18},
      {"1,18 available, the user goes on", {{"1.18", true, false}}, vb::Yes, true, 1.18},
      {"a deposit not released yet", {{"1.18", true, false}, {"500", false, false}}, vb::No, false, 1.18},
      {"an expense not released yet is spoken for", {{"510", true, false}, {"-500", false, false}}, vb::No, false, 10},
      {"an annulled deposit", {{"500", true, true}}, vb::No, false, 0},
      {"enough available", {{"20", true, false}}, 0, true, 0},
  };
  // One day before the fixture's clock. All rows are dated then, so only their release and
  // annulment tell them apart.
  const QDateTime antesDeAhora = reloj_.addDays(-1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Clears the deposits of the previous case and also the payment's own -20 where that case was
    // posted; otherwise they would change the balance of this one.
    sql("DELETE FROM MovimientoBancos");
    for (const Deposito& d : c.depositos)
      sql(QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, Fecha, "
                         "FechaLiberacion, Anulado) VALUES ('CB-1', '%5', %6, %1, '%2', '%3', %4)")
              .arg(QLatin1String(d.monto), antesDeAhora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                   (d.liberado ? antesDeAhora : reloj_.addDays(2)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                   QLatin1String(d.anulado ? "1" : "0"), QLatin1String(d.monto[0] == '-' ? "RET" : "DEPEFE"),
                   QLatin1String(d.monto[0] == '-' ? "0" : "1")));
    // A supplier's debt is entered as a negative amount, -20, and is settled by a payment of 20.
    const qint32 compra = movimiento("CXPAGAR", "idProveedor", "PRV-1", -20, "2026-04-01 10:00:00", "COMPRA");
    clsRenglonPagoACuenta l = lineasDe("CXPAGAR", "idProveedor", "PRV-1");
    pagar(db_, l, compra);
    auto dinero = std::make_unique<clsRenglonFormaDePago>();
    dinero->SetSesion(sesion_);
    dinero->SetCacheCaja(&cache_);
    dinero->SetMontoAPagar(M(20));
    ValoresLineaFormaDePago v;
    v.idFormaDePago = QStringLiteral(" _TR");
    v.idCBDestino = QStringLiteral("CB-1");
    // The transfer already has its number, so the bank dialog has nothing to ask and the only
    // question left is the one about the balance.
    v.RequiereNumero = true;
    v.Numero = QStringLiteral("TR-778");
    v.Monto = M(20);
    dinero->Agregar(v);
    dinero->SetModoBanco(true);
    dinero->SetMovimientosBanco(
        std::make_shared<MovimientosBancoPago>([this] { return &db_; }, [this] { return sesion_; }, dialogo_));
    // Counted after the deposits and the purchase are in, so what changes from here on comes from
    // postear alone.
    const qint32 bancoAntes = valor("SELECT COUNT(*) FROM MovimientoBancos").toInt();
    const QString antes = huella();

    // The scripted messages must be in place before postear is called, because the warning is
    // answered while it runs. With an answer of 0 nothing is scripted and no question may appear.
    MensajesGuionados mensajes;
    if (c.respuesta) mensajes.responder(c.respuesta);
    qint32 id = 0;
    QString motivo;
    const auto r = postear(
        db_, {.lineas = &l, .formas = dinero.get(), .directoAlBanco = true, .transferenciaBanco = true}, id, motivo);
    // Yes lets the payment through although the balance is short; No ends it as a refusal.
    EXPECT_EQ(r, c.posteado ? PosteoPagoCuenta::Resultado::Posteado : PosteoPagoCuenta::Resultado::Rechazado)
        << motivo.toStdString();
    if (c.respuesta) {
      // Exactly one warning, and it must have taken the scripted answer.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      const auto& p = mensajes.preguntas()[0];
      EXPECT_TRUE(p.guionada);
      // The expected figures go through the same default money mask as the message, so the
      // comparison does not depend on how that mask writes decimals.
      const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
      EXPECT_TRUE(p.texto.contains(QStringLiteral("CB-1 (") + FormatoValores::formatear(M(20), mascara) + u')'))
          << p.texto.toStdString();
      EXPECT_TRUE(p.texto.contains(QStringLiteral("saldo disponible (") +
                                   FormatoValores::formatear(M(c.disponible), mascara) + u')'))
          << p.texto.toStdString();
      // The low four bits of the style hold the set of buttons; the mask removes the icon and the
      // default button, which this test does not fix.
      EXPECT_EQ(p.estilo & 0xF, vb::YesNo);
    } else {
      EXPECT_TRUE(mensajes.preguntas().empty());
    }
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (c.posteado) {
      EXPECT_GT(id, 0);
      // A payment to a supplier takes money out, hence -20, in one new movement that names the
      // payment.
      EXPECT_EQ(Monto::desdeVariant(
                    valor(QStringLiteral("SELECT Monto FROM MovimientoBancos WHERE idPagoCuenta = %1").arg(id))),
                M(-20));
      EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), bancoAntes + 1);
    } else {
      EXPECT_EQ(id, 0);
      EXPECT_EQ(huella(), antes);
      EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), bancoAntes);
      // The refused purchase is still open. It is removed so that the next case starts with its
      // own purchase as the only one to pay.
      sql(QStringLiteral("DELETE FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(compra));
    }
  }
  EXPECT_FALSE(dialogo_->enTransaccion);
}

// Inside the transaction of whoever opens it (a purchase paid on the spot)
// nobody is asked; the money leaves as the opener decided.
TEST_P(PagoPorBanco, DentroDeLaTransaccionDeQuienLaAbreNoSePreguntaPorElDisponible) {
  // The account has no deposits at all here, so a cheque of 20 would be short of funds if the
  // balance were looked at.
  const qint32 compra = movimiento("CXPAGAR", "idProveedor", "PRV-1", -20, "2026-04-01 10:00:00", "COMPRA");
  clsRenglonPagoACuenta l = lineasDe("CXPAGAR", "idProveedor", "PRV-1");
  pagar(db_, l, compra);
  // No answer is scripted; the object is there to record a question, should one be asked.
  MensajesGuionados mensajes;
  ASSERT_TRUE(db_.vBeginTrans());
  auto veinte = std::make_unique<clsRenglonFormaDePago>();
  veinte->SetSesion(sesion_);
  veinte->SetCacheCaja(&cache_);
  veinte->SetMontoAPagar(M(20));
  ValoresLineaFormaDePago v;
  v.idFormaDePago = QStringLiteral("CHQ");
  v.idCBDestino = QStringLiteral("CB-1");
  // With the number supplied, the cheque line is complete and needs no preparation question inside
  // the open transaction.
  v.RequiereNumero = true;
  v.Numero = QStringLiteral("CH-9");
  v.Monto = M(20);
  veinte->Agregar(v);
  veinte->SetModoBanco(true);
  veinte->SetMovimientosBanco(
      std::make_shared<MovimientosBancoPago>([this] { return &db_; }, [this] { return sesion_; }, dialogo_));
  qint32 id = 0;
  QString motivo;
  // The last argument is true because the transaction was opened above by the test itself. postear
  // writes within it and leaves the commit to the opener.
  EXPECT_EQ(postear(db_, {.lineas = &l, .formas = veinte.get(), .directoAlBanco = true}, id, motivo, true),
            PosteoPagoCuenta::Resultado::Posteado)
      << motivo.toStdString();
  EXPECT_TRUE(mensajes.preguntas().empty());
  // The commit succeeds only if the posting left the opener's transaction in place. The single row
  // counted next is the cheque.
  ASSERT_TRUE(db_.vCommitTrans(false));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), 1);
}

}  // namespace

// Instantiates the fixture so that the cases above run once on each engine.
VELMORA_EN_CADA_MOTOR(PagoPorBanco);
