// The companies card driven as a user would: loading a company with its
// branches, saving changes, adding a company, registering and removing a
// branch, and the first-company wizard, on both engines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "ServicioPrestado.h"
#include "AsistenteGuionado.h"
#include "CompaniasDePrueba.h"
#include "dialogos/ui/PresentacionModal.h"
#include "dialogos/ui/frmNuevoRegistro.h"
#include "nucleo/Core.h"
#include "seguridad/ui/frmCompania.h"
#include "ServiciosSeguridad.h"

using namespace companias;

namespace {

// Drives the companies card through its own fields and button handlers, then reads the tables back
// with SQL, so a case can check both what the card shows and what was stored. The fixture sets up
// the permissions, the application's database and a scripted wizard before a card is built, and
// takes the last two down after the test body has destroyed its cards. Dialogs and message boxes
// get their answers from scripts queued before the call that raises them. The final test needs no
// database: it only checks that the card is registered under its number.
class SeguridadTotal : public ServiciosSeguridad {
 public:
  // The object registers itself as the security service; the destructor withdraws it, so the
  // registry never keeps a pointer to a destroyed object.
  SeguridadTotal() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadTotal() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  // Grants every right whatever the arguments, so no result here depends on permissions. The text
  // output parameter is left untouched.
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
};

class FichaCompaniaPrueba : public PruebaCompanias {
 protected:
  void SetUp() override {
    PruebaCompanias::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before db_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    // Tests change guion after this point and read its counter back, so the factory has to work on
    // this same member, not on a copy.
    frmCompania::EstablecerFabricaAsistente(AsistenteGuionado::fabrica(guion));
  }
  void TearDown() override {
    // The factory and the application are static state that would outlive the test, so both are
    // cleared before the base class tears down. This also runs when SetUp stopped early.
    frmCompania::EstablecerFabricaAsistente({});
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaCompanias::TearDown();
  }
  // An installation already set up: ACME with two branches, NORTE fiscal.
  void instalada() {
    empresa(db(), {QStringLiteral("ACME"), QStringLiteral("ACME, C.A.")});
    inventario(db(), QStringLiteral("NORTE"));
    sede(db(), {QStringLiteral("ACME"), QStringLiteral("DEF"), QStringLiteral("Sede Principal")});
    sede(db(), {QStringLiteral("ACME"), QStringLiteral("NORTE"), QStringLiteral("Norte"), false, QStringLiteral("NORTE")});
    // DEF comes first both by insertion and by code, so only the fiscal mark can put NORTE in
    // front.
    ejecutar(QStringLiteral("UPDATE CompaniasSede SET DireccionEsFiscal = 1 WHERE idCompaniaSede = 'NORTE'"));
  }
  // Puts the code in the box before loading, as a user would have, and passes the same code in the
  // arguments. With agregar true the card is prepared for a company that does not exist yet.
  bool cargar(frmCompania& f, const QString& codigo, bool agregar = false) {
    f.cmbCodigo()->setEditText(codigo);
    ArgumentosLlenarForm a;
    a.id = codigo;
    a.vAgregar = agregar;
    return f.Local_LlenarForm(a);
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the service is
  // registered for the whole life of any card in a test body.
  SeguridadTotal seguridad;
  GuionAsistente guion;
};

TEST_P(FichaCompaniaPrueba, MuestraLaCompaniaConLaSedeFiscalPrimeroYGuardaLosCambios) {
  instalada();
  frmCompania f;
  ASSERT_TRUE(cargar(f, QStringLiteral("ACME")));
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("ACME, C.A."));
  ASSERT_EQ(f.tSedes()->count(), 2);
  EXPECT_EQ(f.SedeSeleccionada(), QStringLiteral("NORTE"));
  EXPECT_EQ(f.txtSucursal()->text(), QStringLiteral("Norte"));
  EXPECT_EQ(f.cmbInv()->currentText(), QStringLiteral("NORTE"));
  EXPECT_FALSE(f.bQuitarSucursal()->isHidden());

