// The keyboard payment window driven as a cashier drives it (offscreen):
// forms chosen with Enter, amounts typed, lines added and removed, the
// confirmation answered from a script, and every way of closing it.
#include <functional>

#include "PruebaVentanaPago.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "opciones/enumIndiceOpcionesSistema.h"
#include "venta/EntornoVenta.h"

namespace {

class frmFormaDePagoPrueba : public PruebaVentanaPago {};

const QString kSeguro = QStringLiteral("¿Seguro que desea validar este pago?");

TEST_P(frmFormaDePagoPrueba, CashForTheWholeAmountAsksAndAcceptsOnYes) {
  frmFormaDePago& f = abrir("100");
  EXPECT_EQ(f.comboFormaPago()->currentText(), "EFECTIVO");
  EXPECT_EQ(f.lbl(1)->text(), ReglasFormaDePago::FormatoMonto(M("100")));
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("100")));
  enter(f.comboFormaPago());
  ASSERT_EQ(foco(), f.txtMonto());
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("100")));
  EXPECT_FALSE(f.txtNumero()->isVisible());
  EXPECT_FALSE(f.cmbPunto()->isVisible());
  guion_.responder(vb::Yes);
  enter(f.txtMonto());
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, kSeguro);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.SeCancelo());
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->idFormaDePago, "EFECTIVO");
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("100"));
  EXPECT_TRUE(lineas_.Listo());
}

TEST_P(frmFormaDePagoPrueba, AnsweringNoLeavesNoLineAndEntryStartsAgain) {
  frmFormaDePago& f = abrir("100");
  elegir(f, "EFECTIVO");
  guion_.responder(vb::No);
  enter(f.txtMonto());
  EXPECT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(lineas_.Renglones(), 0);
  EXPECT_EQ(f.rp()->rowCount(), 0);
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("100")));
  EXPECT_EQ(foco(), f.cmbFormaPago());
}

TEST_P(frmFormaDePagoPrueba, PartInCashThenByCardAtItsPoint) {
  frmFormaDePago& f = abrir("100");
  elegir(f, "EFECTIVO");
  teclear(f.txtMonto(), "40");
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_EQ(f.txtTImporte()->text(), ReglasFormaDePago::FormatoMonto(M("40")));
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("60")));
  EXPECT_EQ(f.rp()->rowCount(), 1);
  EXPECT_EQ(foco(), f.cmbFormaPago());
  EXPECT_FALSE(f.txtMonto()->isVisible());

  elegir(f, "TCREDITO");
  ASSERT_EQ(foco(), f.txtNumero());
  EXPECT_TRUE(f.cmbPunto()->isVisible());
  EXPECT_EQ(f.lbl(3)->text(), "Punto de Pago:");
  teclear(f.txtNumero(), "4411");
  enter(f.txtNumero());
  ASSERT_EQ(foco(), f.cmbPunto());
  enter(f.cmbPunto());
  ASSERT_EQ(foco(), f.txtMonto());
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("60")));
  guion_.responder(vb::Yes);
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 2);
  const LineaFormaDePago& t = *lineas_.Linea(2);
  EXPECT_EQ(t.idFormaDePago, "TCREDITO");
  EXPECT_EQ(t.Numero, "4411");
  EXPECT_EQ(t.idPuntoVenta, "P1");
  EXPECT_TRUE(t.idCBDestino.isEmpty());
  EXPECT_EQ(t.Monto, M("60"));
  EXPECT_FALSE(f.SeCancelo());
}

// A debit card with no terminal at this box (the banks left for later) is
// refused when it is chosen, whichever way: the cashier is told where to set
// one up and no line, not even a typed amount, is taken. Once a point
// exists the same choice goes on to the number.
TEST_P(frmFormaDePagoPrueba, ADebitCardWithoutAPaymentPointIsRefusedWhenChosen) {
  frmFormaDePago& f = abrir("100");
  const QString aviso = ReglasFormaDePago::TextoSinPunto(QStringLiteral("TDEBITO"));
  EXPECT_TRUE(aviso.contains(QStringLiteral("Puntos Bancarios")));
  elegir(f, "TDEBITO");
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, aviso);
  EXPECT_EQ(foco(), f.cmbFormaPago());
  EXPECT_FALSE(f.txtMonto()->isVisible());
  EXPECT_FALSE(f.txtNumero()->isVisible());
  // The go button takes nothing either.
  f.AbrirFormaDePago();
  esperar();
  EXPECT_EQ(lineas_.Renglones(), 0);
  EXPECT_EQ(guion_.preguntas().size(), 2u);
  EXPECT_FALSE(f.txtMonto()->isVisible());

  sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('PD1', 'TDEBITO', 'CB1')");
  guion_.limpiar();
  elegir(f, "TDEBITO");
  EXPECT_TRUE(guion_.preguntas().empty());
  ASSERT_EQ(foco(), f.txtNumero());
  teclear(f.txtNumero(), "77");
  enter(f.txtNumero());
  enter(f.cmbPunto());
  guion_.responder(vb::Yes);
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->idPuntoVenta, "PD1");
}

