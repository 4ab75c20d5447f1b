// The payment request opening the real payment windows (offscreen, each
// window driven while it is shown modally): a confirmed payment comes back
// as the sale's payments, the close box is a cancellation that leaves
// nothing, the touch window is chosen when asked, and a window with no form
// to offer is never shown.
#include <QTimer>

#include "PruebaVentanaPago.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosPerifericos.h"
#include "clsZelVuzazir.h"
#include "cobros/LanzadorFormaDePago.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "cobros/ui/VentanasCobroQt.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class GavetaContada : public ServiciosPerifericos {
 public:
  int aperturas = 0;
  bool AbrirGaveta(bool, bool) override {
    ++aperturas;
    return true;
  }
};

class VentanasCobroQtPrueba : public PruebaVentanaPago {
 protected:
  void SetUp() override {
    PruebaVentanaPago::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ventanas_ = std::make_shared<VentanasCobroQt>(nullptr, &db_, sesion_);
    PrestarServicio<IVentanasCobro>(ventanas_.get());
    PrestarServicio<ServiciosPerifericos>(&gaveta_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasCobro>();
    RegistroServicios::Retirar<ServiciosPerifericos>();
    PruebaVentanaPago::TearDown();
  }
  // What the cashier does once the window is up; it records the window.
  void alMostrar(std::function<void(frmFormaDePago&)> accion) {
    QTimer::singleShot(0, [this, accion] {
      auto* f = qobject_cast<frmFormaDePago*>(QApplication::activeModalWidget());
      mostrada_ = f;
      if (!f) {
        ADD_FAILURE() << "no payment window shown";
        return;
      }
      tactilMostrada_ = qobject_cast<frmFormaDePagoTouch*>(f) != nullptr;
      accion(*f);
    });
  }
  bool solicitar(const char* monto, bool tactil = false, bool soloLectura = false, ModoFormaDePago modo = {}) {
    QString beneficiario;
    return LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos_, M(monto), 1, tactil, 0, soloLectura,
                                                     beneficiario, modo);
  }
  // Shown, inside the window and of some size: a box the cashier can see.
  static bool aLaVista(QWidget* w) {
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return w->isVisible() && !r.isEmpty() && w->window()->rect().contains(r);
  }

  std::shared_ptr<VentanasCobroQt> ventanas_;
  GavetaContada gaveta_;
  PagosVenta pagos_;
  frmFormaDePago* mostrada_ = nullptr;
  bool tactilMostrada_ = false;
};

TEST_P(VentanasCobroQtPrueba, AConfirmedPaymentComesBackAsTheSalesPayments) {
  tasa_ = M("4.5");
  alMostrar([this](frmFormaDePago& f) {
    f.Reglas().EstablecerBuscarTasa([](const QString&, Monto& t) {
      t = M("4.5");
      return true;
    });
    f.comboFormaPago()->setCurrentText(QStringLiteral("DOLAR"));
    f.AbrirFormaDePago();
    f.txtMonto()->setText(QStringLiteral("45"));
    f.ComandoAgregar(f.txtMonto());
    f.comboFormaPago()->setCurrentText(QStringLiteral("EFECTIVO"));
    f.AbrirFormaDePago();
    guion_.responder(vb::Yes);
    f.ComandoAgregar(f.txtMonto());
  });
  EXPECT_TRUE(solicitar("100"));
  EXPECT_FALSE(tactilMostrada_);
  EXPECT_EQ(gaveta_.aperturas, 1);
  ASSERT_EQ(pagos_.Renglones(), 2);
  EXPECT_EQ(pagos_.Linea(1)->idFormaDePago, "DOLAR");
  EXPECT_EQ(pagos_.Linea(1)->MonedaExtranjera, "USD");
  EXPECT_EQ(pagos_.Linea(1)->MontoMonedaExtranjera, M("10"));
  EXPECT_EQ(pagos_.Linea(1)->MonedaExtranjeraTasaDeCambio, M("4.5"));
  EXPECT_EQ(pagos_.Linea(1)->Monto, M("45"));
  EXPECT_EQ(pagos_.Linea(2)->idFormaDePago, "EFECTIVO");
  EXPECT_EQ(pagos_.Linea(2)->Monto, M("55"));
  EXPECT_TRUE(LanzadorFormaDePago::Listo(pagos_, M("100")));
  EXPECT_EQ(ventanas_->Ventana(), nullptr);
}

