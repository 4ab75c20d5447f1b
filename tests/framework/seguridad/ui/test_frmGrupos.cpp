// The groups card opens on its own table and rights and stores a group.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ServicioPrestado.h"
#include "PruebaSeguridad.h"
#include "nucleo/Core.h"
#include "seguridad/GrupoSinPermisos.h"
#include "seguridad/ui/frmGrupos.h"

namespace {

class FichaGruposPrueba : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_->Instalar();
    UsuarioActual::establecer(QStringLiteral("DEF"));
    Core::EstablecerAplicacion(&db_, nullptr);
    grupo(QStringLiteral("CAJA"));
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaSeguridad::TearDown();
  }
};

TEST_P(FichaGruposPrueba, SeAbreSobreSuTablaYGuardaElGrupo) {
  frmGrupos f;
  EXPECT_EQ(f.definicion().Tabla, QStringLiteral("Grupos"));
  EXPECT_EQ(f.vNombreCC().value_or(QString()), QStringLiteral("idGrupo"));
  ASSERT_TRUE(f.LlenarCodigo());
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("CAJA")), -1);
  f.cmbCodigo()->setEditText(QStringLiteral("CAJA"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CAJA");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  f.txtDescripcion()->setText(QStringLiteral("cajeros"));
  f.bGuardar_Click();
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Grupos WHERE idGrupo='CAJA'")).toString(),
            QStringLiteral("CAJEROS"));
}

// A new group whose code another station took meanwhile: the user is told
// once that the code is in use, and the other station's group stays.
TEST_P(FichaGruposPrueba, UnCodigoQueYaExisteSeAvisaUnaSolaVez) {
  frmGrupos f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.cmbCodigo()->setEditText(QStringLiteral("VENTAS"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("VENTAS");
  a.vAgregar = true;
  ASSERT_TRUE(f.Local_LlenarForm(a));
  grupo(QStringLiteral("VENTAS"));
  f.txtDescripcion()->setText(QStringLiteral("vendedores"));
  mensajes_.limpiar();
  f.bGuardar_Click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Este código ya está siendo utilizado, favor introduzca otro código"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Grupos WHERE idGrupo='VENTAS'")).toString(),
            QStringLiteral("GRUPO VENTAS"));
  EXPECT_TRUE(f.Agregar());

  // Refused by the database itself (here: the group's screen is unknown),
  // the user still hears it once.
  f.cmbCodigo()->setEditText(QStringLiteral("BARRA"));
  a.id = QStringLiteral("BARRA");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  f.txtDescripcion()->setText(QStringLiteral("barra"));
  sql(QStringLiteral("DROP TABLE GruposPantallas"));
  mensajes_.limpiar();
  f.bGuardar_Click();
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Grupos WHERE idGrupo='BARRA'")).toInt(), 0);
}

// A group given no right yet says so on its card, where its rights are
// given ("Permisos..."); once it holds one, and for the administrators,
// nothing is said.
TEST_P(FichaGruposPrueba, UnGrupoSinPermisosLoDiceEnSuFicha) {
  const struct {
    const char* caso;
    const char* grupo;
    bool conPermiso;
    bool avisa;
  } casos[] = {{"nothing given", "CAJA", false, true},
               {"a right of its own", "CAJA", true, false},
               {"the administrators", "ADMIN", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM Permisos WHERE idGrupo = 'CAJA'"));
    if (c.conPermiso) conceder(QStringLiteral("CAJA"), 20033);
    frmGrupos f;
    ASSERT_TRUE(f.LlenarCodigo());
    f.cmbCodigo()->setEditText(QString::fromLatin1(c.grupo));
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(c.grupo);
    ASSERT_TRUE(f.Local_LlenarForm(a));
    EXPECT_EQ(!f.lblSinPermisos()->isHidden(), c.avisa);
    EXPECT_EQ(f.lblSinPermisos()->text(), GrupoSinPermisos::TextoFichaGrupo());
  }
  // A group being added is not warned before it exists.
  frmGrupos f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.cmbCodigo()->setEditText(QStringLiteral("NUEVO"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("NUEVO");
  a.vAgregar = true;
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_TRUE(f.lblSinPermisos()->isHidden());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaGruposPrueba);
