// The staff card: rights, a person loaded and saved through the card with
// the columns it does not show kept, a new seller taking a number and given
// an account, the hide question after a refused delete, a pasted number
// refused, and the ambients marked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "LectorHuellas.h"
#include "PaisDePrueba.h"
#include "PruebaPersonal.h"
#include "ServiciosIdentificacion.h"
#include "personal/ui/frmPersonal.h"

namespace {

// A fingerprint library that enrols at once and hands back the key given.
class LectorFalso : public LectorHuellas {
 public:
  // The list belongs to the service that creates the reader, so what was recorded can still be
  // read once the reader is gone. That list must outlive the reader.
  explicit LectorFalso(QStringList& modulos) : modulos_(modulos) {}
  void DatosCompania(const QString&, const QString&) override {}
  bool EstablecerConexion(clsDB&, bool) override { return true; }
  // The key travels both ways. The incoming one is recorded before it is overwritten, so a first
  // enrolment logs "PERSONAL:" and the next one "PERSONAL:H-9".
  bool Enrolar(const QString& modulo, QString& codigoHuella) override {
    modulos_ << modulo + u':' + codigoHuella;
    codigoHuella = QStringLiteral("H-9");
    return true;
  }

 private:
  QStringList& modulos_;
};

class IdentificacionFalsa : public ServiciosIdentificacion {
 public:
  QStringList modulos;
  // A new reader is made per request, and they all append to the one list, which keeps the order
  // of enrolments across readers.
  std::unique_ptr<LectorHuellas> CrearLectorHuellas() override { return std::make_unique<LectorFalso>(modulos); }
};

class FichaPersonal : public PruebaPersonal {
 protected:
  // The window is made active before anything is typed, because the simulated keys go to a focused
  // combo box. The checks here are EXPECT because a fatal gtest assertion cannot be used in a
  // function that returns a value.
  std::unique_ptr<frmPersonal> abrir() {
    auto f = std::make_unique<frmPersonal>();
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_TRUE(f->LlenarCodigo());
    return f;
  }
  // Types the code and Enter; a code that is not there is added.
  void entrar(frmPersonal& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    // The Yes is queued before the keys are sent, since the question about adding an unknown code
    // comes up while Enter is being handled. Tests that script their own answers call limpiar
    // first and queue them afterwards.
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // Matches a fragment of any recorded message, not just the last. The tests therefore clear the
  // record just before the step whose messages they check, above all when they expect a text to be
  // absent.
  bool hubo(const QString& t) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(t)) return true;
    return false;
  }
  QStringList codigos(frmPersonal& f) {
    QStringList r;
    for (int i = 0; i < f.cmbCodigo()->count(); ++i) r << f.cmbCodigo()->itemText(i);
    return r;
  }
};

