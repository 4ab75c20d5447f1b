// The free-text prompt: preparation, the length limit, and every way out
// keeping the text.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "nucleo/ui/frmPromptDescripcion.h"

namespace {

// Blanks, carriage returns and line feeds are stripped from both ends in any mix, but a tab is
// text and stops the trimming. " \n\t x \n" loses its first two characters, halts at the tab and
// ends as "\t x". Line breaks inside the text stay.
TEST(PromptDescripcion, AlCerrarSeRecortanBlancosYSaltos) {
  const struct {
    const char* entrada;
    const char* esperado;
  } casos[] = {{"  hola  ", "hola"},          {"\r\n hola mundo \r\n", "hola mundo"},
               {"\thola\t", "\thola\t"},      {" \n\t x \n", "\t x"},
               {"linea 1\nlinea 2\n\n", "linea 1\nlinea 2"}, {"", ""}, {" \r\n ", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(frmPromptDescripcion::TextoAlCerrar(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.esperado))
        << c.entrada;
}

TEST(PromptDescripcion, PrepararPoneTituloLimiteYTexto) {
  frmPromptDescripcion v;
  // A maximum of 0 means no limit, so the label stays empty. An empty title selects the default
  // one.
  v.PrepararForm(QStringLiteral("Pantalla rota"), QString(), 0);
  EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Descripción del Item (Esc: Cerrar)"));
  EXPECT_TRUE(v.Label1()->text().isEmpty());
  EXPECT_EQ(v.Texto(), QStringLiteral("Pantalla rota"));
  EXPECT_FALSE(v.Modificado());

  // Preparing the same form again replaces title, limit and text together.
  v.PrepararForm(QStringLiteral("abc"), QStringLiteral("Condiciones del servicio"), 5);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Condiciones del servicio"));
  EXPECT_EQ(v.Label1()->text(), QString::fromUtf8("Máximo 5 caracteres."));
  v.show();
  QTextCursor c = v.txtDescripcionAlternativa()->textCursor();
  // Moving the cursor to the end also drops any selection, so the typed keys are appended and
  // don't replace the text.
  c.movePosition(QTextCursor::End);
  v.txtDescripcionAlternativa()->setTextCursor(c);
  // Three characters are there and five are typed, but the limit of 5 leaves room for "de"; "fgh"
  // is discarded.
  QTest::keyClicks(v.txtDescripcionAlternativa(), QStringLiteral("defgh"));
  EXPECT_EQ(v.Texto(), QStringLiteral("abcde"));
  EXPECT_TRUE(v.Modificado());
  // Case counts as a change.
  v.PrepararForm(QStringLiteral("abc"), QString(), 0);
  v.txtDescripcionAlternativa()->setPlainText(QStringLiteral("ABC"));
  EXPECT_TRUE(v.Modificado());
}

// There is no way to cancel this prompt: the button, Esc, closing the window and Enter over a full
// selection all finish as Accepted, with the text trimmed.
TEST(PromptDescripcion, CadaSalidaConservaElTextoRecortado) {
  enum Via { Boton, Esc, Cierre, EnterTodoSeleccionado };
  for (Via via : {Boton, Esc, Cierre, EnterTodoSeleccionado}) {
    SCOPED_TRACE(via);
    frmPromptDescripcion v;
    v.PrepararForm(QStringLiteral("  Falla de encendido \n"), QString(), 0);
    v.show();
    if (via == Boton) QTest::mouseClick(v.Command1(), Qt::LeftButton);
    if (via == Esc) QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Escape);
    if (via == Cierre) v.close();
    // Nothing is selected here by the test itself; the prepared form has to open with its whole
    // text selected for Enter to close it.
    if (via == EnterTodoSeleccionado) QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Return);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(v.Texto(), QStringLiteral("Falla de encendido"));
  }
}

TEST(PromptDescripcion, EnterDentroDelTextoParteLaLinea) {
  frmPromptDescripcion v;
  v.PrepararForm(QStringLiteral("uno"), QString(), 0);
  v.show();
  QTextCursor c = v.txtDescripcionAlternativa()->textCursor();
  // Removes the initial selection. With the cursor merely standing in the text, Enter adds a line
  // break and the form stays open.
  c.movePosition(QTextCursor::End);
  v.txtDescripcionAlternativa()->setTextCursor(c);
  QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Return);
  QTest::keyClicks(v.txtDescripcionAlternativa(), QStringLiteral("dos"));
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(v.Texto(), QStringLiteral("uno\ndos"));

  // An empty box closes on Enter.
  v.txtDescripcionAlternativa()->clear();
  QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Return);
  EXPECT_FALSE(v.isVisible());
}

}  // namespace
