// The first-company wizard driven offscreen on a new database, on both
// engines: what stops it, what Continuar writes, and the session that runs
// it before anything else.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ServicioPrestado.h"
#include "ServiciosIdentidadFiscal.h"
#include "CompaniasDePrueba.h"
#include "../SeguridadFalsa.h"
#include "VentanaModal.h"
#include "companias/Compania.h"
#include "companias/ui/VentanasCompania.h"
#include "companias/ui/frmNuevaEmpresa.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "ui/CamposFormulario.h"

using namespace companias;

namespace {

// Drives the first-company wizard as a user would and checks what it leaves in the database, in
// the credential service and in its own answers. The fixture seeds three window permissions, puts
// a fake in place of the credential service and catches the balloons that report a bad field. Most
// tests fill the form with llenar, spoil or change one thing and press Continuar. The session
// tests go in through Compania instead: there the wizard opens modally, so the action that fills
// it has to be armed on VentanaModal before the session is started.
class PruebaFrmNuevaEmpresa : public PruebaCompanias {
 protected:
  // The base fixture may skip the engine or fail. Returning then keeps permisos from writing to a
  // database that was never made ready. The three permissions are what later tests count: 3 left
  // means that nothing was withdrawn.
  void SetUp() override {
    PruebaCompanias::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    permisos(db(), {20033, 26120, 20069});
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString&, int) {
      // Each balloon is kept as the box's object name, a colon and the text, so one string
      // comparison proves both the message and the field it was shown on.
      globos << caja->objectName() + u':' + texto;
    });
  }
  void TearDown() override {
    // The balloon handler is set on the class, not on a window, and the lambda holds this
    // fixture's pointer. It is cleared first so that it cannot be called once the fixture is gone.
    CamposFormulario::establecerGlobo({});
    PruebaCompanias::TearDown();
  }

  template <class T>
  static T* control(QWidget& w, const QString& n) {
    // Searches the whole tree of children by type and object name, and gives null when none
    // matches. The callers use the result directly, so renaming a control in the form breaks these
    // tests.
    return w.findChild<T*>(n);
  }
  static QLineEdit* caja(QWidget& w, const char* n) { return control<QLineEdit>(w, QString::fromLatin1(n)); }
  // Everything filled in as a user would: a name, Venezuela, only office
  // sales, a password typed in two letter cases.
  static void llenar(frmNuevaEmpresa& w) {
    // Typed key by key, so the box handles it as user input and the company code is built along
    // the way. The keys add to what the box already holds, so llenar expects the text boxes it
    // types in to be empty.
    QTest::keyClicks(caja(w, "txtNombre"), QStringLiteral("Inversiones El Sol, C.A."));
    // Index 0 is Venezuela. A test that wants another country has to choose it after llenar, which
    // overwrites any earlier choice.
    control<QComboBox>(w, QStringLiteral("cmbPais"))->setCurrentIndex(0);
    control<QCheckBox>(w, QStringLiteral("bvVenta_2"))->setChecked(true);
    QTest::keyClicks(caja(w, "txtRIF"), QStringLiteral("j-12345678-9"));
    QTest::keyClicks(caja(w, "txtClaveDEF_0"), QStringLiteral("Clave1"));
    // The two entries differ in letter case on purpose: Clave1 and cLAVE1 must count as the same
    // password, which is then stored as clave1.
    QTest::keyClicks(caja(w, "txtClaveDEF_1"), QStringLiteral("cLAVE1"));
  }
  static void continuar(frmNuevaEmpresa& w) {
    // The click is handled before mouseClick returns, so the caller can look at the result at
    // once.
    QTest::mouseClick(control<QPushButton>(w, QStringLiteral("bGuardar")), Qt::LeftButton);
  }
  // DISTINCT lists a permission once however many rows carry it, so the size of the list counts
  // kinds of permission and not rows.
  QStringList permisosQuedan() { return leer(QStringLiteral("SELECT DISTINCT Permiso FROM Permisos ORDER BY Permiso")); }

  SeguridadFalsa seguridad;
  QStringList globos;
};

