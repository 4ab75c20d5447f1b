// The dialogs that break a line's quantity into cells and that choose an
// item's cell range, driven as a user would, over a pattern of three sizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "AyudaModal.h"
#include "PruebaItems.h"
#include "patrones/ui/DesglosePatrones.h"
#include "patrones/ui/frmDesglosarPatrones.h"
#include "patrones/ui/frmDesglosarPatronesSimple.h"
#include "patrones/ui/frmLimitePatrones.h"

namespace {

// Only the pattern is stored here. The dialogs work from a pattern id and a range, so just the
// test that goes through an item adds one.
class DialogosPatronesPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Descripcion, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 'Tallas de ropa', 3, 'S', 'M', 'L')"));
  }
  // Qt reports a focus widget only while one of the application's windows is active, so the
  // keyboard tests must wait here before they send keys. The assertion returns from this helper
  // alone; the calling test goes on after a failure.
  static void mostrar(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  // Fills the array from index 0, so the first value is cell 1, and leaves the rest at 0. Nothing
  // checks the length, so the list must not be longer than the array.
  static DatosPatron::Celdas celdas(std::initializer_list<qint32> v) {
    DatosPatron::Celdas c{};
    size_t i = 0;
    for (qint32 x : v) c[i++] = x;
    return c;
  }
};

TEST_P(DialogosPatronesPrueba, RejillaMuestraLasCeldasDelPatronYSuRango) {
  frmDesglosarPatrones f(db_);
  // An unknown or empty pattern is refused, and the same dialog can still be prepared with a good
  // one afterwards.
  EXPECT_FALSE(f.PrepararForm(QStringLiteral("NOHAY"), 1, 1, 36));
  EXPECT_FALSE(f.PrepararForm(QString(), 1, 1, 36));
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), 12, 2, 3));
  // A child of a hidden window never counts as visible in Qt, so the isVisible() checks below need
  // the dialog shown.
  f.show();
  EXPECT_EQ(f.lblTitulo(1)->text(), "S:");
  EXPECT_EQ(f.lblTitulo(3)->text(), "L:");
  EXPECT_TRUE(f.txtCantidad(3)->isVisible());
  EXPECT_FALSE(f.txtCantidad(4)->isVisible());
  EXPECT_EQ(f.lblTituloPatron()->text(), "Tipo desglose: Tallas de ropa");
  // Cell 1 lies outside the item's range, until it already holds pieces.
  EXPECT_FALSE(f.txtCantidad(1)->isEnabled());
  EXPECT_FALSE(f.lblTitulo(1)->isEnabled());
  f.CargarDatosPatron(celdas({4, 5, 0}));
  EXPECT_TRUE(f.txtCantidad(1)->isEnabled());
  // Only the box opens up for the pieces already there; the caption stays disabled to mark the
  // cell as outside the range 2 to 3.
  EXPECT_FALSE(f.lblTitulo(1)->isEnabled());
  // Loading the cells already updates the sum: 4+5+0=9 against the 12 required.
  EXPECT_EQ(f.lblTituloCantidad()->text(), "Cantidad de Piezas: 12. Cantidad Ingresada: 9.");
  // Once the total may change there is no required figure to compare with, so the label drops it.
  f.PermitirCambioCantidad(true);
  EXPECT_EQ(f.lblTituloCantidad()->text(), "Cantidad Ingresada: 9.");
  // Cells past the pattern's rows keep what they held.
  DatosPatron::Celdas salida = celdas({0, 0, 0, 7});
  f.GuardarDatosPatron(salida);
  EXPECT_EQ(salida, celdas({4, 5, 0, 7}));
  EXPECT_EQ(f.CantidadIngresada(), 9);
}

