// The payment window driven with QTest on each engine: a payment covered
// by credit validates after its one confirmation, posts, and only then
// tells its success and hands the payment on; every question comes while
// no transaction is open; nothing is posted without lines, with the
// register closed or when the user cancels; the withholdings' caption;
// void mode's layout; the unseen road inside the opener's transaction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "AyudaModal.h"
#include "MensajesConTransaccion.h"
#include "../../caja/DialogosGrabados.h"
#include "MensajesGuionados.h"
#include "PaisDePrueba.h"
#include "PruebaPagoCuenta.h"
#include "EstacionEnHilo.h"
#include "RegistroServicios.h"
#include "cuentas/ITrasPagoCuenta.h"
#include "cuentas/ui/frmPagoACuenta.h"
#include "cuentas/ui/OperacionesEstadoCuentaAplicacion.h"
#include "cuentas/ui/frmPagoACuentaCredito.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"

namespace {


// Takes the place of the service that receives a finished payment. It notes whether a transaction
// was open at that moment, which cannot be found out once the click has returned.
class TrasPagoGrabado : public ITrasPagoCuenta {
 public:
  std::vector<std::pair<qint32, bool>> pagos;  // id, in a transaction
  void PagoRealizado(QWidget*, clsDB& db, qint32 id) override { pagos.push_back({id, db.NivelTransaccion() > 0}); }
};

// Opens the register and installs the recorder before each test, so a test that needs a closed
// register writes the CIERRE itself.
class VentanaPago : public PruebaPagoCuenta {
 protected:
  void SetUp() override {
    PruebaPagoCuenta::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so it has to
    // be looked for here before the database is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    // The workstation's register opened.
    PruebaCaja::movimiento("C1", "APERTURA");
    // The registry outlives the test, so TearDown has to withdraw what is installed here.
    RegistroServicios::Instalar<ITrasPagoCuenta>(tras_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ITrasPagoCuenta>();
    PruebaPagoCuenta::TearDown();
  }
  // Says whose account is paid and loads it. The actor, the account and the date go in before
  // LlenarCodigo, which reads with them. The ASSERT leaves this helper and not its caller: after a
  // failed load the test is marked as failed but runs on.
  void abrir(frmPagoACuenta& w) {
    w.SetFecha(fechaPago_);
    w.SetActor(QStringLiteral("idCliente"));
    w.SetCuenta(QStringLiteral("CXCOBRAR"));
    w.SetidActor(QStringLiteral("CLI-1"));
    ASSERT_TRUE(w.LlenarCodigo());
  }
  // gtest builds a new fixture for each test, so the list of payments starts empty every time.
  std::shared_ptr<TrasPagoGrabado> tras_ = std::make_shared<TrasPagoGrabado>();
};

TEST_P(VentanaPago, UnPagoCubiertoPorCreditoSeValidaYLuegoSeAvisa) {
  // The advance of 100 is more than the 80 owed, so no money is needed and the charge can be
  // closed with credit alone.
  const qint32 factura = cargo(80);
  anticipo(100);
  MensajesConTransaccion m(db_);
  frmPagoACuenta w(db_, sesion_);
  abrir(w);
  pagar(db_, w.Pago().Lineas(), factura);
  // The ceiling comes from the lines already in the payment, so it is read after pagar. It has to
  // be set before the credit is added, or the advance would not be held to the 80 owed.
  w.VentanaCredito().SetMontoMaximo(w.Pago().MaximoCredito());
  w.VentanaCredito().AgregarTodosLosPagos(0);
  w.RefrescarTotales();
  const QString f0 = FormatoValores::formatear(Monto(), QStringLiteral("#,##0.00"));
  EXPECT_EQ(w.lblMenosRetenciones()->text(), f0);
  EXPECT_EQ(w.lblMenosAdelantos()->text(), FormatoValores::formatear(M(80), QStringLiteral("#,##0.00")));
  EXPECT_EQ(w.Label2()->text(), QStringLiteral("Menos retenciones:"));
  // The answers are queued before the click because the messages come up inside bValidar_Click.
  // They are used in order: the first confirms, the second closes the success message.
  m.responder(vb::OK).responder(vb::OK);
  w.bValidar_Click();
  ASSERT_TRUE(w.PagoRealizado());
  ASSERT_EQ(m.preguntas().size(), 2u);
  EXPECT_EQ(m.preguntas()[0].texto, QStringLiteral("¿Seguro desea validar esta transacción?"));
  EXPECT_EQ(m.preguntas()[0].titulo, QStringLiteral("Pago o Abono a cuenta"));
  EXPECT_EQ(m.preguntas()[1].texto, QStringLiteral("Transacción realizada con éxito"));
  for (bool t : m.enTransaccion) EXPECT_FALSE(t) << "a message inside the transaction";
  ASSERT_EQ(tras_->pagos.size(), 1u);
  EXPECT_EQ(tras_->pagos[0].first, w.idPagoCuenta());
  EXPECT_FALSE(tras_->pagos[0].second) << "the receipt comes after the commit";
  // A default Monto is zero: nothing of the charge is left open.
  EXPECT_EQ(abierto(factura), Monto());
}

// Three ways to be stopped, each with exactly one message and no trace in the database. The cases
// share one charge and one advance, which works because none of them posts.
TEST_P(VentanaPago, SinLineasConLaCajaCerradaOSiSeCancelaNoSePostea) {
  const qint32 factura = cargo(80);
  anticipo(100);
  struct Caso {
    const char* nombre;
    bool lineas;
    bool cajaCerrada;
    int respuesta;
    // The beginning of the one message expected. For the closed register it stops at the first
    // sentence, which the offer to open it and the plain refusal have in common.
    const char* dice;
  };
  // The closed register comes last because nothing in the loop opens it again. Its single message
  // also shows that the register is checked before the confirmation is asked.
  const Caso casos[] = {
      {"no lines", false, false, vb::OK, "Debe agregar primero movimientos a la lista antes de validar"},
      {"the user cancels", true, false, vb::Cancel, "¿Seguro desea validar esta transacción?"},
      {"the register closed", true, true, vb::OK, "Actualmente la caja está cerrada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.cajaCerrada) PruebaCaja::movimiento("C1", "CIERRE");
    // Taken after the closing is written, so that the CIERRE itself cannot count as a change.
    const QString antes = huella();
    MensajesConTransaccion m(db_);
    frmPagoACuenta w(db_, sesion_);
    abrir(w);
    if (c.lineas) {
      pagar(db_, w.Pago().Lineas(), factura);
      w.VentanaCredito().SetMontoMaximo(w.Pago().MaximoCredito());
      w.VentanaCredito().AgregarTodosLosPagos(0);
    }
    m.responder(c.respuesta);
    w.bValidar_Click();
    EXPECT_FALSE(w.PagoRealizado());
    // One message in all: a refusal is not followed by the confirmation, and a cancelled
    // confirmation is not followed by a further notice.
    ASSERT_EQ(m.preguntas().size(), 1u);
    EXPECT_TRUE(m.ultima().texto.startsWith(QString::fromUtf8(c.dice))) << m.ultima().texto.toStdString();
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(tras_->pagos.empty());
  }
}

TEST_P(VentanaPago, ConLaCajaCerradaSeOfreceAbrirlaAhiMismo) {
  // The window holds the program while it is up: the cash window cannot be
  // reached, so the opening is offered in place, and the payment goes on
  // once the register is open.
  const qint32 factura = cargo(80);
  anticipo(100);
  struct Caso {
    const char* nombre;
    int abrir;                  // the answer to the offer
    std::optional<Monto> fondo;  // the cash typed at the opening; none: cancelled
    bool pagado;
  };
  // The case that pays has to be the last, since all three use the same charge of 80 and the same
  // advance.
  const Caso casos[] = {
      {"the offer refused", vb::No, M(20), false},
      {"the opening cancelled", vb::Yes, std::nullopt, false},
      {"opened with 20", vb::Yes, M(20), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // On the first turn this closes the register that SetUp opened. It is written before the
    // fingerprint and the count of openings, so neither takes it for a result of the click.
    PruebaCaja::movimiento("C1", "CIERRE");
    const QString antes = huella();
    const int aperturas = valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA'").toInt();
    MensajesConTransaccion m(db_);
    auto caja = std::make_shared<DialogosGrabados>(db_);
    // The answer to the question about the cash. When the offer is refused the 20 stays unused,
    // which the count of amount questions checks further down.
    caja->montos.push_back(c.fondo);
    frmPagoACuenta w(db_, sesion_);
    w.SetDialogosCaja(caja);
    abrir(w);
    pagar(db_, w.Pago().Lineas(), factura);
    w.VentanaCredito().SetMontoMaximo(w.Pago().MaximoCredito());
    w.VentanaCredito().AgregarTodosLosPagos(0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Three answers for the longest road: the offer, the confirmation and the success message. The
    // two cases that stop use the first one and leave the rest.
    m.responder(c.abrir).responder(vb::OK).responder(vb::OK);
    QTest::mouseClick(w.bValidar(), Qt::LeftButton);

    ASSERT_FALSE(m.preguntas().empty());
    const QString oferta = m.preguntas()[0].texto;
    EXPECT_TRUE(oferta.startsWith("Actualmente la caja está cerrada. ¿Desea realizar ahora la apertura de caja"))
        << oferta.toStdString();
    EXPECT_EQ(oferta.indexOf("venta"), -1) << "a payment is not a sale";
    EXPECT_EQ(oferta.indexOf("Movimiento Caja"), -1) << "a window the user cannot reach from here";
    EXPECT_EQ(m.preguntas()[0].titulo, QStringLiteral("Pago o Abono a cuenta"));
    EXPECT_EQ(w.PagoRealizado(), c.pagado);
    // Counted as a difference because SetUp and earlier turns may have left openings of their own
    // in the table.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA'").toInt() - aperturas,
              c.pagado ? 1 : 0);
    EXPECT_EQ(caja->preguntasMonto.size(), c.abrir == vb::Yes ? 1u : 0u);
    if (c.pagado) {
      // The opening tells no success of its own (the payment is not made
      // yet), and the payment falls inside the shift it opened: dated when
      // the window opened, the shift's reports left it out.
      for (const auto& dicho : caja->mensajes)
        EXPECT_NE(dicho.tipo, QStringLiteral("info")) << dicho.texto.toStdString();
      const auto fecha = [&](const char* consulta) {
        // Keeps the 19 characters of a date and time down to the second and puts a T between them,
        // so that Qt's ISO reader takes the text with or without a fraction after it.
        return QDateTime::fromString(valor(consulta).toString().left(19).replace(u' ', u'T'), Qt::ISODate);
      };
      const QDateTime apertura = fecha(
          "SELECT Fecha FROM MovimientoCaja WHERE idMovimiento = (SELECT MAX(idMovimiento) FROM MovimientoCaja "
          "WHERE idOperacionCaja = 'APERTURA')");
      const QDateTime pago =
          fecha("SELECT Fecha FROM PagosCuenta WHERE idPagoCuenta = (SELECT MAX(idPagoCuenta) FROM PagosCuenta)");
      ASSERT_TRUE(apertura.isValid() && pago.isValid());
      // Not strictly later: both times are cut to whole seconds, and the opening and the payment
      // can fall within the same one.
      EXPECT_GE(pago, apertura);
      EXPECT_EQ(m.preguntas().size(), 3u);
      EXPECT_EQ(m.preguntas()[1].texto, QStringLiteral("¿Seguro desea validar esta transacción?"));
      EXPECT_EQ(abierto(factura), Monto());
      EXPECT_EQ(tras_->pagos.size(), 1u);
    } else {
      EXPECT_EQ(m.preguntas().size(), 1u);
      // A refused offer and a cancelled opening must look the same in the database: no half-made
      // opening and no payment.
      EXPECT_EQ(huella(), antes);
      EXPECT_TRUE(tras_->pagos.empty());
    }
    for (bool t : m.enTransaccion) EXPECT_FALSE(t) << "a message inside a transaction";
    EXPECT_FALSE(caja->enTransaccion);
    // The recorder lasts for the whole test, while the window and the messages are new on each
    // turn.
    tras_->pagos.clear();
  }
  // Unseen, it asks nothing and tells why it stopped.
  PruebaCaja::movimiento("C1", "CIERRE");
  // The first charge was paid by the last case, so the unseen window needs another one to have a
  // line to validate.
  const qint32 otra = cargo(10);
  MensajesConTransaccion m(db_);
  frmPagoACuenta w(db_, sesion_);
  w.NoInteractivo = true;
  abrir(w);
  pagar(db_, w.Pago().Lineas(), otra);
  m.responder(vb::OK);
  w.bValidar_Click();
  EXPECT_FALSE(w.PagoRealizado());
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_EQ(m.ultima().texto, QStringLiteral("Actualmente la caja está cerrada. Para continuar con esta operación "
                                             "debe realizar primero una apertura de caja."));
}

TEST_P(VentanaPago, LasRetencionesSeVenEnElTituloDeLaFila) {
  // Gives back whatever result it is loaded with, so the figures below depend on the window and
  // not on a tax rule.
  auto calculadora = std::make_shared<CalculadoraFija>();
  typeRetencionISLR r;
  r.Base = M(100);
  r.Retencion = M(12.5);
  calculadora->r = r;
  RegistroServicios::Instalar<ICalculadoraRetencionISLR>(calculadora);
  const qint32 factura = cargo(100);
  MensajesConTransaccion m(db_);
  frmPagoACuenta w(db_, sesion_);
  abrir(w);
  pagar(db_, w.Pago().Lineas(), factura);
  w.bAgregarRetencion_Click();
  const QString r12 = FormatoValores::formatear(M(12.5), QStringLiteral("#,##0.00"));
  EXPECT_EQ(w.Label2()->text(), QStringLiteral("Menos retenciones (") + r12 + QStringLiteral("):"));
  // The label shows what remains after the withholding and not the amount withheld: 100 - 12.5 =
  // 87.5. The 12.5 itself goes in the caption.
  EXPECT_EQ(w.lblMenosRetenciones()->text(), FormatoValores::formatear(M(87.5), QStringLiteral("#,##0.00")));
  EXPECT_EQ(w.lvRetenciones()->topLevelItemCount(), 1);
  // Removing a line empties the withholdings.
  w.lvPosteoPago()->setCurrentItem(w.lvPosteoPago()->topLevelItem(0));
  w.bElim_Click();
  EXPECT_EQ(w.lvRetenciones()->topLevelItemCount(), 0);
  EXPECT_EQ(w.Label2()->text(), QStringLiteral("Menos retenciones:"));
  // Without the credit right no withholding is offered.
  pagar(db_, w.Pago().Lineas(), factura);
  // The right is taken away with the window already open and after a withholding had been
  // accepted, so the check has to be made at the click and not once at the opening.
  seguridad_->propios.erase(25031);
  m.responder(vb::OK);
  w.bAgregarRetencion_Click();
  EXPECT_EQ(w.lvRetenciones()->topLevelItemCount(), 0);
  EXPECT_EQ(m.ultima().texto, QStringLiteral("No tiene permiso para realizar esta función"));
}

// A company of each country: the withholdings' frame names its income tax
// as the country abbreviates it, and only Venezuela's rule has a
// subtrahend column; elsewhere a withholding that carries one still shows it.
TEST_P(VentanaPago, LasRetencionesNombranElImpuestoSobreLaRentaDelPais) {
  struct Caso {
    const char* pais;
    const char* titulo;
    // Tells what the country alone decides. A withholding with a subtrahend can still bring the
    // column out where this is false.
    bool sustraendo;  // the column is shown for a withholding without one
  };
  const Caso casos[] = {
      {"VE", "2. Retenciones de Impuesto Sobre la Renta:", true}, {"DO", "2. Retenciones de I.S.R.:", false},
      {"MX", "2. Retenciones de I.S.R.:", false},                  {"CO", "2. Retenciones de I.S.L.R.:", false},
      {"PA", "2. Retenciones de I.S.R.:", false}};
  auto calculadora = std::make_shared<CalculadoraFija>();
  RegistroServicios::Instalar<ICalculadoraRetencionISLR>(calculadora);
  PaisDePrueba pais;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pais);
    // Changed before the window is built, and a new window is made for each country and
    // subtrahend, so no caption or column is carried over from the turn before.
    pais.pais = QString::fromLatin1(c.pais);
    // Zero leaves the column as the country has it; 2.5 must show it everywhere. For "DO" that
    // means hidden with the first and shown with the second, while "VE" shows it both times.
    for (const char* sustraendo : {"0", "2.5"}) {
      SCOPED_TRACE(sustraendo);
      typeRetencionISLR r;
      r.Base = M(100);
      r.Retencion = M(12.5);
      r.Sustraendo = *Monto::leerInvariante(QString::fromLatin1(sustraendo));
      calculadora->r = r;
      const qint32 factura = cargo(100);
      MensajesConTransaccion m(db_);
      frmPagoACuenta w(db_, sesion_);
      abrir(w);
      w.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      EXPECT_EQ(w.Frame3()->title(), QString::fromUtf8(c.titulo));
      EXPECT_EQ(w.lvRetenciones()->headerItem()->text(3), QStringLiteral("Sustraendo"));
      // Looked at before a withholding is added, when there is nothing but the country to decide
      // it.
      EXPECT_EQ(!w.lvRetenciones()->isColumnHidden(3), c.sustraendo);
      pagar(db_, w.Pago().Lineas(), factura);
      w.bAgregarRetencion_Click();
      ASSERT_EQ(w.lvRetenciones()->topLevelItemCount(), 1);
      EXPECT_EQ(!w.lvRetenciones()->isColumnHidden(3), c.sustraendo || !r.Sustraendo.esCero());
    }
  }
}

TEST_P(VentanaPago, EnModoAnulacionSeEsconderLoQueNoAplica) {
  frmPagoACuenta w(db_, sesion_);
  abrir(w);
  w.SetModoAnulacion(true);
  // A child of a window that is not shown counts as not visible, so without this the checks for
  // hidden controls would pass whatever the mode did.
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Anulación de Adelanto o Crédito"));
  EXPECT_EQ(w.Frame1()->title(), QStringLiteral("Adelantos o créditos a incluir en la operación"));
  EXPECT_FALSE(w.Frame3()->isVisible());
  EXPECT_FALSE(w.cmbCobrador()->isVisible());
  EXPECT_FALSE(w.bUtilizarCredito()->isVisible());
  EXPECT_FALSE(w.lblTotalOperacion()->isVisible());
  EXPECT_TRUE(w.lblTotalAPagar()->isVisible());
  // The mode has to reach the payment's lines as well; changing the layout alone would leave them
  // working as for an ordinary payment.
  EXPECT_TRUE(w.Pago().Lineas().ModoAnulacion());
}

TEST_P(VentanaPago, LaSiguienteVentanaRecuerdaLasColumnasQueElUsuarioDejo) {
  {
    // Each window lives in a block of its own, so it is hidden and destroyed before the next one
    // is built and has had every chance to save its widths.
    frmPagoACuenta w(db_, sesion_);
    abrir(w);
    w.show();
    QApplication::processEvents();
    w.lvPosteoPago()->setColumnWidth(1, 321);
    w.hide();
  }
  {
    // An unseen window leaves nothing behind.
    frmPagoACuenta w(db_, sesion_);
    abrir(w);
    w.lvPosteoPago()->setColumnWidth(1, 55);
  }
  frmPagoACuenta w(db_, sesion_);
  abrir(w);
  w.show();
  QApplication::processEvents();
  // Neither the default width nor the 55 set in the window that was never shown.
  EXPECT_EQ(w.lvPosteoPago()->columnWidth(1), 321);
}

// Two stations pay the same movement (a payable and a collection), this
// one covered by credit: another station pays it, all or part, between
// this one's reading and its writing. This one posts nothing, is told that
// another station paid it meanwhile (not a bare "Conflicto de
// concurrencia"), and its window shows again what is open; validated
// again, it pays only what was left, so the movement is paid once.
TEST_P(VentanaPago, ElQuePierdeLaCarreraSabeQueOtroPagoYVeElSaldoDeNuevo) {
  fondo();
  struct Caso {
    const char* nombre;
    const char* cuenta;
    const char* columna;
    const char* parte;
    const char* origen;
    // 80 leaves nothing for this station to pay; 30 leaves 50, which its second validation must
    // cover.
    double otraPaga;  // of 80
  };
  const Caso casos[] = {
      {"payable paid whole", "CXPAGAR", "idProveedor", "PRV-1", "COMPRA", 80},
      {"payable paid in part", "CXPAGAR", "idProveedor", "PRV-1", "COMPRA", 30},
      {"collection paid whole", "CXCOBRAR", "idCliente", "CLI-1", "VENTA", 80},
      {"collection paid in part", "CXCOBRAR", "idCliente", "CLI-1", "VENTA", 30},
  };
  const QString mascara = QStringLiteral("#,##0.00");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The debt is written as a negative amount and the credit as a positive one, for payables and
    // collections alike; hence the minus sign in the open balance checked below.
    const qint32 mov = movimiento(c.cuenta, c.columna, c.parte, -80, "2026-04-01 10:00:00", c.origen);
    const qint32 credito = movimiento(c.cuenta, c.columna, c.parte, 100, "2026-03-01 10:00:00", "ADELANTO");
    MensajesConTransaccion m(db_);
    frmPagoACuenta w(db_, sesion_);
    w.SetFecha(fechaPago_);
    w.SetActor(QString::fromLatin1(c.columna));
    w.SetCuenta(QString::fromLatin1(c.cuenta));
    w.SetidActor(QString::fromLatin1(c.parte));
    ASSERT_TRUE(w.LlenarCodigo());
    pagar(db_, w.Pago().Lineas(), mov);
    w.VentanaCredito().SetMontoMaximo(w.Pago().MaximoCredito());
    w.VentanaCredito().AgregarTodosLosPagos(credito);
    w.RefrescarTotales();
    ASSERT_EQ(w.lvPosteoPago()->topLevelItemCount(), 1);
    // This is where the race is staged. The lines were read above, and the hook runs within
    // bValidar_Click, so the other station's payment is already posted when this one comes to
    // write and its lines are out of date.
    w.Pago().AntesDeComenzar = [&] {
      // A connection of its own makes this a second station: it posts outside whatever this window
      // does on db_.
      EnConexionPropia(base(), [&](clsDB& otra) {
        clsRenglonPagoACuenta o = lineasDe(c.cuenta, c.columna, c.parte);
        pagar(otra, o, mov, c.otraPaga);
        // The other station pays in cash, so the advance of 100 is still whole when this one tries
        // again.
        auto dinero = efectivo(c.otraPaga);
        qint32 id = 0;
        QString motivo;
        EXPECT_EQ(postear(otra, {.lineas = &o, .formas = dinero.get()}, id, motivo), PosteoPagoCuenta::Resultado::Posteado)
            << motivo.toStdString();
      });
    };
    // One answer for the confirmation and one for the notice that another station has paid.
    m.responder(vb::OK).responder(vb::OK);
    w.bValidar_Click();
    EXPECT_FALSE(w.PagoRealizado());
    ASSERT_EQ(m.preguntas().size(), 2u);
    const QString dice = m.ultima().texto;
    EXPECT_TRUE(dice.startsWith(QStringLiteral("Otro equipo registró un pago de estos movimientos mientras tanto")))
        << dice.toStdString();
    EXPECT_TRUE(dice.contains(QStringLiteral("El movimiento %1").arg(mov))) << dice.toStdString();
    // Just the other station's payment counts: after 30 of 80 the balance is -50, and after the
    // whole 80 it is zero.
    EXPECT_EQ(abierto(mov), M(-(80 - c.otraPaga)));
    const bool queda = c.otraPaga < 80;
    // The window shows what is open now.
    ASSERT_EQ(w.lvPosteoPago()->topLevelItemCount(), queda ? 1 : 0);
    if (queda) {
      // The row must have been read again: with 30 paid elsewhere, both columns show 50 and no
      // longer the 80 first loaded.
      EXPECT_EQ(w.lvPosteoPago()->topLevelItem(0)->text(2), FormatoValores::formatear(M(80 - c.otraPaga), mascara));
      EXPECT_EQ(w.lvPosteoPago()->topLevelItem(0)->text(3), FormatoValores::formatear(M(80 - c.otraPaga), mascara));
    }
    EXPECT_EQ(w.lblTotalOperacion()->text(), FormatoValores::formatear(M(queda ? 80 - c.otraPaga : 0), mascara));

    // Validated again: what was left, once.
    w.Pago().AntesDeComenzar = {};
    // The ceiling was worked out for 80 and must be taken again from the reloaded lines, 50 in the
    // partial case. The test does not add the advance a second time, so the window has to keep the
    // credit chosen before the refusal.
    w.VentanaCredito().SetMontoMaximo(w.Pago().MaximoCredito());
    m.responder(vb::OK).responder(vb::OK);
    w.bValidar_Click();
    // When the other station paid everything the list is empty, and validating ends in the message
    // about adding movements first.
    EXPECT_EQ(w.PagoRealizado(), queda);
    EXPECT_TRUE(m.ultima().texto.startsWith(queda ? QStringLiteral("Transacción realizada con éxito")
                                                   : QStringLiteral("Debe agregar primero movimientos")))
        << m.ultima().texto.toStdString();
    EXPECT_EQ(abierto(mov), Monto());
    // In the partial case 30 + 50 = 80. Had this station also posted its stale 80, the sum would
    // be 110, or 160 where the other paid it whole.
    EXPECT_EQ(columnaMovimiento("Cancelado", mov), M(80)) << "paid once";
    for (bool t : m.enTransaccion) EXPECT_FALSE(t) << "a message inside the transaction";
  }
}

namespace {
// The user's rights, and the company, branch and clock of the running
// program, as the statement window's operations take them.
class SeguridadDeLaTienda : public DerechosPagoGrabados {
 public:
  SeguridadDeLaTienda(clsDB& db, QDateTime reloj) : DerechosPagoGrabados(db), reloj_(std::move(reloj)) {}
  QString CodigoCompania() const override { return QStringLiteral("DEF"); }
  QString SedeCompania() const override { return QStringLiteral("DEF"); }
  // Ignores its argument and gives the time set at construction, so what is dated by this clock
  // does not change from run to run.
  QDateTime FechaHoraServidor(bool) override { return reloj_; }