// The missing country is reported in a message and not in a balloon. It stops the wizard before
// the password is tried, hence zero attempts and the three permissions still there.
TEST_P(PruebaFrmNuevaEmpresa, SinPaisSeAvisaYNoSeEscribeNada) {
  frmNuevaEmpresa w(db_);
  w.show();
  llenar(w);
  // An index of -1 leaves a combo box with nothing chosen. It comes after llenar because that
  // picks Venezuela.
  control<QComboBox>(w, QStringLiteral("cmbPais"))->setCurrentIndex(-1);
  continuar(w);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor elija un país para continuar"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.SeAcepto());
  EXPECT_EQ(seguridad.intentos, 0);
  EXPECT_EQ(permisosQuedan().size(), 3);
}

TEST_P(PruebaFrmNuevaEmpresa, ContinuarGuardaLaClaveEnMinusculasYRetiraLasVentanasNoElegidas) {
  frmNuevaEmpresa w(db_);
  w.show();
  llenar(w);
  // The proposed code fits up to three letters of each word with the punctuation dropped: INV + EL
  // + SOL + CA.
  EXPECT_EQ(caja(w, "txtCodigo")->text(), QStringLiteral("INVELSOLCA"));
  continuar(w);
  EXPECT_TRUE(globos.isEmpty()) << globos.join(u'\n').toStdString();
  EXPECT_TRUE(w.SeAcepto());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(seguridad.claves.value(QStringLiteral("DEF")), QStringLiteral("clave1"));
  // With just the office sales box checked, 20069 stays while 20033 and 26120 go.
  EXPECT_EQ(permisosQuedan(), QStringList{QStringLiteral("20069")});
  const RespuestasPrimeraCompania r = w.Respuestas();
  EXPECT_EQ(r.codigo, QStringLiteral("INVELSOLCA"));
  EXPECT_EQ(r.nombre, QStringLiteral("INVERSIONES EL SOL, C.A."));
  EXPECT_EQ(r.pais, QStringLiteral("VE"));
  // The password does not stay in the window.
  EXPECT_TRUE(caja(w, "txtClaveDEF_0")->text().isEmpty());
}

// The service either fails or reports success without having stored anything. The wizard must
// treat both alike: one message, still open, no permission withdrawn. A reported success is
// therefore not enough for it to go on.
TEST_P(PruebaFrmNuevaEmpresa, UnaClaveQueNoSeGuardaDejaElAsistenteAbiertoYLosPermisosIntactos) {
  for (SeguridadFalsa::Modo modo : {SeguridadFalsa::Modo::Falla, SeguridadFalsa::Modo::NoGuardaPeroDiceQueSi}) {
    seguridad.modo = modo;
    // Empties the messages of the previous turn, so the count of one below belongs to this turn
    // alone.
    mensajes.limpiar();
    frmNuevaEmpresa w(db_);
    w.show();
    llenar(w);
    continuar(w);
    EXPECT_FALSE(w.SeAcepto());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(permisosQuedan().size(), 3);
  }
}

TEST_P(PruebaFrmNuevaEmpresa, LasRevisionesFallidasSeMuestranEnSuCasilla) {
  frmNuevaEmpresa w(db_);
  w.show();
  llenar(w);
  // Differs from Clave1 in its letters and not just in their case, so it is a real mismatch. The
  // balloon goes to the first password box although the second was changed.
  caja(w, "txtClaveDEF_1")->setText(QStringLiteral("otra"));
  continuar(w);
  EXPECT_EQ(globos, QStringList{QStringLiteral("txtClaveDEF_0:Las contraseñas en estas casillas no coinciden")});
  // The passwords still differ here, yet the balloon is about the name: the name is checked before
  // the passwords, and blanks alone count as empty.
  caja(w, "txtNombre")->setText(QStringLiteral("   "));
  continuar(w);
  EXPECT_EQ(globos.last(), QStringLiteral("txtNombre:Debe introducir un valor en esta casilla"));
  EXPECT_FALSE(w.SeAcepto());
  EXPECT_EQ(seguridad.intentos, 0);
}

