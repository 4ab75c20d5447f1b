// The brands card driven as a user drives it: a new code typed in lower
// case, its description, save, reload, the default brand kept, delete.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "PruebaCatalogo.h"
#include "marcas/ui/frmMarcas.h"
#include "nucleo/Core.h"

namespace {

// Drives the brands card through its code box, fields and buttons, then checks both the card's
// state and the row in Marcas. The card reaches the database that SetUp lends to Core, and its
// questions are answered from replies queued in mensajes_. Rights come from seguridad_, which a
// case may narrow before it builds the card.
class FichaMarcasPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    // GoogleTest still runs TearDown after a skip or failure here, so TearDown must cope with a
    // Core that was never given the database.
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_.permisos = {20007, 20008};
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Withdrawn before the base tears down, so Core does not keep pointing at db_ meanwhile.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaCatalogo::TearDown();
  }
  // Puts a code into the box and presses Enter (a typed Space would open
  // the search window instead).
  void escribirCodigo(frmMarcas& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
};

TEST_P(FichaMarcasPrueba, AgregarGuardarReleerYEliminar) {
  frmMarcas f;
  ASSERT_TRUE(f.PermisoOK());
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const int antes = f.cmbCodigo()->count();

  // The reply is queued first because the question comes up while Enter is still being handled.
  mensajes_.responder(vb::Yes);  // add this new element
  escribirCodigo(f, QStringLiteral("mi marca"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("MI_MARCA"));
  // A new brand's description starts out as its code, already normalised: "mi marca" gives
  // MI_MARCA in both.
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("MI_MARCA"));
  EXPECT_FALSE(f.bInforme()->isVisible());

  f.txtDescripcion()->setFocus();
  // Without the selection the typed text would be added to the proposed description instead of
  // replacing it.
  f.txtDescripcion()->selectAll();
  QTest::keyClicks(f.txtDescripcion(), QStringLiteral("  marca nueva "));
  QTest::keyClick(f.txtDescripcion(), Qt::Key_Return);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Marcas WHERE idMarca = 'MI_MARCA'")),
            QStringLiteral("MARCA NUEVA"));
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_EQ(f.cmbCodigo()->count(), antes + 1);
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("MI_MARCA")), -1);

  // Saving put the fields away, so the code is entered again; it now exists, and the card loads it
  // instead of adding.
  escribirCodigo(f, QStringLiteral("mi_marca"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_FALSE(f.Agregar());
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("MARCA NUEVA"));
  EXPECT_TRUE(f.bInforme()->isVisible());

  mensajes_.responder(vb::Yes);  // sure to delete
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Marcas WHERE idMarca = 'MI_MARCA'")), 0);
  EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("MI_MARCA")), -1);
}

TEST_P(FichaMarcasPrueba, LaPredeterminadaNoSeEliminaYSinDescripcionNoSeGuarda) {
  frmMarcas f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  escribirCodigo(f, QStringLiteral("def"));
  ASSERT_TRUE(f.CampoMostrar());
  // Earlier messages are dropped so that the one checked below can only come from the delete.
  mensajes_.limpiar();
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("predeterminado")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Marcas WHERE idMarca = 'DEF'")), 1);

  f.txtDescripcion()->clear();
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Marcas WHERE idMarca = 'DEF'")),
            QStringLiteral("MARCA PREDETERMINADA"));
  // A refused save leaves the card open on the same brand.
  EXPECT_TRUE(f.CampoMostrar());
}

TEST_P(FichaMarcasPrueba, SinElDerechoDeCambiarNadaSeGuarda) {
  seguridad_.permisos = {20007};
  frmMarcas f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_FALSE(f.PermitirEdicion());
  ASSERT_TRUE(f.LlenarCodigo());
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  f.cmbCodigo()->setEditText(QStringLiteral("DEF"));
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  f.txtDescripcion()->setText(QStringLiteral("OTRA"));
  // Called directly because a click on a disabled button does nothing; this shows that the handler
  // itself also refuses to save.
  f.bGuardar_Click();
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Marcas WHERE idMarca = 'DEF'")),
            QStringLiteral("MARCA PREDETERMINADA"));
}

VELMORA_EN_CADA_MOTOR(FichaMarcasPrueba);

}  // namespace