TEST_P(frmFormaDePagoPrueba, ChangeAFormMayNotGiveKeepsTheWindowWaiting) {
  frmFormaDePago& f = abrir("100");
  elegir(f, "TCREDITO");
  teclear(f.txtNumero(), "1");
  enter(f.txtNumero());
  enter(f.cmbPunto());
  teclear(f.txtMonto(), "120");
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  // The lines refused to settle the change: no confirmation, still open.
  for (const auto& p : guion_.preguntas()) EXPECT_NE(p.texto, kSeguro);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(foco(), f.cmbFormaPago());
  f.bElim()->click();
  EXPECT_EQ(lineas_.Renglones(), 0);
}

TEST_P(frmFormaDePagoPrueba, ForeignCurrencyAtTheDaysRate) {
  tasa_ = M("4.5");
  frmFormaDePago& f = abrir("100");
  elegir(f, "DOLAR");
  ASSERT_EQ(foco(), f.txtMontoExt());
  EXPECT_TRUE(f.bCambiarTasa()->isVisible());
  EXPECT_TRUE(f.bCambiarTasa()->text().endsWith(QStringLiteral(" x USD")));
  EXPECT_EQ(f.lblMontoExt()->text(), "Monto en USD:");
  teclear(f.txtMontoExt(), "10");
  enter(f.txtMontoExt());
  ASSERT_EQ(foco(), f.txtMonto());
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("45")));
  EXPECT_EQ(f.RenglonActual().MontoExtranjero, M("10"));
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  const LineaFormaDePago& l = *lineas_.Linea(1);
  EXPECT_EQ(l.MonedaExtranjera, "USD");
  EXPECT_EQ(l.MonedaExtranjeraTasaDeCambio, M("4.5"));
  EXPECT_EQ(l.Monto, M("45"));
  EXPECT_EQ(l.MontoMonedaExtranjera, M("10"));

  // Without a rate the form is not loaded and the focus stays.
  tasa_.reset();
  elegir(f, "DOLAR");
  EXPECT_EQ(foco(), f.cmbFormaPago());
  EXPECT_FALSE(f.txtMontoExt()->isVisible());
  EXPECT_GE(pitidos_, 1);
}

// Dollars typed at a rate of four decimals: the dollars are stored as
// typed, their bolivars to the cent, as the drawer counts them; bolivars
// typed stay as typed, their dollars to four decimals.
TEST_P(frmFormaDePagoPrueba, WhatIsTypedIsWhatIsStored) {
  tasa_ = M("36.5432");
  frmFormaDePago& f = abrir("1000");
  elegir(f, "DOLAR");
  ASSERT_EQ(foco(), f.txtMontoExt());
  teclear(f.txtMontoExt(), "10");
  enter(f.txtMontoExt());
  ASSERT_EQ(foco(), f.txtMonto());
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("365.43")));
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("365.43"));
  EXPECT_EQ(lineas_.Linea(1)->MontoMonedaExtranjera, M("10"));

  tasa_ = M("40");
  elegir(f, "DOLAR");
  ASSERT_EQ(foco(), f.txtMontoExt());
  enter(f.txtMontoExt());
  ASSERT_EQ(foco(), f.txtMonto());
  teclear(f.txtMonto(), "9,37");
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 2);
  EXPECT_EQ(lineas_.Linea(2)->Monto, M("9.37"));
  EXPECT_EQ(lineas_.Linea(2)->MontoMonedaExtranjera, M("0.2342"));
}

