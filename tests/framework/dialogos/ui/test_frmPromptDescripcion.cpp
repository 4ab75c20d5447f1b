// The free-text prompt: preparation, the length limit, every way out
// keeping the text, its keys (case cycle, placeholders, the predefined texts
// of the database on both engines) and the prompt as its callers make it.
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "dialogos/TextosPredefinidos.h"
#include "dialogos/ui/InstalacionDialogos.h"
#include "dialogos/ui/PresentacionModal.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "nucleo/Core.h"
#include "nucleo/ui/VentanasCoreQt.h"
#include "ui/CamposFormulario.h"
#include "ServicioPrestado.h"

namespace {

// Follows a text through the prompt: it is loaded by PrepararForm, edited by typing or by function
// keys, and trimmed on the way out. Keys act only after the text box has received the focus, and
// preparing the prompt again restores that block, so the key tests send a focus event first. Beeps
// are counted through a replaceable hook, and the tests that go through callers install a
// presenter to answer for the user. The last fixture adds a database, where each predefined text
// is a variable named after its function key.
TEST(PromptDescripcion, AlCerrarSeRecortanBlancosYSaltos) {
  const struct {
    const char* entrada;
    const char* esperado;
  } casos[] = {{"  hola  ", "hola"},          {"\r\n hola mundo \r\n", "hola mundo"},
               {"\thola\t", "\thola\t"},      {" \n\t x \n", "\t x"},
               {"linea 1\nlinea 2\n\n", "linea 1\nlinea 2"}, {"", ""}, {" \r\n ", ""}};
  // Only spaces, carriage returns and line feeds are removed, and a tab stops the trimming: " \n\t
  // x \n" keeps its tab and the space after it.
  for (const auto& c : casos)
    EXPECT_EQ(frmPromptDescripcion::TextoAlCerrar(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.esperado))
        << c.entrada;
}

TEST(PromptDescripcion, PrepararPoneTituloLimiteYTexto) {
  frmPromptDescripcion v;
  // A limit of 0 means none, so the label that would announce it stays empty; an empty title
  // brings the default caption.
  v.PrepararForm(QStringLiteral("Pantalla rota"), QString(), 0);
  EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Descripción del Item (Esc: Cerrar)"));
  EXPECT_TRUE(v.Label1()->text().isEmpty());
  EXPECT_EQ(v.Texto(), QStringLiteral("Pantalla rota"));
  EXPECT_FALSE(v.Modificado());

  v.PrepararForm(QStringLiteral("abc"), QStringLiteral("Condiciones del servicio"), 5);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Condiciones del servicio"));
  EXPECT_EQ(v.Label1()->text(), QString::fromUtf8("Máximo 5 caracteres."));
  v.show();
  QTextCursor c = v.txtDescripcionAlternativa()->textCursor();
  // The cursor goes to the end so that the typing adds to the text instead of replacing a
  // selection.
  c.movePosition(QTextCursor::End);
  v.txtDescripcionAlternativa()->setTextCursor(c);
  QTest::keyClicks(v.txtDescripcionAlternativa(), QStringLiteral("defgh"));
  // Three of the five places are taken, so only "d" and "e" of the five typed letters fit.
  EXPECT_EQ(v.Texto(), QStringLiteral("abcde"));
  EXPECT_TRUE(v.Modificado());
  // Case counts as a change.
  v.PrepararForm(QStringLiteral("abc"), QString(), 0);
  v.txtDescripcionAlternativa()->setPlainText(QStringLiteral("ABC"));
  EXPECT_TRUE(v.Modificado());
}

TEST(PromptDescripcion, CadaSalidaConservaElTextoRecortado) {
  enum Via { Boton, Esc, Cierre, EnterTodoSeleccionado };
  for (Via via : {Boton, Esc, Cierre, EnterTodoSeleccionado}) {
    SCOPED_TRACE(via);
    frmPromptDescripcion v;
    // Blanks at both ends and a final line break, so that each way out has something to trim.
    v.PrepararForm(QStringLiteral("  Falla de encendido \n"), QString(), 0);
    v.show();
    if (via == Boton) QTest::mouseClick(v.Command1(), Qt::LeftButton);
    if (via == Esc) QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Escape);
    if (via == Cierre) v.close();
    // Nothing has moved the cursor since PrepararForm, so the whole text is still selected, and in
    // that state Enter closes the prompt.
    if (via == EnterTodoSeleccionado) QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Return);
    EXPECT_FALSE(v.isVisible());
    // Even Esc and closing the window accept: this prompt has no way out that discards the text.
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(v.Texto(), QStringLiteral("Falla de encendido"));
  }
}

