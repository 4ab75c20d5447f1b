// The removal window (offscreen): "Aceptar" needs a reason, and the reason
// that asks for one needs a comment; the answer is the reason's number and
// the comment trimmed in upper case; Enter never enters the comment.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "MensajesGuionados.h"
#include "restaurante/ui/frmQuitarVenta.h"

TEST(frmQuitarVenta, AcceptNeedsAReasonAndTheCommentItAsksFor) {
  struct Caso {
    const char* nombre;
    int fila;  // -1: none chosen
    const char* comentario;
    bool acepta;
    qint32 razon;
    const char* devuelto;
    const char* aviso;
  } casos[] = {
      {"no reason", -1, "algo", false, 0, "ALGO", "Favor seleccione un motivo de la lista"},
      {"a reason without comment", 1, "", true, 5, "", nullptr},
      {"lower case, blanks around", 1, "  se quemó ", true, 5, "SE QUEMÓ", nullptr},
      {"the reason that asks a comment, blanks only", 0, "   ", false, -1, "", "Favor especifique un comentario"},
      {"the reason that asks a comment, given", 0, "cliente", true, -1, "CLIENTE", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    frmQuitarVenta f({{-1, QStringLiteral("Otra")}, {5, QStringLiteral("Error")}}, true);
    f.show();
    if (c.fila >= 0) f.lRazones()->setCurrentRow(c.fila);
    f.txtComentarios()->setPlainText(QString::fromUtf8(c.comentario));
    f.Botones()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(f.result() == QDialog::Accepted, c.acepta);
    EXPECT_EQ(f.Razon(), c.razon);
    EXPECT_EQ(f.Comentarios(), QString::fromUtf8(c.devuelto));
    if (c.fila < 0) {  // a message box; the comment's warning is a balloon
      ASSERT_FALSE(mensajes.preguntas().empty());
      EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.aviso));
    }
  }
}

TEST(frmQuitarVenta, EnterMovesOnAndTheCommentIsCut) {
  frmQuitarVenta f({{2, QStringLiteral("Demora")}}, false);
  f.show();
  f.activateWindow();
  f.txtComentarios()->setFocus();
  QTest::keyClicks(f.txtComentarios(), QStringLiteral("ab"));
  QTest::keyClick(f.txtComentarios(), Qt::Key_Return);
  EXPECT_EQ(f.txtComentarios()->toPlainText(), QStringLiteral("ab"));
  f.txtComentarios()->setPlainText(QString(300, QLatin1Char('x')));
  EXPECT_EQ(f.txtComentarios()->toPlainText().size(), frmQuitarVenta::kMaximoComentario);
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_FALSE(f.HayRazon());
}

// The window names what is removed: a line of the account, or the whole
// account ("Anular Cuenta").
TEST(frmQuitarVenta, TheTitleNamesWhatIsRemoved) {
  struct Caso {
    bool paraRenglon;
    const char* titulo;
    const char* pregunta;
  } casos[] = {{true, "Cancelación de Item", "Especifique una razón por la cual desea cancelar el Item:"},
               {false, "Anulación de Cuenta", "Especifique una razón por la cual desea anular la cuenta:"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    frmQuitarVenta f({{2, QStringLiteral("Demora")}}, c.paraRenglon);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
    auto* l = f.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), QString::fromUtf8(c.pregunta));
  }
}