// Part of 100 paid in dollars at 4.5: the local box follows each key typed
// in the dollar box (the balance left while it holds no amount), so a click
// on the local box and the line added take what the dollars pay.
TEST_P(frmFormaDePagoPrueba, TheLocalAmountFollowsTheDollarsTyped) {
  tasa_ = M("4.5");
  frmFormaDePago& f = abrir("100");
  elegir(f, "DOLAR");
  ASSERT_EQ(foco(), f.txtMontoExt());
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("100")));
  const struct {
    const char* tecleado;
    const char* local;
  } pasos[] = {{"1", "4.5"}, {"10", "45"}, {"", "100"}, {"30", "135"}, {"8,5", "38.25"}};
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.tecleado);
    f.txtMontoExt()->selectAll();
    if (*p.tecleado)
      QTest::keyClicks(f.txtMontoExt(), QString::fromUtf8(p.tecleado));
    else
      QTest::keyClick(f.txtMontoExt(), Qt::Key_Delete);
    EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M(p.local)));
    EXPECT_EQ(f.RenglonActual().MontoRenglon, M(p.local));
  }
  EXPECT_EQ(f.RenglonActual().MontoExtranjero, M("8.5"));
  QTest::mouseClick(f.txtMonto(), Qt::LeftButton);
  esperar();
  ASSERT_EQ(foco(), f.txtMonto());
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("38.25")));
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("38.25"));
  EXPECT_EQ(lineas_.Linea(1)->MontoMonedaExtranjera, M("8.5"));
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("61.75")));
}

TEST_P(frmFormaDePagoPrueba, ARefusedAmountAddsNothing) {
  frmFormaDePago& f = abrir("100");
  elegir(f, "EFECTIVO");
  for (const char* malo : {"0", ""}) {
    globos_.clear();
    teclear(f.txtMonto(), malo);
    enter(f.txtMonto());
    EXPECT_EQ(lineas_.Renglones(), 0) << malo;
    EXPECT_TRUE(guion_.preguntas().empty()) << malo;
    EXPECT_EQ(foco(), f.txtMonto()) << malo;
    EXPECT_FALSE(globos_.empty()) << malo;
  }
  // A minus typed is discarded.
  teclear(f.txtMonto(), "-30");
  EXPECT_EQ(f.txtMonto()->text(), "30");
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("30"));
}

TEST_P(frmFormaDePagoPrueba, RemovingTakesTheSelectedOrTheLastLine) {
  frmFormaDePago& f = abrir("100");
  for (const char* m : {"10", "20", "30"}) {
    elegir(f, "EFECTIVO");
    teclear(f.txtMonto(), m);
    enter(f.txtMonto());
  }
  ASSERT_EQ(lineas_.Renglones(), 3);
  f.rp()->clearSelection();
  f.bElim()->click();
  ASSERT_EQ(lineas_.Renglones(), 2);
  EXPECT_EQ(lineas_.Linea(2)->Monto, M("20"));
  f.rp()->selectRow(0);
  f.bElim()->click();
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("20"));
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("80")));
  EXPECT_EQ(f.lbl(11)->text(), "Renglones: 1");
  // Delete in the selector removes as the button does.
  f.comboFormaPago()->setFocus();
  esperar();
  QTest::keyClick(f.comboFormaPago(), Qt::Key_Delete);
  EXPECT_EQ(lineas_.Renglones(), 0);
  const int antes = pitidos_;
  f.bElim()->click();
  EXPECT_EQ(pitidos_, antes + 1);
}

// A payment on account taken earlier comes as a recorded line: "Quitar"
// keeps it and says why; a line typed now still goes.
TEST_P(frmFormaDePagoPrueba, ARecordedPaymentIsKeptWithAMessage) {
  LineaFormaDePago abono;
  abono.idMovimiento = 11;
  abono.idFormaDePago = QStringLiteral("EFECTIVO");
  abono.Monto = M("5");
  lineas_.AgregarLinea(abono);
  frmFormaDePago& f = abrir("100");
  elegir(f, "EFECTIVO");
  teclear(f.txtMonto(), "20");
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 2);
  f.rp()->selectRow(0);
  QTest::mouseClick(f.bElim(), Qt::LeftButton);
  ASSERT_EQ(lineas_.Renglones(), 2);
  EXPECT_EQ(lineas_.Linea(1)->idMovimiento, 11);
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, frmFormaDePago::TextoPagoRegistrado());
  f.rp()->selectRow(1);
  QTest::mouseClick(f.bElim(), Qt::LeftButton);
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->idMovimiento, 11);
  EXPECT_EQ(guion_.preguntas().size(), 1u);
}

