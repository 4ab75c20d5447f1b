// The login dialog and the new-permission window driven offscreen: what
// the user sees and what the session holds afterwards.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "EntornoTemporal.h"
#include "IAsistenteConexion.h"
#include "clsZelVuzazir.h"
#include "opciones/clsOpcionManager.h"
#include "InstalacionTemporal.h"
#include "ServicioPrestado.h"
#include "PruebaSeguridad.h"
#include "companias/ui/frmNuevaEmpresa.h"
#include "seguridad/ui/VentanasSeguridadQt.h"
#include "seguridad/ui/frmDLGLogin.h"
#include "seguridad/ui/frmNuevoPermiso.h"
#include "seguridad/ui/frmPinAcceso.h"
#include "LectoresIdentificacion.h"
#include "ServiciosIdentificacion.h"

namespace {

class LectoresDePrueba : public LectoresIdentificacion {
 public:
  explicit LectoresDePrueba(bool* detenidos) : detenidos_(detenidos) {}
  bool HabilitarLectura() override { return true; }
  void DeshabilitarLectura() override { *detenidos_ = true; }

 private:
  bool* detenidos_;
};

class IdentificacionDePrueba : public ServiciosIdentificacion {
 public:
  std::unique_ptr<LectoresIdentificacion> CrearLectores() override {
    auto l = std::make_unique<LectoresDePrueba>(&detenidos);
    ultimo = l.get();
    return l;
  }
  LectoresDePrueba* ultimo = nullptr;
  bool detenidos = false;
};

// Runs `accion` on the modal dialog of type T once it is up; one left open
// is rejected so that a failing test never hangs.
template <typename T>
void buscarDialogo(std::function<void(T*)> accion, int intentos) {
  if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
    accion(d);
    return;
  }
  if (intentos < 300) {
    QTimer::singleShot(10, [accion, intentos] { buscarDialogo<T>(accion, intentos + 1); });
  } else if (auto* otro = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    otro->reject();
  }
}

template <typename T>
void alAbrir(std::function<void(T*)> accion) {
  QTimer::singleShot(0, [accion] { buscarDialogo<T>(accion, 0); });
}

class DialogoLogin : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("CAJA"));
    usuario(QStringLiteral("ANA"), QStringLiteral("CAJA"), QStringLiteral("clave"));
    usuario(QStringLiteral("Beto"), QStringLiteral("CAJA"), QStringLiteral("beto"));
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosIdentificacion>();
    PruebaSeguridad::TearDown();
  }
  void escribir(frmDLGLogin& d, const QString& u, const QString& c) {
    d.txtUserName()->clear();
    QTest::keyClicks(d.txtUserName(), u);
    d.txtPassword()->clear();
    QTest::keyClicks(d.txtPassword(), c);
  }
};

TEST_P(DialogoLogin, LaContrasenaCorrectaCierraYAbreLaSesion) {
  frmDLGLogin d(*seguridad_);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Bienvenido a Velmora"));
  EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Usuario:"));
  EXPECT_EQ(d.txtPassword()->echoMode(), QLineEdit::Password);
  escribir(d, QStringLiteral("  ana "), QStringLiteral(" CLAVE "));
  QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_FALSE(d.Cancelar());
  EXPECT_EQ(d.txtUserName()->text(), QStringLiteral("ana"));
  EXPECT_TRUE(d.txtPassword()->text().isEmpty());
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ANA"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(DialogoLogin, UnaContrasenaErradaAvisaYDejaElDialogoAbierto) {
  frmDLGLogin d(*seguridad_);
  d.show();
  for (int i = 0; i < 3; ++i) {  // no limit on attempts
    escribir(d, QStringLiteral("ANA"), QStringLiteral("otra"));
    QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.txtPassword()->text().isEmpty());
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Nombre de usuario o contraseña incorrectos"));
    EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
  }
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
  QTest::mouseClick(d.bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(d.Cancelar());
}

