// The module connector: holding the application object, and a module's own
// session opened with the credential key of this run and the user's own
// password.
#include <gtest/gtest.h>

#include "ArranqueDePrueba.h"
#include "aplicacion/AplicacionActual.h"
#include "aplicacion/ConectorModulos.h"
#include "aplicacion/CredencialesModulo.h"
#include "cifrado/clsEncriptor.h"
#include "seguridad/VendedorAsignado.h"
#include "servicios/ServiciosMonedasNucleo.h"

class Conector : public PruebaArranque {
 protected:
  void SetUp() override {
    PruebaArranque::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // statements below would run on a database that may not be ready.
    if (HasFatalFailure()) return;
    ejecutarEnBase(QStringLiteral("CREATE TABLE IF NOT EXISTS Usuarios (idUsuario VARCHAR(20) PRIMARY KEY, "
                                  "PermitirAcceso INTEGER, AsignarVendedor VARCHAR(20))"));
    // The three users cover the rules: ANA may enter and has a seller, LUIS is barred although he
    // has a valid password, and EVA may enter but has no seller.
    ejecutarEnBase(QStringLiteral("INSERT INTO Usuarios (idUsuario, PermitirAcceso, AsignarVendedor) VALUES "
                                  "('ANA', 1, 'V07'), ('LUIS', 0, NULL), ('EVA', 1, NULL)"));
    seguridad.claves = {{QStringLiteral("ANA"), QStringLiteral("cl4ve segura")},
                        {QStringLiteral("LUIS"), QStringLiteral("luis")},
                        {QStringLiteral("EVA"), QStringLiteral("eva")}};
    seguridad.usuarioLogin.clear();  // the program's own login lets nobody in
    // The application is built on demand from the fixture's own parts. The lambda keeps a pointer
    // to this fixture, so TearDown has to remove it.
    AplicacionActual::establecerFabrica([this] { return std::make_unique<Aplicacion>(dependencias(QString())); });
  }
  void TearDown() override {
    // The application goes first, while the fixture parts it was built from still exist. Then any
    // holds left by a test are dropped, such as the one TheProcessEntryKeepsItsOwnHold keeps, and
    // the base TearDown runs last.
    AplicacionActual::liberar();
    while (AplicacionActual::titulares() > 0) AplicacionActual::quitarTitular();
    AplicacionActual::establecerFabrica({});
    VendedorAsignado::establecer(QString());
    PruebaArranque::TearDown();
  }
};

TEST_F(Conector, ConnectorsHoldTheApplicationAndTheLastOneReleasesIt) {
  // Held by unique_ptr so that the test decides when each connector dies, and can look at the
  // application between the two.
  auto primero = std::make_unique<ConectorModulos>();
  Aplicacion* app = AplicacionActual::get();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(AplicacionActual::titulares(), 1);
  auto segundo = std::make_unique<ConectorModulos>();
  EXPECT_EQ(AplicacionActual::get(), app);
  EXPECT_EQ(AplicacionActual::titulares(), 2);
  // pasos records creations with "+" and releases with "-". A count of 1 after two connectors
  // shows that the second one joined the existing application and did not build another.
  EXPECT_EQ(pasos.count(QStringLiteral("+clsZelVuzazir")), 1);

  // Nobody logged in: the services are not handed out.
  EXPECT_EQ(primero->Aplicacion(), nullptr);
  // The user is looked up at each call: the same connector that gave null a moment ago now gives
  // the application.
  UsuarioActual::establecer(QStringLiteral("ANA"));
  EXPECT_EQ(primero->Aplicacion(), app);

  primero.reset();
  EXPECT_NE(AplicacionActual::get(), nullptr);
  EXPECT_FALSE(pasos.contains(QStringLiteral("-clsZelVuzazir")));
  segundo.reset();
  EXPECT_EQ(AplicacionActual::get(), nullptr);
  EXPECT_EQ(AplicacionActual::titulares(), 0);
  // Releasing must follow the order that ordenLiberacion derives from the services actually
  // created, so one added to the start-up is covered here too.
  EXPECT_EQ(servicios(QLatin1Char('-')), ordenLiberacion(servicios(QLatin1Char('+'))));
}