  f.txtNombreComercial()->setText(QStringLiteral("  Acme Tienda "));
  f.txtPD(3)->setText(QStringLiteral("ENCABEZADO"));
  // An emptied group is not stored empty: the row read below holds "Empresas".
  f.cmbGrupo()->setEditText(QString());
  // Only the country is chosen; the currency follows it, so index 2 ends up stored as MX with MXN.
  f.cmbPais()->setCurrentIndex(2);
  f.bGuardar_Click();
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  // leer gives one string per row with the columns joined by "|". The outer spaces typed above are
  // gone, the capitals are kept.
  EXPECT_EQ(leer(QStringLiteral("SELECT NombreComercial, idPais, idMoneda FROM Companias WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("Acme Tienda|MX|MXN")});
  EXPECT_EQ(leer(QStringLiteral("SELECT EncDoc1, Grupo FROM CompaniasSede WHERE idCompaniaSede = 'NORTE'")),
            QStringList{QStringLiteral("ENCABEZADO|Empresas")});
  // The card shows the company again after the save.
  EXPECT_EQ(f.txtNombreComercial()->text(), QStringLiteral("Acme Tienda"));
}

// The card, with a company and its branch on it, fits a 1366x768 screen
// with its title bar and the desktop's taskbar.
TEST_P(FichaCompaniaPrueba, CabeEnUnaPantallaDe1366x768) {
  instalada();
  // Filled, then shown, as the card opener does.
  frmCompania f;
  ASSERT_TRUE(cargar(f, QStringLiteral("ACME")));
  f.show();
  // size() is only meaningful once the window has really been laid out and shown.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // 768 less a taskbar (40) and a title bar (30).
  const QSize disponible(1366, 768 - 40 - 30);
  // The limit is 1366 by 698. The minimum hint matters as well as the actual size, since a window
  // cannot be usefully shrunk below it.
  for (const auto& [nombre, tamano] : {std::pair{"minimumSizeHint", f.minimumSizeHint()},
                                       std::pair{"sizeHint", f.sizeHint()}, std::pair{"size", f.size()}}) {
    EXPECT_LE(tamano.width(), disponible.width()) << nombre;
    EXPECT_LE(tamano.height(), disponible.height()) << nombre;
  }
}

TEST_P(FichaCompaniaPrueba, LoQueFaltaSeAvisaYNoSeGuarda) {
  instalada();
  frmCompania f;
  ASSERT_TRUE(cargar(f, QStringLiteral("ACME")));
  // A name made only of spaces counts as missing.
  f.txtDescripcion()->setText(QStringLiteral("   "));
  f.bGuardar_Click();
  // The notice is a balloon on the field; no "saved" message follows.
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(leer(QStringLiteral("SELECT Descripcion FROM Companias WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("ACME, C.A.")});
}

TEST_P(FichaCompaniaPrueba, UnaCompaniaNuevaSeGuardaConSuSedeDEFYSuNumeracion) {
  instalada();
  frmCompania f;
  ASSERT_TRUE(cargar(f, QStringLiteral("NUEVA"), true));
  ASSERT_EQ(f.tSedes()->count(), 1);
  EXPECT_EQ(f.tSedes()->tabText(0), QStringLiteral("Datos Sede"));
  EXPECT_EQ(f.SedeSeleccionada(), QStringLiteral("DEF"));
  EXPECT_EQ(f.txtSucursal()->text(), QStringLiteral("SEDE PRINCIPAL"));
  EXPECT_EQ(f.cmbInv()->currentText(), QStringLiteral("DEF"));
  // The only branch cannot be removed, and no other can be added until the company itself is
  // saved.
  EXPECT_TRUE(f.bQuitarSucursal()->isHidden());
  EXPECT_TRUE(f.bNuevaSede()->isHidden());
  EXPECT_FALSE(f.chkVweb()->isChecked());

  f.txtDescripcion()->setText(QStringLiteral("nueva"));
  f.txtRIF()->setText(QStringLiteral("j 1"));
  f.txtDireccion(0)->setPlainText(QStringLiteral("calle"));
  f.bGuardar_Click();
  // Saving normalises the text: "nueva" becomes NUEVA and "j 1" loses its inner space to become
  // J1. VES is stored without the test choosing a country or currency.
  EXPECT_EQ(leer(QStringLiteral("SELECT Descripcion, RIF, Direccion, idMoneda FROM Companias WHERE idCompania = 'NUEVA'")),
            QStringList{QStringLiteral("NUEVA|J1|CALLE|VES")});
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompaniaSede, Inv, Grupo FROM CompaniasSede WHERE idCompania = 'NUEVA'")),
            QStringList{QStringLiteral("DEF|DEF|Empresas")});
  EXPECT_EQ(leer(QStringLiteral("SELECT idDocumento FROM Correlativo WHERE idCompania = 'NUEVA'")).size(), 12);
  EXPECT_FALSE(f.Agregar());
}

TEST_P(FichaCompaniaPrueba, UnaSedeNuevaTomaSuInventarioYSeGuardaConLaCompania) {
  instalada();
  frmCompania f;
  ASSERT_TRUE(cargar(f, QStringLiteral("ACME")));
  // Two print fields are filled so the new branch can show the difference: field 3 is carried over
  // to it, field 0 starts empty.
  f.txtPD(3)->setText(QStringLiteral("ENC"));
  f.txtPD(0)->setText(QStringLiteral("PIE"));
  // The new-code dialog asks for the branch with the card's texts.
  QString titulo, etiquetaNombre, etiquetaCodigo;
  // Takes the place of showing the dialog: the callback receives it, fills it in and presses its
  // button. The cast holds because the new-code dialog is the only one presented while this is
  // installed.
  RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>([&](QDialog& d) {
    auto& v = static_cast<frmNuevoRegistro&>(d);
    titulo = v.windowTitle();
    etiquetaNombre = v.Label1()->text();
    etiquetaCodigo = v.Label2()->text();
    v.txtNombre()->setText(QStringLiteral("Sucursal del Sur "));
    v.txtCodigo()->setText(QStringLiteral(" sur "));
    v.bGuardar()->click();
  }));
  f.NuevaSede();
  EXPECT_EQ(titulo, QStringLiteral("Agregar nueva sede"));
  EXPECT_EQ(etiquetaNombre, QStringLiteral("Introduzca nombre de la nueva sucursal:"));
  EXPECT_EQ(etiquetaCodigo, QString::fromUtf8("Establezca un código para la nueva sucursal:"));
  EXPECT_EQ(f.SedeSeleccionada(), QStringLiteral("SUR"));
  EXPECT_EQ(f.cmbInv()->currentText(), QStringLiteral("SUR"));
  // The same typed name ends up in two forms: "Sucursal del Sur " is trimmed and capitalised word
  // by word for the branch, and put in capitals for the inventory. The code " sur " becomes SUR.
  EXPECT_EQ(f.txtSucursal()->text(), QStringLiteral("Sucursal Del Sur"));
  EXPECT_EQ(f.txtPD(3)->text(), QStringLiteral("ENC"));
  EXPECT_TRUE(f.txtPD(0)->text().isEmpty());
  // The inventory is already in the database before the card is saved; the branch row is only
  // checked after bGuardar_Click.
  EXPECT_EQ(leer(QStringLiteral("SELECT Descripcion FROM Inventarios WHERE idInventario = 'SUR'")),
            QStringList{QStringLiteral("SUCURSAL DEL SUR")});

  f.bGuardar_Click();
  EXPECT_EQ(leer(QStringLiteral("SELECT Descripcion, Inv, EncDoc1 FROM CompaniasSede WHERE idCompaniaSede = 'SUR'")),
            QStringList{QStringLiteral("Sucursal Del Sur|SUR|ENC")});
  EXPECT_EQ(leer(QStringLiteral("SELECT idDocumento FROM Correlativo WHERE idSedeCompania = 'SUR'")).size(), 12);

  // A code the company already uses is refused by the dialog, which stays
  // open; cancelling it adds nothing. A code with a quote is only a code.
  const int antes = f.tSedes()->count();
  // "norte" must match the stored NORTE regardless of case. The quoted code matches no branch, so
  // it is accepted; pasted into the query text, its OR would match existing rows and report it as
  // taken.
  const struct {
    const char* codigo;
    NuevoCodigoRegistro::Resultado resultado;
  } casos[] = {{"norte", NuevoCodigoRegistro::Resultado::CodigoExiste},
               {"x' OR '1'='1", NuevoCodigoRegistro::Resultado::Aceptado}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    NuevoCodigoRegistro::Resultado r{};
    bool abierta = false;
    RegistroServicios::Instalar<PresentacionModal>(std::make_shared<PresentacionModal>([&](QDialog& d) {
      auto& v = static_cast<frmNuevoRegistro&>(d);
      v.txtNombre()->setText(QStringLiteral("Otra"));
      v.txtCodigo()->setText(QString::fromUtf8(c.codigo));
      abierta = !v.Verificar();
      r = v.UltimoResultado();
      // Cancels in both cases, so even the accepted code must leave the number of tabs as it was.
      v.bCancelar()->click();
    }));
    f.NuevaSede();
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(abierta, c.resultado != NuevoCodigoRegistro::Resultado::Aceptado);
    EXPECT_EQ(f.tSedes()->count(), antes);
  }
  // The installed callback refers to locals of the loop that no longer exist, so it must not stay
  // registered.
  RegistroServicios::Retirar<PresentacionModal>();
}

TEST_P(FichaCompaniaPrueba, QuitarUnaSedePreguntaYDejaElInventario) {
  instalada();
  frmCompania f;
  ASSERT_TRUE(cargar(f, QStringLiteral("ACME")));
  mensajes.responder(vb::No);
  f.bQuitarSucursal_Click();
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(f.tSedes()->count(), 2);

  // Two answers are queued in order: Yes to the question, then OK to the success notice.
  mensajes.responder(vb::Yes).responder(vb::OK);
  f.bQuitarSucursal_Click();
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Sucursal quitada con éxito"));
  EXPECT_EQ(f.tSedes()->count(), 1);
  EXPECT_TRUE(f.bQuitarSucursal()->isHidden());
  // Removing the branch deletes its numbering but keeps its inventory.
  EXPECT_EQ(leer(QStringLiteral("SELECT idInventario FROM Inventarios WHERE idInventario = 'NORTE'")).size(), 1);
  EXPECT_TRUE(leer(QStringLiteral("SELECT idDocumento FROM Correlativo WHERE idSedeCompania = 'NORTE'")).isEmpty());

  // The button is hidden by now, so the handler is called directly to check that it refuses the
  // last branch by itself.
  mensajes.responder(vb::OK);
  f.bQuitarSucursal_Click();
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Solo hay un sede registrada en el sistema, no se puede eliminar"));
}

TEST_P(FichaCompaniaPrueba, ElAsistenteDeLaPrimeraCompaniaPreparaLaFicha) {
  // A new database: only the unnamed company.
  guion.respuestas.codigo = QStringLiteral("SOL");
  guion.respuestas.nombre = QStringLiteral("EL SOL");
  guion.respuestas.pais = QStringLiteral("CO");
  guion.respuestas.RIF = QStringLiteral("900");
  guion.respuestas.Direccion = QStringLiteral("CALLE SOL");
  {
    frmCompania f;
    EXPECT_EQ(guion.vecesMostrado, 1);
    f.show();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.CodigoActual(), QStringLiteral("SOL"));
    EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("EL SOL"));
    EXPECT_EQ(f.PaisSeleccionado(), QStringLiteral("CO"));
    EXPECT_EQ(f.SedeSeleccionada(), QStringLiteral("DEF"));
  }
  // SOL is the only company left, in place of the unnamed one, although the test never calls the
  // save handler.
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania FROM Companias")), QStringList{QStringLiteral("SOL")});
}

TEST_P(FichaCompaniaPrueba, CancelarElAsistenteCierraLaFicha) {
  // The card can still be constructed after a cancelled wizard, but show() must not leave it
  // visible.
  guion.acepta = false;
  frmCompania f;
  f.show();
  EXPECT_FALSE(f.isVisible());
}

// TEST_P cases run only once their suite is instantiated, here once per engine.
VELMORA_EN_CADA_MOTOR(FichaCompaniaPrueba);

}  // namespace

#include "fichas/FabricaFichas.h"
#include "seguridad/ui/RegistroFichasSeguridad.h"

namespace {

TEST(RegistroFichasSeguridad, LaFichaDeCompaniasSeAbrePorSuNumero) {
  // Clears any earlier registration, so the check below can only pass through the call that
  // follows. It is removed again at the end because the registry is shared by the whole process.
  FabricaFichas::Quitar(46);
  RegistrarFichasSeguridad();
  EXPECT_TRUE(FabricaFichas::Registrada(46));
  FabricaFichas::Quitar(46);
}

}  // namespace
