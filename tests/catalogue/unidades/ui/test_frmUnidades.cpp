// The units card driven as a user drives it: a new code typed in lower case
// with its description prefilled, the full name cut, the display priority
// and the invoice flag reloaded, the default unit and a unit in use kept
// with their messages, and nothing saved without the abbreviation or the
// right to edit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "PruebaCatalogo.h"
#include "RestriccionesSQL.h"
#include "UnidadesDePrueba.h"
#include "nucleo/Core.h"
#include "unidades/ui/frmUnidades.h"

namespace {

// Each test opens a frmUnidades card on the test database, works it through its widgets and then
// reads the Unidades table with SQL, so that screen and stored row are compared separately. The
// rights in seguridad_ and the application set in Core must be in place before a card is made.
// Answers to message boxes are queued in mensajes_ before the key or click that raises them.
// CampoMostrar() tells whether a record is on screen or the card is waiting for a code.
class FichaUnidadesPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    // A skip or fatal failure in the base only returns from the base's own SetUp, so it has to be
    // checked again here before db_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_.permisos = {26073, 26074};
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Core holds a pointer to db_, so it is cleared before the base takes the fixture down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaCatalogo::TearDown();
  }
  void escribirCodigo(frmUnidades& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(codigo);
    // Setting the edit text alone looks nothing up; the Return key makes the card act on the code.
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  void escribir(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    // With the old text selected the first key replaces it; otherwise the new text would be mixed
    // with the prefilled description.
    caja->selectAll();
    QTest::keyClicks(caja, texto);
  }
};

TEST_P(FichaUnidadesPrueba, AgregarGuardarReleerYEliminar) {
  frmUnidades f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Unidades"));
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const int antes = f.cmbCodigo()->count();

  mensajes_.responder(vb::Yes);  // add this new element
  escribirCodigo(f, QStringLiteral("caja de 12"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.Agregar());
  // The typed code is put in upper case and its blanks become underscores: "caja de 12" gives
  // CAJA_DE_12.
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("CAJA_DE_12"));
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("CAJA_DE_12"));
  EXPECT_TRUE(f.chkMostrar()->isChecked());
  EXPECT_EQ(f.lbMostrarHablador()->currentText(), QStringLiteral("Prioridad 1"));
  EXPECT_EQ(f.lbMostrarHablador()->count(), 11);
  EXPECT_FALSE(f.bEliminar()->isEnabled());

  const QString larga = QStringLiteral("Caja de doce unidades de carton");
  // The blanks around the text must be gone from the stored description, which is compared with
  // the bare text. That text has 31 characters, and its first 25, kept as NombreCompleto, end in
  // the blank after the second "de".
  escribir(f.txtDescripcion(), QStringLiteral("  ") + larga + QStringLiteral(" "));
  QTest::keyClick(f.txtDescripcion(), Qt::Key_Return);
  escribir(f.txtAbreviatura(), QStringLiteral("Cja."));
  f.chkMostrar()->setChecked(false);
  // Entry 0 is "(No mostrar)" and is stored as 0.
  f.lbMostrarHablador()->setCurrentIndex(0);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Unidades WHERE idUnidad = 'CAJA_DE_12'")), larga);
  EXPECT_EQ(texto(QStringLiteral("SELECT NombreCompleto FROM Unidades WHERE idUnidad = 'CAJA_DE_12'")),
            larga.left(25));
  EXPECT_EQ(entero(QStringLiteral("SELECT MostrarEnHablador FROM Unidades WHERE idUnidad = 'CAJA_DE_12'")), 0);
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_EQ(f.cmbCodigo()->count(), antes + 1);

  // The same code in lower case now finds the saved row, so no question is asked and Agregar() is
  // false.
  escribirCodigo(f, QStringLiteral("caja_de_12"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_FALSE(f.Agregar());
  EXPECT_EQ(f.txtAbreviatura()->text(), QStringLiteral("Cja."));
  EXPECT_FALSE(f.chkMostrar()->isChecked());
  EXPECT_EQ(f.lbMostrarHablador()->currentText(), QStringLiteral("(No mostrar)"));
  EXPECT_TRUE(f.bEliminar()->isEnabled());

  mensajes_.responder(vb::Yes);  // sure to delete
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'CAJA_DE_12'")), 0);
  EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("CAJA_DE_12")), -1);
}

TEST_P(FichaUnidadesPrueba, LaPredeterminadaYUnaUnidadEnUsoNoSeEliminan) {
  ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("KG")));
  item(QStringLiteral("QUESO"));
  // This row is what puts KG in use; without it the deletion further down would go through.
  sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('QUESO', 'KG', 1)"));
  frmUnidades f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

  escribirCodigo(f, QStringLiteral("def"));
  ASSERT_TRUE(f.CampoMostrar());
  // Earlier messages are dropped so that the count below covers the delete click alone.
  mensajes_.limpiar();
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  // One message means that the default unit is refused at once, without asking for confirmation.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("predeterminado")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'DEF'")), 1);
  // Escape leaves DEF, so that the card takes another code.
  QTest::keyClick(f.txtDescripcion(), Qt::Key_Escape);
  ASSERT_FALSE(f.CampoMostrar());

  escribirCodigo(f, QStringLiteral("kg"));
  ASSERT_TRUE(f.CampoMostrar());
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);  // sure to delete
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  // Two messages here: the confirmation, answered with yes, and then the refusal.
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.ultima().texto, RestriccionesSQL::kTextoEnUso);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Unidades WHERE idUnidad = 'KG'")), 1);
  // The card keeps the unit on screen, so the user can go on.
  EXPECT_TRUE(f.CampoMostrar());
}

TEST_P(FichaUnidadesPrueba, SinAbreviaturaOSinElDerechoDeCambiarNadaSeGuarda) {
  {
    frmUnidades f;
    ASSERT_TRUE(f.LlenarCodigo());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    escribirCodigo(f, QStringLiteral("DEF"));
    ASSERT_TRUE(f.CampoMostrar());
    f.txtDescripcion()->setText(QStringLiteral("OTRA"));
    f.txtAbreviatura()->clear();
    QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
    EXPECT_TRUE(f.CampoMostrar());
    EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Unidades WHERE idUnidad = 'DEF'")),
              QStringLiteral("UNIDAD"));
  }
  // Without 26074 the card still opens but no longer permits editing.
  seguridad_.permisos = {26073};
  frmUnidades f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_FALSE(f.PermitirEdicion());
  ASSERT_TRUE(f.LlenarCodigo());
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  f.cmbCodigo()->setEditText(QStringLiteral("DEF"));
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  f.txtDescripcion()->setText(QStringLiteral("OTRA"));
  // A click never reaches the handler of a disabled button, so the handler is called directly to
  // see that it refuses by itself.
  f.bGuardar_Click();
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Unidades WHERE idUnidad = 'DEF'")), QStringLiteral("UNIDAD"));
}

// TEST_P only defines the tests; they run once the suite is instantiated.
VELMORA_EN_CADA_MOTOR(FichaUnidadesPrueba);

}  // namespace