TEST_F(Conector, TheCompanyCurrencyIsTheOneOfTheCurrencyObject) {
  const ServiciosMonedasNucleo monedas;
  // No application object yet: no currency, and nothing is created for it.
  EXPECT_TRUE(monedas.MonedaActual().isEmpty());
  // Asking for the currency must not start the application as a side effect.
  EXPECT_FALSE(pasos.contains(QStringLiteral("+clsDatosMonedas")));
  ConectorModulos c;
  ASSERT_NE(AplicacionActual::get(), nullptr);
  EXPECT_EQ(monedas.MonedaActual(), QStringLiteral("VEF"));
}

TEST_F(Conector, TheProcessEntryKeepsItsOwnHold) {
  AplicacionActual::asegurar();
  // This hold stands for the process itself. The connector raises the count from 1 to 2 and its
  // destructor brings it back to 1, so the application survives.
  AplicacionActual::agregarTitular();
  { ConectorModulos c; }
  EXPECT_NE(AplicacionActual::get(), nullptr);
  EXPECT_EQ(AplicacionActual::titulares(), 1);
}

TEST_F(Conector, CredentialKeyIsTheProductNameEncipheredOnceInMemory) {
  ConectorModulos a;
  ConectorModulos b;
  const QString clave = a.ClaveCredencial();
  EXPECT_FALSE(clave.isEmpty());
  // Both connectors must give the same text, because a module may get the key from one and present
  // it to another.
  EXPECT_EQ(b.ClaveCredencial(), clave);
  EXPECT_NE(clave, QStringLiteral("Velmora"));
  // Decrypt works on a copy, so the key just compared is left as it was.
  QString copia = clave;
  bool ok = false;
  EXPECT_EQ(clsEncriptor().Decrypt(copia, ok), QStringLiteral("Velmora"));
  EXPECT_TRUE(ok);
}

// The text is made by a function and not stored, because the key is known only once the connector
// exists.
struct CasoCredenciales {
  const char* nombre;
  // How the text is made from the key: 'k' good, anything else as written.
  std::function<QString(const QString& clave)> texto;
  bool resultado;
  // Separates the failures found before the password is looked at, such as a bad key or a barred
  // user, from those found during or after that check.
  bool claveComprobada;  // the user's password was checked
};
// gtest names the failing case instead of dumping its bytes.
inline void PrintTo(const CasoCredenciales& c, std::ostream* os) { *os << c.nombre; }


class Credenciales : public Conector, public ::testing::WithParamInterface<CasoCredenciales> {};

TEST_P(Credenciales, SessionOpensOnlyForTheRightKeyUserPasswordAndCompany) {
  const CasoCredenciales& c = GetParam();
  ConectorModulos conector;
  // A session already open, with its own seller. A refused attempt must leave both exactly as they
  // were.
  UsuarioActual::establecer(QStringLiteral("PREVIO"));
  VendedorAsignado::establecer(QStringLiteral("VP"));
  // Emptied after the connector is created, so that only password checks made by the module's
  // attempt are counted.
  seguridad.comprobados.clear();

  EXPECT_EQ(conector.AutenticarCredencialesModulo(c.texto(conector.ClaveCredencial())), c.resultado);
  EXPECT_EQ(!seguridad.comprobados.isEmpty(), c.claveComprobada);
  if (c.resultado) {
    EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ANA"));
    // The seller comes from ANA's row in Usuarios, not from the credentials text, which has no
    // field for it.
    EXPECT_EQ(VendedorAsignado::codigo(), QStringLiteral("V07"));
    EXPECT_EQ(compania.fijadas.last(), QStringLiteral("C01"));
    EXPECT_NE(conector.Aplicacion(), nullptr);
  } else {
    EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("PREVIO"));
    EXPECT_EQ(VendedorAsignado::codigo(), QStringLiteral("VP"));
  }
  // Failures say nothing.
  EXPECT_TRUE(mensajes.preguntas().empty()) << mensajes.ultima().texto.toStdString() << " / " << mensajes.ultima().titulo.toStdString();
}

namespace {
// Builds a well-formed text with the real builder, so a case differs from the good one just in the
// values given.
QString con(const QString& clave, const char* usuario, const char* compania, const char* contrasena) {
  return CredencialesModulo::Construir({clave, QString::fromLatin1(usuario), QString::fromLatin1(compania),
                                        QString::fromLatin1(contrasena)});
}
// Enciphers a text put together by hand, for the malformed ones that Construir would not produce.
QString claro(const QString& texto) { return clsEncriptor().Encrypt(texto); }
}  // namespace

