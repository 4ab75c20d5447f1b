// The change-of-payment-form window as the cash register uses it
// (offscreen, on each engine): the form offered first, the fields a loaded
// form shows, a cheque without a number and an advance of nothing refused,
// no point or account carried over from an earlier form, and cancelling.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "cobros/ReglasFormaDePago.h"
#include "pos/ui/frmCambioFormaDePago.h"

namespace {

class VentanaCambio : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // C1 has a list of its own with TDX and CHQ; C2 has no rows there, so it is offered cash too.
    // CHQ comes with the schema, so an UPDATE brings its flags to a known state: a number, no
    // bank, no point.
    for (const char* s : {
             "INSERT INTO FormasDePago (idFormaDePago, UtilizaPunto) VALUES ('TDX', 1)",
             "UPDATE FormasDePago SET RequiereNumero = 1, RequiereBanco = 0, UtilizaPunto = 0 WHERE idFormaDePago = "
             "'CHQ'",
             "INSERT INTO Cajas (idCaja) VALUES ('C1')",
             "INSERT INTO Cajas (idCaja) VALUES ('C2')",
             "INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'TDX')",
             "INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'CHQ')",
             "INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'DEF')",
             "INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P1', 'TDX', 'CB1')",
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
  }
  // ModoAvance comes before LlenarCodigo because the forms offered depend on the mode. The check
  // is an EXPECT because GoogleTest's ASSERT macros cannot leave a function that returns a value.
  std::unique_ptr<frmCambioFormaDePago> ventana(const char* caja, bool avance = false) {
    auto f = std::make_unique<frmCambioFormaDePago>(&db_, sesion_);
    f->ModoAvance(avance);
    EXPECT_TRUE(f->LlenarCodigo(QString::fromLatin1(caja)));
    f->show();
    return f;
  }
  // Goes the cashier's way: enter the selector, type the code, load it. A failed load ends only
  // this helper, so the test runs on, marked as failed.
  void elegir(frmCambioFormaDePago& f, const char* codigo) {
    f.EntrarFormaDePago();
    f.cmbFormaPago()->setEditText(QString::fromLatin1(codigo));
    ASSERT_TRUE(f.CargarFormaDePago());
  }
  SesionCaja sesion_;
  MensajesGuionados mensajes_;
};

TEST_P(VentanaCambio, ACorrectionStartsOnCashWhenTheBoxOffersItElseOnItsFirstForm) {
  auto f = ventana("C2");
  EXPECT_EQ(f->cmbFormaPago()->currentText(), QStringLiteral("EFECTIVO"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Corregir Forma de Pago"));
  auto g = ventana("C1");
  EXPECT_EQ(g->cmbFormaPago()->currentIndex(), 0);
  // A code with a quote is a box without a list of its own, not SQL.
  frmCambioFormaDePago h(&db_, sesion_);
  ASSERT_TRUE(h.LlenarCodigo(QStringLiteral("C1' OR '1'='1")));
  EXPECT_EQ(h.cmbFormaPago()->count(), f->cmbFormaPago()->count());
}

TEST_P(VentanaCambio, AnAdvanceOffersPointFormsAndRefusesAnAmountOfNothing) {
  auto f = ventana("C1", true);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Avance de Efectivo"));
  // C1 also has CHQ, but an advance keeps only the forms with a point, which leaves TDX.
  ASSERT_EQ(f->cmbFormaPago()->count(), 1);
  elegir(*f, "TDX");
  EXPECT_FALSE(f->cmbPunto()->isHidden());
  EXPECT_FALSE(f->txtMonto()->isHidden());
  EXPECT_TRUE(f->txtNumero()->isHidden());
  EXPECT_EQ(f->lblPunto()->text(), QStringLiteral("Punto de Pago:"));
  // The single point is already selected after loading; the test never chooses it.
  EXPECT_EQ(f->cmbPunto()->currentText(), QStringLiteral("P1"));
  for (const char* monto : {"0", "-3", ""}) {
    SCOPED_TRACE(monto);
    // Without this the count below would add up over the rounds.
    mensajes_.limpiar();
    f->txtMonto()->setText(QString::fromLatin1(monto));
    f->bAgregar()->click();
    EXPECT_FALSE(f->SeAcepto());
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("El monto del avance debe ser mayor que cero"));
  }
  // The same window is used again: the refusals left it open, with the form and its point still
  // loaded.
  f->txtMonto()->setText(QStringLiteral("40"));
  f->bAgregar()->click();
  EXPECT_TRUE(f->SeAcepto());
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->NuevaFormaDePago(), QStringLiteral("TDX"));
  EXPECT_EQ(f->NuevoPunto(), QStringLiteral("P1"));
  EXPECT_EQ(f->Monto(), Monto(40));
}

TEST_P(VentanaCambio, AChequeNeedsANumberAndEnterMovesToIt) {
  auto f = ventana("C1");
  f->EntrarFormaDePago();
  EXPECT_FALSE(f->bAgregar()->isEnabled()) << "accept is offered before a form is loaded";
  // Typed in lower case; NuevaFormaDePago gives the code as the master has it, CHQ.
  f->cmbFormaPago()->setEditText(QStringLiteral("chq"));
  f->cmbFormaPago()->setFocus();
  f->bAbrirFormaDePago_Click();
  EXPECT_EQ(f->NuevaFormaDePago(), QStringLiteral("CHQ"));
  EXPECT_FALSE(f->txtNumero()->isHidden());
  EXPECT_TRUE(f->cmbPunto()->isHidden());
  EXPECT_TRUE(f->txtMonto()->isHidden());
  f->txtNumero()->setText(QStringLiteral("   "));
  f->bAgregar()->click();
  EXPECT_FALSE(f->SeAcepto());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe ingresar el número de cheque"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Error de Validación"));
  // The number is text: its leading zeros must come back unchanged.
  f->txtNumero()->setText(QStringLiteral("000123"));
  f->bAgregar()->click();
  EXPECT_TRUE(f->SeAcepto());
  EXPECT_EQ(f->NuevoNumero(), QStringLiteral("000123"));
}

