// The exchange server page and basB2B on both engines: where the server is
// read from, what is stored, and which cloud actions a connection test shows.
#include <QSqlQuery>
#include <QSysInfo>

#include "ServicioPrestado.h"
#include "AyudaVentanaOpciones.h"
#include "PruebaConMotor.h"
#include "b2b/basB2B.h"
#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "opciones/ui/PaginaServidorCloud.h"
#include "ServiciosAplicacion.h"
#include "ServiciosNube.h"

namespace {

// Answers EsUsuarioDEF from a plain flag and ignores the argument. The fixture lends this object
// by address, so a test can change def while a window is open and the next check sees the new
// value.
class AplicacionDePrueba : public ServiciosAplicacion {
 public:
  bool def = true;
  bool EsUsuarioDEF(bool) override { return def; }
};

// Scripted cloud: the four flags decide what each call answers and the two counters record how
// often the page connected or downloaded. With the defaults, login and refresh succeed but there
// is no organization, which the page reports as state 1.
class NubeDePrueba : public ServiciosNube {
 public:
  bool sesion = true, refrescar = true, organizacion = false, homologado = false;
  int pruebas = 0, descargas = 0;
  // The comma operator counts the attempt first and then returns sesion, so a failed login is
  // counted as well.
  bool ProbarInicioDeSesion(QWidget*) override { return ++pruebas, sesion; }
  void DescargarCorteInventario(QWidget*) override { ++descargas; }
  // The two output flags are filled in even when the call is told to fail. The caller must
  // therefore go by the return value: with refrescar false and both flags true, the page is still
  // expected to stay in state 0.
  bool RefrescarCapacidades(const QString& cia, const QString& sede, bool& org, bool& hom) override {
    EXPECT_EQ(cia, QStringLiteral("CIA01"));
    EXPECT_EQ(sede, QStringLiteral("SEDE1"));
    org = organizacion;
    hom = homologado;
    return refrescar;
  }
};

// Runs each test against a database with an empty Valores table. The window under test, the direct
// reads and basB2B all use the same db_ and zel_, so a value saved through the page can be checked
// in the store without the page's help.
class PruebaServidorCloud : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // tested here before db() is used. GoogleTest still calls TearDown afterwards, which means the
    // Retirar calls can run with nothing lent.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL DEFAULT 0, "
        "ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)")));
    opciones_ = std::make_unique<clsOpcionManager>(zel_);
    // Both rights are needed: with the window right alone the controls are read-only and bGuardar
    // is disabled, so no save could be tested.
    permisos_.concedidos = {frmOpciones::kPermisoVentana, frmOpciones::kPermisoEdicion};
    // The services are lent as pointers to members of this fixture. TearDown has to withdraw them,
    // or the registry would keep pointers to destroyed objects when the next test starts.
    PrestarServicio<ServiciosSeguridad>(&permisos_);
    PrestarServicio<ServiciosAplicacion>(&app_);
    PrestarServicio<ServiciosNube>(&nube_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosAplicacion>();
    RegistroServicios::Retirar<ServiciosNube>();
    // Replaces the test connection with an invalid one before the base class tears down. Qt
    // regards a connection as in use while a QSqlDatabase copy of it is still held.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  // Builds a new window over the fixture's stores, so opening a second one shows what was really
  // saved. The messages are cleared after construction; the tests then count just what their own
  // actions produce, and script their answers after this call.
  std::unique_ptr<frmOpciones> abrir() {
    ContextoOpciones c;
    c.zel = &zel_;
    c.opciones = opciones_.get();
    c.db = &db_;
    auto v = std::make_unique<frmOpciones>(c);
    mensajes_.limpiar();
    return v;
  }
  // Reads the stored address directly and not through ObtenerServidorB2B, because that call can
  // itself write to the database and would hide a missing save.
  QString servidor() {
    qint32 t = 0, l = 0;
    QString s;
    EXPECT_TRUE(db_.Get_Variable(basB2B::VariableServidor(), t, s, l));
    return s;
  }
  // The port is the numeric part of the variable, returned in l; the text part is read and
  // ignored.
  qint32 puerto() {
    qint32 t = 0, l = 0;
    QString s;
    EXPECT_TRUE(db_.Get_Variable(basB2B::VariablePuerto(), t, s, l));
    return l;
  }
  // 6 is the page number, not the number of the tree entry, which is 12. The cast is unchecked, so
  // the page registered under 6 must be a PaginaServidorCloud.
  static PaginaServidorCloud* pagina(frmOpciones& v) { return static_cast<PaginaServidorCloud*>(v.pagina(6)); }
  // Uses isHidden because these tests never show the window: isVisible would be false for every
  // control, while isHidden tells whether the control itself was hidden. The name must exist,
  // since the result of findChild is dereferenced without a test.
  static bool visible(frmOpciones& v, const char* n) { return !v.findChild<QWidget*>(QString::fromLatin1(n))->isHidden(); }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsZelVuzazir zel_;
  clsDB db_;
  // Built from zel_ in SetUp and declared after it, so it is destroyed first.
  std::unique_ptr<clsOpcionManager> opciones_;
  PermisosDePrueba permisos_;
  AplicacionDePrueba app_;
  NubeDePrueba nube_;
};

