/*
 * Tests the dialogs that ask for the backup credentials and for a database name, both through the
 * static calls of DialogosDBCnxManager and directly on the windows. The static calls are answered
 * by the IDialogosDBCnxManager installed in RegistroServicios, so the fixture, or the test without
 * one, installs what it needs and puts the former one back. Where a call waits for the person,
 * alAbrir is told beforehand what to do in the window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AyudaModal.h"
#include "DialogosDBCnxManager.h"
#include "IDialogosDBCnxManager.h"
#include "RegistroServicios.h"
#include "ui/DialogosDBCnxManagerVentanas.h"
#include "ui/frmBaseDeDatosSQL.h"
#include "ui/frmDLGLoginRespaldo.h"

namespace {

// The windows' implementation, whatever another test left installed.
class PruebaDialogos : public ::testing::Test {
 protected:
  void SetUp() override {
    // Instalar returns the implementation it replaces; it is kept so that TearDown can put it back
    // for the tests that follow.
    anterior_ = RegistroServicios::Instalar<IDialogosDBCnxManager>(std::make_shared<DialogosDBCnxManagerVentanas>());
  }
  void TearDown() override { RegistroServicios::Instalar<IDialogosDBCnxManager>(anterior_); }
  std::shared_ptr<IDialogosDBCnxManager> anterior_;
};

TEST_F(PruebaDialogos, LasCredencialesVuelvenEnMinusculas) {
  // Set up before the request, because the request does not return until the window has been
  // closed.
  auto b = alAbrir<frmDLGLoginRespaldo>([](frmDLGLoginRespaldo* f) {
    QTest::keyClicks(f->txtUserName(), QStringLiteral("Gerente"));
    QTest::keyClicks(f->txtPassword(), QStringLiteral("ClaVe9"));
    f->bAceptar()->click();
  });
  QString u, c;
  EXPECT_TRUE(DialogosDBCnxManager::PedirCredencialesRespaldo(u, c));
  EXPECT_EQ(u, QStringLiteral("gerente"));
  EXPECT_EQ(c, QStringLiteral("clave9"));
}

TEST_F(PruebaDialogos, CancelarOCerrarNoDaCredenciales) {
  const std::function<void(frmDLGLoginRespaldo*)> salidas[] = {
      [](frmDLGLoginRespaldo* f) {
        QTest::keyClicks(f->txtUserName(), QStringLiteral("x"));
        f->bCancelar()->click();
      },
      [](frmDLGLoginRespaldo* f) {
        QTest::keyClicks(f->txtUserName(), QStringLiteral("x"));
        f->close();
      },
  };
  for (const auto& salida : salidas) {
    auto b = alAbrir<frmDLGLoginRespaldo>(salida);
    // Filled beforehand, so the checks show that a request without an answer empties both values
    // and does not merely leave them alone.
    QString u = QStringLiteral("previo"), c = QStringLiteral("previa");
    EXPECT_FALSE(DialogosDBCnxManager::PedirCredencialesRespaldo(u, c));
    EXPECT_TRUE(u.isEmpty());
    EXPECT_TRUE(c.isEmpty());
  }
}

TEST_F(PruebaDialogos, EnterEnLaContrasenaAceptaSoloConUsuario) {
  frmDLGLoginRespaldo f;
  f.show();
  f.txtPassword()->setFocus();
  // There is no user name yet, so Enter in the password must not accept. The same key closes the
  // window further down, once the name is typed.
  QTest::keyClick(f.txtPassword(), Qt::Key_Return);
  EXPECT_TRUE(f.isVisible());
  QTest::keyClicks(f.txtUserName(), QStringLiteral("u"));
  QTest::keyClick(f.txtUserName(), Qt::Key_Return);
  EXPECT_TRUE(f.isVisible()) << "Enter in the user name only moves on";
  QTest::keyClick(f.txtPassword(), Qt::Key_Return);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.Cancelado());
}

TEST_F(PruebaDialogos, SoloUnNombreDeBaseSimpleSeAcepta) {
  struct Caso {
    const char* tecleado;
    bool aceptado;
    const char* resultado;
  };
  // Spaces at the ends are trimmed, so the first row gives tienda_2. Blank text, a backquote or a
  // space inside the name is refused.
  const Caso casos[] = {
      {"  tienda_2  ", true, "tienda_2"},
      {"   ", false, ""},
      {"tienda`; DROP", false, ""},
      {"mi tienda", false, ""},
  };
  for (const Caso& c : casos) {
    frmBaseDeDatosSQL f;
    f.LlenarListaBasesDeDatos({QStringLiteral("velmora"), QStringLiteral("otra")}, QStringLiteral("velmora"));
    EXPECT_EQ(f.NombreBaseDeDatos(), QStringLiteral("velmora"));
    f.show();
    f.cmbBaseDeDatos()->setEditText(QString::fromUtf8(c.tecleado));
    f.bAceptar()->click();
    EXPECT_EQ(f.Aceptado(), c.aceptado) << c.tecleado;
    EXPECT_EQ(f.isVisible(), !c.aceptado) << c.tecleado;
    // A refusal keeps the window open with its warning shown. A child widget is visible only while
    // its window is, so after an acceptance both are false.
    EXPECT_EQ(f.lblAviso()->isVisible(), !c.aceptado) << c.tecleado;
    if (c.aceptado) {
      EXPECT_EQ(f.NombreBaseDeDatos(), QString::fromUtf8(c.resultado));
    }
  }
}

TEST_F(PruebaDialogos, ElNombrePredeterminadoVuelveAunqueSeCancele) {
  auto b = alAbrir<frmBaseDeDatosSQL>([](frmBaseDeDatosSQL* f) {
    EXPECT_EQ(f->NombreBaseDeDatos(), QStringLiteral("velmora"));
    f->bCancelar()->click();
  });
  QString nombre;
  // Cancelling returns an empty string, yet nombre still receives the default name, so only the
  // returned value tells whether the person accepted.
  EXPECT_TRUE(DialogosDBCnxManager::PedirNombreBaseDeDatos(nombre, {QStringLiteral("a")}, QStringLiteral("velmora")).isEmpty());
  EXPECT_EQ(nombre, QStringLiteral("velmora"));

  auto b2 = alAbrir<frmBaseDeDatosSQL>([](frmBaseDeDatosSQL* f) {
    // No default is given this time, and index 0 picks the first name of the list.
    f->cmbBaseDeDatos()->setCurrentIndex(0);
    f->bAceptar()->click();
  });
  EXPECT_EQ(DialogosDBCnxManager::PedirNombreBaseDeDatos(nombre, {QStringLiteral("caja_norte")}, QString()),
            QStringLiteral("caja_norte"));
}

TEST(DialogosSinVentanas, NadieResponde) {
  // A plain TEST has no fixture to restore the service, so its last line does it. The checks are
  // EXPECT, which do not end the test, so a failed one still lets it get there.
  auto anterior = RegistroServicios::Instalar<IDialogosDBCnxManager>(IDialogosDBCnxManager::CrearRespaldo());
  QString u = QStringLiteral("x"), c = QStringLiteral("y"), nombre;
  EXPECT_FALSE(DialogosDBCnxManager::PedirCredencialesRespaldo(u, c));
  EXPECT_TRUE(u.isEmpty() && c.isEmpty());
  EXPECT_TRUE(DialogosDBCnxManager::PedirNombreBaseDeDatos(nombre, {}, QStringLiteral("velmora")).isEmpty());
  RegistroServicios::Instalar<IDialogosDBCnxManager>(anterior);
}

}  // namespace