TEST_P(PruebaFrmNuevaEmpresa, CambiarElNombreReemplazaElCodigoYLaClaveNoAceptaBlancos) {
  frmNuevaEmpresa w(db_);
  w.show();
  QTest::keyClicks(caja(w, "txtNombre"), QStringLiteral("ACME"));
  caja(w, "txtCodigo")->setText(QStringLiteral("PROPIO"));
  // Typing in the name again builds the code anew and discards the PROPIO set by hand. ACME NORTE
  // gives ACM + NOR.
  QTest::keyClicks(caja(w, "txtNombre"), QStringLiteral(" NORTE"));
  EXPECT_EQ(caja(w, "txtCodigo")->text(), QStringLiteral("ACMNOR"));
  // The blank is dropped as it is typed, so the box holds two characters and not three.
  QTest::keyClicks(caja(w, "txtClaveDEF_0"), QStringLiteral("a b"));
  EXPECT_EQ(caja(w, "txtClaveDEF_0")->text(), QStringLiteral("ab"));
}

// Before a choice the code is empty. Writing one accepts any letter case, and a country that is
// not on the list, or an empty text, selects Venezuela. The same window serves every pair, so ar
// after co shows that Colombia is really replaced and not just left standing.
TEST_P(PruebaFrmNuevaEmpresa, ElCodigoDePaisSeEscribeYSeLeeEnMayusculas) {
  frmNuevaEmpresa w(db_);
  EXPECT_TRUE(w.CodigoPais().isEmpty());
  for (const auto& [escrito, leido] : {std::pair{"mx", "MX"}, std::pair{"DO", "DO"}, std::pair{"Pa", "PA"},
                                       std::pair{"co", "CO"}, std::pair{"ar", "VE"}, std::pair{"", "VE"}}) {
    w.CodigoPais(QString::fromLatin1(escrito));
    EXPECT_EQ(w.CodigoPais(), QString::fromLatin1(leido)) << escrito;
  }
}

// The second constructor argument turns the wizard into a password form: the company panel is
// hidden and neither name, country nor sales type is demanded. Although no sales box is checked,
// the three permissions must survive.
TEST_P(PruebaFrmNuevaEmpresa, SoloLaClaveNoPideEmpresaNiRetiraVentanas) {
  frmNuevaEmpresa w(db_, true);
  w.show();
  EXPECT_FALSE(control<QWidget>(w, QStringLiteral("pEmpresa"))->isVisible());
  QTest::keyClicks(caja(w, "txtClaveDEF_0"), QStringLiteral("Nueva"));
  QTest::keyClicks(caja(w, "txtClaveDEF_1"), QStringLiteral("nueva"));
  continuar(w);
  EXPECT_TRUE(w.SeAcepto());
  EXPECT_EQ(seguridad.claves.value(QStringLiteral("DEF")), QStringLiteral("nueva"));
  EXPECT_EQ(permisosQuedan().size(), 3);
}

// The base has no company ready for use, so starting the session opens the wizard by itself. The
// window's answers then become the session's company, with DEF as its branch.
TEST_P(PruebaFrmNuevaEmpresa, EnUnaBaseNuevaLaSesionPasaPorElAsistenteYEmpiezaEnSuCompania) {
  Compania compania(db_);
  VentanasCompania::Instalar(compania);
  VentanaModal modal;
  modal.alAbrirse([](QWidget* w) {
    // The cast is unchecked, so the first modal window to open has to be the wizard. A message box
    // shown for real would break this, which is why the answers to messages are scripted.
    auto& v = *static_cast<frmNuevaEmpresa*>(w);
    llenar(v);
    // Index 3, the Dominican Republic, replaces the Venezuela chosen by llenar.
    control<QComboBox>(v, QStringLiteral("cmbPais"))->setCurrentIndex(3);
    continuar(v);
  });
  mensajes.responder(vb::OK);
  EXPECT_TRUE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(modal.abiertas, 1);
  EXPECT_EQ(compania.Codigo() + u'/' + compania.Sede(), QStringLiteral("INVELSOLCA/DEF"));
  // Country and currency are joined into one text: DO followed by DOP.
  EXPECT_EQ(compania.Pais() + compania.Moneda(), QStringLiteral("DODOP"));
  EXPECT_EQ(seguridad.claves.value(QStringLiteral("DEF")), QStringLiteral("clave1"));
}