TEST_P(DialogosPatronesPrueba, RejillaAceptaSoloLaSumaRequerida) {
  struct Caso {
    const char* nombre;
    qint32 total;
    bool cambia;
    DatosPatron::Celdas c;
    bool acepta;
  };
  // A total of 0 is a real requirement and not a sign for "no limit": one piece against it is
  // refused. Only permission to change the total lifts the check.
  const QList<Caso> casos = {
      {"the sum matches", 5, false, celdas({2, 3}), true},
      {"the sum falls short", 5, false, celdas({2, 2}), false},
      {"a total of 0 takes only 0", 0, false, celdas({1}), false},
      {"a total of 0", 0, false, celdas({}), true},
      {"a total that may change takes any sum", 5, true, celdas({}), true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    mensajes_.limpiar();
    // A new dialog for each case, so that neither the result nor the visibility of the last one
    // carries over.
    frmDesglosarPatrones f(db_);
    ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), k.total, 1, 36));
    f.PermitirCambioCantidad(k.cambia);
    f.CargarDatosPatron(k.c);
    mostrar(&f);
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    EXPECT_EQ(f.result() == QDialog::Accepted, k.acepta);
    EXPECT_EQ(f.isVisible(), !k.acepta);
    EXPECT_EQ(mensajes_.preguntas().empty(), k.acepta);
    // This is false for a refused Aceptar as well as an accepted one. It reports a cancel and says
    // nothing about whether the sum was taken.
    EXPECT_FALSE(f.SeCancelo());
  }
  frmDesglosarPatrones f(db_);
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), 5, 1, 36));
  // 2+2=4 against a total of 5 gives the two figures expected in the message.
  f.CargarDatosPatron(celdas({2, 2}));
  mostrar(&f);
  mensajes_.limpiar();
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto,
            "La suma de las cantidades ingresadas no concuerdan con la cantidad total\r\nTotal Ingresado: 4\r\n"
            "Se Requiere: 5");
  EXPECT_EQ(mensajes_.ultima().titulo, f.windowTitle());
}

TEST_P(DialogosPatronesPrueba, RejillaPorTeclado) {
  frmDesglosarPatrones f(db_);
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), 3, 1, 36));
  f.PermitirValoresNegativos(false);
  mostrar(&f);
  QLineEdit* s = f.txtCantidad(1);
  s->setFocus();
  EXPECT_EQ(f.lblEstado()->text(), "Ingresando Tallas S");
  // The minus sign waits for negatives; Enter takes the value and moves on.
  s->selectAll();
  // The old text is selected first so that the keys replace it. The minus is dropped and the digit
  // stays, which leaves 2.
  QTest::keyClicks(s, QStringLiteral("-2"));
  EXPECT_EQ(s->text(), "2");
  QTest::keyClick(s, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.txtCantidad(2));
  // The sum has taken in the new value by the time Enter has moved the focus.
  EXPECT_EQ(f.CantidadIngresada(), 2);
  // An empty box is refused and keeps the focus.
  QLineEdit* m = f.txtCantidad(2);
  m->clear();
  QTest::keyClick(m, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), m);
  m->setText(QStringLiteral("0"));
  // A double click makes a 0 one piece.
  QTest::mouseDClick(m, Qt::LeftButton);
  EXPECT_EQ(m->text(), "1");
  // The 2 of the first cell and this 1 make the required 3. The accept by keypad below depends on
  // it, as any other sum would be refused.
  EXPECT_EQ(f.CantidadIngresada(), 3);
  // The keypad's "*" accepts from the box.
  QTest::keyClick(m, Qt::Key_Asterisk, Qt::KeypadModifier);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_FALSE(f.isVisible());

  // The opposite setting on a fresh dialog: with negatives allowed the typed minus is kept and
  // counts in the sum.
  frmDesglosarPatrones n(db_);
  ASSERT_TRUE(n.PrepararForm(QStringLiteral("TALLAS"), -1, 1, 36));
  n.PermitirValoresNegativos(true);
  mostrar(&n);
  n.txtCantidad(1)->setFocus();
  n.txtCantidad(1)->selectAll();
  QTest::keyClicks(n.txtCantidad(1), QStringLiteral("-1"));
  QTest::keyClick(n.txtCantidad(1), Qt::Key_Return);
  EXPECT_EQ(n.CantidadIngresada(), -1);
}

TEST_P(DialogosPatronesPrueba, CancelarYCerrarNoTocanNada) {
  // The button and the window's close box must both report a cancel, since a caller may ask
  // SeCancelo() without knowing how the dialog ended.
  for (bool cerrar : {false, true}) {
    SCOPED_TRACE(cerrar ? "close box" : "Cancelar");
    frmDesglosarPatrones f(db_);
    ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), 3, 1, 36));
    mostrar(&f);
    if (cerrar)
      f.close();
    else
      QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
    EXPECT_TRUE(f.SeCancelo());
    EXPECT_FALSE(f.isVisible());
  }
  frmDesglosarPatronesSimple s(db_);
  ASSERT_TRUE(s.PrepararForm(QStringLiteral("TALLAS"), 1, 1, 36));
  mostrar(&s);
  s.close();
  EXPECT_TRUE(s.SeCancelo());
}

