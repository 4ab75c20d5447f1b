// The credentials window driven offscreen: which frames the opener offers,
// what each button leaves in the user's row and what the user is shown.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "ServicioPrestado.h"
#include "AyudaModal.h"
#include "IdentificacionGuionada.h"
#include "PruebaSeguridad.h"
#include "seguridad/ui/VentanaCredencialesQt.h"
#include "seguridad/ui/frmCredencialesUsuario.h"
#include "ServiciosCredenciales.h"

namespace {

// ANA is the user being edited and LUIS the other one, used to prove that a password or a card
// belongs to one user. Most tests build the window directly through ventana(); the first goes
// through the openers of seguridad_, which reach it by the lent service. The buttons for PIN and
// card write to the user's row at once, while the password waits for Guardar, so the tests read
// the database after each step. Refusals show as balloons and a changed password as a message in
// mensajes_.
class VentanaCredenciales : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    // The base SetUp may have skipped or failed, and that does not stop this function by itself.
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("CAJA"));
    usuario(QStringLiteral("ANA"), QStringLiteral("CAJA"), QStringLiteral("Clave1"));
    usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"), QStringLiteral("luis"));
    servicio_ = std::make_unique<VentanaCredencialesQt>(*seguridad_);
    PrestarServicio<ServiciosCredenciales>(servicio_.get());
  }
  void TearDown() override {
    // The order matters: the service is withdrawn before it is destroyed, and destroyed before the
    // base takes down the database it works on.
    RegistroServicios::Retirar<ServiciosCredenciales>();
    servicio_.reset();
    QToolTip::hideText();
    PruebaSeguridad::TearDown();
  }
  // The window as the opener prepares it, on screen.
  std::unique_ptr<frmCredencialesUsuario> ventana(const QString& usuario, bool requiereAnterior) {
    auto w = std::make_unique<frmCredencialesUsuario>(*seguridad_);
    w->RequiereAnterior(requiereAnterior);
    QString u = usuario;
    w->EstablecerUsuario(u);
    w->RepintarCuadros();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  // The names go straight into the SQL text, so this suits the fixed names used in these tests.
  // The value is read from the table, not from the window.
  QVariant columna(const QString& col, const QString& id) {
    return valor(QStringLiteral("SELECT %1 FROM Usuarios WHERE idUsuario = '%2'").arg(col, id));
  }
  // The balloon shown on a box: its text, empty when none is up.
  static QString balon() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
  static void escribir(QLineEdit* caja, const QString& texto) {
    caja->clear();
    QTest::keyClicks(caja, texto);
  }

  // Owned by the fixture, because the registry has to find it for as long as a test runs.
  std::unique_ptr<VentanaCredencialesQt> servicio_;
};