TEST_P(PruebaServidorCloud, ElServidorAntiguoDelRegistroPasaALaBaseUnaVez) {
  // In the registry the server name is kept encrypted, whereas the port is a plain number.
  ASSERT_TRUE(zel_.Registro_SetValor(QStringLiteral("ReportarB2B"), QStringLiteral("Servidor"),
                                     clsEncriptor().Encrypt(QStringLiteral("b2b.ejemplo.com")), eCadena));
  ASSERT_TRUE(zel_.Registro_SetValor(QStringLiteral("ReportarB2B"), QStringLiteral("Puerto"), 9090, eNumerico));
  QString s;
  qint32 p = 0;
  ASSERT_TRUE(basB2B::ObtenerServidorB2B(db_, zel_, s, p));
  EXPECT_EQ(s, QStringLiteral("b2b.ejemplo.com"));
  EXPECT_EQ(p, 9090);
  // Reading the variables directly shows that the call did more than return the values: it also
  // copied them to the database.
  EXPECT_EQ(servidor(), s);
  EXPECT_EQ(puerto(), 9090);
  // From now on the database wins.
  ASSERT_TRUE(zel_.Registro_SetValor(QStringLiteral("ReportarB2B"), QStringLiteral("Puerto"), 1, eNumerico));
  ASSERT_TRUE(basB2B::ObtenerServidorB2B(db_, zel_, s, p));
  EXPECT_EQ(p, 9090);
}

TEST_P(PruebaServidorCloud, SinNadaGuardadoQuedaSinConfigurarYElPuerto8080) {
  // Starts with a text that is not a valid result, so an output parameter left untouched would
  // fail the comparison below.
  QString s = QStringLiteral("sin tocar");
  qint32 p = 0;
  ASSERT_TRUE(basB2B::ObtenerServidorB2B(db_, zel_, s, p));
  // Qt treats a null and an empty QString as equal, so this accepts either one.
  EXPECT_EQ(s, QString());
  EXPECT_EQ(p, 8080);
  // Stored empty: the next start does not look anywhere else.
  ASSERT_TRUE(zel_.Registro_SetValor(QStringLiteral("ReportarB2B"), QStringLiteral("Servidor"),
                                     clsEncriptor().Encrypt(QStringLiteral("otro.ejemplo.com")), eCadena));
  ASSERT_TRUE(basB2B::ObtenerServidorB2B(db_, zel_, s, p));
  EXPECT_EQ(s, QString());
}

TEST_P(PruebaServidorCloud, LaPaginaGuardaLaDireccionSinBlancosYElPuerto) {
  auto v = abrir();
  auto* dir = v->findChild<QLineEdit*>(QStringLiteral("txtServidorVWeb"));
  auto* port = v->findChild<QLineEdit*>(QStringLiteral("txtPuertoVWeb"));
  EXPECT_EQ(port->text(), QStringLiteral("8080"));
  dir->setText(QStringLiteral("  nube.velmora.com  "));
  port->setText(QStringLiteral("8443"));
  v->findChild<QPushButton*>(QStringLiteral("bGuardar"))->click();
  EXPECT_EQ(servidor(), QStringLiteral("nube.velmora.com"));
  EXPECT_EQ(puerto(), 8443);
  // The first window still exists; the second has to take its values from the stores, not from
  // what was typed.
  auto otra = abrir();
  // Shown with the scheme it is reached by; reopened and saved untouched,
  // what is stored stays as it was.
  EXPECT_EQ(otra->findChild<QLineEdit*>(QStringLiteral("txtServidorVWeb"))->text(),
            QStringLiteral("https://nube.velmora.com"));
  EXPECT_EQ(otra->findChild<QLineEdit*>(QStringLiteral("txtPuertoVWeb"))->text(), QStringLiteral("8443"));
  otra->findChild<QPushButton*>(QStringLiteral("bGuardar"))->click();
  EXPECT_EQ(servidor(), QStringLiteral("nube.velmora.com"));
}

// A new installation's field is empty with an example address that carries
// its scheme; a stored address with its own scheme is shown as it is.
TEST_P(PruebaServidorCloud, LaDireccionMuestraSuEsquemaYUnEjemplo) {
  {
    auto v = abrir();
    auto* dir = v->findChild<QLineEdit*>(QStringLiteral("txtServidorVWeb"));
    EXPECT_EQ(dir->text(), QString());
    EXPECT_EQ(dir->placeholderText(), QStringLiteral("https://servidor.ejemplo.com"));
  }
  // Stored through basB2B and not through the page, so what follows tests only the loading. The
  // http scheme must survive: https is added just to addresses that have none.
  ASSERT_TRUE(basB2B::EstablecerServidorB2B(db_, QStringLiteral("http://192.168.0.10")));
  auto v = abrir();
  EXPECT_EQ(v->findChild<QLineEdit*>(QStringLiteral("txtServidorVWeb"))->text(), QStringLiteral("http://192.168.0.10"));
}