// The option store answering the monochrome screen option.
class EntornoMonocromo : public EntornoVenta {
 public:
  explicit EntornoMonocromo(qint32 v) : v_(v) {}
  std::optional<qint32> NumeroOpcion(qint32 indice) override {
    if (indice == ePuntoDeVentaPantalla_ModoMonocromatico) return v_;
    return std::nullopt;
  }

 private:
  qint32 v_;
};

TEST_P(frmFormaDePagoPrueba, OverpaidCashShowsTheChangeInTheScreensColours) {
  struct Caso {
    qint32 opcion;
    QColor monto, vuelto;
  } casos[] = {{0, QColor(0, 255, 0), QColor(255, 0, 0)}, {1, QColor(255, 255, 255), QColor(255, 255, 0)}};
  for (const auto& c : casos) {
    EntornoMonocromo entorno(c.opcion);
    PrestarServicio<EntornoVenta>(&entorno);
    lineas_.LimpiarRenglones();
    guion_.limpiar();
    frmFormaDePago& f = abrir("100");
    EXPECT_EQ(f.lbl(1)->palette().color(QPalette::WindowText), c.monto) << c.opcion;
    elegir(f, "EFECTIVO");
    teclear(f.txtMonto(), "120");
    guion_.responder(vb::Yes);
    enter(f.txtMonto());
    EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(Monto())) << c.opcion;
    EXPECT_EQ(f.lbl(1)->text(), ReglasFormaDePago::FormatoMonto(M("20"))) << c.opcion;
    EXPECT_EQ(f.lbl(1)->palette().color(QPalette::WindowText), c.vuelto) << c.opcion;
    EXPECT_FALSE(f.SeCancelo()) << c.opcion;
    EXPECT_TRUE(lineas_.Listo()) << c.opcion;
    ventana_.reset();
    RegistroServicios::Retirar<EntornoVenta>();
  }
}

TEST_P(frmFormaDePagoPrueba, ARefundProposesTheAbsoluteAmountAndKeepsItNegative) {
  frmFormaDePago& f = abrir("-50");
  EXPECT_EQ(f.lbl(1)->text(), ReglasFormaDePago::FormatoMonto(M("50")));
  EXPECT_EQ(f.lbl(1)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  elegir(f, "EFECTIVO");
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("50")));
  guion_.responder(vb::Yes);
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("-50"));
  EXPECT_EQ(guion_.preguntas().size(), 1u);
}

// A refund the drawer's cash cannot give opens the window on the other
// forms that give it back here, in the keyboard and the touch layout: no
// cash, nor dollars out of the same drawer, nor a card without its point;
// the first of them chosen. Any other refund is offered cash first.
TEST_P(frmFormaDePagoPrueba, ARefundTheDrawerCannotGiveOffersNoCash) {
  tasa_ = M("4.5");
  for (const bool tactil : {false, true}) {
    SCOPED_TRACE(tactil ? "touch" : "keyboard");
    const auto ofrecidas = [&](frmFormaDePago& f) {
      QStringList t;
      if (tactil)
        for (int i = 0; i < f.listaFormaPago()->count(); ++i) t << f.listaFormaPago()->item(i)->text();
      else
        for (int i = 0; i < f.comboFormaPago()->count(); ++i) t << f.comboFormaPago()->itemText(i);
      return t;
    };
    frmFormaDePago& corto = abrir("-50", tactil, false, false, true);
    EXPECT_EQ(ofrecidas(corto), (QStringList{QStringLiteral("CHQ"), QStringLiteral("TCREDITO")}));
    if (!tactil) EXPECT_EQ(corto.comboFormaPago()->currentText(), QStringLiteral("CHQ"));
    frmFormaDePago& f = abrir("-50", tactil);
    EXPECT_TRUE(ofrecidas(f).contains(QStringLiteral("EFECTIVO")));
    EXPECT_TRUE(ofrecidas(f).contains(QStringLiteral("DOLAR")));
    if (!tactil) EXPECT_EQ(f.comboFormaPago()->currentText(), QStringLiteral("EFECTIVO"));
  }
}

