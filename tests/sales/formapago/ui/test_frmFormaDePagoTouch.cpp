// The touch payment window (offscreen): nothing chosen at first, a touch
// on a form loads it, the keypad types into the registered box through its
// own filter, and the read-only window hides what edits.
#include "PruebaVentanaPago.h"
#include "comunes/ui/TecladoNumericoPos.h"

#include <QLayout>
#include <QScrollArea>

namespace {

class frmFormaDePagoTouchPrueba : public PruebaVentanaPago {
 protected:
  static void tocar(frmFormaDePagoTouch& f, const QString& tecla) {
    QPushButton* b = f.pbTeclado()->Tecla(tecla);
    ASSERT_NE(b, nullptr) << tecla.toStdString();
    b->click();
    esperar();
  }
  static void tocarForma(frmFormaDePago& f, const char* forma) {
    QListWidget* l = f.listaFormaPago();
    const auto items = l->findItems(QString::fromLatin1(forma), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << forma;
    const QRect r = l->visualItemRect(items.front());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    esperar();
  }
};

TEST_P(frmFormaDePagoTouchPrueba, TouchAFormThenTypeOnTheKeypad) {
  auto& f = static_cast<frmFormaDePagoTouch&>(abrir("100", true));
  EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - Ingresar pago")));
  EXPECT_TRUE(f.listaFormaPago()->selectedItems().isEmpty());
  EXPECT_FALSE(f.txtMonto()->isVisible());
  EXPECT_FALSE(f.bContarDinero()->isVisible());
  EXPECT_TRUE(f.pbTeclado()->isVisible());

  tocarForma(f, "EFECTIVO");
  ASSERT_EQ(foco(), f.txtMonto());
  // The proposed amount as a plain number, replaced by the first key.
  EXPECT_EQ(f.txtMonto()->text(), M("100").aTextoLocal());
  tocar(f, QStringLiteral("2"));
  tocar(f, QStringLiteral("5"));
  EXPECT_EQ(f.txtMonto()->text(), "25");
  EXPECT_EQ(foco(), f.txtMonto());
  tocar(f, TecladoNumericoPos::kEntrar);
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("25"));
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("75")));

  // The erase key empties the box; Enter on nothing adds nothing.
  tocarForma(f, "EFECTIVO");
  ASSERT_EQ(foco(), f.txtMonto());
  tocar(f, TecladoNumericoPos::kBorrar);
  EXPECT_TRUE(f.txtMonto()->text().isEmpty());
  tocar(f, TecladoNumericoPos::kEntrar);
  EXPECT_EQ(lineas_.Renglones(), 1);

  tocar(f, QStringLiteral("7"));
  tocar(f, QStringLiteral("5"));
  EXPECT_EQ(f.txtMonto()->text(), "75");
  EXPECT_EQ(foco(), f.txtMonto());
  guion_.responder(vb::Yes);
  tocar(f, TecladoNumericoPos::kEntrar);
  // Settling the change joins the cash lines.
  EXPECT_EQ(lineas_.TotalImporte(), M("100"));
  EXPECT_TRUE(lineas_.Listo());
  EXPECT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_FALSE(f.SeCancelo());
  EXPECT_FALSE(f.isVisible());
}

TEST_P(frmFormaDePagoTouchPrueba, TheKeypadTypesTheNumberAndLeavesTheAmountReformattedWhenLeft) {
  auto& f = static_cast<frmFormaDePagoTouch&>(abrir("100", true));
  tocarForma(f, "TCREDITO");
  ASSERT_EQ(foco(), f.txtNumero());
  for (const char* k : {"9", "0", "1"}) tocar(f, QString::fromLatin1(k));
  EXPECT_EQ(f.txtNumero()->text(), "901");
  tocar(f, TecladoNumericoPos::kRetroceso);
  EXPECT_EQ(f.txtNumero()->text(), "90");
  tocar(f, TecladoNumericoPos::kEntrar);
  ASSERT_EQ(foco(), f.cmbPunto());
  enter(f.cmbPunto());
  ASSERT_EQ(foco(), f.txtMonto());
  tocar(f, QStringLiteral("6"));
  tocar(f, QStringLiteral("0"));
  EXPECT_EQ(f.txtMonto()->text(), "60");
  // Moving to another control reformats the amount with its mask.
  f.bElim()->setFocus();
  esperar();
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("60")));
}

