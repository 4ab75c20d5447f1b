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

// A group limited to a screen, its card opened from "Grupos de Usuarios"
// (the card lists the codes first) or from the user card (opened on that
// group alone): the same screens each way, the group's own chosen, and a
// save keeps it.
TEST_P(FichaGruposPrueba, LasPantallasSonLasMismasDesdeCualquierLado) {
  sql(QStringLiteral("INSERT INTO GruposPantallas (idGrupo, idModulo, idPantalla) VALUES ('CAJA', 'VELMORA', "
                     "'Punto de Ventas Restaurant')"));
  const QStringList esperadas = {frmGrupos::kTodo,
                                 QStringLiteral("Cola de Atención al Cliente"),
                                 QStringLiteral("Punto de Ventas Restaurant"),
                                 QStringLiteral("Punto de Ventas Tienda"),
                                 QStringLiteral("Ventana de Atención Especialista"),
                                 QStringLiteral("Ventas por Oficina")};
  for (const bool desdeUsuario : {false, true}) {
    SCOPED_TRACE(desdeUsuario ? "desde la ficha del usuario" : "desde Grupos de Usuarios");
    frmGrupos f;
    if (!desdeUsuario) ASSERT_TRUE(f.LlenarCodigo());
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("CAJA");
    ASSERT_TRUE(f.Local_LlenarForm(a));
    QStringList listadas;
    for (int i = 0; i < f.cmbPantalla()->count(); ++i) listadas << f.cmbPantalla()->itemText(i);
    EXPECT_EQ(listadas, esperadas);
    EXPECT_EQ(f.cmbPantalla()->currentText(), QStringLiteral("Punto de Ventas Restaurant"));
    f.cmbCodigo()->setEditText(QStringLiteral("CAJA"));
    f.txtDescripcion()->setText(QStringLiteral("cajeros"));
    f.bGuardar_Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Grupos WHERE idGrupo='CAJA'")).toString(),
              QStringLiteral("CAJEROS"));
    EXPECT_EQ(valor(QStringLiteral("SELECT idPantalla FROM GruposPantallas WHERE idGrupo='CAJA'")).toString(),
              QStringLiteral("Punto de Ventas Restaurant"));
  }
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

// Opened on one group from the user card, the card loads the group before
// its code box names it: the warning still reads that group's rights.
TEST_P(FichaGruposPrueba, AbiertaSobreUnGrupoElAvisoLeeSusPermisos) {
  conceder(QStringLiteral("CAJA"), 20033);
  grupo(QStringLiteral("VACIO"));
  const struct {
    const char* grupo;
    bool avisa;
  } casos[] = {{"CAJA", false}, {"caja", false}, {"VACIO", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grupo);
    frmGrupos f;
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(c.grupo);
    a.AvisarError = false;
    ASSERT_TRUE(f.Local_LlenarForm(a));
    EXPECT_EQ(!f.lblSinPermisos()->isHidden(), c.avisa);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaGruposPrueba);
