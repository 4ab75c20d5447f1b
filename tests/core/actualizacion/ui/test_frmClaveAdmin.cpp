// The administrator account window: it explains that no account is kept
// and offers nothing to type one into.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "actualizacion/CuentaAdministrador.h"
#include "actualizacion/ui/frmClaveAdmin.h"
#include "cambios/UsuarioActual.h"
#include "InstalacionTemporal.h"
#include "servicios/ServiciosAplicacionNucleo.h"

class VentanaClaveAdmin : public PruebaConEntorno {
 protected:
  // The current user is shared by the whole process, so without this the next test would start as
  // caja1 or def.
  void TearDown() override { UsuarioActual::establecer(QString()); }
  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  // DEF is told by the login's user name, as the core does.
  InstalacionTemporal<ServiciosAplicacion> aplicacion{std::make_shared<ServiciosAplicacionNucleo>()};
};

TEST_F(VentanaClaveAdmin, ExplainsInsteadOfAskingForAPassword) {
  // The order matters: removing pkexec is not undone within the test, so the pass that has it must
  // come first.
  for (bool conPkexec : {true, false}) {
    SCOPED_TRACE(conPkexec);
    if (!conPkexec) ejecutor.instalados.remove(QStringLiteral("pkexec"));
    // Built after the removal, so that the text of lblEstado is worked out afresh for each pass.
    frmClaveAdmin v(QStringLiteral("Velmora"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Cuenta de Administrador de Windows"));
    EXPECT_TRUE(v.findChildren<QLineEdit*>().isEmpty());
    EXPECT_TRUE(v.lblNota->text().contains(QStringLiteral("Velmora no guarda el nombre de usuario ni la contraseña")));
    EXPECT_TRUE(v.lblNota->text().contains(QStringLiteral("pkexec")));
    EXPECT_EQ(v.lblEstado->text(), CuentaAdministrador::TextoEstadoElevacion(conPkexec));
    EXPECT_EQ(v.bAceptar->text(), QStringLiteral("&Aceptar"));
    // exec() blocks in an event loop of its own, so the click has to be queued beforehand; the
    // zero timer fires once that loop is running.
    QTimer::singleShot(0, v.bAceptar, &QPushButton::click);
    EXPECT_EQ(v.exec(), QDialog::Accepted);
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(VentanaClaveAdmin, OnlyUserDEFMayOpenIt) {
  UsuarioActual::establecer(QStringLiteral("caja1"));
  EXPECT_FALSE(CuentaAdministrador::PuedeAbrir(QStringLiteral("Velmora")));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Para establecer las credenciales de usuario de Windows "
                                                    "administrativo debe iniciar Velmora como el usuario DEF"));
  // Drops the refusal of caja1, so that the empty list below speaks for the second call alone.
  mensajes.limpiar();
  // Written in lower case to show that the comparison with DEF ignores case.
  UsuarioActual::establecer(QStringLiteral("def"));
  EXPECT_TRUE(CuentaAdministrador::PuedeAbrir(QStringLiteral("Velmora")));
  EXPECT_TRUE(mensajes.preguntas().empty());
}