TEST_P(FichaPersonal, SinElDerechoDeCambiarSoloSeVe) {
  // With this right alone the card opens and loads a person but does not allow editing. With no
  // rights, at the end, PermisoOK itself is false.
  seguridad_.permisos = {20075};
  auto f = abrir();
  EXPECT_TRUE(f->PermisoOK());
  EXPECT_FALSE(f->PermitirEdicion());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Personal de Ventas y Servicios"));
  entrar(*f, QStringLiteral("ANA"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->txtDescripcion()->isReadOnly());
  EXPECT_TRUE(f->txtNumeroAsignado()->isReadOnly());
  EXPECT_FALSE(f->cmbRuta()->isEnabled());
  EXPECT_FALSE(f->chkCuentaUsuario()->isEnabled());
  EXPECT_FALSE(f->bHuellas()->isEnabled());
  EXPECT_FALSE(f->bGuardar()->isEnabled());
  // The ambients list stays enabled while the other inputs are locked; with bGuardar disabled, the
  // button offers no way to store a change in it.
  EXPECT_TRUE(f->liAmbientes()->isEnabled());
  seguridad_.permisos = {};
  EXPECT_FALSE(frmPersonal().PermisoOK());
}

TEST_P(FichaPersonal, LaIdentidadDeLaPersonaSeNombraComoEnElPaisDeLaEmpresa) {
  // Of these five countries only MX changes the caption; the others share the same one.
  const std::pair<const char*, const char*> casos[] = {
      {"VE", "Cédula Identidad:"}, {"DO", "Cédula Identidad:"}, {"MX", "CURP:"},
      {"CO", "Cédula Identidad:"}, {"PA", "Cédula Identidad:"}};
  PaisDePrueba pais;
  for (const auto& [codigo, titulo] : casos) {
    SCOPED_TRACE(codigo);
    // The country is set before the card is opened, and each round opens a new card, so no caption
    // carries over from the previous country.
    pais.pais = QString::fromLatin1(codigo);
    auto f = abrir();
    entrar(*f, QStringLiteral("ANA"));
    ASSERT_TRUE(f->CampoMostrar());
    QString etiqueta;
    for (const QLabel* l : f->findChildren<QLabel*>())
      if (l->buddy() == f->txtCedula()) etiqueta = l->text();
    EXPECT_EQ(etiqueta, QString::fromUtf8(titulo));
    // A CURP fits whole.
    EXPECT_GE(f->txtCedula()->maxLength(), 18);
  }
}

TEST_P(FichaPersonal, GuardarDesdeLaFichaConservaLoQueNoMuestra) {
  auto f = abrir();
  EXPECT_TRUE(codigos(*f).contains(QStringLiteral("ANA")));
  entrar(*f, QStringLiteral("ANA"));
  ASSERT_TRUE(f->CampoMostrar());
  // Agregar tells an existing person from a new one: false here for ANA, true for a code that has
  // just been added.
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("ANA PEREZ"));
  EXPECT_EQ(f->txtNumeroAsignado()->text(), QStringLiteral("5"));
  EXPECT_EQ(f->cmbEstadoVenta()->currentText(), QStringLiteral("Activo"));
  EXPECT_EQ(f->cmbEstadoServicio()->currentText(), QStringLiteral("N/A"));
  EXPECT_EQ(f->cmbRuta()->currentText(), QStringLiteral("DEF"));
  EXPECT_FALSE(f->chkCuentaUsuario()->isChecked());
  f->txtDescripcion()->setText(QStringLiteral("ana maria"));
  // The position in the combo is the value stored: index 3 is read back as Estado_Servicio 3.
  f->cmbEstadoServicio()->setCurrentIndex(3);
  mensajes_.limpiar();
  f->bGuardar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_FALSE(f->CampoMostrar());
  // Nombre and Estado_Servicio carry the edits, with the name put in capitals. Direccion and
  // TablaComision_Servicio were not touched on the card and must keep their values, which a save
  // that rewrote the whole row from the card would lose.
  EXPECT_EQ(filas(QStringLiteral("SELECT Nombre, Estado_Servicio, Direccion, TablaComision_Servicio, Numero FROM "
                                 "Personal WHERE idPersonal = 'ANA'")),
            QStringList{QStringLiteral("ANA MARIA|3|AV. BOLIVAR 1|TSERV|5")});
  // The box cleared: the account of that code, were there one, loses access.
  EXPECT_TRUE(seguridad_.credenciales.isEmpty());
}