// The clock of the login's waits, fixed until a test moves it, and the
// system's again however the test ends.
struct RelojDeEsperas {
  qint64 ms = 1000000;
  RelojDeEsperas() { LoginUsuario::EstablecerReloj([this] { return ms; }); }
  ~RelojDeEsperas() { LoginUsuario::EstablecerReloj({}); }
};

// From the fifth wrong password in a row the dialog itself holds the next
// try: Accept is disabled with the time left said under the boxes, the
// window keeps answering (the wait runs on the event loop) and Accept comes
// back by itself when the wait is over.
TEST_P(DialogoLogin, TrasCincoFallosElBotonEsperaConLaCuentaAtras) {
  RelojDeEsperas reloj;
  frmDLGLogin d(*seguridad_);
  d.show();
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(d.bAceptar()->isEnabled()) << i;
    EXPECT_FALSE(d.lblEspera()->isVisible()) << i;
    escribir(d, QStringLiteral("ANA"), QStringLiteral("otra"));
    QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  }
  EXPECT_FALSE(d.bAceptar()->isEnabled());
  ASSERT_TRUE(d.lblEspera()->isVisible());
  EXPECT_EQ(d.lblEspera()->text(),
            QStringLiteral("Demasiados intentos fallidos seguidos. Espere 1 segundo antes de intentar de nuevo."));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = 'LOGF'")), 5);

  // A sixth try, even with the right password, by click or by Enter, is not
  // even checked.
  escribir(d, QStringLiteral("ANA"), QStringLiteral("clave"));
  QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  d.txtPassword()->setFocus();
  QTest::keyClick(d.txtPassword(), Qt::Key_Return);
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = 'LOGF'")), 5);
  EXPECT_EQ(mensajes_.preguntas().size(), 5u);

  // Another user is not held up; the first one still is.
  escribir(d, QStringLiteral("Beto"), QString());
  EXPECT_TRUE(d.bAceptar()->isEnabled());
  escribir(d, QStringLiteral("ANA"), QStringLiteral("clave"));
  EXPECT_FALSE(d.bAceptar()->isEnabled());

  reloj.ms += 1000;
  QTRY_VERIFY_WITH_TIMEOUT(d.bAceptar()->isEnabled(), 3000);
  EXPECT_FALSE(d.lblEspera()->isVisible());
  QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ANA"));
}

// The master user's password is made in the first-company form and typed at
// every station's login: both boxes take the same longest password and say
// it, so a password typed whole in one is the one the other lets in.
TEST_P(DialogoLogin, LaContrasenaDeDEFDelAsistenteEntraEnElLoginTalComoSeEscribio) {
  seguridad_->Instalar();
  // Blanks do not go into the wizard's boxes.
  const QString larga = QStringLiteral("UnaClaveDeVeinticincoLetras");
  ASSERT_GT(larga.size(), CredencialesUsuario::kLongitudMaximaClave);
  const int largoLogin = frmDLGLogin(*seguridad_).txtPassword()->maxLength();
  EXPECT_EQ(largoLogin, CredencialesUsuario::kLongitudMaximaClave);
  frmNuevaEmpresa w(db_, true);
  w.show();
  for (const char* n : {"txtClaveDEF_0", "txtClaveDEF_1"}) {
    QLineEdit* c = w.findChild<QLineEdit*>(QString::fromLatin1(n));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->maxLength(), largoLogin);
    EXPECT_EQ(c->placeholderText(), QStringLiteral("(hasta 20 caracteres)"));
    QTest::keyClicks(c, larga);
  }
  QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("bGuardar")), Qt::LeftButton);
  ASSERT_TRUE(w.SeAcepto());

  frmDLGLogin d(*seguridad_);
  d.show();
  escribir(d, QStringLiteral("DEF"), larga);
  QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("DEF"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(DialogoLogin, EnterPasaALaContrasenaYDesdeAhiAceptaSiHayUsuario) {
  frmDLGLogin d(*seguridad_);
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.txtUserName()->setFocus();
  QTest::keyClicks(d.txtUserName(), QStringLiteral("ANA"));
  QTest::keyClick(d.txtUserName(), Qt::Key_Return);
  EXPECT_TRUE(d.txtPassword()->hasFocus());
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.bAceptar()->isDefault());
  QTest::keyClicks(d.txtPassword(), QStringLiteral("clave"));
  QTest::keyClick(d.txtPassword(), Qt::Key_Return);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ANA"));

  // Without a user, Enter in the password box does not press Accept.
  frmDLGLogin otro(*seguridad_);
  otro.show();
  otro.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otro));
  otro.txtPassword()->setFocus();
  EXPECT_FALSE(otro.bAceptar()->isDefault());
  QTest::keyClick(otro.txtPassword(), Qt::Key_Return);
  EXPECT_TRUE(otro.isVisible());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  otro.txtUserName()->setFocus();
  EXPECT_FALSE(otro.bAceptar()->isDefault());
}

