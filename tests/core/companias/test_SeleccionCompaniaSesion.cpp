// The choice of company at the start of a session, on both engines: the
// first-company set-up of a new database, the users who may not do it, and
// the master user's password.
#include <gtest/gtest.h>

#include "ServicioPrestado.h"
#include "AsistenteGuionado.h"
#include "CompaniasDePrueba.h"
#include "SeguridadFalsa.h"
#include "VentanaSeleccionGuionada.h"
#include "companias/Compania.h"
#include "ServiciosFichas.h"

using namespace companias;

namespace {

// The whole question, line break included. Three tests compare it letter for letter, so a change
// of wording has to be made here too.
const QString kPreparar = QStringLiteral("Para utilizar Velmora debe establecer los datos de la Compañía en la siguiente "
                                         "ventana\nHaga clic en ACEPTAR para continuar o CANCELAR para salir de Velmora");

// Stands in for the card service: it registers itself on construction and withdraws on
// destruction, so an object must live as long as code may look the service up.
class FichasAnotadas : public ServiciosFichas {
 public:
  FichasAnotadas() { PrestarServicio<ServiciosFichas>(this); }
  ~FichasAnotadas() override { RegistroServicios::Retirar<ServiciosFichas>(); }
  // Notes the number, then runs the hook before returning, so a test can change the database as if
  // the user had worked on the card while it was open. It reports success in every case and leaves
  // the error text untouched.
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    abiertas << p.numero;
    if (alAbrir) alAbrir();
    return true;
  }
  QList<qint32> abiertas;
  // Empty unless a test sets it; calling an empty std::function throws, hence the check before the
  // call.
  std::function<void()> alAbrir;
};

// Runs the session's choice of company with scripted windows in place of real ones. Tests change
// the scripts after SetUp and read their counters after each call; the counters add up over a
// whole test.
class PruebaSesion : public PruebaCompanias {
 protected:
  void SetUp() override {
    PruebaCompanias::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be checked
    // here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    compania.EstablecerFabricaSeleccion(VentanaSeleccionGuionada::fabrica(seleccion));
    compania.EstablecerFabricaAsistente(AsistenteGuionado::fabrica(asistente));
    // With these answers the first run ends in company ACME, branch DEF, currency COP.
    asistente.respuestas = {QStringLiteral("ACME"), QStringLiteral("ACME C.A."), QStringLiteral("CO"), QString(),
                            QString(), QString()};
    // Gives DEF a password, so that the password-only wizard stays out of the way. The test about
    // a missing password clears this again.
    seguridad.claves.insert(QStringLiteral("DEF"), QStringLiteral("x"));
  }

  VecinosAnotados vecinos;
  FichasAnotadas fichas;
  SeguridadFalsa seguridad;
  GuionSeleccion seleccion;
  GuionAsistente asistente;
  // Declared last and so destroyed first, while the scripts and services it was set up with still
  // exist.
  Compania compania{db_};
};

TEST_P(PruebaSesion, EnUnaBaseNuevaDEFPreparaLaPrimeraCompaniaYSigue) {
  mensajes.responder(vb::OK);
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(false));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, kPreparar);
  EXPECT_EQ(mensajes.ultima().estilo, vb::OKCancel | vb::Information);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(asistente.vecesMostrado, 1);
  EXPECT_EQ(asistente.vecesSoloClave, 0);
  EXPECT_TRUE(fichas.abiertas.isEmpty());
  // The wizard was given no branch code; the first branch comes out as DEF, with "(Sede
  // Principal)" added to the company name.
  EXPECT_EQ(compania.Codigo() + u'/' + compania.Sede(), QStringLiteral("ACME/DEF"));
  EXPECT_EQ(compania.Nombre(), QStringLiteral("ACME C.A. (Sede Principal)"));
  EXPECT_EQ(compania.Moneda(), QStringLiteral("COP"));
  // Then the company's bank accounts, without a way to close them unfilled.
  EXPECT_EQ(vecinos.bancos, QList<bool>{true});
}

// Nobody asked for the bank accounts: without the banks installed the first
// run goes on without saying they are missing.
TEST_P(PruebaSesion, SinBancosInstaladosLaPrimeraCompaniaSigueSinAvisar) {
  RegistroServicios::Retirar<ServiciosBancos>();
  mensajes.responder(vb::OK);
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(compania.Codigo(), QStringLiteral("ACME"));
  // A single message, the opening question, shows that no notice about the banks was added.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, kPreparar);
  EXPECT_TRUE(vecinos.bancos.isEmpty());
}

TEST_P(PruebaSesion, CancelarLaPreguntaOElAsistenteTerminaLaSesionSinEscribirNada) {
  mensajes.responder(vb::Cancel);
  EXPECT_FALSE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(asistente.vecesMostrado, 0);

  // A closed wizard asks again; Cancel then ends.
  asistente.acepta = false;
  // Starts the message count again, so the 2 below covers this call alone: the question answered
  // OK and its repeat answered Cancel.
  mensajes.limpiar();
  mensajes.responder(vb::OK).responder(vb::Cancel);
  EXPECT_FALSE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(asistente.vecesMostrado, 1);
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_TRUE(compania.Codigo().isEmpty());
  // A new database already holds an inactive company DEF. Finding that row alone, still inactive,
  // shows that neither way out wrote anything.
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, Activo FROM Companias")), QStringList{QStringLiteral("DEF|0")});
  EXPECT_TRUE(vecinos.bancos.isEmpty());
}