// WrongKey enciphers the product name again and is still refused: the key has to be this run's own
// text, not merely one that deciphers to the same name. With two blanks after the key, the field
// where the user belongs is empty. The user id with a quote is refused as unknown before any
// password check. The company is judged after the password, so CompanyNotAllowed shows that a
// correct password alone does not change the session.
INSTANTIATE_TEST_SUITE_P(
    Casos, Credenciales,
    ::testing::Values(
        CasoCredenciales{"Good", [](const QString& k) { return con(k, "ANA", "C01", "cl4ve segura"); }, true, true},
        CasoCredenciales{"WrongKey", [](const QString&) { return con(claro(QStringLiteral("Velmora")), "ANA", "C01",
                                                                     "cl4ve segura"); },
                         false, false},
        CasoCredenciales{"KeyInClear", [](const QString&) { return con(QStringLiteral("Velmora"), "ANA", "C01",
                                                                       "cl4ve segura"); },
                         false, false},
        CasoCredenciales{"ThreeWordsWithoutPassword",
                         [](const QString& k) { return claro(k + QStringLiteral(" ANA C01")); }, false, false},
        CasoCredenciales{"TwoBlanksInARow",
                         [](const QString& k) { return claro(k + QStringLiteral("  ANA C01 cl4ve segura")); }, false,
                         false},
        CasoCredenciales{"NotEnciphered",
                         [](const QString& k) { return k + QStringLiteral(" ANA C01 cl4ve segura"); }, false, false},
        CasoCredenciales{"Empty", [](const QString&) { return QString(); }, false, false},
        CasoCredenciales{"WrongPassword", [](const QString& k) { return con(k, "ANA", "C01", "cl4ve"); }, false,
                         true},
        CasoCredenciales{"PasswordOfAnotherUser", [](const QString& k) { return con(k, "ANA", "C01", "eva"); },
                         false, true},
        CasoCredenciales{"UserBarredFromAccess", [](const QString& k) { return con(k, "LUIS", "C01", "luis"); },
                         false, false},
        CasoCredenciales{"UnknownUser", [](const QString& k) { return con(k, "PEDRO", "C01", "x"); }, false, false},
        CasoCredenciales{"UserIdThatTriesSQL",
                         [](const QString& k) { return con(k, "ANA'--", "C01", "cl4ve segura"); }, false, false},
        CasoCredenciales{"CompanyNotAllowed", [](const QString& k) { return con(k, "ANA", "C99", "cl4ve segura"); },
                         false, true}),
    [](const ::testing::TestParamInfo<CasoCredenciales>& i) { return std::string(i.param.nombre); });

TEST_F(Conector, CredentialsTextKeepsBlanksInsideThePassword) {
  // The password is the last field and takes the rest of the text, so its leading, doubled and
  // trailing blanks survive the round trip. The other fields end at a blank.
  const auto p = CredencialesModulo::Leer(
      CredencialesModulo::Construir({QStringLiteral("K"), QStringLiteral("ANA"), QStringLiteral("C01"),
                                     QStringLiteral(" dos  blancos ")}));
  // Leer returns an empty optional for a text it cannot read; going on would dereference it.
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->contrasena, QStringLiteral(" dos  blancos "));
  EXPECT_EQ(p->compania, QStringLiteral("C01"));
}

TEST_F(Conector, WithoutADatabaseNothingAuthenticates) {
  // Has to be cleared before the connector is created, since that is what builds the application.
  // The reply on the next line is likewise queued beforehand, for the question the start-up asks.
  fuente.cadena.clear();
  mensajes.responder(vb::No);
  ConectorModulos conector;
  // The application object exists even though its start-up did not succeed, so a non-null pointer
  // is not enough to know that it can be used.
  EXPECT_FALSE(AplicacionActual::get()->AplicacionOK());
  // Key, user, company and password are those of the Good case, so the refusal comes from the
  // missing database.
  EXPECT_FALSE(conector.AutenticarCredencialesModulo(con(conector.ClaveCredencial(), "ANA", "C01", "cl4ve segura")));
  EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
}