TEST_P(FichaPersonal, UnVendedorNuevoTomaElNumeroYRecibeSuCuenta) {
  auto f = abrir();
  entrar(*f, QStringLiteral("luis"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  EXPECT_EQ(f->cmbEstadoVenta()->currentText(), QStringLiteral("N/A"));
  // The first commission table is offered; another one is chosen.
  EXPECT_EQ(f->cmbComisionVenta()->currentText(), QStringLiteral("DEF"));
  // T1 is picked because it is not the table offered at first, so finding it in the row proves
  // that the choice was saved and not the default.
  f->cmbComisionVenta()->setCurrentIndex(f->cmbComisionVenta()->findText(QStringLiteral("T1")));
  f->txtDescripcion()->setText(QStringLiteral("Luis Gil"));
  // Number 5 already belongs to ANA. Saving LUIS with it moves it over: the query below finds
  // LUIS|5 as the only row with a number, so ANA's is now NULL.
  f->txtNumeroAsignado()->setText(QStringLiteral("5"));
  f->chkCuentaUsuario()->setChecked(true);
  f->liAmbientes()->item(1)->setCheckState(Qt::Checked);
  mensajes_.limpiar();
  f->bGuardar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Se ha definido una cuenta de usuario para este vendedor: \r\n\r\nUsuario: LUIS")));
  EXPECT_FALSE(hubo(QStringLiteral("¿Desea cambiar las contraseñas")));
  // An account made by this save goes straight to its credentials without the password question.
  // On the second save the account exists, so the question comes first and the entry ends in
  // "anterior" instead of "nueva".
  EXPECT_EQ(seguridad_.credenciales, QStringList{QStringLiteral("LUIS:nueva")});
  EXPECT_EQ(filas(QStringLiteral("SELECT idPersonal, Numero FROM Personal WHERE Numero IS NOT NULL")),
            QStringList{QStringLiteral("LUIS|5")});
  EXPECT_EQ(texto(QStringLiteral("SELECT idGrupo FROM Usuarios WHERE idUsuario = 'LUIS'")), QStringLiteral("VENDEDORES"));
  EXPECT_EQ(texto(QStringLiteral("SELECT TablaComision_Venta FROM Personal WHERE idPersonal = 'LUIS'")),
            QStringLiteral("T1"));
  EXPECT_EQ(filas(QStringLiteral("SELECT idAmbiente FROM Ambientes_Personal WHERE idPersonal = 'LUIS'")).size(), 1);
  EXPECT_TRUE(codigos(*f).contains(QStringLiteral("LUIS")));

  // Loaded again: the box shows the account; saving asks about passwords.
  entrar(*f, QStringLiteral("LUIS"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->chkCuentaUsuario()->isChecked());
  // The mark is looked for at the same position where it was set, so this also needs the list to
  // load in the same order.
  EXPECT_EQ(f->liAmbientes()->item(1)->checkState(), Qt::Checked);
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  f->bGuardar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("¿Desea cambiar las contraseñas de este vendedor?")));
  EXPECT_EQ(seguridad_.credenciales.last(), QStringLiteral("LUIS:anterior"));
}

TEST_P(FichaPersonal, UnNumeroPegadoQueNoEsNumeroSeRechaza) {
  auto f = abrir();
  entrar(*f, QStringLiteral("ANA"));
  ASSERT_TRUE(f->CampoMostrar());
  // setText places the whole text in the field without the filtering that typed keys may get, so
  // the refusal has to come from the save.
  f->txtNumeroAsignado()->setText(QStringLiteral("5 OR 1"));
  // The name is changed too, so that a save which dropped only the bad number would be caught: the
  // row must still read "ANA PEREZ|5", and the card stays open for correction.
  f->txtDescripcion()->setText(QStringLiteral("CAMBIADA"));
  mensajes_.limpiar();
  f->bGuardar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("número entero")));
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(filas(QStringLiteral("SELECT Nombre, Numero FROM Personal WHERE idPersonal = 'ANA'")),
            QStringList{QStringLiteral("ANA PEREZ|5")});
}

TEST_P(FichaPersonal, UnBorradoRechazadoOfreceOcultar) {
  // This seller is the one expected later in OcultoPor, as the person who hid ANA.
  seguridad_.vendedor = QStringLiteral("DEF");
  // The refusal stays in force for the whole test, so both attempts on ANA reach the hide
  // question.
  fallarEn("DELETE", "Personal");
  auto f = abrir();
  // Cancel: the person stays as it was.
  entrar(*f, QStringLiteral("ANA"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  // Sure to delete; the database's refusal; then the question.
  mensajes_.responder(vb::Yes).responder(vb::OK).responder(vb::Cancel);
  f->bEliminar_Click();
  ASSERT_TRUE(hubo(QStringLiteral("No se pudo eliminar físicamente el código deseado. ¿Desea ocultarlo en la base "
                                  "de datos?")));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Ocultar Item"));
  EXPECT_EQ(mensajes_.sinGuion(), 0);
  EXPECT_EQ(texto(QStringLiteral("SELECT Oculto FROM Personal WHERE idPersonal = 'ANA'")), QStringLiteral("0"));
  // OK: hidden, out of the list, both states "Inactivo".
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes).responder(vb::OK).responder(vb::OK);
  f->bEliminar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Personal ANA ocultado con éxito")));
  EXPECT_FALSE(hubo(QStringLiteral("Elemento eliminado con éxito")));
  // In "1|2|2|DEF" the person is hidden, both states are 2, and DEF is recorded as the one who did
  // it.
  EXPECT_EQ(filas(QStringLiteral("SELECT Oculto, Estado_Venta, Estado_Servicio, OcultoPor FROM Personal WHERE "
                                 "idPersonal = 'ANA'")),
            QStringList{QStringLiteral("1|2|2|DEF")});
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_FALSE(codigos(*f).contains(QStringLiteral("ANA")));
  // "DEF" is neither deleted nor hidden.
  entrar(*f, QStringLiteral("DEF"));
  ASSERT_TRUE(f->CampoMostrar());
  mensajes_.limpiar();
  // The default code is stopped with its own message, and the offer to hide it must not follow.
  f->bEliminar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.")));
  EXPECT_FALSE(hubo(QStringLiteral("ocultarlo")));
}

TEST_P(FichaPersonal, UnCodigoDeUsuarioEmpiezaConSuNombreComoVendedorActivo) {
  sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('CAJA', 'CAJEROS')"));
  // CAJERA is a user without a Personal row, so the card treats the code as new yet takes the name
  // from the account. The state starts as Activo, where a code with no user, such as LUIS, starts
  // as N/A.
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo) VALUES ('CAJERA', 'MARTA CAJERA', "
                     "'CAJA')"));
  auto f = abrir();
  entrar(*f, QStringLiteral("CAJERA"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("MARTA CAJERA"));
  EXPECT_EQ(f->cmbEstadoVenta()->currentText(), QStringLiteral("Activo"));
}