 private:
  QDateTime reloj_;
};
}  // namespace

// The statement window ("Revisión de Cuentas") reloads the account after
// a payment its payment window made, and after one refused because another
// station paid the same movement meanwhile: the account changed either
// way. Closing the payment window without paying changes nothing.
TEST_P(VentanaPago, LaRevisionDeCuentasDelQuePierdeLaCarreraSeRecarga) {
  fondo();
  // A copy, taken before the object that holds the rights is destroyed.
  const auto propios = seguridad_->propios;
  // Destroyed first on purpose: a plain assignment would build the new object while the old one
  // was still alive.
  seguridad_.reset();
  seguridad_ = std::make_unique<SeguridadDeLaTienda>(db_, fechaPago_);
  seguridad_->propios = propios;
  clsDB* antes = Core::BaseDatosAplicacion();
  clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  // The operations object below is given no database, so the test's own is set as the
  // application's for the length of the test and the former one is put back at the end.
  Core::EstablecerAplicacion(&db_, estacion);
  struct Caso {
    const char* nombre;
    bool otraPaga;
    bool valida;
    // What Pagar must return. It cannot be read from PagoRealizado alone, which is false in both
    // cases, though the first one needs the reload.
    bool recarga;
  };
  for (const Caso& c : {Caso{"another station paid it meanwhile", true, true, true},
                        Caso{"closed without paying", false, false, false}}) {
    SCOPED_TRACE(c.nombre);
    const qint32 mov = movimiento("CXCOBRAR", "idCliente", "CLI-1", -80, "2026-04-01 10:00:00", "VENTA");
    const qint32 credito = movimiento("CXCOBRAR", "idCliente", "CLI-1", 100, "2026-03-01 10:00:00", "ADELANTO");
    MensajesConTransaccion m(db_);
    // Proves that the window came up. Without it the second case would pass even if no window had
    // opened: false returned, no message and the debt untouched.
    bool abierta = false;
    // Pagar builds its own payment window, so the test reaches it through this guide, which must
    // be in place before the call and must also close the window.
    auto guia = alAbrir<frmPagoACuenta>([&](frmPagoACuenta* w) {
      abierta = true;
      pagar(db_, w->Pago().Lineas(), mov);
      w->VentanaCredito().SetMontoMaximo(w->Pago().MaximoCredito());
      w->VentanaCredito().AgregarTodosLosPagos(credito);
      w->RefrescarTotales();
      if (c.otraPaga)
        w->Pago().AntesDeComenzar = [&] {
          EnConexionPropia(base(), [&](clsDB& otra) {
            clsRenglonPagoACuenta o = lineasDe("CXCOBRAR", "idCliente", "CLI-1");
            pagar(otra, o, mov);
            auto dinero = efectivo(80);
            qint32 id = 0;
            QString motivo;
            EXPECT_EQ(postear(otra, {.lineas = &o, .formas = dinero.get()}, id, motivo),
                      PosteoPagoCuenta::Resultado::Posteado)
                << motivo.toStdString();
          });
        };
      if (c.valida) {
        m.responder(vb::OK).responder(vb::OK);
        w->bValidar_Click();
        EXPECT_FALSE(w->PagoRealizado());
      }
      // The person closes the payment window.
      w->bCancelar_Click();
    });
    IOperacionesEstadoCuenta::Contexto contexto;
    contexto.clase = ClaseCuenta::Cobrar;
    contexto.idActor = QStringLiteral("CLI-1");
    IOperacionesEstadoCuenta::Pago pago;
    pago.ruta = 2;
    OperacionesEstadoCuentaAplicacion operaciones;
    EXPECT_EQ(operaciones.Pagar(contexto, pago), c.recarga) << "the statement reloads";
    guia.reset();
    EXPECT_TRUE(abierta);
    if (c.valida) {
      ASSERT_FALSE(m.preguntas().empty());
      EXPECT_TRUE(m.ultima().texto.startsWith(QStringLiteral("Otro equipo registró un pago de estos movimientos")))
          << m.ultima().texto.toStdString();
    }
    // Zero because the other station paid it all, or the full -80 when the window was closed
    // without paying.
    EXPECT_EQ(abierto(mov), c.otraPaga ? Monto() : M(-80));
    for (bool t : m.enTransaccion) EXPECT_FALSE(t) << "a message inside the transaction";
  }
  Core::EstablecerAplicacion(antes, estacion);
}

TEST_P(VentanaPago, SinVerseDentroDeLaTransaccionDeLaVentaNoPreguntaNada) {
  MensajesConTransaccion m(db_);
  // The test plays the part of the sale that opens the window. The charge and the advance are
  // written inside this transaction and are not committed yet, so the payment has to work on this
  // same connection.
  ASSERT_TRUE(db_.vBeginTrans());
  const qint32 venta = cargo(100);
  const qint32 adelanto = anticipo(40);
  frmPagoACuenta w(db_, sesion_);
  // Both are needed: one tells the window that the transaction belongs to its opener, the other
  // that there is nobody to answer questions.
  w.EnTransaccion = w.NoInteractivo = true;
  abrir(w);
  w.SetPrimerMovimiento(venta);
  // Pays without passing through bValidar_Click. The advance covers 40 of the 100, and that still
  // counts as a payment made.
  w.AbsorberTodoElCredito(adelanto);
  EXPECT_TRUE(w.PagoRealizado());
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(m.preguntas().empty());
  EXPECT_TRUE(tras_->pagos.empty()) << "the opener's commit comes first";
  // The commit is left to the opener, and the balances are read after it: -100 + 40 leaves -60
  // open on the sale, and the advance is used up.
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(abierto(venta), M(-60));
  EXPECT_EQ(abierto(adelanto), Monto());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaPago);