TEST_P(DialogosPatronesPrueba, UnaPiezaEnUnaCelda) {
  frmDesglosarPatronesSimple f(db_);
  EXPECT_FALSE(f.PrepararForm(QStringLiteral("NOHAY"), 1, 1, 36));
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), 1, 3, 3));
  EXPECT_EQ(f.windowTitle(), "Tallas");
  // The range 3 to 3 does not shorten the list. It only picks the opening row, and rows count from
  // 0, so cell 3 is row 2.
  ASSERT_EQ(f.lTallas()->count(), 3);
  EXPECT_EQ(f.lTallas()->currentRow(), 2);
  // The cell the line already holds wins over the item's first cell.
  f.CargarDatosPatron(celdas({0, 1, 0}));
  EXPECT_EQ(f.lTallas()->currentRow(), 1);
  // A cell with 2 pieces is not taken as the single piece this dialog places, so the row chosen
  // before stays.
  f.CargarDatosPatron(celdas({2, 0, 0}));
  EXPECT_EQ(f.lTallas()->currentRow(), 1);
  DatosPatron::Celdas c = celdas({5, 5, 5, 5});
  // The whole record is rewritten: 1 in the chosen cell and 0 in the others, cell 4 included. The
  // grid dialog differs here, as it leaves cells past the pattern's rows alone.
  f.GuardarDatosPatron(c);
  EXPECT_EQ(c, celdas({0, 1, 0, 0}));
  EXPECT_EQ(f.CantidadIngresada(), 1);

  // A first cell beyond the captions: nothing chosen, Aceptar waits.
  frmDesglosarPatronesSimple g(db_);
  ASSERT_TRUE(g.PrepararForm(QStringLiteral("TALLAS"), 1, 9, 9));
  mostrar(&g);
  EXPECT_FALSE(g.bAceptar()->isEnabled());
  // Enter on the list must not get round the disabled button while no row is chosen.
  QTest::keyClick(g.lTallas(), Qt::Key_Return);
  EXPECT_TRUE(g.isVisible());
  g.lTallas()->setCurrentRow(0);
  EXPECT_TRUE(g.bAceptar()->isEnabled());
  QTest::mouseClick(g.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(g.result(), QDialog::Accepted);
  EXPECT_FALSE(g.SeCancelo());
}

TEST_P(DialogosPatronesPrueba, RangoDeCeldas) {
  struct Caso {
    const char* nombre;
    qint32 desde, hasta;
    qint32 li, ls;
  };
  // li() and LS() give cell numbers counted from 1. Bounds past the three captions are brought
  // back, the first to 1 and the last to 3. A range of 3 to 1 is returned as it stands;
  // RangoPatronItem orders it when it is read from the item.
  const QList<Caso> casos = {
      {"as stored", 2, 3, 2, 3},
      {"a last cell past the captions takes the last", 1, 36, 1, 3},
      {"a first cell past the captions takes the first", 9, 2, 1, 2},
      {"chosen out of order stays so", 3, 1, 3, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    frmLimitePatrones f(db_);
    ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), k.desde, k.hasta));
    EXPECT_EQ(f.windowTitle(), "Tallas");
    EXPECT_EQ(f.li(), k.li);
    EXPECT_EQ(f.LS(), k.ls);
  }
  frmLimitePatrones f(db_);
  EXPECT_FALSE(f.PrepararForm(QStringLiteral("NOHAY"), 1, 36));
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), 2, 2));
  mostrar(&f);
  // Row 2 is cell 3, so the range goes from 2 to 2 to 2 to 3.
  f.lTallasLS()->setCurrentRow(2);
  // Escape ends the dialog with the choice made.
  QTest::keyClick(f.lTallasLS(), Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.li(), 2);
  EXPECT_EQ(f.LS(), 3);
  // The close box keeps the range the card passed in.
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("TALLAS"), 2, 3));
  mostrar(&f);
  // This choice would make the range start at 1. Closing the window discards it, where Escape
  // above kept the choice.
  f.lTallasLI()->setCurrentRow(0);
  f.close();
  EXPECT_EQ(f.li(), 2);
  EXPECT_EQ(f.LS(), 3);
}

