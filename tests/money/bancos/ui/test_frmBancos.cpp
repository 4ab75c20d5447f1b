// The banks card: what a user without the change right may do, a new bank
// stored clean and in upper case, the built-in bank kept, a deleted bank's
// cheque layout gone with it, and the layout button, which stores a new
// bank before it opens the bank's layout.
#include <gtest/gtest.h>

#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <memory>

#include "PruebaVentanasBancos.h"
#include "bancos/ui/frmBancos.h"
#include "bancos/ui/frmFormatoCheques.h"

namespace {

// Fixture for the banks card. A test opens the card, enters a code as a user would and works on
// the record shown; CampoMostrar tells whether a record is open and Agregar whether it is still
// new. Rights come from seguridad_ and message boxes are answered from mensajes_.
class FichaBancos : public PruebaVentanasBancos {
 protected:
  // The card has to be active before keys are sent to it, and its code list is loaded here because
  // the tests count and search its entries.
  std::unique_ptr<frmBancos> abrir() {
    auto f = std::make_unique<frmBancos>();
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->LlenarCodigo();
    return f;
  }
  // Types the code and Enter; a code that is not there is added.
  void entrar(frmBancos& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    // The old code is emptied so that the keys typed next do not add to it.
    f.cmbCodigo()->setEditText(QString());
    // The Yes is for the question a code not yet stored brings. Tests clear the messages after
    // entering, so that what they check next belongs to the step under test.
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // Gives the word NULL for a null value, so a column left null can be told apart from one holding
  // an empty text.
  QString texto(const QString& sql) { return valor(sql).isNull() ? QStringLiteral("NULL") : valor(sql).toString(); }
};

TEST_P(FichaBancos, SinElDerechoDeCambiarSoloSeVe) {
  // This right alone lets the card open but not change anything.
  seguridad_.permisos = {20037};
  auto f = abrir();
  EXPECT_TRUE(f->PermisoOK());
  EXPECT_FALSE(f->PermitirEdicion());
  entrar(*f, QStringLiteral("BANSUR"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("BANCO DEL SUR"));
  EXPECT_EQ(f->txtTelefonos()->text(), QStringLiteral("0212-5550101"));
  for (QLineEdit* c : {f->txtDescripcion(), f->txtDireccion(), f->txtTelefonos()}) EXPECT_TRUE(c->isReadOnly());
  EXPECT_TRUE(f->bCheques()->isVisible());
  EXPECT_FALSE(f->bCheques()->isEnabled());
  EXPECT_FALSE(f->bGuardar()->isEnabled());
  EXPECT_FALSE(f->bEliminar()->isEnabled());
  bool abierto = false;
  f->MostrarFormato = [&](frmFormatoCheques&) { abierto = true; };
  // The handler is called directly because a disabled button ignores clicks: it must refuse by
  // itself, without relying on the button's state.
  f->bCheques_Click();
  EXPECT_FALSE(abierto);

  // With no rights at all the card may not even be opened.
  seguridad_.permisos = {};
  EXPECT_FALSE(frmBancos().PermisoOK());
}

TEST_P(FichaBancos, UnBancoNuevoSeGuardaEnMayusculasConNulosYLaListaCrece) {
  auto f = abrir();
  // The two entries are the built-in DEF and BANSUR.
  EXPECT_EQ(f->cmbCodigo()->count(), 2);
  EXPECT_EQ(f->lblRegistros()->text(), QStringLiteral("Registros: 2"));
  entrar(*f, QStringLiteral("banorte"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  EXPECT_FALSE(f->bCheques()->isHidden());
  EXPECT_FALSE(f->bEliminar()->isEnabled());
  // Leaving each box cleans it.
  f->txtDescripcion()->setFocus();
  QTest::keyClicks(f->txtDescripcion(), QStringLiteral("  banco del norte  "));
  QTest::keyClick(f->txtDescripcion(), Qt::Key_Return);
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("BANCO DEL NORTE"));
  // Setting the text directly skips the cleaning done on leaving a box, so the blanks reach the
  // save, which must store them as null. The telephones, not touched at all, end up null too.
  f->txtDireccion()->setText(QStringLiteral("   "));
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Bancos WHERE idBanco = 'BANORTE'")),
            QStringLiteral("BANCO DEL NORTE"));
  EXPECT_EQ(texto(QStringLiteral("SELECT Direccion FROM Bancos WHERE idBanco = 'BANORTE'")), QStringLiteral("NULL"));
  EXPECT_EQ(texto(QStringLiteral("SELECT Telefonos FROM Bancos WHERE idBanco = 'BANORTE'")), QStringLiteral("NULL"));
  EXPECT_GE(f->cmbCodigo()->findText(QStringLiteral("BANORTE")), 0);
  EXPECT_EQ(f->cmbCodigo()->count(), 3);
  // A successful save closes the record and goes back to the code.
  EXPECT_FALSE(f->CampoMostrar());
}

// The name is required. Other data is filled in to show that it does not make up for the missing
// name, and the record stays open so that it can be completed.
TEST_P(FichaBancos, SinNombreNoSeGuardaNada) {
  auto f = abrir();
  entrar(*f, QStringLiteral("VACIO"));
  ASSERT_TRUE(f->CampoMostrar());
  f->txtTelefonos()->setText(QStringLiteral("0414"));
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(cuantos(QStringLiteral("Bancos WHERE idBanco = 'VACIO'")), 0);
  EXPECT_TRUE(f->CampoMostrar());
}

TEST_P(FichaBancos, ElBancoPredeterminadoNoSeEliminaYOtroSeLlevaSuFormato) {
  // Six layout rows for BANSUR, so that the deletion below has something to take with it.
  for (int i = 0; i < 6; ++i) fila(QStringLiteral("BANSUR"), i, 100, 100, 300, "Arial", 10);
  auto f = abrir();
  // The code is tried in both cases, since the protection must hold however it was typed.
  for (const char* c : {"DEF", "def"}) {
    SCOPED_TRACE(c);
    entrar(*f, QString::fromLatin1(c));
    ASSERT_TRUE(f->CampoMostrar());
    mensajes_.limpiar();
    QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
    // A single message: the refusal comes at once, without the question whether to delete.
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.\n"
                                                       "Si desea puede cambiar los datos del mismo."));
    EXPECT_EQ(cuantos(QStringLiteral("Bancos WHERE idBanco = 'DEF'")), 1);
    // Goes back to the code, so the next round can enter another one.
    QTest::keyClick(f->txtDescripcion(), Qt::Key_Escape);
  }
  entrar(*f, QStringLiteral("BANSUR"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("¿Seguro desea eliminar este elemento?")));
  EXPECT_TRUE(hubo(QStringLiteral("Elemento eliminado con éxito")));
  EXPECT_EQ(cuantos(QStringLiteral("Bancos WHERE idBanco = 'BANSUR'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANSUR'")), 0);
  // A text that is not in the list gives -1.
  EXPECT_LT(f->cmbCodigo()->findText(QStringLiteral("BANSUR")), 0);
}

TEST_P(FichaBancos, UnBancoConCuentasNoSeEliminaYLaFichaLoConserva) {
  // An account that refers to the bank makes the deletion fail after the user has said Yes. The
  // card must then report the error, announce no success and keep the record on screen.
  sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES ('CB-SUR-1', 'BANSUR', 'DEF')"));
  auto f = abrir();
  entrar(*f, QStringLiteral("BANSUR"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Error al intentar eliminar una ficha o registros de la base de datos")));
  EXPECT_FALSE(hubo(QStringLiteral("Elemento eliminado")));
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("BANCO DEL SUR"));
  EXPECT_EQ(cuantos(QStringLiteral("Bancos WHERE idBanco = 'BANSUR'")), 1);
}

TEST_P(FichaBancos, ElBotonDeChequesGuardaElBancoNuevoYAbreSuFormato) {
  auto f = abrir();
  entrar(*f, QStringLiteral("banoeste"));
  ASSERT_TRUE(f->Agregar());
  // The name is set in lower case and the box is not left, so the capitals expected below have to
  // come from the save.
  f->txtDescripcion()->setText(QStringLiteral("banco del oeste"));
  QString titulo, banco;
  int veces = 0;
  // The hook receives the editor in place of the user. It copies the title and the bank out,
  // because the editor belongs to the card and is not reachable from here afterwards.
  f->MostrarFormato = [&](frmFormatoCheques& editor) {
    ++veces;
    titulo = editor.windowTitle();
    banco = editor.Banco();
    // The editor shows the bank's layout: the built-in one for a new bank.
    EXPECT_EQ(editor.Campo(0).X, 7370);
  };
  mensajes_.limpiar();
  QTest::mouseClick(f->bCheques(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(titulo, QStringLiteral("Formato de Cheques: BANCO DEL OESTE"));
  EXPECT_EQ(banco, QStringLiteral("BANOESTE"));
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Bancos WHERE idBanco = 'BANOESTE'")),
            QStringLiteral("BANCO DEL OESTE"));
  // The bank is stored now: a second press updates it, never inserts again.
  EXPECT_FALSE(f->Agregar());
  EXPECT_TRUE(f->CampoMostrar());
  // A change of telephone gives the second press something to write, so the update can be seen in
  // the table while the bank still has a single row.
  f->txtTelefonos()->setText(QStringLiteral("0212-1"));
  QTest::mouseClick(f->bCheques(), Qt::LeftButton);
  EXPECT_EQ(veces, 2);
  EXPECT_EQ(texto(QStringLiteral("SELECT Telefonos FROM Bancos WHERE idBanco = 'BANOESTE'")), QStringLiteral("0212-1"));
  EXPECT_EQ(cuantos(QStringLiteral("Bancos WHERE idBanco = 'BANOESTE'")), 1);
}

TEST_P(FichaBancos, CadaCampoMuestraSuAyuda) {
  auto f = abrir();
  entrar(*f, QStringLiteral("BANSUR"));
  ASSERT_TRUE(f->CampoMostrar());
  struct Caso {
    QLineEdit* caja;
    const char* ayuda;
  };
  for (const Caso& c : {Caso{f->txtDireccion(), "Dirección de la agencia más cercana"},
                        Caso{f->txtTelefonos(), "Teléfonos del Banco (Conformación)"},
                        Caso{f->txtDescripcion(), "Descripción o nombre del elemento"}}) {
    c.caja->setFocus();
    // Pending events are processed so that the work done on receiving the focus has finished
    // before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(f->StatusBar1()->currentMessage(), QString::fromUtf8(c.ayuda));
    // The whole text is selected, ready to be typed over.
    EXPECT_EQ(c.caja->selectedText(), c.caja->text());
  }
}

// The two ways out differ: Esc closes the record and keeps the card on screen, ready for another
// code, while Cancelar hides the card itself.
TEST_P(FichaBancos, EscapeVuelveAlCodigoYCancelarOculta) {
  auto f = abrir();
  entrar(*f, QStringLiteral("BANSUR"));
  ASSERT_TRUE(f->CampoMostrar());
  f->txtDescripcion()->setFocus();
  QTest::keyClick(f->txtDescripcion(), Qt::Key_Escape);
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->isVisible());
  entrar(*f, QStringLiteral("BANSUR"));
  ASSERT_TRUE(f->CampoMostrar());
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
}

VELMORA_EN_CADA_MOTOR(FichaBancos);

}  // namespace
