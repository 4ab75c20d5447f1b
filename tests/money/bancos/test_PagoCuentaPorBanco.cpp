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

namespace {

class DialogoDelCheque : public IDialogoMovimientoBanco {
 public:
  explicit DialogoDelCheque(clsDB& db) : db_(db) {}
  bool Disponible() const override { return true; }
  bool Pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r) override {
    preguntas.push_back(p);
    if (db_.NivelTransaccion() > 0) enTransaccion = true;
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
    if (IsSkipped() || HasFatalFailure()) return;
    dialogo_ = std::make_shared<DialogoDelCheque>(db_);
  }
  // 100 by a cheque into CB-1, without its number unless given, written
  // on `db`.
  std::unique_ptr<clsRenglonFormaDePago> cheque(clsDB* db = nullptr, const char* numero = "") {
    if (!db) db = &db_;
    auto f = std::make_unique<clsRenglonFormaDePago>();
    f->SetSesion(sesion_);
    f->SetCacheCaja(&cache_);
    f->SetMontoAPagar(M(100));
    ValoresLineaFormaDePago v;
    v.idFormaDePago = QStringLiteral("CHQ");
    v.idCBDestino = QStringLiteral("CB-1");
    v.RequiereNumero = *numero != 0;
    v.Numero = QString::fromLatin1(numero);
    v.Monto = M(100);
    f->Agregar(v);
    f->SetModoBanco(true);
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
  PosteoPagoCuenta::Pago p{.lineas = &l, .formas = dinero.get(), .directoAlBanco = true};
  qint32 id = 0;
  QString motivo;
  ASSERT_EQ(postear(db_, p, id, motivo), PosteoPagoCuenta::Resultado::Posteado) << motivo.toStdString();
  ASSERT_EQ(dialogo_->preguntas.size(), 1u);
  EXPECT_TRUE(dialogo_->preguntas[0].PedirDocumento);
  EXPECT_FALSE(dialogo_->enTransaccion);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idOperacionBanco, idCB, Documento, idPagoCuenta, Monto, idLoteTransporte "
                                    "FROM MovimientoBancos")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("DEPCHQ"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("CB-1"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("CH-0091"));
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
  const QString antes = huella();
  qint32 id = 0;
  QString motivo;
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
  pagar(db_, l, factura);
  auto dinero = cheque(&db_, "CH-A");
  // Between this station's question and its writing, another pays the
  // same invoice with its own cheque.
  auto otra = [&] {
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
  EXPECT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get(), .directoAlBanco = true}, id, motivo, false, {}, otra),
            PosteoPagoCuenta::Resultado::Conflicto);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), 1);
  EXPECT_EQ(valor("SELECT Documento FROM MovimientoBancos").toString(), QStringLiteral("CH-B"));
  EXPECT_TRUE(dialogo_->preguntas.empty()) << "both cheques had their numbers";
}

TEST_P(PagoPorBanco, UnaEstacionMuertaAntesDeConfirmarNoDejaSuCheque) {
  const qint32 factura = cargo(100);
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
              if (x == PosteoPagoCuenta::Paso::Compania) detenerse();
              return true;
            });
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), 0);
  // The invoice is still open: paid again, one cheque stays.
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  auto dinero = cheque(&db_, "CH-K");
  qint32 id = 0;
  QString motivo;
  ASSERT_EQ(postear(db_, {.lineas = &l, .formas = dinero.get(), .directoAlBanco = true}, id, motivo),
            PosteoPagoCuenta::Resultado::Posteado)
      << motivo.toStdString();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos").toInt(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PagoPorBanco);