// Each row gives the cloud's four answers, then the expected state and buttons. The checks are
// made in order and the first failure decides: a failed login or refresh gives 0 even with both
// flags true, no organization gives 1, an organization not yet homologado gives 2 and one that is
// gives 3.
TEST_P(PruebaServidorCloud, LaPruebaMuestraLasAccionesQueAplican) {
  struct Caso { const char* nombre; bool sesion, refrescar, org, hom; int estado; bool homologar, montar; };
  const Caso casos[] = {{"sesion fallida", false, true, true, true, 0, false, false},
                        {"punto desconocido", true, false, true, true, 0, false, false},
                        {"sin organizacion", true, true, false, false, 1, false, false},
                        {"sin homologar", true, true, true, false, 2, true, false},
                        {"homologado", true, true, true, true, 3, false, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto v = abrir();
    // The cloud double still holds the flags of the previous row here, so this also shows that
    // opening the window does not by itself reveal any action.
    EXPECT_FALSE(visible(*v, "bCloudHomologarCompania"));
    EXPECT_FALSE(visible(*v, "bCloudMontarHistorico"));
    nube_.sesion = c.sesion;
    nube_.refrescar = c.refrescar;
    nube_.organizacion = c.org;
    nube_.homologado = c.hom;
    // The test asks for confirmation with No as the default, so Yes must be scripted before the
    // click.
    mensajes_.responder(vb::Yes);
    v->findChild<QPushButton*>(QStringLiteral("bProbarConexionVWEB"))->click();
    EXPECT_EQ(pagina(*v)->estadoCloud(), c.estado);
    EXPECT_EQ(visible(*v, "bCloudHomologarCompania"), c.homologar);
    EXPECT_EQ(visible(*v, "bCloudMontarHistorico"), c.montar);
    // Downloading the inventory cut goes with mounting the history: both appear in state 3 and in
    // no other.
    EXPECT_EQ(visible(*v, "bCloudDescargarCorteInv"), c.montar);
  }
}

// The test's confirmation offers No first: Enter or an unattended run does
// not connect.
TEST_P(PruebaServidorCloud, LaConfirmacionDeLaPruebaQuedaEnNo) {
  auto v = abrir();
  v->findChild<QPushButton*>(QStringLiteral("bProbarConexionVWEB"))->click();
  EXPECT_EQ(nube_.pruebas, 0);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  const auto& p = mensajes_.ultima();
  EXPECT_EQ(p.texto, QStringLiteral("¿Seguro desea realizar la prueba de conexión?"));
  // With a Yes/No pair the second button is No.
  EXPECT_EQ(p.estilo & vb::DefaultButton2, vb::DefaultButton2);
  // The low three bits hold the button set; the mask keeps the icon and default button flags out
  // of the comparison.
  EXPECT_EQ(p.estilo & 7, vb::YesNo);
}

TEST_P(PruebaServidorCloud, SoloDEFPruebaLaConexion) {
  app_.def = false;
  auto v = abrir();
  // An unsaved edit used as a marker: if it reached the database, the button would have saved
  // before checking the user.
  v->findChild<QLineEdit*>(QStringLiteral("txtServidorVWeb"))->setText(QStringLiteral("otro"));
  v->findChild<QPushButton*>(QStringLiteral("bProbarConexionVWEB"))->click();
  EXPECT_EQ(nube_.pruebas, 0);
  // Exactly one message means the refusal came without the confirmation being asked first.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Para realizar esta acción debe iniciar el sistema como usuario \"DEF\""));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_NE(servidor(), QStringLiteral("otro"));
}

TEST_P(PruebaServidorCloud, CancelarLaDescargaNoPreguntaPorElUsuarioNiGuarda) {
  nube_.organizacion = nube_.homologado = true;
  auto v = abrir();
  mensajes_.responder(vb::Yes);
  v->findChild<QPushButton*>(QStringLiteral("bProbarConexionVWEB"))->click();
  ASSERT_EQ(pagina(*v)->estadoCloud(), 3);
  // Switched off only now, because the connection test that reveals the download button needs the
  // DEF user.
  app_.def = false;
  v->findChild<QLineEdit*>(QStringLiteral("txtServidorVWeb"))->setText(QStringLiteral("otro"));
  // Drops the connection test's confirmation, so the count below covers the download alone.
  mensajes_.limpiar();
  mensajes_.responder(vb::Cancel);
  v->findChild<QPushButton*>(QStringLiteral("bCloudDescargarCorteInv"))->click();
  // One message, titled ADVERTENCIA, shows that Cancel ends the action before the user check,
  // which would have added a second message titled Velmora.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("ADVERTENCIA"));
  EXPECT_NE(servidor(), QStringLiteral("otro"));
  EXPECT_EQ(nube_.descargas, 0);
}

// TEST_P bodies do not run until their suite is instantiated; this line does it for the fixture
// above.
VELMORA_EN_CADA_MOTOR(PruebaServidorCloud);

}  // namespace