// The dialog comes up ready to type: shown over a window that has the
// keyboard, it takes the keyboard, in its user box. (Offscreen every new
// window is given the keyboard; on an X server without a window manager
// only a window that asks for it gets it.)
TEST_P(DialogoLogin, SeAbreConElTecladoEnSuPrimeraCaja) {
  QWidget principal;
  principal.show();
  principal.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
  frmDLGLogin d(*seguridad_);
  ASSERT_TRUE(d.txtUserName()->text().isEmpty());
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  EXPECT_EQ(QApplication::focusWidget(), d.txtUserName());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ANA"));
  EXPECT_EQ(d.txtUserName()->text(), QStringLiteral("ANA"));
}

// After a restart the dialog opens on the last user, selected in the user
// box: the next cashier types his name, Tab and his password.
TEST_P(DialogoLogin, TrasReiniciarSeEscribeUsuarioTabYContrasena) {
  // The station's own option store, where the last user is kept.
  EntornoTemporal entorno;
  clsZelVuzazir zel;
  clsOpcionManager opciones(zel);
  Seguridad estacion(db_, &opciones);
  estacion.EstablecerVentanas(&ventanas_);
  {
    frmDLGLogin d(estacion);
    d.show();
    escribir(d, QStringLiteral("ANA"), QStringLiteral("clave"));
    QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
    ASSERT_EQ(d.result(), QDialog::Accepted);
  }
  frmDLGLogin d(estacion);
  ASSERT_EQ(d.txtUserName()->text(), QStringLiteral("ANA"));
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  EXPECT_EQ(QApplication::focusWidget(), d.txtUserName());
  EXPECT_EQ(d.txtUserName()->selectedText(), QStringLiteral("ANA"));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Beto"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), d.txtPassword());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("beto"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(UsuarioActual::nombre().compare(QStringLiteral("Beto"), Qt::CaseInsensitive), 0) << UsuarioActual::nombre().toStdString();
}

TEST_P(DialogoLogin, CerrarLaVentanaCuentaComoCancelar) {
  frmDLGLogin d(*seguridad_);
  d.show();
  d.close();
  EXPECT_TRUE(d.Cancelar());
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_P(DialogoLogin, ElBotonPinSoloApareceCuandoAlguienUsaPinYIdentifica) {
  {
    frmDLGLogin d(*seguridad_);
    EXPECT_TRUE(d.bPin()->isHidden());
  }
  ASSERT_EQ(seguridad_->Credenciales().EstablecerPin(QStringLiteral("Beto"), QStringLiteral("11223")),
            CredencialesUsuario::ResultadoPin::Guardado);
  frmDLGLogin d(*seguridad_);
  d.show();
  EXPECT_FALSE(d.bPin()->isHidden());
  std::deque<QString> pines = {QString(), QStringLiteral("99999"), QStringLiteral("11223")};
  d.EstablecerEntradaPin([&](QWidget*) {
    const QString p = pines.front();
    pines.pop_front();
    return p;
  });
  QTest::mouseClick(d.bPin(), Qt::LeftButton);  // pad cancelled: nothing happens
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  QTest::mouseClick(d.bPin(), Qt::LeftButton);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("PIN incorrecto"));
  QTest::mouseClick(d.bPin(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.txtUserName()->text(), QStringLiteral("Beto"));
  EXPECT_TRUE(d.txtUserName()->isReadOnly());
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("Beto"));
}