TEST(PromptDescripcion, EnterDentroDelTextoParteLaLinea) {
  frmPromptDescripcion v;
  v.PrepararForm(QStringLiteral("uno"), QString(), 0);
  v.show();
  QTextCursor c = v.txtDescripcionAlternativa()->textCursor();
  // This drops the initial selection; with all the text selected Enter would close the window and
  // not break the line.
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


// The text box takes the focus, as when the window comes up.
void enfocar(frmPromptDescripcion& v) {
  // The event is delivered directly, so the tests do not depend on the window being shown or on
  // the platform making it active.
  QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(v.txtDescripcionAlternativa(), &e);
}

// The function keys act on release, so no press is sent.
void soltar(frmPromptDescripcion& v, Qt::Key tecla, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyRelease(v.txtDescripcionAlternativa(), tecla, m);
}

QString seleccion(frmPromptDescripcion& v) { return v.txtDescripcionAlternativa()->textCursor().selectedText(); }

// Swaps the beep for a counter. The hook captures this fixture, so TearDown must clear it before
// the object goes, or a later beep would write to a dead counter.
class ConPitidos : public ::testing::Test {
 protected:
  void SetUp() override { CamposFormulario::establecerPitido([this] { ++pitidos; }); }
  void TearDown() override { CamposFormulario::establecerPitido({}); }
  int pitidos = 0;
};

using PromptTeclas = ConPitidos;

TEST_F(PromptTeclas, LasTeclasAntesDelFocoSeIgnoranYF3Cicla) {
  frmPromptDescripcion v(nullptr, nullptr);
  v.PrepararForm(QStringLiteral("CASA DE LA PLAYA"), QString(), 0);
  // No focus event has come yet, so the release is ignored; a key still held down when the prompt
  // opens must not alter the text.
  soltar(v, Qt::Key_F3);
  EXPECT_EQ(v.Texto(), QStringLiteral("CASA DE LA PLAYA"));
  enfocar(v);
  soltar(v, Qt::Key_F3, Qt::ShiftModifier);
  // Shift with F3 is not part of the cycle and must not advance it.
  EXPECT_EQ(v.Texto(), QStringLiteral("CASA DE LA PLAYA"));
  soltar(v, Qt::Key_F3);
  // The first step, upper case, leaves this text as it was; the second gives the title form.
  soltar(v, Qt::Key_F3);
  EXPECT_EQ(v.Texto(), QStringLiteral("Casa de la Playa"));
  // Ctrl makes no difference to F3: this is the third step, lower case.
  soltar(v, Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(v.Texto(), QStringLiteral("casa de la playa"));
  // A new prompt starts the cycle and the key block again.
  v.PrepararForm(QStringLiteral("uno"), QString(), 0);
  soltar(v, Qt::Key_F3);
  EXPECT_EQ(v.Texto(), QStringLiteral("uno"));
  enfocar(v);
  soltar(v, Qt::Key_F3);
  EXPECT_EQ(v.Texto(), QStringLiteral("UNO"));
  EXPECT_EQ(pitidos, 0);
}

TEST_F(PromptTeclas, TabVisitaLosMarcadores) {
  frmPromptDescripcion v(nullptr, nullptr);
  v.PrepararForm(QStringLiteral("Garantía de [] meses y [] días"), QString(), 0);
  enfocar(v);
  QTextCursor c = v.txtDescripcionAlternativa()->textCursor();
  // The search goes forward from the cursor, so it starts at 0 to meet the first placeholder.
  c.setPosition(0);
  v.txtDescripcionAlternativa()->setTextCursor(c);
  QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Tab);
  EXPECT_EQ(seleccion(v), QStringLiteral("[]"));
  // "Garantía de " takes positions 0 to 11, so the bracket opens at 12.
  EXPECT_EQ(v.txtDescripcionAlternativa()->textCursor().selectionStart(), 12);
  // Tab on a selected placeholder selects that same one.
  QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Tab);
  EXPECT_EQ(v.txtDescripcionAlternativa()->textCursor().selectionStart(), 12);
  // Typing replaces the selected brackets, which leaves the second placeholder as the next one to
  // find.
  QTest::keyClicks(v.txtDescripcionAlternativa(), QStringLiteral("6"));
  QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Tab);
  EXPECT_EQ(seleccion(v), QStringLiteral("[]"));
  QTest::keyClicks(v.txtDescripcionAlternativa(), QStringLiteral("15"));
  EXPECT_EQ(v.Texto(), QString::fromUtf8("Garantía de 6 meses y 15 días"));
  EXPECT_EQ(pitidos, 0);
  QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Tab);
  // Both placeholders are filled in, so there is nothing left to select and the key beeps.
  EXPECT_EQ(pitidos, 1);
  EXPECT_TRUE(v.isHidden() || !v.isVisible());
}