TEST_P(PruebaFrmNuevaEmpresa, LasVentasPorOficinaNombranAgentesMovilnetSoloEnVenezuela) {
  frmNuevaEmpresa w(db_);
  w.show();
  auto* oficina = control<QCheckBox>(w, QStringLiteral("bvVenta_2"));
  const QString venezolano = QStringLiteral(
      "Ventas por Oficina: La más completa, para oficinas, pequeños mayoristas y agentes Movilnet. Venta de contado "
      "/ crédito, presupuestos, notas de entrega.");
  const QString otros = QStringLiteral(
      "Ventas por Oficina: La más completa, para oficinas y pequeños mayoristas. Venta de contado / crédito, "
      "presupuestos, notas de entrega.");
  // No country is chosen yet, and the Venezuelan wording is what the box starts with.
  EXPECT_EQ(oficina->text(), venezolano);
  // The list's order: Venezuela, Colombia, Mexico, the Dominican Republic, Panama.
  const std::pair<int, const char*> paises[] = {{2, "MX"}, {3, "DO"}, {1, "CO"}, {4, "PA"}, {0, "VE"}};
  // The round starts away from Venezuela and ends there, so the text is seen changing in both
  // directions.
  for (const auto& [indice, pais] : paises) {
    control<QComboBox>(w, QStringLiteral("cmbPais"))->setCurrentIndex(indice);
    // Checks the order of the list first, so a moved country is not mistaken for a wrong text.
    ASSERT_EQ(w.CodigoPais(), QString::fromLatin1(pais));
    EXPECT_EQ(oficina->text(), indice == 0 ? venezolano : otros) << pais;
  }
}

TEST_P(PruebaFrmNuevaEmpresa, UnaEmpresaVenezolanaPideSuRIFYSuIVAPropuestoAl16Y8) {
  frmNuevaEmpresa w(db_);
  w.show();
  // Nothing is asked of a tax before the country is chosen.
  EXPECT_FALSE(control<QWidget>(w, QStringLiteral("pImpuestos"))->isVisible());
  EXPECT_FALSE(control<QLabel>(w, QStringLiteral("lblRIF"))->text().contains(QStringLiteral("RIF")));
  // A Mexican company is asked its three rates; Venezuela's come after.
  control<QComboBox>(w, QStringLiteral("cmbPais"))->setCurrentIndex(2);
  ASSERT_TRUE(control<QWidget>(w, QStringLiteral("pImpuestos"))->isVisible());
  EXPECT_EQ(caja(w, "txtIvaAdicional")->text(), QStringLiteral("0"));
  EXPECT_TRUE(control<QLabel>(w, QStringLiteral("lblRIF"))->text().contains(QStringLiteral("RFC")));
  // Changing from Mexico to Venezuela hides the third rate and proposes the general and reduced
  // ones again, as 16 and 8.
  llenar(w);
  EXPECT_FALSE(caja(w, "txtIvaAdicional")->isVisible());
  ASSERT_TRUE(control<QWidget>(w, QStringLiteral("pImpuestos"))->isVisible());
  EXPECT_EQ(caja(w, "txtIvaGeneral")->text(), QStringLiteral("16"));
  EXPECT_EQ(caja(w, "txtIvaReducido")->text(), QStringLiteral("8"));

  caja(w, "txtRIF")->clear();
  continuar(w);
  EXPECT_EQ(globos.last(), QStringLiteral("txtRIF:Debe introducir la identificación fiscal de la empresa"));
  QTest::keyClicks(caja(w, "txtRIF"), QStringLiteral("j-12345678-9"));
  // Makes the reduced rate equal to the general 16. The balloon is shown on the reduced one, the
  // second of the pair.
  caja(w, "txtIvaReducido")->setText(QStringLiteral("16"));
  continuar(w);
  EXPECT_EQ(globos.last(), QStringLiteral("txtIvaReducido:Los valores de las alicuotas deben ser diferentes entre sí"));
  EXPECT_FALSE(w.SeAcepto());
  // Neither refusal got as far as storing the password.
  EXPECT_EQ(seguridad.intentos, 0);

  caja(w, "txtIvaReducido")->setText(QStringLiteral("8"));
  continuar(w);
  ASSERT_TRUE(w.SeAcepto());
  const RespuestasPrimeraCompania r = w.Respuestas();
  EXPECT_EQ(r.RIF, QStringLiteral("J-12345678-9"));
  // Both rates may be absent from the answers, so they are tested before being read.
  ASSERT_TRUE(r.ivaGeneral && r.ivaReducido);
  // The box takes a percentage and the answer is a fraction: 16 becomes 0.16 and 8 becomes 0.08.
  EXPECT_EQ(r.ivaGeneral->toString(), QStringLiteral("0.16"));
  EXPECT_EQ(r.ivaReducido->toString(), QStringLiteral("0.08"));
}

