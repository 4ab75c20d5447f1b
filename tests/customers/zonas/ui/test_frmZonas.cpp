// The zones card driven as a user drives it: a new code typed in lower
// case, its description, save, reload; the default zone and a zone in use
// kept; and a user who may only look.
#include <gtest/gtest.h>

#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "PruebaCatalogo.h"
#include "RestriccionesSQL.h"
#include "nucleo/Core.h"
#include "zonas/ui/frmZonas.h"

namespace {

class FichaZonasPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Replaces the whole set, so the user holds exactly these two. With 25026 alone the card opens
    // but PermitirEdicion() is false, as a later test shows.
    seguridad_.permisos = {25026, 25027};
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Core lets go of the database before the base class tears down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaCatalogo::TearDown();
  }
  // Return is what makes the card look the code up. If that raises a question, its answer must
  // have been queued before this call.
  void escribirCodigo(frmZonas& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  int zonas(const char* id) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM Zonas WHERE idZona = '%1'").arg(QString::fromLatin1(id)));
  }
};

TEST_P(FichaZonasPrueba, AgregarGuardarReleerYEliminar) {
  frmZonas f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Zonas de Ventas y Servicios"));
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  // The focus, keys and clicks below need a window that is really on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // The list is compared with its own starting size, so the test does not depend on how many zones
  // the scripts bring.
  const int antes = f.cmbCodigo()->count();

  // Queued beforehand because the question is asked and answered while the Return key is still
  // being handled.
  mensajes_.responder(vb::Yes);  // add this new element
  escribirCodigo(f, QStringLiteral("zona sur"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.Agregar());
  // The card turns the typed code into its stored form: "zona sur" becomes "ZONA_SUR", with the
  // blank as an underscore.
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("ZONA_SUR"));
  f.txtDescripcion()->setFocus();
  QTest::keyClicks(f.txtDescripcion(), QStringLiteral("  el sur "));
  QTest::keyClick(f.txtDescripcion(), Qt::Key_Return);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Zonas WHERE idZona = 'ZONA_SUR'")), QStringLiteral("EL SUR"));
  // A successful save closes the record and adds its code to the list without another call to
  // LlenarCodigo.
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_EQ(f.cmbCodigo()->count(), antes + 1);

  escribirCodigo(f, QStringLiteral("zona_sur"));
  ASSERT_TRUE(f.CampoMostrar());
  // The code now exists, so the same steps open it as a change and no question about adding it is
  // scripted.
  EXPECT_FALSE(f.Agregar());
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("EL SUR"));
  mensajes_.responder(vb::Yes);  // sure to delete
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_EQ(zonas("ZONA_SUR"), 0);
  EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("ZONA_SUR")), -1);
}

TEST_P(FichaZonasPrueba, LaPredeterminadaYUnaEnUsoSeQuedan) {
  // Both rows go in before the card is built, so that LlenarCodigo already lists OESTE.
  sql(QStringLiteral("INSERT INTO Zonas (idZona, Descripcion) VALUES ('OESTE', 'OESTE')"));
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona) VALUES ('C1', 'UNO', 'OESTE')"));
  frmZonas f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

  escribirCodigo(f, QStringLiteral("def"));
  ASSERT_TRUE(f.CampoMostrar());
  mensajes_.limpiar();
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("predeterminado")));
  EXPECT_EQ(zonas("DEF"), 1);

  // Leaves the default zone, so that the next code is typed on a card with no record open.
  QTest::keyClick(&f, Qt::Key_Escape);
  escribirCodigo(f, QStringLiteral("oeste"));
  ASSERT_TRUE(f.CampoMostrar());
  mensajes_.limpiar();
  // Even with a Yes ready for the delete question, the zone must stay and the last message must be
  // the refusal.
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_EQ(zonas("OESTE"), 1);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.contains(RestriccionesSQL::kTextoEnUso))
      << mensajes_.ultima().texto.toStdString();
  // The card still shows the zone and its code.
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("OESTE")), -1);
}

TEST_P(FichaZonasPrueba, SinElDerechoDeCambiarSoloSeMira) {
  // Narrowed before the card is built, so that no part of it runs with the wider rights from
  // SetUp.
  seguridad_.permisos = {25026};
  frmZonas f;
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_FALSE(f.PermitirEdicion());
  ASSERT_TRUE(f.LlenarCodigo());
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  f.cmbCodigo()->setEditText(QStringLiteral("DEF"));
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  // Read-only stops typing but not setText, and calling the handler directly goes past the
  // disabled button. The unchanged row shows that the handler itself refuses to save.
  f.txtDescripcion()->setText(QStringLiteral("OTRA"));
  f.bGuardar_Click();
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM Zonas WHERE idZona = 'DEF'")),
            QStringLiteral("ZONA GENERAL"));
  mensajes_.limpiar();
  f.bEliminar_Click();
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se permite eliminar"));
}

TEST_P(FichaZonasPrueba, UnSoloRegistroNoCuentaCodigos) {
  frmZonas f;
  // Set before the list is filled; with a single record the counter label stays empty even when an
  // update is asked for.
  f.RegistroUnico(true);
  ASSERT_TRUE(f.LlenarCodigo());
  f.ActualizarCantidadRegistros();
  EXPECT_TRUE(f.lblRegistros()->text().isEmpty());
}

VELMORA_EN_CADA_MOTOR(FichaZonasPrueba);

}  // namespace
