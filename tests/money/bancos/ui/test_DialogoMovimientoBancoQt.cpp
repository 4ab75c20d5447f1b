// The builder's questions as the parameters dialog asks them, offscreen and
// on each engine: the fields it asks enabled, what it pre-fills, what it
// hands back, and what it leaves as the builder had it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "FixtureDialogosBancos.h"
#include "bancos/ui/DialogoMovimientoBancoQt.h"
#include "bancos/ui/frmDLGParametrosBancos.h"

namespace {

using D = frmDLGParametrosBancos;

// Fixture for the dialog's tests. Its three accounts differ in company and in whether they are
// register accounts, so a filter on either one has something to leave out. A test fills the
// question, and pedir shows the dialog and plays the user's part in it.
class DialogoBuilder : public PruebaDialogosBancos {
 protected:
  void SetUp() override {
    PruebaDialogosBancos::SetUp();
    // A skip or fatal failure in the base SetUp ends that function but not this one, so the state
    // is checked before the accounts are written.
    if (IsSkipped() || HasFatalFailure()) return;
    cuentaBancaria("CB-1", "DEF", false);
    cuentaBancaria("CB-CAJA", "DEF", true);
    cuentaBancaria("CB-OTRA", "OTRA", true);
  }
  // The action is armed before Pedir, because Pedir does not return until the dialog is closed.
  // The result is what Pedir returns, and the answer is left in r for the caller to inspect.
  bool pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r, std::function<void(D*)> accion) {
    DialogoMovimientoBancoQt dialogo(&db_, sesion_);
    auto modal = alAbrir<D>([accion](D* d) {
      accion(d);
      // An action whose click did not close the dialog would leave Pedir waiting and hang the
      // test. The mandatory flag is lifted before the reject so that a question that must be
      // answered can be left too.
      if (d->isVisible()) {
        d->Obligado(false);
        d->reject();
      }
    });
    return dialogo.Pedir(p, r);
  }
};

TEST_P(DialogoBuilder, UnDepositoDeCajaPideCuentaDeCajaYMontoConSuPlazoOfrecido) {
  PreguntaMovimientoBanco p;
  p.Titulo = QString::fromUtf8("Depósito de Efectivo");
  p.idCompania = QStringLiteral("DEF");
  p.PedirCuenta = true;
  p.SoloCuentasCaja = true;
  p.PedirMonto = true;
  p.PedirConcepto = true;
  p.PreCargar = true;
  p.Concepto = QStringLiteral("DEPOSITO EFECTIVO DESDE CAJA: C1");
  p.Diferimiento = 6;
  p.Diferimientos = IDialogoMovimientoBanco::Diferimientos(6);
  p.Obligado = true;
  RespuestaMovimientoBanco r;
  // Text is put in beforehand so that the last check can tell a field that Pedir emptied from one
  // it did not touch.
  r.Documento = QStringLiteral("NO PEDIDO");
  EXPECT_TRUE(pedir(p, r, [](D* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Depósito de Efectivo"));
    // One account of three passes: CB-1 is not a register account and CB-OTRA belongs to another
    // company.
    EXPECT_EQ(d->cmb(D::kCuenta)->count(), 1);
    EXPECT_EQ(d->cmb(D::kCuenta)->currentText(), QStringLiteral("CB-CAJA"));
    EXPECT_TRUE(d->txt(D::kMonto)->isEnabled());
    EXPECT_FALSE(d->txt(D::kDocumento)->isEnabled());
    EXPECT_FALSE(d->bCancelar()->isEnabled());
    EXPECT_EQ(d->cmb(D::kDisponibilidad)->currentText(), QStringLiteral("6 horas"));
    EXPECT_EQ(d->txt(D::kConcepto)->text(), QStringLiteral("DEPOSITO EFECTIVO DESDE CAJA: C1"));
    // The amount is typed in the regional format, as a user would write it.
    d->txt(D::kMonto)->setText(Monto(300).aTextoLocal());
    d->bAceptar()->click();
  }));
  EXPECT_EQ(r.idCB, QStringLiteral("CB-CAJA"));
  EXPECT_EQ(r.Monto, Monto(300));
  EXPECT_EQ(r.Diferimiento, 6);
  EXPECT_EQ(r.Concepto, QStringLiteral("DEPOSITO EFECTIVO DESDE CAJA: C1"));
  EXPECT_TRUE(r.Documento.isEmpty()) << "a field not asked for came back";
}

// A deposit the cashier must answer, for a company with no register
// account: nothing can be chosen, so the dialog can be left and nothing is
// handed back.
TEST_P(DialogoBuilder, SinCuentaQueElegirElDepositoObligadoSePuedeDejar) {
  PreguntaMovimientoBanco p;
  p.idCompania = QStringLiteral("SINBANCO");
  p.PedirCuenta = true;
  p.SoloCuentasCaja = true;
  p.PedirMonto = true;
  p.Obligado = true;
  RespuestaMovimientoBanco r;
  bool oculto = false;
  EXPECT_FALSE(pedir(p, r, [&oculto](D* d) {
    EXPECT_EQ(d->cmb(D::kCuenta)->count(), 0);
    EXPECT_TRUE(d->bCancelar()->isEnabled());
    d->bCancelar()->click();
    // Visibility is read inside the action, since pedir itself closes a dialog that is still open
    // and would hide a Cancelar that did nothing.
    oculto = !d->isVisible();
  }));
  EXPECT_TRUE(oculto) << "Cancelar left the dialog open";
  EXPECT_TRUE(r.idCB.isEmpty());
}

// The account and the amount come with the question and are not asked for, so their fields are
// disabled, yet both must come back in the answer beside the typed number and beneficiary.
TEST_P(DialogoBuilder, UnChequeDelBuilderPideNumeroYBeneficiarioYSeCancela) {
  PreguntaMovimientoBanco p;
  p.Titulo = QStringLiteral("Cheque");
  p.idCompania = QStringLiteral("DEF");
  p.idCB = QStringLiteral("CB-1");
  p.Monto = Monto(75);
  p.PedirDocumento = true;
  p.PedirBeneficiario = true;
  p.Diferimientos = IDialogoMovimientoBanco::Diferimientos(0);
  RespuestaMovimientoBanco r;
  EXPECT_TRUE(pedir(p, r, [](D* d) {
    EXPECT_FALSE(d->cmb(D::kCuenta)->isEnabled());
    EXPECT_FALSE(d->txt(D::kMonto)->isEnabled());
    d->txt(D::kDocumento)->setText(QStringLiteral("000451"));
    d->cmb(D::kBeneficiario)->setEditText(QStringLiteral("ferreteria el clavo"));
    d->bAceptar()->click();
  }));
  EXPECT_EQ(r.idCB, QStringLiteral("CB-1"));
  EXPECT_EQ(r.Monto, Monto(75));
  EXPECT_EQ(r.Documento, QStringLiteral("000451"));
  // The beneficiary was typed in lower case and comes back in capitals.
  EXPECT_EQ(r.Beneficiario, QStringLiteral("FERRETERIA EL CLAVO"));
  EXPECT_FALSE(pedir(p, r, [](D* d) { d->bCancelar()->click(); }));
}

// The TEST_P bodies run once for each engine this instantiation supplies; without it they would
// have no parameter to run with.
VELMORA_EN_CADA_MOTOR(DialogoBuilder);

}  // namespace
