// The DEF password window driven offscreen on each engine: what it refuses
// and with which balloon, what it stores in "PWDD" for the exchange service,
// Cancel, a failing write, and the main window's command behind its right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "MensajesGuionados.h"
#include "PruebaServidorWeb.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "ServiciosVentanasModulos.h"
#include "cifrado/clsEncriptor.h"
#include "nucleo/Core.h"
#include "servidorweb/ClaveDEFVWEB.h"
#include "servidorweb/VentanasModulosVWEB.h"
#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/ui/frmVWEBClaveDEF.h"
#include "ui/CamposFormulario.h"

namespace {

// Both texts are compared whole against the recorded balloon. Four characters such as "abcd" get
// the first one, while the five of "ABCDE" are accepted.
const QString kCorta = QStringLiteral("Introduzca una contraseña mayor o igual a cinco(5) caracteres");
const QString kNoCoinciden = QStringLiteral("Las contraseñas introducidas en ambas casillas no coinciden");

// Balloons are caught in globos_ instead of being shown, so a test can tell a refusal at a text
// box, which lands here, from a message box, which lands in MensajesGuionados.
class VentanaClaveDEF : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before anything else is set up.
    if (IsSkipped() || HasFatalFailure()) return;
    // Each balloon becomes "objectName:text", such as "txtPassword_0:" and the warning, which lets
    // one comparison check both the box and the words. The other two arguments are ignored.
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString&, int) {
      globos_ << caja->objectName() + u':' + texto;
    });
  }
  void TearDown() override {
    // The installed function holds this fixture's address, so it is replaced by an empty one
    // before the fixture is destroyed.
    CamposFormulario::establecerGlobo({});
    PruebaServidorWeb::TearDown();
  }

  // Typed key by key; QTest has no keys for letters past ASCII, which are
  // put in whole.
  static void escribir(frmVWEBClaveDEF& w, const QString& a, const QString& b) {
    // Pass 0 fills the first box with a, pass 1 the second with b.
    for (int i = 0; i < 2; ++i) {
      const QString& t = i == 0 ? a : b;
      bool ascii = true;
      // One character at 128 or above sends the whole text through setText: "ñandú" does, since ñ
      // is 241, while "Clave1" is typed.
      for (QChar c : t) ascii = ascii && c.unicode() < 128;
      if (ascii)
        QTest::keyClicks(w.txtPassword(i), t);
      else
        w.txtPassword(i)->setText(t);
    }
  }
  // The stored variable as "Tipo|ValorLargo|clear text"; empty when missing.
  QString guardada() {
    const QStringList f = filas(QStringLiteral("SELECT Tipo, ValorLargo, ValorTexto FROM Valores WHERE idVariable = "
                                               "'PWDD'"));
    // A null QString equals an empty one in Qt, so a missing row matches the cases whose expected
    // value is {}.
    if (f.isEmpty()) return {};
    // Every value this helper returns has also passed the check that the variable has a single
    // row, which is what the replacement test relies on.
    EXPECT_EQ(f.size(), 1);
    QStringList c = f.first().split(u'|');
    QString cifrado = c.value(2);
    bool ok = false;
    // The clear text is compared rather than the stored cipher, so the tests do not depend on how
    // the encrypted form looks.
    const QString claro = clsEncriptor().Decrypt(cifrado, ok);
    EXPECT_TRUE(ok) << "the cipher's check word is missing";
    return c.value(0) + u'|' + c.value(1) + u'|' + claro;
  }

  QStringList globos_;
};