// The window opens laid out on the form its selector proposes, as a sale's
// payment and a return's refund open it: the proposed form's boxes and
// A&gregar shown, the amount left to pay in its box, the focus in the first
// box, so that Enter in the amount takes it with no click first.
TEST_P(VentanasCobroQtPrueba, TheWindowOpensOnTheProposedFormReadyToTakeTheAmount) {
  const struct {
    const char* caso;
    const char* monto;
    bool sinEfectivo;
    const char* forma;
    bool conNumero;
  } casos[] = {
      {"sale", "100", false, "EFECTIVO", false},
      {"refund in cash", "-50", false, "EFECTIVO", false},
      {"refund the drawer cannot give", "-50", true, "CHQ", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    pagos_.LimpiarRenglones();
    guion_.limpiar();
    bool visto = false;
    alMostrar([&](frmFormaDePago& f) {
      visto = true;
      const Monto aPagar = M(c.monto);
      EXPECT_EQ(f.comboFormaPago()->currentText(), QString::fromLatin1(c.forma));
      EXPECT_TRUE(aLaVista(f.txtMonto()));
      EXPECT_TRUE(aLaVista(f.lbl(9)));
      EXPECT_TRUE(aLaVista(f.bAgregar()));
      EXPECT_TRUE(f.bAgregar()->isEnabled());
      EXPECT_FALSE(f.txtMonto()->isReadOnly());
      EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(aPagar < Monto() ? -aPagar : aPagar));
      EXPECT_EQ(aLaVista(f.txtNumero()), c.conNumero);
      EXPECT_EQ(f.focusWidget(), c.conNumero ? static_cast<QWidget*>(f.txtNumero()) : f.txtMonto());
      if (c.conNumero) {
        // A cheque: its number, then the account it is drawn on.
        f.txtNumero()->setText(QStringLiteral("000123"));
        enter(f.txtNumero());
        EXPECT_TRUE(aLaVista(f.cmbPunto()));
        enter(f.cmbPunto());
      }
      EXPECT_EQ(f.focusWidget(), f.txtMonto());
      guion_.responder(vb::Yes);
      enter(f.txtMonto());
      EXPECT_FALSE(f.isVisible());
      // A window left waiting would keep the test waiting on it.
      if (f.isVisible()) f.bCancelar()->click();
    });
    EXPECT_TRUE(solicitar(c.monto, false, false, {.SinEfectivo = c.sinEfectivo}));
    EXPECT_TRUE(visto);
    ASSERT_EQ(pagos_.Renglones(), 1);
    EXPECT_EQ(pagos_.Linea(1)->idFormaDePago, c.forma);
    EXPECT_EQ(pagos_.Linea(1)->Monto, M(c.monto));
  }
}

TEST_P(VentanasCobroQtPrueba, ClosingTheWindowCancelsEvenWithCompleteLines) {
  alMostrar([this](frmFormaDePago& f) {
    // Lines that cover the amount, then the close box instead of the
    // confirmation.
    auto v = ValoresLineaFormaDePago::Efectivo(M("100"));
    f.RenglonesF()->Agregar(v);
    f.close();
  });
  EXPECT_FALSE(solicitar("100"));
  EXPECT_NE(mostrada_, nullptr);
  EXPECT_TRUE(pagos_.Lineas().empty());
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, "Operación cancelada por el Usuario");
}

TEST_P(VentanasCobroQtPrueba, TheTouchWindowWhenAsked) {
  alMostrar([](frmFormaDePago& f) { f.bCancelar()->click(); });
  EXPECT_FALSE(solicitar("100", true));
  EXPECT_TRUE(tactilMostrada_);
  EXPECT_TRUE(pagos_.Lineas().empty());
}

TEST_P(VentanasCobroQtPrueba, AWorkstationThatWorksByTouchGetsTheTouchWindow) {
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db_, zel, QStringLiteral("CAJA-01"));
  for (bool touch : {true, false}) {
    estacion.SoportaTouch(touch);
    Core::EstablecerAplicacion(&db_, &estacion);
    alMostrar([](frmFormaDePago& f) { f.bCancelar()->click(); });
    EXPECT_FALSE(solicitar("100"));
    Core::EstablecerAplicacion(nullptr, nullptr);
    EXPECT_EQ(tactilMostrada_, touch);
  }
}

TEST_P(VentanasCobroQtPrueba, NoFormToOfferShowsNoWindow) {
  sql("UPDATE FormasDePago SET Sistema = 1");
  EXPECT_FALSE(solicitar("100"));
  EXPECT_EQ(mostrada_, nullptr);
  EXPECT_EQ(gaveta_.aperturas, 0);
}

TEST_P(VentanasCobroQtPrueba, MoneyCountingSaysItIsNotAvailable) {
  alMostrar([this](frmFormaDePago& f) {
    f.bContarDinero()->click();
    ASSERT_FALSE(guion_.preguntas().empty());
    EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("no está disponible")))
        << guion_.ultima().texto.toStdString();
    f.bCancelar()->click();
  });
  EXPECT_FALSE(solicitar("100"));
}

VELMORA_EN_CADA_MOTOR(VentanasCobroQtPrueba);

}  // namespace