TEST_F(PromptTeclas, ElLimiteSoloDetieneLoQueSeEscribe) {
  frmPromptDescripcion v(nullptr, nullptr);
  v.PrepararForm(QStringLiteral("un texto largo"), QString(), 5);
  // The loaded text has fourteen characters against a limit of five and is not cut, so no existing
  // description is lost by opening it.
  EXPECT_EQ(v.Texto(), QStringLiteral("un texto largo"));
  enfocar(v);
  QTextCursor c = v.txtDescripcionAlternativa()->textCursor();
  c.movePosition(QTextCursor::End);
  v.txtDescripcionAlternativa()->setTextCursor(c);
  QTest::keyClicks(v.txtDescripcionAlternativa(), QStringLiteral("!"));
  EXPECT_EQ(v.Texto(), QStringLiteral("un texto largo"));
  // Deleting is still allowed above the limit; otherwise a long text could never be shortened.
  QTest::keyClick(v.txtDescripcionAlternativa(), Qt::Key_Backspace);
  EXPECT_EQ(v.Texto(), QStringLiteral("un texto larg"));
}

TEST_F(PromptTeclas, ComoLoPidenSusLlamadores) {
  QString titulo;
  int letra = 0;
  // Stands in for showing the dialog. What it reads has to be copied into locals, because the
  // dialog is not available to the test after the call.
  RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>([&](QDialog& d) {
    auto& f = static_cast<frmPromptDescripcion&>(d);
    titulo = f.windowTitle();
    letra = f.txtDescripcionAlternativa()->font().pointSize();
    f.txtDescripcionAlternativa()->setPlainText(QStringLiteral(" Cambio de pantalla \n"));
    f.Command1()->click();
  }));
  bool modificado = false;
  // The returned text is the trimmed one, and the flag comes back through the last argument.
  EXPECT_EQ(frmPromptDescripcion::PedirDescripcion(QStringLiteral("Pantalla"), QStringLiteral("Falla"), 0, nullptr,
                                                   true, &modificado),
            QStringLiteral("Cambio de pantalla"));
  EXPECT_EQ(titulo, QStringLiteral("Falla"));
  EXPECT_EQ(letra, 14);
  EXPECT_TRUE(modificado);
  // Removed before the unattended case, which must manage without a presenter.
  RegistroServicios::Retirar<PresentacionModal>();

  // Nobody to answer: the text comes back as it went, trimmed as closing does.
  ServicioMensajes::establecerDesatendido(true);
  EXPECT_EQ(frmPromptDescripcion::PedirDescripcion(QStringLiteral(" igual "), QString(), 0, nullptr, false,
                                                   &modificado),
            QStringLiteral("igual"));
  // The setting is static and would otherwise stay on for the tests that follow.
  ServicioMensajes::establecerDesatendido(false);
  EXPECT_TRUE(modificado);
}

TEST_F(PromptTeclas, LasPeticionesDelNucleoLlegan) {
  VentanasCoreQt ventanas;
  // Only the address of a local object is lent, so the service has to be withdrawn before this
  // function ends.
  PrestarServicio<IVentanasCore>(&ventanas);
  InstalacionDialogos::Instalar();
  QString titulo;
  RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>([&](QDialog& d) {
    titulo = d.windowTitle();
    static_cast<frmPromptDescripcion&>(d).txtDescripcionAlternativa()->setPlainText(QStringLiteral("Otra falla "));
    // Even a rejected dialog hands its text back, trimmed like any other.
    d.reject();
  }));
  EXPECT_EQ(Core::PedirDescripcion(QStringLiteral("Pantalla"), QStringLiteral("Falla")), QStringLiteral("Otra falla"));
  EXPECT_EQ(titulo, QStringLiteral("Falla"));
  RegistroServicios::Retirar<PresentacionModal>();
  InstalacionDialogos::Retirar();
  RegistroServicios::Retirar<IVentanasCore>();
}

