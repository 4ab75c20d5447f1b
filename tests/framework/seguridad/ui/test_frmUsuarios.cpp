// The users card driven as an administrator would: a user loaded with his
// group, salesperson and branches, edited and saved; a new user; an
// administrator who stays one; DEF left alone; and the credentials button.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>

#include <functional>

#include "ServicioPrestado.h"
#include "listas/ServiciosCombosFicha.h"
#include "PruebaSeguridad.h"
#include "nucleo/Core.h"
#include "seguridad/GrupoSinPermisos.h"
#include "seguridad/ui/frmUsuarios.h"

namespace {

// The real security services, with the card's rights and the credentials
// window scripted.
class SeguridadDeFicha : public Seguridad {
 public:
  using Seguridad::Seguridad;
  bool puedeEditar = true;
  QStringList credencialesAbiertas;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permiso == 20027 || puedeEditar;
  }
  void EditarCredencialesUsuario(QWidget*, const QString& usuario, bool requiereAnterior, bool tarjetaHuella,
                                 bool pin) override {
    if (!requiereAnterior && tarjetaHuella && pin) credencialesAbiertas << usuario;
  }
};

class FichaUsuariosPrueba : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto s = std::make_unique<SeguridadDeFicha>(db_);
    ficha_ = s.get();
    seguridad_ = std::move(s);
    seguridad_->EstablecerVentanas(&ventanas_);
    ventanas_.seguridad = seguridad_.get();
    seguridad_->Instalar();
    Core::EstablecerAplicacion(&db_, nullptr);
    grupo(QStringLiteral("CAJA"));
    grupo(QStringLiteral("VENTAS"));
    tablaPersonal();
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('C2', 'SEGUNDA')"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Descripcion, Inv) VALUES ('C2', 'S1', 'NORTE', 'DEF')"));
    usuario(QStringLiteral("LUIS"), QStringLiteral("VENTAS"));
    sql(QStringLiteral("UPDATE Usuarios SET AsignarVendedor = 'V2', RecibeEmailGerencial = 1 WHERE idUsuario = 'LUIS'"));
    usuario(QStringLiteral("JEFE"), QStringLiteral("ADMIN"));
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaSeguridad::TearDown();
  }
  bool cargar(frmUsuarios& f, const QString& codigo, bool agregar = false) {
    f.LlenarCodigo();
    f.cmbCodigo()->setEditText(codigo);
    ArgumentosLlenarForm a;
    a.id = codigo;
    a.vAgregar = agregar;
    return f.Local_LlenarForm(a);
  }
  static QListWidgetItem* sucursal(frmUsuarios& f, const QString& sede) {
    for (int i = 0; i < f.liCompanias()->count(); ++i)
      if (f.liCompanias()->item(i)->data(Qt::UserRole).toStringList().value(1) == sede) return f.liCompanias()->item(i);
    return nullptr;
  }
  QString texto(const QString& consulta) { return valor(consulta).toString(); }

  SeguridadDeFicha* ficha_ = nullptr;
};