// In the first window P1 is selected under TDX and cash is then loaded in its place, so NuevoPunto
// has to follow the last form and not what the combo held earlier. The other two windows show that
// loading a form is not accepting it: bCancelar_Click and closing the window both leave SeAcepto
// false.
TEST_P(VentanaCambio, NoPointOfAnEarlierFormComesBackAndCancellingAcceptsNothing) {
  auto f = ventana("C2");
  elegir(*f, "TDX");
  EXPECT_EQ(f->cmbPunto()->currentText(), QStringLiteral("P1"));
  elegir(*f, "EFECTIVO");
  EXPECT_TRUE(f->cmbPunto()->isHidden());
  f->bAgregar()->click();
  ASSERT_TRUE(f->SeAcepto());
  EXPECT_EQ(f->NuevaFormaDePago(), QStringLiteral("EFECTIVO"));
  EXPECT_TRUE(f->NuevoPunto().isEmpty()) << "the point chosen under TDX came back";
  EXPECT_TRUE(f->NuevaCuenta().isEmpty());

  auto g = ventana("C2");
  elegir(*g, "TDX");
  g->bCancelar_Click();
  EXPECT_FALSE(g->SeAcepto());
  EXPECT_FALSE(g->isVisible());
  auto h = ventana("C2");
  elegir(*h, "EFECTIVO");
  h->close();
  EXPECT_FALSE(h->SeAcepto());
}

// A card form with no terminal for the box cannot take the payment: the
// cashier is told where to set one up and nothing can be accepted.
TEST_P(VentanaCambio, ACardFormWithoutAPaymentPointIsRefused) {
  // TDY uses a point but has no row in PuntosDePago. It is added in this test alone, so the lists
  // the other tests see do not change.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO FormasDePago (idFormaDePago, UtilizaPunto) VALUES ('TDY', 1)")));
  auto f = ventana("C2");
  f->EntrarFormaDePago();
  f->cmbFormaPago()->setEditText(QStringLiteral("TDY"));
  EXPECT_FALSE(f->CargarFormaDePago());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, ReglasFormaDePago::TextoSinPunto(QStringLiteral("TDY")));
  EXPECT_TRUE(f->cmbPunto()->isHidden());
  EXPECT_FALSE(f->bAgregar()->isEnabled());
  // In Qt, click on a disabled button does nothing, so the disabled state alone is enough to keep
  // the form from being accepted.
  f->bAgregar()->click();
  EXPECT_FALSE(f->SeAcepto());
  // The form with its point still loads.
  elegir(*f, "TDX");
  EXPECT_EQ(f->cmbPunto()->currentText(), QStringLiteral("P1"));
}

// The code is in no row of the master; the load fails with a single message and accept stays
// disabled, as it does after a form without a point.
TEST_P(VentanaCambio, AnUnknownCodeIsRefusedWithItsMessage) {
  auto f = ventana("C2");
  f->EntrarFormaDePago();
  f->cmbFormaPago()->setEditText(QStringLiteral("NOHAY"));
  EXPECT_FALSE(f->CargarFormaDePago());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se encuentra este artículo: "));
  EXPECT_FALSE(f->bAgregar()->isEnabled());
}

// Enter does one step at a time. With CHQ the first loads the form and goes to txtNumero, the
// second goes to bAgregar, and neither accepts. EFECTIVO has no further field, so the first Enter
// already reaches bAgregar and the second, on the button, accepts.
TEST_P(VentanaCambio, EnterInTheSelectorMovesToTheNextFieldAndOnlyAFurtherEnterAccepts) {
  auto f = ventana("C1");
  f->activateWindow();
  f->cmbFormaPago()->setFocus();
  f->cmbFormaPago()->setEditText(QStringLiteral("CHQ"));
  QTest::keyClick(f->cmbFormaPago(), Qt::Key_Return);
  // QWidget::focusWidget gives the child that last took focus in this window, so the check also
  // holds when the offscreen window is not the active one.
  EXPECT_EQ(f->focusWidget(), f->txtNumero()) << "a form with a number goes to the number";
  EXPECT_FALSE(f->SeAcepto());
  QTest::keyClicks(f->txtNumero(), QStringLiteral("77"));
  QTest::keyClick(f->txtNumero(), Qt::Key_Return);
  EXPECT_EQ(f->focusWidget(), f->bAgregar());
  EXPECT_FALSE(f->SeAcepto());
  EXPECT_EQ(f->NuevoNumero(), QStringLiteral("77"));

  auto g = ventana("C2");
  g->activateWindow();
  g->cmbFormaPago()->setFocus();
  g->cmbFormaPago()->setEditText(QStringLiteral("EFECTIVO"));
  QTest::keyClick(g->cmbFormaPago(), Qt::Key_Return);
  EXPECT_EQ(g->focusWidget(), g->bAgregar()) << "a form with neither number nor point goes to accept";
  EXPECT_FALSE(g->SeAcepto());
  QTest::keyClick(g->bAgregar(), Qt::Key_Return);
  EXPECT_TRUE(g->SeAcepto());
  EXPECT_EQ(g->NuevaFormaDePago(), QStringLiteral("EFECTIVO"));
}

}  // namespace

// Without an instantiation GoogleTest runs none of the TEST_P cases above.
VELMORA_EN_CADA_MOTOR(VentanaCambio);