TEST_P(DialogoLogin, ElTecladoDePinSoloAceptaCincoCifras) {
  frmPinAcceso pad;
  pad.show();
  QTest::keyClicks(pad.txtPin(), QStringLiteral("12a34"));
  EXPECT_EQ(pad.txtPin()->text(), QStringLiteral("1234"));
  EXPECT_FALSE(pad.SeAcepto());
  QTest::keyClicks(pad.txtPin(), QStringLiteral("56"));
  // The fifth digit accepts; a sixth never enters.
  EXPECT_EQ(pad.txtPin()->text(), QStringLiteral("12345"));
  EXPECT_EQ(pad.Numero(), QStringLiteral("12345"));
}

TEST_P(DialogoLogin, EnModoAutorizacionNoSeTocaLaSesion) {
  UsuarioActual::establecer(QStringLiteral("CAJERO"));
  frmDLGLogin d(*seguridad_);
  d.SoloAutenticar(true);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Se necesita autorización"));
  escribir(d, QStringLiteral("ANA"), QStringLiteral("clave"));
  QTest::mouseClick(d.bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.txtUserName()->text(), QStringLiteral("ANA"));
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("CAJERO"));
}

// The connection wizard is offered at the login, for the next start; a
// supervisor's authorisation has no such button.
TEST_P(DialogoLogin, ElAsistenteDeConexionSeAbreDesdeElLoginParaElProximoInicio) {
  struct AsistenteGuionado : IAsistenteConexion {
    bool Mostrar() override { return ++veces, guarda; }
    int veces = 0;
    bool guarda = false;
  } asistente;
  InstalacionTemporal<IAsistenteConexion> instalado(asistente);
  for (bool guarda : {false, true}) {
    SCOPED_TRACE(guarda);
    asistente.guarda = guarda;
    mensajes_.limpiar();
    frmDLGLogin d(*seguridad_);
    d.show();
    ASSERT_TRUE(d.bConexion()->isVisible());
    QTest::mouseClick(d.bConexion(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(mensajes_.preguntas().size(), guarda ? 1u : 0u);
    if (guarda) EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("próxima vez")));
  }
  EXPECT_EQ(asistente.veces, 2);
  frmDLGLogin autorizacion(*seguridad_);
  autorizacion.SoloAutenticar(true);
  autorizacion.show();
  EXPECT_FALSE(autorizacion.bConexion()->isVisible());
}

TEST_P(DialogoLogin, SinLectoresSeVeLaLlaveYConLectorDeTarjetaLaTarjeta) {
  {
    frmDLGLogin d(*seguridad_);
    d.show();
    EXPECT_TRUE(d.pLlave()->isVisible());
    EXPECT_FALSE(d.pbCard()->isVisible());
    EXPECT_FALSE(d.pbHuella()->isVisible());
    EXPECT_FALSE(d.LectorTarjetaListo());
  }
  IdentificacionDePrueba identificacion;
  PrestarServicio<ServiciosIdentificacion>(&identificacion);
  ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("Beto"), QStringLiteral("TARJ-1")));
  frmDLGLogin d(*seguridad_);
  d.show();
  EXPECT_TRUE(d.LectorTarjetaListo());
  EXPECT_FALSE(d.pLlave()->isVisible());
  EXPECT_TRUE(d.pbCard()->isVisible());
  emit identificacion.ultimo->ConexionLector(true);
  EXPECT_TRUE(d.pbHuella()->isVisible());
  EXPECT_FALSE(d.pbCard()->isVisible());

  // An unknown card and the card of a user without access: told, and the
  // dialog goes on waiting.
  usuario(QStringLiteral("SINACCESO"), QStringLiteral("CAJA"), QString(), false);
  ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("SINACCESO"), QStringLiteral("TARJ-2")));
  for (const char* tarjeta : {"TARJ-OTRA", "TARJ-2"}) {
    const size_t antes = mensajes_.preguntas().size();
    emit identificacion.ultimo->TarjetaLeida(QString::fromLatin1(tarjeta));
    EXPECT_TRUE(d.isVisible()) << tarjeta;
    ASSERT_EQ(mensajes_.preguntas().size(), antes + 1) << tarjeta;
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Esta tarjeta no está asociada a ningún usuario"));
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Error de validación"));
    EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
    EXPECT_FALSE(mensajes_.ultima().texto.contains(QStringLiteral("TARJ")));
  }
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
  EXPECT_FALSE(identificacion.detenidos);
  emit identificacion.ultimo->TarjetaLeida(QStringLiteral("TARJ-1"));
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.txtUserName()->text(), QStringLiteral("Beto"));
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("Beto"));
  d.LimpiarAutenticacionBIO();
  EXPECT_TRUE(identificacion.detenidos);
}