TEST_P(FichaPersonal, SinNombreOSinRutaNoSeEscribeNada) {
  struct Caso {
    const char* nombre;
    const char* ruta;
    const char* aviso;  // a message box, or none for the name's balloon
  };
  // Each row breaks one rule and keeps the other, so the refusal can only come from the blank name
  // or the blank route. Blanks count as empty in both fields.
  const Caso casos[] = {
      {"   ", "DEF", nullptr},
      {"PEDRO", "  ", "Se requiere establecer una ruta para este vendedor. Si no tiene ruta asignada coloque DEF"},
  };
  auto f = abrir();
  for (const Caso& c : casos) {
    entrar(*f, QStringLiteral("PEDRO"));
    ASSERT_TRUE(f->CampoMostrar());
    f->txtDescripcion()->setText(QString::fromLatin1(c.nombre));
    f->cmbRuta()->setCurrentText(QString::fromLatin1(c.ruta));
    mensajes_.limpiar();
    f->bGuardar_Click();
    if (c.aviso) EXPECT_TRUE(hubo(QString::fromUtf8(c.aviso))) << c.nombre;
    EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados"))) << c.nombre;
    EXPECT_TRUE(f->CampoMostrar());
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM Personal WHERE idPersonal = 'PEDRO'")), QStringLiteral("0"));
    // Cancelling drops the refused card. PEDRO was never stored, so the next round adds the code
    // again from the start.
    f->bCancelar_Click(true);
  }
  // A route typed loosely is stored as a code and added.
  entrar(*f, QStringLiteral("PEDRO"));
  f->txtDescripcion()->setText(QStringLiteral("PEDRO"));
  // The route is normalised before it is stored: "zona este" becomes ZONA_ESTE, in capitals with
  // the space turned into an underscore.
  f->cmbRuta()->setCurrentText(QStringLiteral("zona este"));
  mensajes_.limpiar();
  f->bGuardar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(texto(QStringLiteral("SELECT RutaAsignada FROM Personal WHERE idPersonal = 'PEDRO'")),
            QStringLiteral("ZONA_ESTE"));
}

TEST_P(FichaPersonal, UnaHuellaEnroladaSeGuardaEnSeguida) {
  IdentificacionFalsa identificacion;
  PrestarServicio<ServiciosIdentificacion>(&identificacion);
  auto f = abrir();
  entrar(*f, QStringLiteral("ANA"));
  ASSERT_TRUE(f->CampoMostrar());
  // The name is edited but not saved by hand. Finding it in the database after enrolment shows
  // that the whole card is saved, not just the key, and unlike bGuardar this save leaves the card
  // open.
  f->txtDescripcion()->setText(QStringLiteral("ANA HUELLA"));
  mensajes_.limpiar();
  f->bHuellas_Click();
  EXPECT_EQ(identificacion.modulos, QStringList{QStringLiteral("PERSONAL:")});
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(texto(QStringLiteral("SELECT Nombre FROM Personal WHERE idPersonal = 'ANA'")), QStringLiteral("ANA HUELLA"));
  // The key comes back for the next enrolment, new or kept.
  f->bHuellas_Click();
  EXPECT_EQ(identificacion.modulos.last(), QStringLiteral("PERSONAL:H-9"));
  RegistroServicios::Retirar<ServiciosIdentificacion>();
}

VELMORA_EN_CADA_MOTOR(FichaPersonal);

}  // namespace