TEST_P(DialogosPatronesPrueba, DesgloseEligeElDialogoYGuardaSoloAlAceptar) {
  item(QStringLiteral("A"));
  // The range 3 to 3 shows that the item's stored cells reach the dialog: the list must open at
  // row 2.
  sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS', UsarPatronDesde = 3, UsarPatronHasta = 3 WHERE "
                     "idItem = 'A'"));
  DatosPatron d;
  d.idPatron = QStringLiteral("TALLAS");
  d.Cantidad = 1;
  bool negativos = false;
  // One piece of a fixed total: the list, at the item's first cell.
  {
    // The handler has to be in place before the call below, which returns only after its dialog
    // has been answered. The inner block ends this handler before the next one is set up.
    auto m = alAbrir<frmDesglosarPatronesSimple>([](frmDesglosarPatronesSimple* f) {
      EXPECT_EQ(f->lTallas()->currentRow(), 2);
      f->bAceptar()->click();
    });
    EXPECT_TRUE(DesglosePatrones::DesglosarPatron(db_, d, QStringLiteral("A"), false, negativos));
  }
  EXPECT_EQ(d.C, celdas({0, 0, 1}));
  EXPECT_EQ(d.Cantidad, 1);
  // One piece whose total may change: the grid, and its sum is the total.
  {
    auto m = alAbrir<frmDesglosarPatrones>([](frmDesglosarPatrones* f) {
      // Cell 3 is the one cell inside the item's range, so its box is sure to be enabled for
      // typing.
      QLineEdit* l = f->txtCantidad(3);
      l->setFocus();
      l->selectAll();
      QTest::keyClicks(l, QStringLiteral("4"));
      // Enter hands the typed 4 to the cell before Aceptar is clicked; the sum then becomes the
      // record's Cantidad.
      QTest::keyClick(l, Qt::Key_Return);
      f->bAceptar()->click();
    });
    EXPECT_TRUE(DesglosePatrones::DesglosarPatron(db_, d, QStringLiteral("A"), true, negativos));
  }
  EXPECT_EQ(d.C, celdas({0, 0, 4}));
  EXPECT_EQ(d.Cantidad, 4);
  // A negative total opens the grid with negatives allowed; a cancel keeps
  // the record.
  d.Cantidad = -2;
  const DatosPatron antes = d;
  {
    auto m = alAbrir<frmDesglosarPatrones>([](frmDesglosarPatrones* f) { f->bCancelar()->click(); });
    EXPECT_FALSE(DesglosePatrones::DesglosarPatron(db_, d, QStringLiteral("A"), false, negativos));
  }
  // The flag went in as false and is an output too. It stays true after a cancel, although the
  // record itself is not touched.
  EXPECT_TRUE(negativos);
  EXPECT_EQ(d.C, antes.C);
  EXPECT_EQ(d.Cantidad, antes.Cantidad);
  // No master row: no dialog at all.
  d.idPatron.clear();
  EXPECT_FALSE(DesglosePatrones::DesglosarPatron(db_, d, QStringLiteral("A"), true, negativos));
}

TEST_P(DialogosPatronesPrueba, ElegirRango) {
  // Both values are in and out: they give the opening range and receive the one chosen.
  qint32 desde = 0, hasta = 0;
  {
    // A first cell of 0 opens at 1 to 36: the first and the last caption.
    auto m = alAbrir<frmLimitePatrones>([](frmLimitePatrones* f) {
      EXPECT_EQ(f->li(), 1);
      EXPECT_EQ(f->LS(), 3);
      // Row 1 is cell 2. In this dialog bCancelar keeps the choice, so desde becomes 2, and hasta
      // is written back as 3, the last caption, though nobody touched that list.
      f->lTallasLI()->setCurrentRow(1);
      f->bCancelar()->click();
    });
    DesglosePatrones::ElegirRangoPatron(db_, QStringLiteral("TALLAS"), desde, hasta);
  }
  EXPECT_EQ(desde, 2);
  EXPECT_EQ(hasta, 3);
  {
    auto m = alAbrir<frmLimitePatrones>([](frmLimitePatrones* f) {
      // The close box leaves desde at 2 even though row 0, cell 1, was selected.
      f->lTallasLI()->setCurrentRow(0);
      f->close();
    });
    DesglosePatrones::ElegirRangoPatron(db_, QStringLiteral("TALLAS"), desde, hasta);
  }
  EXPECT_EQ(desde, 2);
  EXPECT_EQ(hasta, 3);
  // Values unlike any earlier result, so that an unknown pattern is seen to leave both alone.
  desde = 5;
  hasta = 6;
  DesglosePatrones::ElegirRangoPatron(db_, QStringLiteral("NOHAY"), desde, hasta);
  EXPECT_EQ(desde, 5);
  EXPECT_EQ(hasta, 6);
}

}  // namespace

// Runs the whole suite once per engine, as the dialogs read the pattern from the database.
VELMORA_EN_CADA_MOTOR(DialogosPatronesPrueba);