TEST_P(frmFormaDePagoPrueba, EveryCloseButTheConfirmationCancels) {
  struct Caso {
    const char* nombre;
    std::function<void(frmFormaDePago&)> cerrar;
  } casos[] = {
      {"close box", [](frmFormaDePago& f) { f.close(); }},
      {"Cerrar", [](frmFormaDePago& f) { f.bCancelar()->click(); }},
      {"Escape", [](frmFormaDePago& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
  };
  for (const auto& c : casos) {
    // Lines already complete: closing still asks nothing and accepts nothing.
    lineas_.LimpiarRenglones();
    auto v = ValoresLineaFormaDePago::Efectivo(M("100"));
    lineas_.Agregar(v);
    frmFormaDePago& f = abrir("100");
    c.cerrar(f);
    esperar();
    EXPECT_FALSE(f.isVisible()) << c.nombre;
    EXPECT_TRUE(f.SeCancelo()) << c.nombre;
    EXPECT_NE(f.result(), QDialog::Accepted) << c.nombre;
    EXPECT_TRUE(guion_.preguntas().empty()) << c.nombre;
  }
}

TEST_P(frmFormaDePagoPrueba, ACodeNotInTheTableIsWarnedAndKeepsTheFocus) {
  frmFormaDePago& f = abrir("100");
  f.comboFormaPago()->setFocus();
  esperar();
  f.comboFormaPago()->setEditText(QStringLiteral("nohay"));
  guion_.responder(vb::OK);
  enter(f.comboFormaPago());
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("Forma de pago no encontrada: NOHAY"));
  EXPECT_EQ(f.comboFormaPago()->currentText(), "NOHAY");
  EXPECT_EQ(foco(), f.cmbFormaPago());

  // Leaving the selector with Tab checks it as Enter does.
  guion_.responder(vb::OK);
  QTest::keyClick(f.comboFormaPago(), Qt::Key_Tab);
  esperar();
  EXPECT_EQ(guion_.preguntas().size(), 2u);
  EXPECT_EQ(foco(), f.cmbFormaPago());
  EXPECT_FALSE(f.txtMonto()->isVisible());
  // A code typed in small letters is the form's code.
  f.comboFormaPago()->setEditText(QStringLiteral("tcredito"));
  QTest::keyClick(f.comboFormaPago(), Qt::Key_Tab);
  esperar();
  EXPECT_EQ(guion_.preguntas().size(), 2u);
  EXPECT_EQ(f.RenglonActual().idFormaDePago, "TCREDITO");
  EXPECT_TRUE(f.txtNumero()->isVisible());
  EXPECT_TRUE(f.txtMonto()->isVisible());
}

TEST_P(frmFormaDePagoPrueba, ReadOnlyShowsOnlyTheLinesAndTotals) {
  auto v = ValoresLineaFormaDePago::Efectivo(M("30"));
  lineas_.Agregar(v);
  frmFormaDePago& f = abrir("100", false, true);
  EXPECT_EQ(f.windowTitle(), "Detalles del pago");
  for (QWidget* w : {f.cmbFormaPago(), static_cast<QWidget*>(f.bAgregar()), static_cast<QWidget*>(f.bElim()),
                     static_cast<QWidget*>(f.bContarDinero()), static_cast<QWidget*>(f.txtMonto()),
                     static_cast<QWidget*>(f.bAbrirFormaDePago())})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(f.rp()->isVisible());
  EXPECT_EQ(f.rp()->rowCount(), 1);
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("70")));
  const int antes = pitidos_;
  f.AbrirFormaDePago();
  EXPECT_EQ(pitidos_, antes + 1);
  f.Quitar();
  f.ComandoAgregar(f.bAgregar());
  EXPECT_EQ(lineas_.Renglones(), 1);
}