TEST_P(PruebaFrmNuevaEmpresa, LaSesionDeUnaBaseNuevaVenezolanaEmpiezaConSuIVAYEnBolivares) {
  Compania compania(db_);
  VentanasCompania::Instalar(compania);
  VentanaModal modal;
  modal.alAbrirse([](QWidget* w) {
    auto& v = *static_cast<frmNuevaEmpresa*>(w);
    llenar(v);
    continuar(v);
  });
  mensajes.responder(vb::OK);
  ASSERT_TRUE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(compania.Pais() + compania.Moneda(), QStringLiteral("VEVES"));
  EXPECT_EQ(leer(QStringLiteral("SELECT RIF FROM Companias")), QStringList{QStringLiteral("J-12345678-9")});
  // The identifier carries the rate in tenths of a percent, in three digits: 16 % gives IVA_160
  // and 8 % gives IVA_080. Class 0 is the general rate and class 1 the reduced one.
  EXPECT_EQ(leer(QStringLiteral("SELECT idImpuesto, IndiceClase FROM Impuestos WHERE Activo = 1 ORDER BY "
                                "IndiceClase")),
            (QStringList{QStringLiteral("IVA_160|0"), QStringLiteral("IVA_080|1")}));
}

TEST_P(PruebaFrmNuevaEmpresa, SinServiciosDeCredencialesLaSesionNoSeDaPorPreparada) {
  // Takes the fake away so that the wizard finds no credential service at all. It is lent again at
  // the end of the test.
  RegistroServicios::Retirar<ServiciosSeguridad>();
  Compania compania(db_);
  VentanasCompania::Instalar(compania);
  VentanaModal modal;
  modal.alAbrirse([](QWidget* w) {
    auto& v = *static_cast<frmNuevaEmpresa*>(w);
    llenar(v);
    continuar(v);
    // Still open: the password could not be stored; the user gives up.
    EXPECT_TRUE(v.isVisible());
    // The wizard runs in its own event loop, and closing it is what lets SeleccionarCompaniaSesion
    // go on.
    v.close();
  });
  // One answer for each message, in the order they come. The refusal of the password is the
  // second, hence index 1 below, and the final Cancel gives up the session.
  mensajes.responder(vb::OK).responder(vb::OK).responder(vb::OK).responder(vb::Cancel);
  EXPECT_FALSE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(mensajes.preguntas()[1].texto, QStringLiteral("El cambio de contraseña no está disponible en esta instalación."));
  // The one company row is still DEF and inactive, so a later start finds the base as new as
  // before.
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, Activo FROM Companias")), QStringList{QStringLiteral("DEF|0")});
  EXPECT_EQ(permisosQuedan().size(), 3);
  PrestarServicio<ServiciosSeguridad>(&seguridad);
}