// The dollar box typed on the keypad: the local box shows what the dollars
// pay after each key, and the balance left once the erase key empties it.
TEST_P(frmFormaDePagoTouchPrueba, TheLocalAmountFollowsTheDollarsTypedOnTheKeypad) {
  tasa_ = M("4.5");
  auto& f = static_cast<frmFormaDePagoTouch&>(abrir("100", true));
  tocarForma(f, "DOLAR");
  ASSERT_EQ(foco(), f.txtMontoExt());
  tocar(f, QStringLiteral("2"));
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("9")));
  tocar(f, QStringLiteral("0"));
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("90")));
  tocar(f, TecladoNumericoPos::kBorrar);
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("100")));
  tocar(f, QStringLiteral("1"));
  tocar(f, QStringLiteral("2"));
  EXPECT_EQ(f.txtMonto()->text(), ReglasFormaDePago::FormatoMonto(M("54")));
  tocar(f, TecladoNumericoPos::kEntrar);
  ASSERT_EQ(foco(), f.txtMonto());
  EXPECT_EQ(f.txtMonto()->text(), M("54").aTextoLocal());
  tocar(f, TecladoNumericoPos::kEntrar);
  ASSERT_EQ(lineas_.Renglones(), 1);
  EXPECT_EQ(lineas_.Linea(1)->Monto, M("54"));
  EXPECT_EQ(f.txtTResta()->text(), ReglasFormaDePago::FormatoMonto(M("46")));
}

TEST_P(frmFormaDePagoTouchPrueba, ReadOnlyHidesTheListAndTheCommands) {
  auto v = ValoresLineaFormaDePago::Efectivo(M("30"));
  lineas_.Agregar(v);
  auto& f = static_cast<frmFormaDePagoTouch&>(abrir("100", true, true));
  EXPECT_EQ(f.windowTitle(), "Detalles del pago");
  for (QWidget* w : {f.cmbFormaPago(), static_cast<QWidget*>(f.lbl(0)), static_cast<QWidget*>(f.bAgregar()),
                     static_cast<QWidget*>(f.bElim())})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(f.bAbrirFormaDePago()->isVisible());
  const int antes = pitidos_;
  f.bAbrirFormaDePago()->click();
  EXPECT_EQ(pitidos_, antes + 1);
  EXPECT_EQ(f.rp()->rowCount(), 1);
}

TEST_P(frmFormaDePagoTouchPrueba, TheCloseBoxCancels) {
  auto v = ValoresLineaFormaDePago::Efectivo(M("100"));
  lineas_.Agregar(v);
  frmFormaDePago& f = abrir("100", true);
  f.close();
  esperar();
  EXPECT_TRUE(f.SeCancelo());
  EXPECT_TRUE(guion_.preguntas().empty());
}

// Every form of payment on a short screen (the test platform's work area is
// 800 high, as a 1280x800 till's): the frame stays inside the
// work area and Agregar, Quitar and Cerrar are on screen, not cut off at the
// bottom, also after a card showed its number and points; what is above
// them scrolls, and the box to fill is scrolled into view. A click on
// Cerrar then reaches the button.
TEST_P(frmFormaDePagoTouchPrueba, TheWindowFitsTheScreenWithItsButtonsAfterEachForm) {
  for (const char* forma : {"EFECTIVO", "TCREDITO", "EFECTIVO"}) {
    SCOPED_TRACE(forma);
    auto& f = static_cast<frmFormaDePagoTouch&>(abrir("100", true));
    tocarForma(f, forma);
    esperar();
    const QRect zona = f.screen()->availableGeometry();
    EXPECT_TRUE(zona.contains(f.frameGeometry()))
        << "frame " << f.frameGeometry().y() << "+" << f.frameGeometry().height() << " on " << zona.height();
    for (QPushButton* b : {f.bAgregar(), f.bElim(), f.bCancelar()}) {
      ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
      const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
      EXPECT_TRUE(zona.contains(r)) << b->objectName().toStdString();
      EXPECT_TRUE(f.rect().contains(QRect(b->mapTo(&f, QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
    }
    EXPECT_NE(f.desplazable(), nullptr);
    QWidget* caja = foco();
    EXPECT_NE(caja, nullptr);
    if (caja && f.desplazable() && f.desplazable()->isAncestorOf(caja)) {
      const QRect vista = f.desplazable()->viewport()->rect();
      const QRect enVista(caja->mapTo(f.desplazable()->viewport(), QPoint(0, 0)), caja->size());
      EXPECT_TRUE(vista.intersects(enVista)) << caja->objectName().toStdString() << " is scrolled away";
    }
    EXPECT_TRUE(zona.contains(QRect(f.pbTeclado()->mapToGlobal(QPoint(0, 0)), f.pbTeclado()->size())));
    QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
    esperar();
    EXPECT_FALSE(f.isVisible()) << "Cerrar was out of reach";
  }
}

VELMORA_EN_CADA_MOTOR(frmFormaDePagoTouchPrueba);

}  // namespace