TEST_P(frmFormaDePagoPrueba, TheDepositSlipTakesChequesWithANumberOnly) {
  frmFormaDePago& f = abrir("100", false, false, true);
  ASSERT_EQ(f.comboFormaPago()->count(), 2);
  EXPECT_EQ(f.comboFormaPago()->itemText(0), "CHQ");
  EXPECT_EQ(f.comboFormaPago()->itemText(1), "EFECTIVO");
  EXPECT_EQ(f.comboFormaPago()->currentText(), "CHQ");
  enter(f.comboFormaPago());
  ASSERT_EQ(foco(), f.txtNumero());
  EXPECT_EQ(f.lbl(3)->text(), "Cta. destino:");
  enter(f.txtNumero());
  enter(f.cmbPunto());
  ASSERT_EQ(foco(), f.txtMonto());
  enter(f.txtMonto());
  EXPECT_EQ(lineas_.Renglones(), 0);
  ASSERT_FALSE(globos_.empty());
  EXPECT_EQ(globos_.back().caja, f.txtNumero());
  EXPECT_EQ(globos_.back().texto, "Debe ingresar el número de cheque");
  EXPECT_EQ(foco(), f.txtNumero());

  // A number already used on a bank movement is refused too; a new one is
  // taken into the line with the account.
  QStringList consultados;
  bool libre = false;
  f.Reglas().EstablecerReferenciaLibre([&](const QString& n) {
    consultados << n;
    return libre;
  });
  teclear(f.txtNumero(), "000123");
  enter(f.txtNumero());
  enter(f.cmbPunto());
  enter(f.txtMonto());
  EXPECT_EQ(lineas_.Renglones(), 0);
  EXPECT_EQ(consultados, QStringList{QStringLiteral("000123")});
  // Shift+Up goes back to the selector; the line waits as typed.
  f.txtNumero()->setFocus();
  esperar();
  QTest::keyClick(f.txtNumero(), Qt::Key_Up, Qt::ShiftModifier);
  esperar();
  EXPECT_EQ(foco(), f.cmbFormaPago());
  libre = true;
  enter(f.comboFormaPago());
  teclear(f.txtNumero(), "000123");
  enter(f.txtNumero());
  enter(f.cmbPunto());
  guion_.responder(vb::Yes);
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->Numero, "000123");
  EXPECT_EQ(lineas_.Linea(1)->idCBDestino, "CB1");
  EXPECT_TRUE(lineas_.Linea(1)->idPuntoVenta.isEmpty());
}

// The ways a cashier adds a line once the amount is typed.
struct ManeraDeAgregar {
  const char* nombre;
  std::function<void(frmFormaDePago&)> agregar;
};
const ManeraDeAgregar kManeras[] = {
    {"Enter", [](frmFormaDePago& f) { PruebaVentanaPago::enter(f.txtMonto()); }},
    {"Agregar con el ratón",
     [](frmFormaDePago& f) {
       QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
       PruebaVentanaPago::esperar();
     }},
    {"Tab y Enter",
     [](frmFormaDePago& f) {
       QTest::keyClick(f.txtMonto(), Qt::Key_Tab);
       PruebaVentanaPago::esperar();
       ASSERT_EQ(QApplication::focusWidget(), f.bAgregar());
       PruebaVentanaPago::enter(f.bAgregar());
     }},
};

TEST_P(frmFormaDePagoPrueba, TheAmountTypedIsTheAmountBookedHoweverTheLineIsAdded) {
  tasa_ = M("4.5");
  struct Forma {
    const char* codigo;
    const char* tecleado;  // typed in the amount box
    const char* reservado;  // what the line must hold
  } formas[] = {{"EFECTIVO", "10", "10"}, {"TCREDITO", "10", "10"}, {"DOLAR", "18", "18"}};
  for (const auto& forma : formas) {
    for (const auto& manera : kManeras) {
      const std::string caso = std::string(forma.codigo) + " / " + manera.nombre;
      lineas_.LimpiarRenglones();
      guion_.limpiar();
      frmFormaDePago& f = abrir("20.36");
      elegir(f, forma.codigo);
      if (f.txtNumero()->isVisible()) {
        teclear(f.txtNumero(), "4411");
        enter(f.txtNumero());
        enter(f.cmbPunto());
      }
      if (f.txtMontoExt()->isVisible()) {
        teclear(f.txtMontoExt(), "2");
        enter(f.txtMontoExt());
      }
      ASSERT_EQ(foco(), f.txtMonto()) << caso;
      teclear(f.txtMonto(), forma.tecleado);
      manera.agregar(f);
      ASSERT_EQ(lineas_.Renglones(), 1) << caso;
      EXPECT_EQ(lineas_.Linea(1)->idFormaDePago, forma.codigo) << caso;
      EXPECT_EQ(lineas_.Linea(1)->Monto, M(forma.reservado)) << caso;
      // The screen shows what the lines hold.
      EXPECT_EQ(f.rp()->item(0, 3)->text(), ReglasFormaDePago::FormatoMonto(M(forma.reservado))) << caso;
      EXPECT_EQ(f.txtTImporte()->text(), ReglasFormaDePago::FormatoMonto(M(forma.reservado))) << caso;
      EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("20.36") - M(forma.reservado))) << caso;
      EXPECT_TRUE(guion_.preguntas().empty()) << caso;
      EXPECT_TRUE(f.isVisible()) << caso;
      EXPECT_EQ(foco(), f.cmbFormaPago()) << caso;
      ventana_.reset();
    }
  }
}