// A Dominican shop set up as its owner would: the tax page speaks of the
// ITBIS and its RNC, proposes 18 % and 16 %, refuses two equal rates, and
// the session starts with the two ITBIS rows.
TEST_P(PruebaFrmNuevaEmpresa, UnaEmpresaDominicanaEmpiezaConSuITBIS) {
  FabricaIdentidadFiscal identidades;
  PrestarServicio<ServiciosIdentidadFiscal>(&identidades);
  Compania compania(db_);
  VentanasCompania::Instalar(compania);
  VentanaModal modal;
  QStringList vistos;
  modal.alAbrirse([&vistos, this](QWidget* w) {
    auto& v = *static_cast<frmNuevaEmpresa*>(w);
    QTest::keyClicks(caja(v, "txtNombre"), QStringLiteral("Colmado La Esquina"));
    auto* pais = control<QComboBox>(v, QStringLiteral("cmbPais"));
    // The arrow keys need the list to start with nothing chosen: four presses go from -1 through
    // 0, 1 and 2 to 3.
    pais->setFocus();
    // República Dominicana is the fourth country of the list.
    for (int i = 0; i < 4; ++i) QTest::keyClick(pais, Qt::Key_Down);
    control<QCheckBox>(v, QStringLiteral("bvVenta_0"))->click();
    QTest::keyClicks(caja(v, "txtRIF"), QStringLiteral("1-01-12345-1"));
    auto* impuestos = control<QGroupBox>(v, QStringLiteral("pImpuestos"));
    // Read inside the action, before the rates are typed over, and compared after the session has
    // started.
    vistos << impuestos->title() << control<QLabel>(v, QStringLiteral("lblTasa_0"))->text()
           << control<QLabel>(v, QStringLiteral("lblTasa_1"))->text() << caja(v, "txtIvaGeneral")->text()
           << caja(v, "txtIvaReducido")->text() << control<QLabel>(v, QStringLiteral("lblRIF"))->text();
    EXPECT_FALSE(caja(v, "txtIvaAdicional")->isVisible());
    // The reduced rate typed over as the general one.
    caja(v, "txtIvaReducido")->selectAll();
    QTest::keyClicks(caja(v, "txtIvaReducido"), QStringLiteral("18"));
    QTest::keyClicks(caja(v, "txtClaveDEF_0"), QStringLiteral("Clave1"));
    QTest::keyClicks(caja(v, "txtClaveDEF_1"), QStringLiteral("clave1"));
    continuar(v);
    // value(0) gives an empty text when no balloon was shown, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(globos.value(0),
              QStringLiteral("txtIvaReducido:Los valores de las alicuotas deben ser diferentes entre sí"));
    EXPECT_TRUE(v.isVisible());
    // Selecting the text first makes the keys replace the 18; otherwise they would be added to it.
    caja(v, "txtIvaReducido")->selectAll();
    QTest::keyClicks(caja(v, "txtIvaReducido"), QStringLiteral("16"));
    continuar(v);
  });
  mensajes.responder(vb::OK);
  ASSERT_TRUE(compania.SeleccionarCompaniaSesion(false));
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("Tasas del ITBIS:"), QStringLiteral("Tasa General (%):"),
                                 QStringLiteral("Tasa Reducida (%):"), QStringLiteral("18"), QStringLiteral("16"),
                                 QStringLiteral("Introduzca la identificación fiscal de la empresa (RNC / CI):")}));
  EXPECT_EQ(compania.Pais(), QStringLiteral("DO"));
  EXPECT_EQ(leer(QStringLiteral("SELECT idImpuesto, Siglas, IndiceClase FROM Impuestos WHERE Activo = 1 ORDER BY "
                                "IndiceClase")),
            (QStringList{QStringLiteral("ITBIS_180|ITBIS|0"), QStringLiteral("ITBIS_160|ITBIS|1")}));
  RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
}

// A TEST_P runs only for the parameters it is instantiated with, and this line supplies the
// engines.
VELMORA_EN_CADA_MOTOR(PruebaFrmNuevaEmpresa);

}  // namespace
