// The amount dialog of one payment line and the credit window, driven with
// QTest: the balance, amount and remainder shown, typed amounts accepted
// or refused with their balloon, the prompt-payment discount (its rule,
// its right, a typed digit taking it back), the close box that adds
// nothing; the credit window's first showing that picks credit at once,
// its totals, hiding itself at the payment's room, keeping its credits
// when closed, and its warning without a selected row. No question is
// asked while a transaction is open.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "MensajesGuionados.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "PruebaPagoCuenta.h"
#include "RegistroServicios.h"
#include "cuentas/IDescuentoProntoPagoMovimiento.h"
#include "cuentas/IVentanasPagoCuenta.h"
#include "cuentas/ui/frmAgregarPagoCuenta.h"
#include "cuentas/ui/frmPagoACuentaCredito.h"

namespace {

// Covers two windows that share the payment rules but need different fixtures. The amount dialog
// runs on a MontoAPagarMovimiento built in each test, with its discount rule supplied by
// DescuentoFijo through the service registry. The credit window runs on the engine database, with
// VentanasAutomaticas standing in for the search and amount dialogs so that no modal window
// blocks. In both, the test acts on the widgets and then compares the model behind them with the
// text on screen.
class DescuentoFijo : public IDescuentoProntoPagoMovimiento {
 public:
  TasaImpuesto tasa;
  // Counts the requests for a rule, which lets a test tell a refusal made before the lookup from
  // one made after it.
  int veces = 0;
  TasaImpuesto SeleccionarDescuentoProntoPago(QWidget*, qint32) override {
    ++veces;
    return tasa;
  }
};

// Expected text goes through the formatter too, so the comparisons do not depend on the separators
// in use.
QString F(double v) { return FormatoValores::formatear(M(v), QStringLiteral("#,##0.00")); }

class DialogoMonto : public ::testing::Test {
 protected:
  void SetUp() override {
    seguridad_ = std::make_unique<DerechosPagoGrabados>(db_);
    // The default is a user who holds the discount right; a test that needs a refusal replaces
    // this set before building its dialog.
    seguridad_->propios = {25031};
    RegistroServicios::Instalar<IDescuentoProntoPagoMovimiento>(descuento_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IDescuentoProntoPagoMovimiento>();
    seguridad_.reset();
  }
  // Replaces the whole amount: the focus events are processed first, then everything is selected,
  // so the keys overwrite the proposal and are not inserted into it.
  void teclear(frmAgregarPagoCuenta& d, const QString& texto) {
    d.txtAPagar()->setFocus();
    QApplication::processEvents();
    d.txtAPagar()->selectAll();
    QTest::keyClicks(d.txtAPagar(), texto);
  }

  clsDB db_;
  MensajesGuionados guion_;
  std::unique_ptr<DerechosPagoGrabados> seguridad_;
  // Owned jointly with the registry, so a test can change the rate after SetUp has installed the
  // service.
  std::shared_ptr<DescuentoFijo> descuento_ = std::make_shared<DescuentoFijo>();
};

TEST_F(DialogoMonto, MuestraSaldoAPagarYRestaConElLimite) {
  MontoAPagarMovimiento m(2);
  m.Concepto = QStringLiteral("FACTURA 12");
  m.SetMonto(M(1000));
  m.SetUsarMontoMaximoAPagar(true);
  m.SetMontoMaximoAPagar(M(400));
  frmAgregarPagoCuenta d(m, ClaseCuenta::Cobrar);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Establecer pago a cuenta"));
  EXPECT_EQ(d.lblConcepto()->text(), QStringLiteral("FACTURA 12"));
  EXPECT_EQ(d.txtMonto()->text(), F(1000));
  // The proposal is already held to the limit: 1000 - 400 leaves 600.
  EXPECT_EQ(d.txtResta()->text(), F(600));
  // 700 passes (it is within the balance) and is cut to the limit on
  // accepting.
  teclear(d, QStringLiteral("700"));
  // Return recomputes the remainder from the typed figure, 1000 - 700 = 300. The limit is not yet
  // applied at this point, or 600 would still show.
  QTest::keyClick(d.txtAPagar(), Qt::Key_Return);
  EXPECT_EQ(d.txtResta()->text(), F(300));
  QTest::mouseClick(d.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(d.Aceptar());
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(m.APagar(), M(400));
}

TEST_F(DialogoMonto, LoQueNoEsUnMontoValidoSeQuedaEnElDialogo) {
  struct Caso {
    const char* tecleado;
    const char* aviso;
  };
  // The two edges of the accepted range for a balance of 100: zero is too little, and one cent
  // over the balance is too much. The second is typed with a comma as decimal separator.
  for (const Caso& c : {Caso{"0", "Monto debe ser mayor que "}, Caso{"100,01", "Monto debe ser menor o igual a "}}) {
    SCOPED_TRACE(c.tecleado);
    MontoAPagarMovimiento m(2);
    m.SetMonto(M(100));
    frmAgregarPagoCuenta d(m, ClaseCuenta::Cobrar);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    teclear(d, QString::fromUtf8(c.tecleado));
    QTest::mouseClick(d.bGuardar(), Qt::LeftButton);
    EXPECT_FALSE(d.Aceptar());
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.UltimoAviso().startsWith(QString::fromUtf8(c.aviso))) << d.UltimoAviso().toStdString();
    EXPECT_EQ(m.APagar(), M(100)) << "the amount keeps its previous value";
  }
}

TEST_F(DialogoMonto, ElProntoPagoRebajaYUnDigitoTecleadoLoDeshace) {
  // The rate counts hundred-millionths: 5000000 / 100000000 is 0.05, so 1000 drops by 50 to 950.
  descuento_->tasa = TasaImpuesto::desdeCienMillonesimas(5000000);
  MontoAPagarMovimiento m(2);
  m.SetMonto(M(1000));
  frmAgregarPagoCuenta d(m, ClaseCuenta::Cobrar);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QTest::mouseClick(d.chkCalcularDescuento(), Qt::LeftButton);
  EXPECT_TRUE(d.chkCalcularDescuento()->isChecked());
  EXPECT_EQ(m.APagar(), M(950));
  EXPECT_EQ(d.txtResta()->text(), F(50));
  d.txtAPagar()->setFocus();
  QApplication::processEvents();
  // Only the key is sent, without selecting the text first. The amount must return to the full
  // 1000, neither staying at 950 nor becoming a figure built from the 5.
  QTest::keyClick(d.txtAPagar(), Qt::Key_5);
  EXPECT_FALSE(d.chkCalcularDescuento()->isChecked());
  EXPECT_EQ(m.APagar(), M(1000));
  EXPECT_TRUE(guion_.preguntas().empty());
}

TEST_F(DialogoMonto, SinReglaOSinElDerechoDeCreditoNoHayDescuento) {
  struct Caso {
    const char* nombre;
    bool derecho;
    qint64 tasa;
    const char* dice;
  };
  // The second case has a usable rate, so the missing right is the only thing that can refuse it.
  for (const Caso& c : {Caso{"no rule", true, 0, "No se encuentran descuentos Pronto Pago"},
                        Caso{"no credit right", false, 5000000, "No tiene permiso para realizar esta función"}}) {
    SCOPED_TRACE(c.nombre);
    seguridad_->propios = c.derecho ? std::set<qint32>{25031} : std::set<qint32>{};
    descuento_->tasa = TasaImpuesto::desdeCienMillonesimas(c.tasa);
    descuento_->veces = 0;
    guion_.limpiar();
    // The refusal is shown in a message box, and this scripted answer dismisses it.
    guion_.responder(vb::OK);
    MontoAPagarMovimiento m(2);
    m.SetMonto(M(1000));
    frmAgregarPagoCuenta d(m, ClaseCuenta::Cobrar);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(d.chkCalcularDescuento(), Qt::LeftButton);
    EXPECT_FALSE(d.chkCalcularDescuento()->isChecked());
    EXPECT_EQ(m.APagar(), M(1000));
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8(c.dice));
    if (!c.derecho) {
      EXPECT_EQ(descuento_->veces, 0) << "the rules are not even offered";
    }
  }
}

TEST_F(DialogoMonto, CerrarOCancelarNoAceptan) {
  MontoAPagarMovimiento m(2);
  m.SetMonto(M(10));
  {
    frmAgregarPagoCuenta d(m, ClaseCuenta::Cobrar);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The dialog is a local object, so closing may hide it but must not delete it; the field read
    // below depends on that.
    d.close();
    EXPECT_FALSE(d.Aceptar());
    EXPECT_EQ(d.txtMonto()->text(), F(10)) << "the dialog can still be read";
  }
  frmAgregarPagoCuenta d(m, ClaseCuenta::Cobrar);
  d.show();
  QTest::mouseClick(d.bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(d.Aceptar());
  EXPECT_FALSE(d.isVisible());
}

// The search window picks the first movement offered that it did not
// pick before; the amount dialog takes its proposal.
class VentanasAutomaticas : public IVentanasPagoCuenta {
 public:
  // Counts every request, including those that end without a choice.
  int elecciones = 0;
  // Remembered across calls, so repeated requests walk through the offered movements instead of
  // returning the first one again.
  std::set<qint32> elegidos;
  bool ElegirMovimiento(QWidget*, clsDB& d, const clsRenglonPagoACuenta::Consulta& c, const QString&,
                        qint32& id) override {
    ++elecciones;
    clsRecordset rs;
    // A query that fails counts as no choice and shows no message.
    if (!d.AbrirRsParam(rs, c.sql, c.valores, {.avisarError = false})) return false;
    for (; !rs.Eof(); rs.MoveNext()) {
      // Written before the duplicate check, so after a false return id may hold a movement already
      // taken; it means something only when the result is true.
      id = rs.Entero(rs.NombreCampo(0));
      if (elegidos.insert(id).second) return true;
    }
    return false;
  }
  bool PedirMontoAPagar(QWidget*, MontoAPagarMovimiento& m, const clsRenglonPagoACuenta&) override {
    // Accepts without setting an amount, which leaves the figure the window proposed.
    m.Aceptar();
    return true;
  }
};

class VentanaCredito : public PruebaPagoCuenta {
 protected:
  void SetUp() override {
    PruebaPagoCuenta::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<IVentanasPagoCuenta>(ventanas_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasPagoCuenta>();
    PruebaPagoCuenta::TearDown();
  }
  // Has to run before the first show, since that showing already searches for a credit of this
  // party and account.
  void preparar(frmPagoACuentaCredito& w) {
    w.SetActor(QStringLiteral("idCliente"));
    w.SetCuenta(QStringLiteral("CXCOBRAR"));
    w.SetidActor(QStringLiteral("CLI-1"));
  }
  std::shared_ptr<VentanasAutomaticas> ventanas_ = std::make_shared<VentanasAutomaticas>();
};

TEST_P(VentanaCredito, LaPrimeraVezEligeCreditoYSeEscondeAlLlegarAlMaximo) {
  anticipo(30, "2026-03-01 10:00:00");
  anticipo(50, "2026-03-02 10:00:00");
  frmPagoACuentaCredito w(db_, sesion_);
  preparar(w);
  w.SetMontoMaximo(M(40));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Utilización de Crédito"));
  EXPECT_EQ(w.lblCaptionRetenciones()->text(), QStringLiteral("Menos retenciones (") + F(0) + QStringLiteral("): "));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // The pick happens after the window is exposed, so the check keeps the event loop running until
  // the line appears.
  QTRY_COMPARE(w.Credito().Lineas().Renglones(), 1);
  EXPECT_EQ(w.lblTotalOperacion()->text(), F(30));
  EXPECT_TRUE(w.isVisible()) << "10.00 short of the maximum it stays";
  ASSERT_EQ(w.lvPosteoPago()->topLevelItemCount(), 1);
  // A credit is listed with a minus sign although the total above shows it as positive.
  EXPECT_EQ(w.lvPosteoPago()->topLevelItem(0)->text(2), QStringLiteral("-") + F(30));
  QTest::mouseClick(w.bAgregar(), Qt::LeftButton);
  ASSERT_EQ(w.Credito().Lineas().Renglones(), 2);
  // The second advance holds 50, but 40 - 30 leaves room for 10 and only that much is taken.
  EXPECT_EQ(w.Credito().Lineas().Linea(2)->MontoAPagar, M(10));
  EXPECT_EQ(w.lblTotalAPagar()->text(), F(40));
  EXPECT_FALSE(w.isVisible()) << "the maximum reached exactly hides it";
  EXPECT_EQ(w.MontoTotal(), M(40));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PagosCuenta").toInt(), 0) << "the window writes nothing";
}

TEST_P(VentanaCredito, CerrarConservaLosCreditosYQuitarPideUnaFila) {
  anticipo(30);
  frmPagoACuentaCredito w(db_, sesion_);
  preparar(w);
  w.SetMontoMaximo(M(100));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTRY_COMPARE(w.Credito().Lineas().Renglones(), 1);
  w.close();
  EXPECT_FALSE(w.isVisible());
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Gives a pick queued by the second showing the chance to run, so that the count below would
  // catch it.
  QApplication::processEvents();
  EXPECT_EQ(w.Credito().Lineas().Renglones(), 1) << "the credits survive, and no second pick at once";
  EXPECT_EQ(ventanas_->elecciones, 1);
  // Qt keeps the selection and the current item apart, so both are cleared to leave the button
  // without a row.
  w.lvPosteoPago()->clearSelection();
  w.lvPosteoPago()->setCurrentItem(nullptr);
  guion_.responder(vb::OK);
  QTest::mouseClick(w.bElim(), Qt::LeftButton);
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  EXPECT_EQ(guion_.ultima().titulo, QStringLiteral("Utilización de Crédito"));
  // With a current row the same button removes the credit, and the total falls back to zero.
  w.lvPosteoPago()->setCurrentItem(w.lvPosteoPago()->topLevelItem(0));
  QTest::mouseClick(w.bElim(), Qt::LeftButton);
  EXPECT_EQ(w.Credito().Lineas().Renglones(), 0);
  EXPECT_EQ(w.lblTotalOperacion()->text(), F(0));
}

TEST_P(VentanaCredito, SinMostrarseTomaElCreditoYElPagoLoRegistra) {
  const qint32 factura = cargo(70);
  const qint32 adelanto = anticipo(100);
  clsRenglonPagoACuenta l = lineasCliente();
  pagar(db_, l, factura);
  frmPagoACuentaCredito w(db_, sesion_);
  preparar(w);
  // The limit comes from the payment itself: its lines settle a charge of 70 and no credit is held
  // yet, so 70 is available. The advance of 100 is used only up to that and keeps 30 open.
  w.SetMontoMaximo(PosteoPagoCuenta::CreditoDisponible(l, w.Credito().Lineas(), nullptr));
  w.AgregarTodosLosPagos(0);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Credito().TotalCredito(), M(70));
  qint32 id = 0;
  QString motivo;
  // The credits are passed as a pointer into the window, which must therefore outlive the posting.
  ASSERT_EQ(postear(db_, {.lineas = &l, .creditos = &w.Credito().Lineas()}, id, motivo),
            PosteoPagoCuenta::Resultado::Posteado)
      << motivo.toStdString();
  EXPECT_EQ(abierto(adelanto), M(30));
  EXPECT_EQ(abierto(factura), Monto());
  EXPECT_TRUE(guion_.preguntas().empty()) << "the unseen road asks nothing";
}

}  // namespace

// Only the credit window's tests are repeated per engine; the amount dialog's are plain TEST_F and
// run once.
VELMORA_EN_CADA_MOTOR(VentanaCredito);
