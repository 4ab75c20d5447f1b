// The currencies card driven as a user drives it: a currency loaded and
// changed, a factor of 0 stored as 1, the symbol required, the local
// currency out of reach, and nothing saved without the edit right.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include "PruebaCatalogo.h"
#include "monedas/ui/frmMonedas.h"
#include "nucleo/Core.h"

namespace {

// Drives the currencies card with key presses, clicks and direct calls, and checks the outcome in
// Monedas and CambiosDB as well as on the widgets. The fixture grants rights and registers the
// database in Core before a form is built, and withdraws it at the end. A test fills the code
// list, loads a currency by its code, edits the boxes and saves; CampoMostrar tells whether a
// record is open between those steps.
class FichaMonedasPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // SinElDerechoDeCambiarNadaSeGuarda keeps only 20017: the card still opens but edits are
    // refused, so 20018 is the right that allows them.
    seguridad_.permisos = {20017, 20018};
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Core holds a pointer to the fixture's db_, so it is cleared before the base takes the
    // fixture down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaCatalogo::TearDown();
  }
  // Setting the text alone is not what a user does; the Return key sends the code through the
  // combo's own key handling.
  void escribirCodigo(frmMonedas& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // Selecting everything first makes the typed keys replace the old text instead of joining it.
  void teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
  }
  QString factor(const char* codigo) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT FactorConversion FROM Monedas WHERE idMoneda = '%1'")
                                         .arg(QLatin1String(codigo))))
        .value_or(Monto())
        .toString();
  }
};

TEST_P(FichaMonedasPrueba, CambiarFactorYSimbolo) {
  frmMonedas f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Definir Monedas"));
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Every currency but the local one.
  EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("VES")), -1);
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("USD")), -1);

  escribirCodigo(f, QStringLiteral("usd"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_FALSE(f.Agregar());
  EXPECT_EQ(f.txtSimbolo()->text(), QStringLiteral("$"));
  EXPECT_FALSE(f.bEliminar()->isEnabled());

  // Despite its name this box holds the conversion factor: 36,1234 typed here is read back from
  // FactorConversion as 36.1234.
  teclear(f.txtDescripcion(), QStringLiteral("36,1234"));
  // The leading blanks must be gone in the stored symbol, US$.
  teclear(f.txtSimbolo(), QStringLiteral("   US$"));
  QTest::keyClick(f.txtSimbolo(), Qt::Key_Return);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(factor("USD"), QStringLiteral("36.1234"));
  EXPECT_EQ(texto(QStringLiteral("SELECT Simbolo FROM Monedas WHERE idMoneda = 'USD'")), QStringLiteral("US$"));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM CambiosDB WHERE Tabla = 'Monedas' AND Clave1String = 'USD' "
                                  "AND Operacion = 0")),
            1);
  // Saving closes the record, so the next currency has to be loaded afresh.
  EXPECT_FALSE(f.CampoMostrar());

  // A factor of 0 stands for 1.
  escribirCodigo(f, QStringLiteral("EUR"));
  ASSERT_TRUE(f.CampoMostrar());
  teclear(f.txtDescripcion(), QStringLiteral("0"));
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(factor("EUR"), QStringLiteral("1"));
}

TEST_P(FichaMonedasPrueba, SinSimboloNoSeGuardaYLaLocalNoSeAbre) {
  frmMonedas f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  escribirCodigo(f, QStringLiteral("EUR"));
  ASSERT_TRUE(f.CampoMostrar());
  teclear(f.txtDescripcion(), QStringLiteral("40"));
  f.txtSimbolo()->setFocus();
  f.txtSimbolo()->setText(QStringLiteral("   "));
  mensajes_.limpiar();
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  // The 40 typed above is not stored either: a blank symbol stops the whole save, and the card
  // stays open with the focus on the box to correct.
  EXPECT_EQ(factor("EUR"), QStringLiteral("1"));
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.txtSimbolo()->hasFocus());
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Debe ingresar un valor en el campo Símbolo")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM CambiosDB WHERE Tabla = 'Monedas'")), 0);

  // The local currency is not one of this card's: it is not found.
  mensajes_.responder(vb::No);  // drop the edited record
  f.bCancelar_Click(false);
  EXPECT_FALSE(f.CampoMostrar());
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("VES");
  // The local currency is tried by a direct load here and by typing its code below; neither way
  // may open it.
  EXPECT_FALSE(f.Local_LlenarForm(a));
  mensajes_.limpiar();
  escribirCodigo(f, QStringLiteral("ves"));
  EXPECT_FALSE(f.CampoMostrar());
  // Adding is not offered: an unknown code is only not found.
  escribirCodigo(f, QStringLiteral("pab"));
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Monedas WHERE idMoneda = 'PAB'")), 0);
}

TEST_P(FichaMonedasPrueba, SinElDerechoDeCambiarNadaSeGuarda) {
  seguridad_.permisos = {20017};
  frmMonedas f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_FALSE(f.PermitirEdicion());
  ASSERT_TRUE(f.LlenarCodigo());
  f.cmbCodigo()->setEditText(QStringLiteral("USD"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("USD");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  f.txtSimbolo()->setText(QStringLiteral("X"));
  // The handler is called directly because a disabled button ignores clicks. With the symbol
  // already forced to X by setText, which works on a read-only box, the handler itself has to
  // refuse.
  f.bGuardar_Click();
  EXPECT_EQ(texto(QStringLiteral("SELECT Simbolo FROM Monedas WHERE idMoneda = 'USD'")), QStringLiteral("$"));
}

VELMORA_EN_CADA_MOTOR(FichaMonedasPrueba);

}  // namespace