// Each case opens the window by a different call and compares the frames shown. Turning off the
// last argument hides the second frame; a user changing their own credentials gets the first two
// frames and must give the previous password. The id is passed as "ana" and the title still says
// ANA.
TEST_P(VentanaCredenciales, ElAbridorOfreceLosCuadrosQueSeLePiden) {
  struct Caso {
    const char* nombre;
    std::function<void()> abrir;
    bool visibles[EdicionCredenciales::kCuadros];
    bool pideAnterior;
  };
  const Caso casos[] = {
      {"ficha de usuarios",
       [this] { seguridad_->EditarCredencialesUsuario(nullptr, QStringLiteral("ana"), false, true, true); },
       {true, true, true, true},
       false},
      {"sin PIN", [this] { seguridad_->EditarCredencialesUsuario(nullptr, QStringLiteral("ana"), false, true, false); },
       {true, false, true, true},
       false},
      {"las propias de un usuario",
       [this] {
         UsuarioActual::establecer(QStringLiteral("ANA"));
         seguridad_->CambiarCredencialesUsuarioActual();
       },
       {true, true, false, false},
       true},
  };
  for (const Caso& k : casos) {
    QString titulo;
    // The state is copied out while the window is open: once it closes, its frames no longer count
    // as visible. The guide then presses Escape so that the opener can return.
    bool visibles[EdicionCredenciales::kCuadros] = {};
    bool anteriorActiva = false;
    auto guia = alAbrir<frmCredencialesUsuario>([&](frmCredencialesUsuario* w) {
      titulo = w->windowTitle();
      for (int i = 0; i < EdicionCredenciales::kCuadros; ++i) visibles[i] = w->frC(i)->isVisible();
      anteriorActiva = w->tC(0)->isEnabled() && w->lC(0)->isEnabled();
      QTest::keyClick(w, Qt::Key_Escape);
    });
    k.abrir();
    EXPECT_EQ(titulo, QStringLiteral("Credenciales del Usuario ANA")) << k.nombre;
    for (int i = 0; i < EdicionCredenciales::kCuadros; ++i) EXPECT_EQ(visibles[i], k.visibles[i]) << k.nombre << i;
    EXPECT_EQ(anteriorActiva, k.pideAnterior) << k.nombre;
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Three attempts on one window: new passwords that differ, a wrong previous password, and a valid
// change. The first two leave the window open and the stored password as it was.
TEST_P(VentanaCredenciales, GuardarCambiaLaContrasenaSoloSiLasDosCoinciden) {
  auto w = ventana(QStringLiteral("ANA"), true);
  // The longest password the login takes, said in the box.
  EXPECT_EQ(w->tC(1)->maxLength(), CredencialesUsuario::kLongitudMaximaClave);
  EXPECT_EQ(w->tC(1)->placeholderText(), QStringLiteral("(hasta 20 caracteres)"));
  EXPECT_EQ(w->tC(0)->echoMode(), QLineEdit::Password);

  escribir(w->tC(0), QStringLiteral("Clave1"));
  escribir(w->tC(1), QStringLiteral("Nueva1"));
  // The two new passwords differ in case alone, "Nueva1" against "NUEVA1", and that is enough to
  // refuse them.
  escribir(w->tC(2), QStringLiteral("NUEVA1"));
  QTest::mouseClick(w->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(balon().contains(QStringLiteral("Las contraseñas deben coincidir"))) << balon().toStdString();
  EXPECT_TRUE(w->tC(1)->hasFocus());

  // The new passwords now match, so the refusal can come from the previous one alone.
  escribir(w->tC(0), QStringLiteral("otra"));
  escribir(w->tC(2), QStringLiteral("Nueva1"));
  QTest::mouseClick(w->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(balon().contains(QStringLiteral("Contraseña incorrecta"))) << balon().toStdString();
  EXPECT_EQ(seguridad_->Credenciales().ComprobarClave(QStringLiteral("ANA"), QStringLiteral("Clave1")),
            CredencialesUsuario::Comprobacion::Correcta);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // The previous password is accepted as "clave1" although it was set as "Clave1": that check
  // ignores case, unlike the comparison of the two new ones.
  escribir(w->tC(0), QStringLiteral("clave1"));
  QTest::mouseClick(w->bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(mensajes_.preguntas().size(), 1U);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Se ha cambiado su contraseña"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Credenciales del Usuario ANA"));
  EXPECT_EQ(seguridad_->Credenciales().ComprobarClave(QStringLiteral("ANA"), QStringLiteral("Nueva1")),
            CredencialesUsuario::Comprobacion::Correcta);
  // The window object outlives its closing, so the boxes must be emptied for the passwords not to
  // stay in it.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(w->tC(i)->text().isEmpty()) << i;
}

// With all three boxes empty there is nothing to change, so the previous password is not asked for
// even though the window requires it. The stored column is compared as it is, before and after.
TEST_P(VentanaCredenciales, GuardarSinNadaEscritoCierraSinTocarLaContrasena) {
  const QString antes = columna(QStringLiteral("Contrasena"), QStringLiteral("ANA")).toString();
  auto w = ventana(QStringLiteral("ANA"), true);
  QTest::mouseClick(w->bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(columna(QStringLiteral("Contrasena"), QStringLiteral("ANA")).toString(), antes);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Return goes from box 0 to 1 and from 1 to 2 without saving or closing.
TEST_P(VentanaCredenciales, EnterEnLasCajasDeContrasenaPasaALaSiguiente) {
  auto w = ventana(QStringLiteral("ANA"), true);
  w->tC(0)->setFocus();
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(w->tC(i), Qt::Key_Return);
    EXPECT_TRUE(w->tC(i + 1)->hasFocus()) << i;
  }
  EXPECT_TRUE(w->isVisible());
}

// A new PIN is shown until the timer's next tick, which wipes the text and stops the timer. The
// tick is called by hand, so the test does not wait the 4000 milliseconds.
TEST_P(VentanaCredenciales, ElPinNuevoSeMuestraHastaElSiguienteTicYQuitarloSeAvisa) {
  auto w = ventana(QStringLiteral("ANA"), false);
  EXPECT_TRUE(w->lbPinAsignado()->text().isEmpty());
  EXPECT_EQ(w->Timer1()->interval(), 4000);
  w->Timer1_Tick();
  EXPECT_FALSE(w->Timer1()->isActive());

  QTest::mouseClick(w->bGenerarPIN(), Qt::LeftButton);
  const QString aviso = w->lbPinAsignado()->text();
  ASSERT_TRUE(aviso.startsWith(QStringLiteral("Memorice el nuevo PIN: "))) << aviso.toStdString();
  // The text before the PIN, "Memorice el nuevo PIN: ", is 23 characters long, so what follows is
  // the PIN itself. Looking it up below proves that the PIN shown is the one stored for ANA.
  const QString pin = aviso.mid(23);
  EXPECT_EQ(pin.size(), 5);
  QString id, vendedor;
  ASSERT_TRUE(seguridad_->Credenciales().BuscarUsuarioPorPin(pin, id, vendedor));
  EXPECT_EQ(id, QStringLiteral("ANA"));
  EXPECT_TRUE(w->Timer1()->isActive());
  w->Timer1_Tick();
  EXPECT_TRUE(w->lbPinAsignado()->text().isEmpty());
  EXPECT_FALSE(w->Timer1()->isActive());

  // The notice of removal does not start the timer, so it stays on screen.
  QTest::mouseClick(w->bEliminarPin(), Qt::LeftButton);
  EXPECT_EQ(w->lbPinAsignado()->text(), QStringLiteral("PIN quitado con éxito."));
  EXPECT_FALSE(w->Timer1()->isActive());
  EXPECT_EQ(columna(QStringLiteral("UtilizaPin"), QStringLiteral("ANA")).toInt(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// The buttons ask for the previous password too, not just Guardar. An empty box and a wrong
// password give different balloons, and neither may touch the row or create a card reader.
TEST_P(VentanaCredenciales, SinLaContrasenaAnteriorLosBotonesNoCambianNada) {
  IdentificacionGuionada identificacion;
  auto w = ventana(QStringLiteral("ANA"), true);
  QTest::mouseClick(w->bGenerarPIN(), Qt::LeftButton);
  EXPECT_TRUE(balon().contains(QStringLiteral("Debe ingresar un valor en el campo Anterior"))) << balon().toStdString();
  EXPECT_TRUE(w->tC(0)->hasFocus());

  // This is the valid password of LUIS, so the check has to be made against the user being edited.
  escribir(w->tC(0), QStringLiteral("luis"));
  for (QPushButton* b : {w->bGenerarPIN(), w->bAsignarTarjeta(), w->bHuellas()}) {
    // Hidden before each click, so that each button has to raise its own balloon.
    QToolTip::hideText();
    // A card is ready to be read in each round. If a button went past the password check, MSRID
    // would be filled or a reader counted below.
    identificacion.lecturas.push_back(std::optional<DatosMSR>(DatosMSR{.NumeroCuenta = QStringLiteral("CUENTA")}));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(balon().contains(QStringLiteral("Contraseña incorrecta"))) << b->objectName().toStdString();
    identificacion.lecturas.clear();
  }
  EXPECT_EQ(columna(QStringLiteral("UtilizaPin"), QStringLiteral("ANA")).toInt(), 0);
  EXPECT_TRUE(columna(QStringLiteral("MSRID"), QStringLiteral("ANA")).isNull());
  EXPECT_EQ(identificacion.lectoresCreados, 0);
  EXPECT_TRUE(w->lbPinAsignado()->text().isEmpty());

  // The same button works with the right password, so the refusals above came from the password.
  escribir(w->tC(0), QStringLiteral("Clave1"));
  QTest::mouseClick(w->bGenerarPIN(), Qt::LeftButton);
  EXPECT_TRUE(w->lbPinAsignado()->text().startsWith(QStringLiteral("Memorice el nuevo PIN: ")));
  EXPECT_EQ(columna(QStringLiteral("UtilizaPin"), QStringLiteral("ANA")).toInt(), 1);
}

// A card has one holder at a time. LUIS starts with "4000"; when the same card is read for ANA, it
// is taken from LUIS and given to ANA. The check box and the button's text follow each change:
// "Asig&nar" without a card, "Cam&biar" with one.
TEST_P(VentanaCredenciales, LaTarjetaLeidaSeAsignaYElBotonLoMuestra) {
  IdentificacionGuionada identificacion;
  ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("LUIS"), QStringLiteral("4000")));
  auto w = ventana(QStringLiteral("ANA"), false);
  EXPECT_FALSE(w->chkTarjetaAsignada()->isChecked());
  EXPECT_EQ(w->bAsignarTarjeta()->text(), QStringLiteral("Asig&nar"));

  // The user closes the reader's window without a card: nothing changes.
  identificacion.lecturas.push_back(std::optional<DatosMSR>());
  QTest::mouseClick(w->bAsignarTarjeta(), Qt::LeftButton);
  EXPECT_FALSE(w->chkTarjetaAsignada()->isChecked());

  identificacion.lecturas.push_back(std::optional<DatosMSR>(DatosMSR{.Track2 = QStringLiteral("4000")}));
  QTest::mouseClick(w->bAsignarTarjeta(), Qt::LeftButton);
  EXPECT_TRUE(w->chkTarjetaAsignada()->isChecked());
  EXPECT_EQ(w->bAsignarTarjeta()->text(), QStringLiteral("Cam&biar"));
  EXPECT_TRUE(columna(QStringLiteral("MSRID"), QStringLiteral("LUIS")).isNull());
  EXPECT_FALSE(columna(QStringLiteral("MSRID"), QStringLiteral("ANA")).isNull());

  QTest::mouseClick(w->bQuitarTarjeta(), Qt::LeftButton);
  EXPECT_FALSE(w->chkTarjetaAsignada()->isChecked());
  EXPECT_EQ(w->bAsignarTarjeta()->text(), QStringLiteral("Asig&nar"));
  EXPECT_TRUE(columna(QStringLiteral("MSRID"), QStringLiteral("ANA")).isNull());
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // Clicking the display-only check box changes nothing.
  QTest::mouseClick(w->chkTarjetaAsignada(), Qt::LeftButton);
  EXPECT_FALSE(w->chkTarjetaAsignada()->isChecked());
}

// Cancelar undoes nothing: the PIN generated before it stays in the row. The new password had only
// been typed, so it is dropped, its box is emptied and "Clave1" still holds.
TEST_P(VentanaCredenciales, CancelarCierraYDejaLoQueLosBotonesYaGuardaron) {
  auto w = ventana(QStringLiteral("ANA"), false);
  QTest::mouseClick(w->bGenerarPIN(), Qt::LeftButton);
  escribir(w->tC(1), QStringLiteral("Nueva1"));
  escribir(w->tC(2), QStringLiteral("Nueva1"));
  QTest::mouseClick(w->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(w->tC(1)->text().isEmpty());
  EXPECT_EQ(columna(QStringLiteral("UtilizaPin"), QStringLiteral("ANA")).toInt(), 1);
  EXPECT_EQ(seguridad_->Credenciales().ComprobarClave(QStringLiteral("ANA"), QStringLiteral("Clave1")),
            CredencialesUsuario::Comprobacion::Correcta);
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Motores, VentanaCredenciales, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

}  // namespace