TEST_P(PruebaSesion, SinAsistenteInstaladoSeDiceYNoSeInventaUnaCompania) {
  compania.EstablecerFabricaAsistente({});
  // The answers in order: OK to the question, OK to the notice that there is no wizard, Cancel
  // when the question comes back. Without the last one the loop would have no way out.
  mensajes.responder(vb::OK).responder(vb::OK).responder(vb::Cancel);
  EXPECT_FALSE(compania.SeleccionarCompaniaSesion(false));
  ASSERT_EQ(mensajes.preguntas().size(), 3u);
  EXPECT_EQ(mensajes.preguntas()[1].texto,
            QStringLiteral("El asistente de la primera compañía no está disponible en esta instalación."));
}

TEST_P(PruebaSesion, OtroUsuarioNoPreparaLaCompaniaSalvoQueSeLePermita) {
  UsuarioActual::establecer(QStringLiteral("ana"));
  // With false, a user other than DEF is turned away by a notice, before the wizard is reached.
  EXPECT_FALSE(compania.SeleccionarCompaniaSesion(false));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Para utilizar Velmora necesita establecer los datos de la "
                                                    "Compañía y para ello debe entrar como el usuario DEF"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
  EXPECT_EQ(asistente.vecesMostrado, 0);

  mensajes.limpiar();
  mensajes.responder(vb::OK);
  // The same user with true gets the question and can create the company.
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(true));
  EXPECT_EQ(compania.Codigo(), QStringLiteral("ACME"));
}

TEST_P(PruebaSesion, ElUsuarioDefEnMinusculasCuentaComoDEF) {
  UsuarioActual::establecer(QStringLiteral("def"));
  mensajes.responder(vb::OK);
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(mensajes.ultima().texto, kPreparar);
}

TEST_P(PruebaSesion, UnUsuarioSinAccesoANingunaCompaniaActivaSeLoDiceEnMayusculas) {
  empresa(db(), {QStringLiteral("A"), QStringLiteral("ALFA")});
  empresa(db(), {QStringLiteral("C"), QStringLiteral("GAMMA"), false});
  sede(db(), {QStringLiteral("A"), QStringLiteral("S1"), QStringLiteral("Centro")});
  sede(db(), {QStringLiteral("C"), QStringLiteral("X"), QString()});
  // LUIS is tied to C/X, and C is inactive; ALFA is active but not his. That leaves him nothing to
  // choose.
  restringir(db(), QStringLiteral("LUIS"), QStringLiteral("C"), QStringLiteral("X"));
  UsuarioActual::establecer(QStringLiteral("luis"));
  // Passing true does not help here: it lets a user prepare the first company, but gives no access
  // to existing ones.
  EXPECT_FALSE(compania.SeleccionarCompaniaSesion(true));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Este usuario LUIS no tiene acceso a ninguna compañía activa"));
  EXPECT_TRUE(compania.Codigo().isEmpty());
}

TEST_P(PruebaSesion, ConCompaniasPeroTodasInactivasSeAbreLaFichaDeCompanias) {
  empresa(db(), {QStringLiteral("A"), QStringLiteral("ALFA"), false});
  sede(db(), {QStringLiteral("A"), QStringLiteral("S1"), QStringLiteral("Centro")});
  // The user puts ALFA back to work on the card.
  fichas.alAbrir = [this] { ejecutar(QStringLiteral("UPDATE Companias SET Activo = 1 WHERE idCompania = 'A'")); };
  mensajes.responder(vb::OK);
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(false));
  // Card 46 is opened once and the wizard not at all, since companies exist. The companies are
  // looked at again afterwards, or ALFA, active only since the hook ran, could not be chosen.
  EXPECT_EQ(fichas.abiertas, QList<qint32>{46});
  EXPECT_EQ(asistente.vecesMostrado, 0);
  EXPECT_EQ(compania.Codigo(), QStringLiteral("A"));
}

TEST_P(PruebaSesion, DEFSinContrasenaLaEstableceAntesDeSeguir) {
  empresa(db(), {QStringLiteral("A"), QStringLiteral("ALFA")});
  sede(db(), {QStringLiteral("A"), QStringLiteral("S1"), QStringLiteral("Centro")});
  // Undoes the password from SetUp so that DEF has none.
  seguridad.claves.clear();
  asistente.acepta = false;
  EXPECT_FALSE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(asistente.vecesSoloClave, 1);
  // Refusing to set the password ends the session before any company becomes current.
  EXPECT_TRUE(compania.Codigo().isEmpty());

  asistente.acepta = true;
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(false));
  // The count runs on from the refused attempt: 1 then, 2 now. It must still be 2 after ANA's
  // turn.
  EXPECT_EQ(asistente.vecesSoloClave, 2);
  EXPECT_EQ(compania.Codigo(), QStringLiteral("A"));
  // Another user is never asked for DEF's password.
  UsuarioActual::establecer(QStringLiteral("ANA"));
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(asistente.vecesSoloClave, 2);
  // Messages were not cleared in this test, so this covers all three calls: the password wizard
  // opens without a question first.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// TEST_P only defines the bodies; they run once the suite is instantiated, here for each engine.
VELMORA_EN_CADA_MOTOR(PruebaSesion);

}  // namespace
