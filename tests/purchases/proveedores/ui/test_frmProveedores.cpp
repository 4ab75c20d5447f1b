// The suppliers card: a new supplier stored in its form, the built-in one
// kept and never occasional, a save over a supplier another station changed
// meanwhile refused with nothing written, and a deletion tracked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "../PruebaProveedores.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "nucleo/Core.h"
#include "ui/frmProveedores.h"

namespace {

// Types and clicks through the supplier form as a user would, then compares what the form shows
// with the rows left in the database. The form takes no arguments, so SetUp hands db_ to Core
// before abrir builds one. After that entrar loads or adds a code, and the test clicks save or
// delete. mensajes_ plays the user's answers and keeps the messages raised, which hubo searches
// afterwards.
class FichaProveedores : public PruebaProveedores {
 protected:
  void SetUp() override {
    PruebaProveedores::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before db_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Core lets go of the pointer to db_ before the base class tears the database down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaProveedores::TearDown();
  }
  std::unique_ptr<frmProveedores> abrir() {
    auto f = std::make_unique<frmProveedores>();
    f->show();
    f->activateWindow();
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. A window that never
    // becomes active is reported, but the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->LlenarCodigo();
    return f;
  }
  // Types the code and Enter; a code that is not there is added.
  void entrar(frmProveedores& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    // Without this the keys would be added to whatever code the box still holds.
    f.cmbCodigo()->setEditText(QString());
    // The answer is set before Return, since the question about adding the code comes up while
    // that key is being handled.
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // Matches a fragment anywhere in the recorded messages. Tests call limpiar() just before the
  // action they judge, so that older messages do not count.
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  // Turns a null into the word NULL, so that a null column and an empty string give different
  // results.
  QString texto(const char* s) {
    const QVariant v = valor(s);
    return v.isNull() ? QStringLiteral("NULL") : v.toString();
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
};

TEST_P(FichaProveedores, UnProveedorNuevoSeGuardaEnSuForma) {
  auto f = abrir();
  // Typed in lower case; the queries below find the row as 'P9'.
  entrar(*f, QStringLiteral("p9"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  EXPECT_FALSE(f->bEliminar()->isEnabled());
  // A new supplier's defaults.
  EXPECT_EQ(f->cmbTipoProveedor()->currentText(), QStringLiteral("P. Jurídica"));
  EXPECT_EQ(f->cmbDomicilioProveedor()->currentText(), QStringLiteral("Domiciliado/Residente"));
  EXPECT_EQ(f->cmbTipoFiscalProveedor()->currentText(), QStringLiteral("S.R."));
  EXPECT_EQ(f->txtDiasCredito()->text(), QStringLiteral("0"));
  f->txtDescripcion()->setFocus();
  // The outer spaces and the quote are deliberate: leaving the field with Return trims and
  // upper-cases the name, and the quote must reach the table as plain text.
  QTest::keyClicks(f->txtDescripcion(), QStringLiteral("  comercial o'neil "));
  QTest::keyClick(f->txtDescripcion(), Qt::Key_Return);
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("COMERCIAL O'NEIL"));
  // Set without a key press, so the tidying seen in the row happens on saving: words are
  // capitalised, the double space stays, and blank telephones become NULL.
  f->txtRepresentante()->setText(QStringLiteral("mARÍA  lópez"));
  f->txtTelefonos()->setText(QStringLiteral("   "));
  f->cmbDomicilioProveedor()->setCurrentIndex(1);
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(filas("SELECT Descripcion, Representante, Telefonos, TipoProveedor, DomicilioProveedor, "
                  "EsquemaRetencion FROM Proveedores WHERE idProveedor = 'P9'"),
            QStringList{"COMERCIAL O'NEIL|María  López|NULL|1|1|DEF"});
  EXPECT_EQ(filas("SELECT Operacion, Clave1String FROM CambiosDB"), QStringList{"3|P9"});
  // findText gives -1 for a missing text, so this shows that the new code joined the list without
  // reopening the form.
  EXPECT_GE(f->cmbCodigo()->findText(QStringLiteral("P9")), 0);
}

TEST_P(FichaProveedores, SinNombreNoSeGuardaNada) {
  auto f = abrir();
  entrar(*f, QStringLiteral("VACIO"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'VACIO'"), "0");
  EXPECT_TRUE(f->CampoMostrar());
}

TEST_P(FichaProveedores, OtraEstacionCambioElProveedorYNadaSeEscribe) {
  auto f = abrir();
  entrar(*f, QStringLiteral("P1"));
  ASSERT_TRUE(f->CampoMostrar());
  // False means that P1 was loaded and not added, so the save below is an update.
  ASSERT_FALSE(f->Agregar());
  EXPECT_EQ(f->txtDiasCredito()->text(), QStringLiteral("15"));
  // Another station changes it while it is on screen.
  sql("UPDATE Proveedores SET Fax = '999' WHERE idProveedor = 'P1'");
  // The same column the other station changed: a silent overwrite would leave 111 in the table
  // where 999 is expected.
  f->txtFax()->setText(QStringLiteral("111"));
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Conflicto de concurrencia")));
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(texto("SELECT Fax FROM Proveedores WHERE idProveedor = 'P1'"), "999");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM CambiosDB"), "0");
  EXPECT_TRUE(f->CampoMostrar());
}

TEST_P(FichaProveedores, ElPredeterminadoNoSeEliminaNiQuedaOcasional) {
  auto f = abrir();
  entrar(*f, QStringLiteral("def"));
  ASSERT_TRUE(f->CampoMostrar());
  // The save succeeds but the tick is dropped: the row still holds 0.
  f->chkProveedorOcasional()->setChecked(true);
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(texto("SELECT ProveedorOcasional FROM Proveedores WHERE idProveedor = 'DEF'"), "0");
  entrar(*f, QStringLiteral("DEF"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.\n"
                                  "Si desea puede cambiar los datos del mismo.")));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'DEF'"), "1");
}

TEST_P(FichaProveedores, BorrarUnProveedorQuedaRegistrado) {
  auto f = abrir();
  entrar(*f, QStringLiteral("P1"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  // Scripted after the clearing and before the click, because the confirmation is asked during the
  // click.
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Elemento eliminado con éxito")));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P1'"), "0");
  EXPECT_EQ(filas("SELECT Operacion, Tabla, Clave1String FROM CambiosDB"), QStringList{"1|Proveedores|P1"});
  EXPECT_LT(f->cmbCodigo()->findText(QStringLiteral("P1")), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaProveedores);