TEST_P(FichaUsuariosPrueba, MuestraAlUsuarioYGuardaLoCambiado) {
  frmUsuarios f;
  ASSERT_TRUE(cargar(f, QStringLiteral("LUIS")));
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("USUARIO LUIS"));
  EXPECT_EQ(f.cmbGrupo()->currentText(), QStringLiteral("VENTAS"));
  EXPECT_EQ(f.cmbGrupo()->findText(QStringLiteral("ADMIN")), -1);
  EXPECT_EQ(f.cmbVendedor()->itemText(0), frmUsuarios::kTodos);
  EXPECT_EQ(f.cmbVendedor()->currentText(), QStringLiteral("V2"));
  EXPECT_TRUE(f.chkRecibeEmail(0)->isChecked());
  EXPECT_FALSE(f.bContrasenas()->isHidden());
  QListWidgetItem* norte = sucursal(f, QStringLiteral("S1"));
  ASSERT_NE(norte, nullptr);
  EXPECT_EQ(norte->text(), QStringLiteral("SEGUNDA (NORTE)"));
  EXPECT_EQ(norte->checkState(), Qt::Unchecked);

  f.txtDescripcion()->setText(QStringLiteral("  luis gómez "));
  f.cmbGrupo()->setCurrentIndex(f.cmbGrupo()->findText(QStringLiteral("CAJA")));
  f.txtEmail()->setText(QStringLiteral("luis@example.com"));
  f.chkRecibeEmail(1)->setChecked(true);
  norte->setCheckState(Qt::Checked);
  f.bGuardar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("LUIS GÓMEZ"));
  EXPECT_EQ(texto("SELECT idGrupo FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("CAJA"));
  EXPECT_EQ(texto("SELECT AsignarVendedor FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("V2"));
  EXPECT_EQ(texto("SELECT email FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("luis@example.com"));
  EXPECT_EQ(entero("SELECT RecibeCopiaDeEmailEnviados FROM Usuarios WHERE idUsuario='LUIS'"), 1);
  EXPECT_EQ(texto("SELECT idSedeCompania FROM CompaniasUsuarios WHERE idUsuario='LUIS'"), QStringLiteral("S1"));
  // Back to the code box.
  EXPECT_FALSE(f.CampoMostrar());

  // Listed in the web points: the salesperson goes back to "(Todos)".
  ASSERT_TRUE(cargar(f, QStringLiteral("LUIS")));
  EXPECT_EQ(sucursal(f, QStringLiteral("S1"))->checkState(), Qt::Checked);
  f.chkVWEB()->setChecked(true);
  f.bGuardar_Click();
  EXPECT_TRUE(valor("SELECT AsignarVendedor FROM Usuarios WHERE idUsuario='LUIS'").isNull());
}

TEST_P(FichaUsuariosPrueba, UnUsuarioNuevoSeGuardaConSuClaveInicialYEntraEnLaLista) {
  frmUsuarios f;
  f.show();
  ASSERT_TRUE(cargar(f, QStringLiteral("ANA"), true));
  EXPECT_TRUE(f.txtDescripcion()->text().isEmpty());
  EXPECT_TRUE(f.bContrasenas()->isHidden());
  EXPECT_EQ(f.cmbVendedor()->currentIndex(), 0);
  // The card asks the new user's password, and says how long it may be.
  ASSERT_TRUE(f.txtClave(0)->isVisible());
  ASSERT_TRUE(f.txtClave(1)->isVisible());
  EXPECT_EQ(f.txtClave(0)->echoMode(), QLineEdit::Password);
  EXPECT_EQ(f.txtClave(0)->maxLength(), CredencialesUsuario::kLongitudMaximaClave);
  EXPECT_EQ(f.txtClave(0)->placeholderText(), QStringLiteral("(hasta 20 caracteres)"));
  f.txtDescripcion()->setText(QStringLiteral("ana"));

  struct Intento {
    const char* clave;
    const char* confirmacion;
    const char* aviso;
  };
  for (const Intento& i : {Intento{"", "", "Debe introducir la contraseña del nuevo usuario"},
                           Intento{"Caja2024", "caja2025", "Las contraseñas deben coincidir"}}) {
    f.txtClave(0)->setText(QString::fromUtf8(i.clave));
    f.txtClave(1)->setText(QString::fromUtf8(i.confirmacion));
    f.bGuardar_Click();
    // Said in a balloon on the box to mend.
    EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().contains(QString::fromUtf8(i.aviso))) << i.aviso;
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Usuarios WHERE idUsuario='ANA'"), 0) << i.aviso;
    EXPECT_TRUE(f.Agregar()) << i.aviso;
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());

  f.txtClave(1)->setText(QStringLiteral("CAJA2024"));
  f.bGuardar_Click();
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='ANA'"), QStringLiteral("ANA"));
  EXPECT_EQ(texto("SELECT idGrupo FROM Usuarios WHERE idUsuario='ANA'"), QStringLiteral("CAJA"));
  EXPECT_EQ(entero("SELECT CambiarPWD FROM Usuarios WHERE idUsuario='ANA'"), 1);
  // Her password is the one typed; her code opens nothing.
  EXPECT_TRUE(seguridad_->ComprobarClaveUsuario(QStringLiteral("ANA"), QStringLiteral("caja2024")));
  EXPECT_FALSE(seguridad_->ComprobarClaveUsuario(QStringLiteral("ANA"), QStringLiteral("ANA")));
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("ANA")), -1);
  EXPECT_FALSE(f.Agregar());
  EXPECT_TRUE(f.txtClave(0)->text().isEmpty());
  EXPECT_TRUE(f.txtClave(1)->text().isEmpty());
  // An existing user's password is changed with the credentials button, not here.
  ASSERT_TRUE(cargar(f, QStringLiteral("ANA")));
  EXPECT_FALSE(f.txtClave(0)->isVisible());
}

// A new user whose code another station took meanwhile: told once that the
// code is in use, and the other user is left as he was.
TEST_P(FichaUsuariosPrueba, UnCodigoQueYaExisteSeAvisaUnaSolaVez) {
  frmUsuarios f;
  ASSERT_TRUE(cargar(f, QStringLiteral("ANA"), true));
  usuario(QStringLiteral("ANA"), QStringLiteral("VENTAS"), QStringLiteral("suya"));
  f.txtDescripcion()->setText(QStringLiteral("ana"));
  f.txtClave(0)->setText(QStringLiteral("Caja2024"));
  f.txtClave(1)->setText(QStringLiteral("Caja2024"));
  mensajes_.limpiar();
  f.bGuardar_Click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Este código ya está siendo utilizado, favor introduzca otro código"));
  EXPECT_EQ(texto("SELECT idGrupo FROM Usuarios WHERE idUsuario='ANA'"), QStringLiteral("VENTAS"));
  EXPECT_TRUE(seguridad_->ComprobarClaveUsuario(QStringLiteral("ANA"), QStringLiteral("suya")));
  EXPECT_TRUE(f.Agregar());
}

// A user whose group the list does not offer (an administrator) is shown
// under his own group, which stays his through a save that changes
// nothing else and through the groups card; nobody else is offered it.
TEST_P(FichaUsuariosPrueba, UnAdministradorSeMuestraEnSuGrupoYLoConservaAlGuardar) {
  struct FichasDeGrupos : ServiciosCombosFicha {
    QList<AperturaFicha> abiertas;
    bool AbrirFicha(const AperturaFicha& a, QString& devuelta) override {
      abiertas << a;
      devuelta = QStringLiteral("CAJA");
      return true;
    }
  } fichas;
  {
    frmUsuarios f;
    ASSERT_TRUE(cargar(f, QStringLiteral("JEFE")));
    EXPECT_EQ(f.cmbGrupo()->currentText(), QStringLiteral("ADMIN"));
    EXPECT_FALSE(f.cmbGrupo()->isEnabled());
    EXPECT_TRUE(f.lblSinPermisos()->isHidden());
    // Looking at the groups card leaves him shown where he is.
    PrestarServicio<ServiciosCombosFicha>(&fichas);
    f.bAbrirGrupo_Click();
    PrestarServicio<ServiciosCombosFicha>(nullptr);
    ASSERT_EQ(fichas.abiertas.size(), 1);
    EXPECT_EQ(fichas.abiertas[0].Clave, QStringLiteral("ADMIN"));
    EXPECT_EQ(f.cmbGrupo()->currentText(), QStringLiteral("ADMIN"));
    EXPECT_EQ(f.cmbGrupo()->findText(QStringLiteral("CAJA")), 1);
    f.bGuardar_Click();
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
    EXPECT_EQ(texto("SELECT idGrupo FROM Usuarios WHERE idUsuario='JEFE'"), QStringLiteral("ADMIN"));

    ASSERT_TRUE(cargar(f, QStringLiteral("JEFE")));
    f.txtDescripcion()->setText(QStringLiteral("el jefe"));
    f.bGuardar_Click();
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
    EXPECT_EQ(texto("SELECT idGrupo FROM Usuarios WHERE idUsuario='JEFE'"), QStringLiteral("ADMIN"));
    EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='JEFE'"), QStringLiteral("EL JEFE"));

    // The next user on the same card is offered the list as it is.
    ASSERT_TRUE(cargar(f, QStringLiteral("LUIS")));
    EXPECT_EQ(f.cmbGrupo()->currentText(), QStringLiteral("VENTAS"));
    EXPECT_EQ(f.cmbGrupo()->findText(QStringLiteral("ADMIN")), -1);
    EXPECT_TRUE(f.cmbGrupo()->isEnabled());
  }
  // DEF, an administrator too, is shown in his group.
  frmUsuarios f;
  ASSERT_TRUE(cargar(f, QStringLiteral("DEF")));
  EXPECT_EQ(f.cmbGrupo()->currentText(), QStringLiteral("ADMIN"));
  ASSERT_TRUE(cargar(f, QStringLiteral("NUEVO"), true));
  EXPECT_EQ(f.cmbGrupo()->findText(QStringLiteral("ADMIN")), -1);
}

// Where a user is put in a group, the card says when that group holds no
// right yet: its users would find every option disabled. An
// administrator is never warned, whatever group the card shows.
TEST_P(FichaUsuariosPrueba, ElGrupoSinPermisosSeDiceDondeSeEligeElGrupo) {
  conceder(QStringLiteral("VENTAS"), 20033);
  const struct {
    const char* usuario;
    const char* grupo;  // chosen on the card
    bool avisa;
  } casos[] = {{"LUIS", "VENTAS", false}, {"LUIS", "CAJA", true}, {"JEFE", "CAJA", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.usuario) + " " + c.grupo);
    frmUsuarios f;
    ASSERT_TRUE(cargar(f, QString::fromLatin1(c.usuario)));
    f.cmbGrupo()->setCurrentIndex(f.cmbGrupo()->findText(QString::fromLatin1(c.grupo)));
    EXPECT_EQ(!f.lblSinPermisos()->isHidden(), c.avisa);
    if (c.avisa)
      EXPECT_EQ(f.lblSinPermisos()->text(), GrupoSinPermisos::TextoFichaUsuario(QString::fromLatin1(c.grupo)));
  }
  // A new user is told of the group first proposed.
  sql(QStringLiteral("DELETE FROM Permisos"));
  frmUsuarios f;
  ASSERT_TRUE(cargar(f, QStringLiteral("NUEVO"), true));
  EXPECT_FALSE(f.lblSinPermisos()->isHidden());
}

TEST_P(FichaUsuariosPrueba, DEFYUnNombreVacioNoSeGuardan) {
  frmUsuarios f;
  ASSERT_TRUE(cargar(f, QStringLiteral("DEF")));
  const QString antes = texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='DEF'");
  f.txtDescripcion()->setText(QStringLiteral("OTRO"));
  f.bGuardar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, frmUsuarios::kAvisoDEF);
  f.bContrasenas_Click();
  EXPECT_EQ(mensajes_.ultima().texto, frmUsuarios::kAvisoDEF);
  EXPECT_TRUE(ficha_->credencialesAbiertas.isEmpty());
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='DEF'"), antes);

  ASSERT_TRUE(cargar(f, QStringLiteral("LUIS")));
  f.txtDescripcion()->setText(QStringLiteral("   "));
  const size_t mostrados = mensajes_.preguntas().size();
  f.bGuardar_Click();
  for (size_t i = mostrados; i < mensajes_.preguntas().size(); ++i)
    EXPECT_NE(mensajes_.preguntas()[i].texto, QStringLiteral("Cambios guardados con éxito"));
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("USUARIO LUIS"));
}

