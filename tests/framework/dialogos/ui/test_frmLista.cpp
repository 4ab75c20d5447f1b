// The list entry dialog: elements checked and listed once, removed, the
// description required or not, and the text it gives back through the
// shared list prompt.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "dialogos/ElementosLista.h"
#include "dialogos/ui/InstalacionDialogos.h"
#include "dialogos/ui/PresentacionModal.h"
#include "dialogos/ui/frmLista.h"
#include "nucleo/Core.h"

namespace {

// Drives the list dialog mostly through its public handlers and reads the outcome from its
// widgets. An element goes from the entry box through trimming, upper case and the chosen
// validation into the list, and the counter label follows the list's size. On accepting,
// description and elements are joined into one text. The last test reaches the dialog through the
// core's prompt, which needs the dialogs installed and a presenter that answers in the user's
// place.
QStringList elementos(const frmLista& v) {
  QStringList r;
  for (int i = 0; i < v.liSerial()->count(); ++i) r << v.liSerial()->item(i)->text();
  return r;
}

// Calls the handler directly, with no key events, so the window need not be shown or have the
// focus.
void agregar(frmLista& v, const QString& texto) {
  v.cmbNuevoSerial()->setText(texto);
  v.AgregarElemento();
}

TEST(frmLista, CadaElementoSeVerificaYSeListaUnaVez) {
  const struct Caso {
    // Index of the validation button. Option 1 refuses the number ending in 519 that option 2
    // takes, though only its last digit differs from the accepted one ending in 518.
    int opcion;
    const char* escrito;
    bool listado;
    const char* elemento;
  } casos[] = {
      {0, "  abc 1 ", true, "ABC 1"},
      {0, "   ", false, nullptr},
      {1, " 490154203237518 ", true, "490154203237518"},
      {1, "490154203237519", false, nullptr},
      {1, "ABC", false, nullptr},
      {2, "490154203237519", true, "490154203237519"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    // A new message script and dialog per case, so neither boxes nor listed elements carry over.
    MensajesGuionados mensajes;
    frmLista v;
    v.opValidar(c.opcion)->setChecked(true);
    agregar(v, QString::fromLatin1(c.escrito));
    // The box is emptied whether or not the element was taken.
    EXPECT_TRUE(v.cmbNuevoSerial()->text().isEmpty());
    EXPECT_EQ(elementos(v), c.listado ? QStringList{QString::fromLatin1(c.elemento)} : QStringList{});
    // A refused serial has been said why; a plain text never is.
    EXPECT_EQ(mensajes.preguntas().empty(), c.listado || c.opcion == 0);
  }

  // The same element twice: listed once, and the one there selected.
  MensajesGuionados mensajes;
  frmLista v;
  EXPECT_TRUE(v.opValidar(1)->isChecked());
  // A new dialog starts with option 1, which would refuse plain words such as these.
  v.opValidar(0)->setChecked(true);
  agregar(v, QStringLiteral("uno"));
  agregar(v, QStringLiteral("dos"));
  // Trimmed and in upper case this equals the first element, so the comparison is made on the
  // normalised text.
  agregar(v, QStringLiteral(" UNO"));
  EXPECT_EQ(elementos(v), QStringList({"UNO", "DOS"}));
  // Row 0 is the element already there, not the last one added.
  EXPECT_EQ(v.liSerial()->currentRow(), 0);
  EXPECT_EQ(v.lElementos()->text(), QStringLiteral("Elementos (2):"));
}

TEST(frmLista, EnterYTabAgreganElElemento) {
  MensajesGuionados mensajes;
  frmLista v;
  v.opValidar(0)->setChecked(true);
  // The entry box can take the focus and real key events only once the window is shown.
  v.show();
  v.cmbNuevoSerial()->setFocus();
  QTest::keyClicks(v.cmbNuevoSerial(), QStringLiteral("a1"));
  QTest::keyClick(v.cmbNuevoSerial(), Qt::Key_Return);
  QTest::keyClicks(v.cmbNuevoSerial(), QStringLiteral("b2"));
  // Tab would normally move the focus on; here it adds the element as Enter does. The box was
  // emptied by the first addition, so "b2" starts clean.
  QTest::keyClick(v.cmbNuevoSerial(), Qt::Key_Tab);
  EXPECT_EQ(elementos(v), QStringList({"A1", "B2"}));
  // Enter stayed in the entry box: nothing was accepted.
  EXPECT_FALSE(v.SeAcepto());
  EXPECT_TRUE(v.isVisible());
}

TEST(frmLista, QuitarSeleccionaElQueQuedaEnSuLugar) {
  MensajesGuionados mensajes;
  frmLista v;
  // An empty list: nothing happens.
  v.bEliminarSerial_Click();
  // With nothing listed the label carries no number, not even a zero.
  EXPECT_EQ(v.lElementos()->text(), QStringLiteral("Elementos:"));
  v.opValidar(0)->setChecked(true);
  for (const char* e : {"A", "B", "C"}) agregar(v, QString::fromLatin1(e));
  v.liSerial()->setCurrentRow(1);
  v.bEliminarSerial_Click();
  EXPECT_EQ(elementos(v), QStringList({"A", "C"}));
  // B stood in row 1; C moves up into that row and takes the selection.
  EXPECT_EQ(v.liSerial()->currentItem()->text(), QStringLiteral("C"));
  // The last one removed: the new last is selected.
  v.bEliminarSerial_Click();
  // C was in the last row, so nothing moves up and the selection falls back to A.
  EXPECT_EQ(elementos(v), QStringList({"A"}));
  EXPECT_EQ(v.liSerial()->currentItem()->text(), QStringLiteral("A"));
  EXPECT_EQ(v.lElementos()->text(), QStringLiteral("Elementos (1):"));
}

TEST(frmLista, ElResultadoUneDescripcionYElementos) {
  const struct {
    const char* descripcion;
    QStringList elementos;
    const char* resultado;
  } casos[] = {{"NO ENCIENDE", {"A", "B"}, "NO ENCIENDE\r\nA, B"},
               {"", {"A"}, "\r\nA"},
               {"PANTALLA", {}, "PANTALLA"},
               {"", {}, ""}};
  // The line break is written whenever there are elements, so an empty description still gives
  // "\r\nA", and a reader can split the two parts at the first break. Without elements the
  // description stands alone.
  for (const auto& c : casos)
    EXPECT_EQ(ElementosLista::Resultado(QString::fromLatin1(c.descripcion), c.elementos),
              QString::fromLatin1(c.resultado));
}

TEST(frmLista, LaDescripcionRequeridaNoDejaAceptarVacio) {
  MensajesGuionados mensajes;
  frmLista v;
  v.DescripcionRequerida(true);
  // Blanks alone do not satisfy the requirement, since the text is judged after trimming.
  v.tDescripcionFalla()->setText(QStringLiteral("   "));
  v.bAceptar_Click();
  EXPECT_FALSE(v.SeAcepto());
  v.tDescripcionFalla()->setText(QStringLiteral(" no carga "));
  v.bAceptar_Click();
  EXPECT_TRUE(v.SeAcepto());
  // The list is empty, so the result is the bare description with no line break.
  EXPECT_EQ(v.Resultado(), QStringLiteral("NO CARGA"));
}

TEST(frmLista, ElPromptDeListaDevuelveElTextoOLoVacio) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  InstalacionDialogos::Instalar();
  bool requerida = false;
  // The presenter runs while PedirLista waits and refers to this function's locals, so it must be
  // removed before they go out of scope.
  RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>([&](QDialog& d) {
    auto& v = static_cast<frmLista&>(d);
    // Read inside the callback, while the dialog exists; the local carries the flag out to the
    // checks below.
    requerida = v.DescripcionRequerida();
    v.opValidar(0)->setChecked(true);
    v.tDescripcionFalla()->setText(QStringLiteral("no enciende"));
    agregar(v, QStringLiteral("x1"));
    v.bAceptar()->click();
  }));
  bool aceptado = false;
  // The third argument makes the description mandatory; the later call leaves it out and gets an
  // optional one.
  EXPECT_EQ(Core::PedirLista(nullptr, aceptado, QStringLiteral("requerida")), QStringLiteral("NO ENCIENDE\r\nX1"));
  EXPECT_TRUE(aceptado);
  EXPECT_TRUE(requerida);

  // Cancel: nothing given, not accepted.
  RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>([&](QDialog& d) {
    auto& v = static_cast<frmLista&>(d);
    requerida = v.DescripcionRequerida();
    v.tDescripcionFalla()->setText(QStringLiteral("algo"));
    v.bCancelar()->click();
  }));
  EXPECT_TRUE(Core::PedirLista(nullptr, aceptado).isEmpty());
  // The flag was true after the first prompt, so the cancel has to write false into it.
  EXPECT_FALSE(aceptado);
  EXPECT_FALSE(requerida);
  RegistroServicios::Retirar<PresentacionModal>();
  // Both registrations outlive a test unless they are taken back here.
  InstalacionDialogos::Retirar();
}

}  // namespace