class PromptPredefinidos : public PruebaConEsquema {
 protected:
  // The hook is set after the base class has prepared the schema and cleared before it is taken
  // down.
  void SetUp() override {
    PruebaConEsquema::SetUp();
    CamposFormulario::establecerPitido([this] { ++pitidos; });
  }
  void TearDown() override {
    CamposFormulario::establecerPitido({});
    PruebaConEsquema::TearDown();
  }
  // Members of the fixture, so each test on each engine starts with its own folder, message script
  // and beep count.
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  int pitidos = 0;
};

TEST_P(PromptPredefinidos, GuardarYCargarConLasTeclasDeFuncion) {
  EXPECT_EQ(TextosPredefinidos::NombreVariable(5), QStringLiteral("TPD05"));
  EXPECT_EQ(TextosPredefinidos::NombreVariable(12), QStringLiteral("TPD12"));
  // Keys below F5 have no variable, and the empty name says so; the number is padded to two
  // digits, so 5 gives TPD05.
  EXPECT_TRUE(TextosPredefinidos::NombreVariable(4).isEmpty());

  frmPromptDescripcion v(nullptr, &db_);
  v.PrepararForm(QStringLiteral("Entrega a domicilio"), QString(), 0);
  enfocar(v);
  // Nothing kept yet on F5: a beep, the text stays.
  soltar(v, Qt::Key_F5);
  // The variable does not exist yet, which is told by a beep and not by a message box.
  EXPECT_EQ(pitidos, 1);
  EXPECT_EQ(v.Texto(), QStringLiteral("Entrega a domicilio"));

  // Shift saves the current text under the key; without Shift the same key loads it.
  soltar(v, Qt::Key_F7, Qt::ShiftModifier);
  // An assertion, because the next line reads the last message and needs one to exist.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Texto predefinido guardado en la tecla F7"));
  // Starting values that differ from the expected 1 and 0, so the checks prove that the call
  // filled them in.
  qint32 tipo = 0, largo = -1;
  QString guardado;
  ASSERT_TRUE(db_.Get_Variable(QStringLiteral("TPD07"), tipo, guardado, largo));
  EXPECT_EQ(tipo, 1);
  EXPECT_EQ(largo, 0);
  EXPECT_EQ(guardado, QStringLiteral("Entrega a domicilio"));

  // Loaded without a placeholder: the text comes, and a beep says there is none.
  v.txtDescripcionAlternativa()->setPlainText(QStringLiteral("otra cosa"));
  soltar(v, Qt::Key_F7);
  EXPECT_EQ(v.Texto(), QStringLiteral("Entrega a domicilio"));
  EXPECT_EQ(pitidos, 2);

  // With placeholders the first one is selected; Ctrl+F loads as F does.
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("TPD09"), 1, QStringLiteral("Garantía: [] meses"), 0));
  soltar(v, Qt::Key_F9, Qt::ControlModifier);
  EXPECT_EQ(v.Texto(), QString::fromUtf8("Garantía: [] meses"));
  EXPECT_EQ(seleccion(v), QStringLiteral("[]"));
  EXPECT_EQ(pitidos, 2);

  // An empty stored text changes nothing.
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("TPD12"), 1, QString(), 0));
  // Unlike the missing variable on F5, one that exists but is empty gives no beep.
  soltar(v, Qt::Key_F12);
  EXPECT_EQ(v.Texto(), QString::fromUtf8("Garantía: [] meses"));
  EXPECT_EQ(pitidos, 2);
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);

  // Without a database nothing can be kept: a beep, no message.
  frmPromptDescripcion sinBase(nullptr, nullptr);
  sinBase.PrepararForm(QStringLiteral("x"), QString(), 0);
  enfocar(sinBase);
  soltar(sinBase, Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(pitidos, 3);
  // Still the one message from the F7 save: a failed save must not claim that the text was kept.
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
}

// Runs the stored text checks once per engine, since saving and loading go through SQL.
VELMORA_EN_CADA_MOTOR(PromptPredefinidos);

}  // namespace