TEST_P(FichaUsuariosPrueba, LasCredencialesSeAbrenParaElUsuarioMostradoSoloConDerechoDeEditar) {
  {
    frmUsuarios f;
    ASSERT_TRUE(cargar(f, QStringLiteral("LUIS")));
    f.bContrasenas_Click();
    EXPECT_EQ(ficha_->credencialesAbiertas, QStringList{QStringLiteral("LUIS")});
  }
  ficha_->puedeEditar = false;
  frmUsuarios f;
  ASSERT_TRUE(cargar(f, QStringLiteral("LUIS")));
  EXPECT_TRUE(f.bContrasenas()->isHidden());
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  f.bContrasenas_Click();
  f.txtDescripcion()->setText(QStringLiteral("CAMBIO"));
  f.bGuardar_Click();
  EXPECT_EQ(ficha_->credencialesAbiertas.size(), 1);
  EXPECT_EQ(texto("SELECT Descripcion FROM Usuarios WHERE idUsuario='LUIS'"), QStringLiteral("USUARIO LUIS"));
}

// A new installation without groups: the button beside the empty group
// list opens the groups card to add one, and the user then has it to save
// with.
TEST_P(FichaUsuariosPrueba, SinGruposElBotonAbreLaFichaParaAgregarElPrimero) {
  sql(QStringLiteral("UPDATE Usuarios SET idGrupo = 'ADMIN' WHERE idGrupo <> 'ADMIN'"));
  sql(QStringLiteral("DELETE FROM Grupos WHERE idGrupo NOT IN ('ADMIN')"));
  struct FichasDeGrupos : ServiciosCombosFicha {
    std::function<void()> alAgregar;
    QList<AperturaFicha> abiertas;
    bool AbrirFicha(const AperturaFicha& a, QString& devuelta) override {
      abiertas << a;
      alAgregar();
      devuelta = QStringLiteral("CORREO");
      return true;
    }
  } fichas;
  fichas.alAgregar = [this] { grupo(QStringLiteral("CORREO")); };
  PrestarServicio<ServiciosCombosFicha>(&fichas);
  frmUsuarios f;
  ASSERT_TRUE(cargar(f, QStringLiteral("ANA"), true));
  EXPECT_EQ(f.cmbGrupo()->count(), 0);
  f.bAbrirGrupo_Click();
  PrestarServicio<ServiciosCombosFicha>(nullptr);
  ASSERT_EQ(fichas.abiertas.size(), 1);
  EXPECT_TRUE(fichas.abiertas[0].PermitirAgregar);
  EXPECT_EQ(f.cmbGrupo()->currentText(), QStringLiteral("CORREO"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaUsuariosPrueba);
