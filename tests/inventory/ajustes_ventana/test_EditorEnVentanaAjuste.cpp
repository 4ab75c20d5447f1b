// The adjustment window with its own line editor on each engine: lines
// typed in the editor opened from Agregar reach the window's grid and
// totals, a double click corrects the chosen line, F4 brings the counts of
// the inventory in as lines behind the reading panel, and the document
// built posts once.
#include "PruebaVentanaAjuste.h"

#include <QTimer>

#include "ajustes/ui/frmEditarAjuste.h"
#include "formato/FormatoValores.h"

namespace {

// The window runs here with a real frmEditarAjuste, while the choosers the editor would open are
// replaced by fixed answers. Input goes in through the editor's fields, F4 or Negativos; the
// resulting lines are read from RenglonesF and from the grid, and after validar the stock is read
// from the database. Answers to the window's questions are queued in avisos_ before the action
// that raises them.
class EditorEnVentanaAjuste : public PruebaVentanaAjuste {
 protected:
  void SetUp() override {
    PruebaVentanaAjuste::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // With no factory for an editor in the environment, the window provides its own, which the
    // first test reaches through Editor().
    e_.crearEditor = {};
    e_.contextoEditor.ElegirUnidad = [](const QString&) { return QStringLiteral("UND"); };
    e_.contextoEditor.ElegirCapa = [](const QString&, const QString&) { return QStringLiteral("DEF"); };
    e_.contextoEditor.AsegurarUnidadCapa = [](const QString&, const QString&, const QString&) { return true; };
  }
  // Types as a user would instead of setting the text, so the field's own key handling runs, and
  // Return closes the entry.
  static void escribir(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Return);
  }
  // The text must be a valid number in invariant notation, since the result of the read is
  // dereferenced unchecked. Formatting it with the grid's mask keeps the comparisons free of the
  // locale's separators.
  static QString dinero(const char* t) {
    return FormatoValores::formatear(*Monto::leerInvariante(QString::fromLatin1(t)), QStringLiteral("#,##0.00"));
  }
};

TEST_P(EditorEnVentanaAjuste, LasLineasDelEditorLleganALaRejillaYSeCorrigen) {
  auto f = abrir();
  comenzar(*f);
  frmEditarAjuste* ed = f->Editor();
  ASSERT_NE(ed, nullptr);
  bool modal = false;
  // The click on Agregar does not return while the modal editor is open, so the typing is queued
  // first and runs inside the editor's own event loop. It has to end by closing the editor, or the
  // click would wait forever.
  QTimer::singleShot(0, ed, [&] {
    modal = ed->isVisible() && ed->isModal();
    ed->cmbDeposito()->setCurrentIndex(ed->cmbDeposito()->findText(QStringLiteral("DEF")));
    escribir(ed->cmbCodigo()->lineEdit(), QStringLiteral("A"));
    escribir(ed->txtExistenciaActual(), QStringLiteral("12"));
    escribir(ed->cmbCodigo()->lineEdit(), QStringLiteral("B"));
    escribir(ed->txtExistenciaActual(), QStringLiteral("4"));
    ed->bCancelar()->click();
  });
  f->bAgregar()->click();
  EXPECT_TRUE(modal);
  ASSERT_EQ(f->RenglonesF().Renglones(), 2);
  const LineaAjuste& a = f->RenglonesF().Linea(1);
  EXPECT_EQ(a.idItem, QStringLiteral("A"));
  EXPECT_EQ(a.CantidadAnterior, Monto(10));
  EXPECT_EQ(a.CantidadActual, Monto(12));
  // A stands at 10 on the books with a unit cost of 2: 12 - 10 = 2 units, which cost 4.
  EXPECT_EQ(a.CostoTotal, Monto(4));
  ASSERT_EQ(f->rpAjuste()->topLevelItemCount(), 2);
  EXPECT_EQ(f->rpAjuste()->topLevelItem(1)->text(0), QStringLiteral("B"));
  // Counted 12 + 4 = 16 against 10 + 5 = 15 on the books.
  EXPECT_EQ(f->lblCReal()->text(), dinero("16"));
  EXPECT_EQ(f->LblCInventario()->text(), dinero("15"));
  EXPECT_EQ(f->lblBSDiferencia()->text(), dinero("1"));  // 4 - 3

  // A double click on line 1 corrects it; moving on stores it.
  f->ResaltarLineaAjuste(1);
  QTimer::singleShot(0, ed, [&] {
    escribir(ed->txtExistenciaActual(), QStringLiteral("9"));
    QTest::mouseClick(ed->bSiguiente(), Qt::LeftButton);
    ed->bCancelar()->click();
  });
  // The signal is emitted by hand, so no mouse press chooses the row; ResaltarLineaAjuste has done
  // that above.
  emit f->rpAjuste()->itemDoubleClicked(f->rpAjuste()->topLevelItem(0), 0);
  EXPECT_EQ(f->RenglonesF().Renglones(), 2);
  EXPECT_EQ(f->RenglonesF().Linea(1).CantidadActual, Monto(9));
  // The line is replaced, not added to: 9 - 10 = -1, and the counted total falls to 9 + 4 = 13.
  EXPECT_EQ(f->RenglonesF().Linea(1).Diferencia, Monto(-1));
  EXPECT_EQ(f->rpAjuste()->topLevelItem(0)->text(6), FormatoValores::formatear(Monto(9), QStringLiteral("#,##0.00")));
  EXPECT_EQ(f->lblCReal()->text(), dinero("13"));

  validar(*f);
  ASSERT_FALSE(f->Agregar());
  EXPECT_EQ(stock("A"), QStringLiteral("9"));
  EXPECT_EQ(stock("B"), QStringLiteral("4"));
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
}