TEST_P(DialogoLogin, UnaHuellaIdentificaAlSupervisorSinTocarLaSesion) {
  IdentificacionDePrueba identificacion;
  PrestarServicio<ServiciosIdentificacion>(&identificacion);
  UsuarioActual::establecer(QStringLiteral("CAJERO"));
  frmDLGLogin d(*seguridad_);
  d.SoloAutenticar(true);
  d.show();
  emit identificacion.ultimo->HuellaIdentificada(QStringLiteral("ANA"));
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.txtUserName()->text(), QStringLiteral("ANA"));
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("CAJERO"));
}

TEST_P(DialogoLogin, LaVentanaModalDevuelveAlSupervisorIdentificado) {
  VentanasSeguridadQt ventanas(*seguridad_);
  alAbrir<frmDLGLogin>([this](frmDLGLogin* d) {
    escribir(*d, QStringLiteral("ANA"), QStringLiteral("clave"));
    QTest::mouseClick(d->bAceptar(), Qt::LeftButton);
  });
  EXPECT_EQ(ventanas.MostrarLogin(true), QStringLiteral("ANA"));
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());

  alAbrir<frmDLGLogin>([](frmDLGLogin* d) { QTest::mouseClick(d->bCancelar(), Qt::LeftButton); });
  EXPECT_TRUE(ventanas.MostrarLogin(false).isEmpty());
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
}

TEST_P(DialogoLogin, LaVentanaDeNuevoPermisoNoAceptaUnaClaveVacia) {
  ASSERT_TRUE(seguridad_->Credenciales().EstablecerClave(QStringLiteral("DEF"), QStringLiteral("maestra")));
  VentanasSeguridadQt ventanas(*seguridad_);
  bool seguiaAbierta = false;
  QString texto;
  alAbrir<frmNuevoPermiso>([&](frmNuevoPermiso* w) {
    texto = w->lbTitulo()->text();
    QTest::mouseClick(w->bAceptar(), Qt::LeftButton);
    seguiaAbierta = w->isVisible();
    QTest::keyClicks(w->txtContrasena(), QStringLiteral("maestra"));
    QTest::mouseClick(w->bAceptar(), Qt::LeftButton);
  });
  ventanas.MostrarNuevoPermiso(QStringLiteral("ANA"), 777, QStringLiteral("VELMORA"));
  EXPECT_TRUE(seguiaAbierta);
  EXPECT_TRUE(texto.startsWith(QStringLiteral("Favor introduzca la contraseña del usuario DEF para conceder el "
                                              "siguiente permiso permanente al grupo CAJA:")))
      << texto.toStdString();
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE Permiso = 777")), 1);

  alAbrir<frmNuevoPermiso>([](frmNuevoPermiso* w) { QTest::mouseClick(w->bCancelar(), Qt::LeftButton); });
  ventanas.MostrarNuevoPermiso(QStringLiteral("ANA"), 778, QStringLiteral("VELMORA"));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE Permiso = 778")), 0);
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Motores, DialogoLogin, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

}  // namespace