TEST_P(VentanaClaveDEF, EntradasYLoQueSeGuarda) {
  // In each case exactly one of globo and guardado is filled: a refusal must leave nothing stored,
  // and an accepted password must raise no balloon.
  const struct {
    const char* clave;
    const char* repetida;
    QString globo;     // empty: accepted
    QString guardado;  // what the service reads back, deciphered
  } casos[] = {
      // Letter case does not count; only the lower-case form is stored.
      {"Clave1", "cLAVE1", {}, QStringLiteral("0|0|clave1DEF")},
      {"abcd", "abcd", kCorta, {}},
      {"ABCDE", "abcde", {}, QStringLiteral("0|0|abcdeDEF")},
      // Both wrong: only the mismatch is told.
      {"abc", "xyz", kNoCoinciden, {}},
      {"abcdef", "abcdeg", kNoCoinciden, {}},
      {"ñandú", "ÑANDÚ", {}, QStringLiteral("0|0|ñandúDEF")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    // The row left by an accepted case would otherwise be found by the next refused one, which
    // expects none.
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'PWDD'"));
    globos_.clear();
    // A new recorder for each case keeps the message counts below from adding up over the loop.
    MensajesGuionados mensajes;
    frmVWEBClaveDEF w(punto_);
    w.show();
    escribir(w, QString::fromUtf8(c.clave), QString::fromUtf8(c.repetida));
    QTest::mouseClick(w.bAceptar(), Qt::LeftButton);
    EXPECT_EQ(guardada(), c.guardado);
    if (c.globo.isEmpty()) {
      EXPECT_TRUE(globos_.isEmpty()) << globos_.join(u';').toStdString();
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Nueva contraseña DEF establecida con éxito"));
      // The mask 0x70 keeps the icon bits of the message style and drops those for the buttons, so
      // only the icon is compared.
      EXPECT_EQ(mensajes.ultima().estilo & 0x70, int(vb::Information));
      EXPECT_EQ(w.result(), QDialog::Accepted);
      EXPECT_FALSE(w.isVisible());
    } else {
      // The whole list is compared, so there is exactly one balloon, and it hangs from the first
      // box even when the fault is a mismatch between the two.
      EXPECT_EQ(globos_, QStringList{QStringLiteral("txtPassword_0:") + c.globo});
      EXPECT_TRUE(mensajes.preguntas().empty());
      EXPECT_TRUE(w.isVisible());
    }
  }
}

TEST_P(VentanaClaveDEF, ReemplazaLaContrasenaAnteriorEnUnaFila) {
  // Tipo 3 and ValorLargo 9 differ from what the window writes, so the "0|0|" expected below
  // proves that those columns are rewritten along with the text.
  sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES ('PWDD', 3, 'vieja', 9)"));
  MensajesGuionados mensajes;
  frmVWEBClaveDEF w(punto_);
  w.show();
  escribir(w, QStringLiteral("Nueva5"), QStringLiteral("nueva5"));
  QTest::mouseClick(w.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(guardada(), QStringLiteral("0|0|nueva5DEF"));
}

TEST_P(VentanaClaveDEF, CancelarNoEscribeNada) {
  sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES ('PWDD', 0, 'vieja', 0)"));
  MensajesGuionados mensajes;
  frmVWEBClaveDEF w(punto_);
  w.show();
  // The pair is valid and would be stored by Aceptar, so an unchanged row can only be due to
  // Cancelar.
  escribir(w, QStringLiteral("otra12"), QStringLiteral("otra12"));
  QTest::mouseClick(w.bCancelar(), Qt::LeftButton);
  // 'vieja' was inserted in clear, so it is read directly; guardada() would try to decipher it.
  EXPECT_EQ(filas(QStringLiteral("SELECT ValorTexto FROM Valores WHERE idVariable = 'PWDD'")),
            QStringList{QStringLiteral("vieja")});
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(VentanaClaveDEF, UnaEscrituraFallidaDejaLaVentanaAbierta) {
  // With the table gone the write must fail, while the password typed below is long enough and
  // repeated correctly, so the entry checks let it through to that write.
  sql(QStringLiteral("DROP TABLE Valores"));
  MensajesGuionados mensajes;
  frmVWEBClaveDEF w(punto_);
  w.show();
  escribir(w, QStringLiteral("secreta"), QStringLiteral("secreta"));
  QTest::mouseClick(w.bAceptar(), Qt::LeftButton);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.Guardada());
  // The database told its error; no success was announced, and the password
  // is in no message.
  for (const auto& p : mensajes.preguntas()) {
    EXPECT_NE(p.texto, QStringLiteral("Nueva contraseña DEF establecida con éxito"));
    EXPECT_FALSE(p.texto.contains(QStringLiteral("secreta")));
  }
  // No balloon means that the boxes were accepted and the failure came from the write.
  EXPECT_TRUE(globos_.isEmpty());
}

// These tests need no engine and run once. They have their own suite name because GoogleTest does
// not allow TEST and TEST_P in the same suite.
TEST(VentanaClaveDEFSinBase, TextosYOrden) {
  clsDB db;
  frmVWEBClaveDEF w(db);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Contraseña usuario DEF en puntos VelmoraWeb"));
  EXPECT_EQ(w.bAceptar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(w.bCancelar()->text(), QStringLiteral("&Cancelar"));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(w.txtPassword(i)->echoMode(), QLineEdit::Password);
  // Enter moves on to the next box instead of accepting; Tab runs from the
  // first box to the second and on to the buttons.
  w.show();
  // Keyboard focus follows the active window, so the focus checks below mean something only after
  // the window has become active.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txtPassword(0)->setFocus();
  QTest::keyClick(w.txtPassword(0), Qt::Key_Return);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), w.txtPassword(1));
  QTest::keyClick(w.txtPassword(1), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.bAceptar());
  QTest::keyClick(w.bAceptar(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.bCancelar());
}

// Rights granted or refused as the test says.
class SeguridadClave : public ServiciosSeguridad {
 public:
  // The permission number is recorded before answering, so refused requests are counted too.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos.push_back(permiso);
    return concedido;
  }
  bool concedido = false;
  std::vector<qint32> pedidos;
};

TEST(VentanaClaveDEFSinBase, ElComandoPrincipalPideEl26150) {
  SeguridadClave seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  int abiertas = 0;
  // The registered opener only counts its calls. It holds a reference to a local variable, which
  // is why it is unregistered before the test ends.
  VentanasServidorWeb::RegistrarClaveDEF([&abiertas](QWidget*) { ++abiertas; });
  // Kept so that the services installed before this test can be put back at its end.
  std::shared_ptr<ServiciosVentanasModulos> previo = RegistroServicios::instalado<ServiciosVentanasModulos>();
  VentanasModulosVWEB::Instalar();
  for (bool concedido : {false, true}) {
    SCOPED_TRACE(concedido);
    seguridad.concedido = concedido;
    abiertas = 0;
    seguridad.pedidos.clear();
    RegistroServicios::obtener<ServiciosVentanasModulos>()->ClaveDEFPuntos(nullptr);
    EXPECT_EQ(abiertas, concedido ? 1 : 0);
    // The right is asked for exactly once per command, whether it is granted or not; with the
    // refusal, abiertas stays at 0.
    EXPECT_EQ(seguridad.pedidos, std::vector<qint32>{26150});
  }
  RegistroServicios::Instalar<ServiciosVentanasModulos>(previo);
  VentanasServidorWeb::RegistrarClaveDEF(nullptr);
  // The lent service is a local object, so it is withdrawn before it goes out of scope.
  PrestarServicio<ServiciosSeguridad>(nullptr);
}

// The TEST_P cases above run only once the suite is instantiated; the plain TEST cases do not
// depend on this line.
VELMORA_EN_CADA_MOTOR(VentanaClaveDEF);

}  // namespace