TEST_P(frmFormaDePagoPrueba, AnAmountRefusedWhenAddedWithTheMouseAddsNothing) {
  frmFormaDePago& f = abrir("100");
  elegir(f, "EFECTIVO");
  teclear(f.txtMonto(), "0");
  QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
  esperar();
  EXPECT_EQ(lineas_.Renglones(), 0);
  EXPECT_FALSE(globos_.empty());
  EXPECT_EQ(foco(), f.txtMonto());
}

TEST_P(frmFormaDePagoPrueba, CardByMouseThenCashByTabGiveTheChange) {
  frmFormaDePago& f = abrir("100");
  elegir(f, "TCREDITO");
  teclear(f.txtNumero(), "4411");
  enter(f.txtNumero());
  enter(f.cmbPunto());
  teclear(f.txtMonto(), "60");
  QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
  esperar();
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("40")));

  elegir(f, "EFECTIVO");
  ASSERT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("40")));
  teclear(f.txtMonto(), "50");
  guion_.responder(vb::Yes);
  kManeras[2].agregar(f);
  ASSERT_EQ(lineas_.Renglones(), 2);
  EXPECT_EQ(lineas_.Linea(1)->idFormaDePago, "TCREDITO");
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("60"));
  EXPECT_EQ(lineas_.Linea(1)->idPuntoVenta, "P1");
  EXPECT_EQ(lineas_.Linea(2)->idFormaDePago, "EFECTIVO");
  // Of the 50 tendered the till keeps 40: the change comes out of the cash.
  EXPECT_EQ(lineas_.Linea(2)->Monto, M("40"));
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, kSeguro);
  EXPECT_FALSE(f.SeCancelo());
  EXPECT_TRUE(lineas_.Listo());
  // Change of 10 on the large display, nothing left to pay.
  EXPECT_EQ(f.lbl(1)->text(), ReglasFormaDePago::FormatoMonto(M("10")));
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(Monto()));
  EXPECT_EQ(f.txtTImporte()->text(), ReglasFormaDePago::FormatoMonto(M("110")));
  EXPECT_EQ(f.rp()->rowCount(), 2);
}

// "A&gregar" hides while a form is chosen and shows again once the
// selector is left, here by a click on a payment line: the buttons keep
// their places, so the cashier who clicks "&Quitar" twice where it stood
// removes the selected line and then beeps, and never adds two card lines
// of an over-payment.
TEST_P(frmFormaDePagoPrueba, QuitarStaysWhereItIsWhenALineIsSelected) {
  frmFormaDePago& f = abrir("100");
  elegir(f, "EFECTIVO");
  teclear(f.txtMonto(), "30");
  enter(f.txtMonto());
  ASSERT_EQ(lineas_.Renglones(), 1);
  ASSERT_FALSE(f.bAgregar()->isVisible());
  const QPoint quitar = f.bElim()->mapTo(&f, f.bElim()->rect().center());
  const QRect fila = f.rp()->visualRect(f.rp()->model()->index(0, 0));
  QTest::mouseClick(f.rp()->viewport(), Qt::LeftButton, {}, fila.center());
  esperar();
  EXPECT_TRUE(f.bAgregar()->isVisible());
  EXPECT_EQ(f.bElim()->mapTo(&f, f.bElim()->rect().center()), quitar);
  const int antes = pitidos_;
  for (int vez = 0; vez < 2; ++vez) {
    QWidget* donde = f.childAt(quitar);
    ASSERT_NE(donde, nullptr);
    QTest::mouseClick(donde, Qt::LeftButton, {}, donde->mapFrom(&f, quitar));
    esperar();
  }
  EXPECT_EQ(lineas_.Renglones(), 0);
  EXPECT_EQ(pitidos_, antes + 1);
}

VELMORA_EN_CADA_MOTOR(frmFormaDePagoPrueba);

}  // namespace