TEST_P(EditorEnVentanaAjuste, F4TraeLasTomasDelInventarioYNadaSeValidaEntretanto) {
  contar("DEF", "PASILLO1", "A", "3");
  // The counts of one item in two places add up, 3 + 4.5 = 7.5 for A, while the 9 counted in INV2
  // must stay out of it.
  contar("DEF", "PASILLO2", "A", "4.5");
  contar("DEF", "PASILLO1", "B", "5");
  contar("INV2", "PASILLO1", "A", "9");
  auto f = abrir();
  comenzar(*f);
  // What the window shows while the lines come in.
  bool validarActivo = true;
  // Both flags start at the opposite of what is expected, so the test also fails if the panel is
  // never shown.
  bool lectura = false;
  avisos_->responder(vb::Yes);
  // Watches the reading panel and notes, at the moment it appears, whether Validar can be pressed.
  // Returning false lets the event reach the panel as usual.
  struct Espia : QObject {
    frmAjusteInventario* v;
    bool* validar;
    bool* lectura;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show && v->lbTomaFisica()->isVisible()) {
        *validar = v->bValidar()->isEnabled();
        *lectura = true;
      }
      return false;
    }
  } espia;
  espia.v = f.get();
  espia.validar = &validarActivo;
  espia.lectura = &lectura;
  f->lbTomaFisica()->installEventFilter(&espia);
  QTest::keyClick(f->rpAjuste(), Qt::Key_F4);
  f->lbTomaFisica()->removeEventFilter(&espia);
  EXPECT_TRUE(lectura);
  EXPECT_FALSE(validarActivo);
  EXPECT_FALSE(f->lbTomaFisica()->isVisible());
  EXPECT_TRUE(f->rpAjuste()->isVisible());
  EXPECT_TRUE(f->bValidar()->isEnabled());
  ASSERT_EQ(f->RenglonesF().Renglones(), 2);
  // The line is found by its values because the order in which the counts become lines is not
  // taken for granted. The assertion on a comes before its use as a line number.
  const qint32 a = f->RenglonesF().BuscarRenglon(QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
                                                 QStringLiteral("DEF"), QString());
  ASSERT_GT(a, 0);
  EXPECT_EQ(f->RenglonesF().Linea(a).CantidadActual, *Monto::leerInvariante(u"7.5"));
  EXPECT_EQ(f->rpAjuste()->topLevelItemCount(), 2);

  avisos_->limpiar();
  // Three answers in the order they are asked for: the question before posting, the success
  // message, and the offer to delete the counts.
  avisos_->responder(vb::OK).responder(vb::OK).responder(vb::Yes);
  f->bValidar()->click();
  ASSERT_FALSE(f->Agregar());
  EXPECT_EQ(stock("A"), QStringLiteral("7.5"));
  EXPECT_EQ(stock("B"), QStringLiteral("5"));
  EXPECT_TRUE(avisos_->hubo(frmAjusteInventario::TextoEliminarTomas()));
  EXPECT_EQ(tomas("DEF"), 0);
  EXPECT_EQ(tomas("INV2"), 1);
}

TEST_P(EditorEnVentanaAjuste, NegativosLlevaACeroSoloLoQueEstaBajoCero) {
  // The count of A is there to be ignored: the lines must come from the stock, where C is the item
  // below zero.
  contar("DEF", "PASILLO1", "A", "3");
  auto f = abrir();
  comenzar(*f);
  avisos_->responder(vb::Yes);
  f->bNegativos()->click();
  EXPECT_EQ(avisos_->preguntas().front().texto, frmAjusteInventario::TextoPreguntaNegativos());
  ASSERT_EQ(f->RenglonesF().Renglones(), 1);
  const LineaAjuste& c = f->RenglonesF().Linea(1);
  EXPECT_EQ(c.idItem, QStringLiteral("C"));
  EXPECT_EQ(c.CantidadAnterior, Monto(-3));
  EXPECT_EQ(c.CantidadActual, Monto(0));
  // From -3 to 0 there are 3 units, at a unit cost of 1.
  EXPECT_EQ(c.CostoTotal, Monto(3));
  EXPECT_FALSE(f->DesdeTomas());
  avisos_->limpiar();
  validar(*f);
  ASSERT_FALSE(f->Agregar());
  EXPECT_EQ(stock("C"), QStringLiteral("0"));
  EXPECT_EQ(stock("A"), QStringLiteral("10"));
  // Built from the negative stock, the counts are not offered for deletion.
  EXPECT_FALSE(avisos_->hubo(frmAjusteInventario::TextoEliminarTomas()));
  EXPECT_EQ(tomas("DEF"), 1);
}

VELMORA_EN_CADA_MOTOR(EditorEnVentanaAjuste);

}  // namespace
