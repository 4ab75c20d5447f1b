// The short customer card: a customer added from its typed tax id and
// stored as the card shows it, a stored "Exportador" or "Exento" kept
// through a save, a row changed meanwhile at another station not
// overwritten, the default customer protected, and card 0 made by ModoLite
// and the company's country.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "../../support/PruebaFichasClientes.h"
#include "IdentificacionesDePaises.h"
#include "VarianteFichaClientes.h"
#include "fichas/FabricaFichas.h"
#include "lite/ui/frmClientesLite.h"
#include "ui/FichaClientesCompleta.h"
#include "ui/RegistroFichasClientes.h"

namespace {

class FichaClientesLite : public PruebaFichasClientes {
 protected:
  // Opens a card ready for typing and hands its ownership to the caller. The window must be active
  // before keys and focus are simulated, and the code list is filled before a code is entered. The
  // wait uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<frmClientesLite> abrir() {
    auto f = std::make_unique<frmClientesLite>();
    f->show();
    QApplication::setActiveWindow(f.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->LlenarCodigo();
    return f;
  }
  // Types the code and Enter; a code that is not there is added.
  void entrar(frmClientesLite& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    // Clears what the box shows, so that the keys typed below form the whole code.
    f.cmbCodigo()->setEditText(QString());
    // The answer is set before Enter is pressed, because the question about adding an unknown code
    // comes up while that key is being handled.
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // Looks for a piece of text, case-sensitive, in the messages recorded so far. Older messages
  // count too, so a test that cares about one particular step calls mensajes_.limpiar() before it.
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
};

// Follows an insert from the typed code to the stored row. The code J123456784 supplies the tax id
// J12345678-4: the last digit is split off as the check digit.
TEST_P(FichaClientesLite, UnClienteNuevoTomaSuRIFDelCodigoYSeGuardaComoSeMuestra) {
  auto f = abrir();
  entrar(*f, QStringLiteral("J123456784"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  EXPECT_EQ(f->txtRIF()->text(), QStringLiteral("J12345678-4"));
  // The position in the list is the stored type number, so index 1 here is the TipoCliente 1 read
  // back below. The box is disabled, so the user cannot pick another type.
  EXPECT_EQ(f->cmbTipoCliente()->currentIndex(), 1);
  EXPECT_FALSE(f->cmbTipoCliente()->isEnabled());
  EXPECT_FALSE(f->bReporteVentas()->isVisible());
  EXPECT_EQ(f->cmbEsquemaRetencion()->currentText(), QStringLiteral("DEF"));
  // The blanks and small letters are deliberate: name and address are stored trimmed or in
  // capitals, while the reference keeps its case as typed.
  f->txtDescripcion()->setText(QStringLiteral("  ferreteria la llave "));
  f->txtDireccion()->setText(QStringLiteral("calle real"));
  f->txtReferencia()->setText(QStringLiteral("Frente a la plaza"));
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  // The card hides itself after a successful save; a refused one leaves it open, as the tests
  // below rely on.
  EXPECT_FALSE(f->isVisible());
  const QString id = QStringLiteral("J123456784");
  EXPECT_EQ(texto(QStringLiteral("Descripcion"), id), QStringLiteral("FERRETERIA LA LLAVE"));
  EXPECT_EQ(texto(QStringLiteral("Direccion"), id), QStringLiteral("CALLE REAL"));
  EXPECT_EQ(texto(QStringLiteral("Referencia"), id), QStringLiteral("Frente a la plaza"));
  EXPECT_EQ(texto(QStringLiteral("RIF"), id), QStringLiteral("J12345678-4"));
  EXPECT_TRUE(nulo(QStringLiteral("Telefonos"), id));
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoCliente FROM Clientes WHERE idCliente = 'J123456784'")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT PersoneriaCliente FROM Clientes WHERE idCliente = 'J123456784'")).toInt(),
            1);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados")));
}

// A tax id whose check digit does not verify, or too long a number, is told
// as it is typed and stays in the box as typed; a good one and a short
// number padded with zeros pass without a word.
TEST_P(FichaClientesLite, UnRIFQueNoVerificaSeAvisaYQuedaComoSeTecleo) {
  auto f = abrir();
  // A code without digits gives no tax id, so the box is filled only by the cases below.
  entrar(*f, QStringLiteral("NUEVO"));
  ASSERT_TRUE(f->CampoMostrar());
  struct Caso {
    const char* tecleado;
    const char* queda;
    bool aviso;
  };
  // J301234567 has a check digit that does not verify and V1234567890 has ten digits, so both are
  // reported and left alone. "J-12345678-4" only loses its first dash. "12345" gets the prefix V
  // and zeros up to eight digits: V00012345.
  for (const Caso& c : {Caso{"J301234567", "J301234567", true}, Caso{"V1234567890", "V1234567890", true},
                        Caso{"J-12345678-4", "J12345678-4", false}, Caso{"12345", "V00012345", false}}) {
    SCOPED_TRACE(c.tecleado);
    // Forgets the messages of the previous case, so that hubo() below answers for this tax id
    // alone.
    mensajes_.limpiar();
    f->txtRIF()->setFocus();
    f->txtRIF()->setText(QString::fromLatin1(c.tecleado));
    // Enter makes the card check the box, after which the text is either left as typed or put in
    // its final form.
    QTest::keyClick(f->txtRIF(), Qt::Key_Return);
    EXPECT_EQ(f->txtRIF()->text(), QString::fromLatin1(c.queda));
    // The message quotes the text that stays in the box, so the expected wording is built from
    // queda. For the two good cases it must be absent.
    EXPECT_EQ(hubo(QStringLiteral("Este RIF introducido ") + QString::fromLatin1(c.queda) +
                   QStringLiteral(" es inválido")),
              c.aviso);
  }
}

// A company of each country: a tax id the country's rules refuse is never
// stored (the save is refused and the box keeps it), a valid one is stored
// in the country's form.
TEST_P(FichaClientesLite, CadaPaisNoGuardaSuIdentificacionInvalida) {
  int n = 0;
  for (const IdentificacionDePais& c : kIdentificacionesDePaises) {
    SCOPED_TRACE(c.pais);
    // The country is set before the card is opened, so the card works under it from the start.
    compania_.pais = QString::fromLatin1(c.pais);
    // No digit in it: no country reads it as a tax id.
    const QString codigo = QStringLiteral("NUEVO") + QChar(u'A' + n++);
    auto f = abrir();
    entrar(*f, codigo);
    ASSERT_TRUE(f->CampoMostrar());
    // Name and address are filled in, which leaves the tax id as the only reason for the save to
    // be refused.
    f->txtDescripcion()->setText(QStringLiteral("CLIENTE"));
    f->txtDireccion()->setText(QStringLiteral("CALLE 1"));
    f->txtRIF()->setText(QString::fromLatin1(c.invalido));
    mensajes_.limpiar();
    QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
    // The match starts at " introducido ", leaving out the word the message uses for the tax id,
    // so one check serves for all the countries in the list.
    EXPECT_TRUE(hubo(QStringLiteral(" introducido ") + QString::fromLatin1(c.invalido) +
                     QStringLiteral(" es inválido")));
    EXPECT_EQ(f->txtRIF()->text(), QString::fromLatin1(c.invalido));
    EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = '") + codigo + u'\''), 0);

    // The same card is corrected and saved again: a refusal leaves it usable, with the other boxes
    // still filled.
    f->txtRIF()->setText(QString::fromLatin1(c.valido));
    mensajes_.limpiar();
    mensajes_.responder(vb::OK);
    QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    // The stored form is compared with guardado, not with valido, because saving may rewrite what
    // was typed into the country's form.
    EXPECT_EQ(texto(QStringLiteral("RIF"), codigo), QString::fromLatin1(c.guardado));
  }
}

TEST_P(FichaClientesLite, ElTipoGuardadoSeMuestraYSobreviveAlGuardar) {
  // The rows are removed at the start of each round because both types are tried on the same
  // customer code.
  for (int tipo : {2, 3}) {
    SCOPED_TRACE(tipo);
    sql(QStringLiteral("DELETE FROM ClientesSedes WHERE idCliente <> 'DEF'"));
    sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente <> 'DEF'"));
    cliente(QStringLiteral("J123456784"), QStringLiteral("EXPORTADORA"), QStringLiteral("J12345678-4"), tipo, 1);
    auto f = abrir();
    entrar(*f, QStringLiteral("J123456784"));
    ASSERT_TRUE(f->CampoMostrar());
    // The code exists, so the card must be showing the stored row and not adding one; otherwise
    // the type would be derived from the tax id.
    ASSERT_FALSE(f->Agregar());
    EXPECT_EQ(f->cmbTipoCliente()->currentIndex(), tipo);
    // Changes a box unrelated to the tax id, so the save is an update that has no reason to touch
    // the type.
    f->txtTelefonos()->setText(QStringLiteral("0241-5550000"));
    mensajes_.responder(vb::OK);
    QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(valor(QStringLiteral("SELECT TipoCliente FROM Clientes WHERE idCliente = 'J123456784'")).toInt(), tipo);
    EXPECT_EQ(texto(QStringLiteral("Telefonos"), QStringLiteral("J123456784")), QStringLiteral("0241-5550000"));
    // Reloaded, the card shows it again.
    auto g = abrir();
    entrar(*g, QStringLiteral("J123456784"));
    EXPECT_EQ(g->cmbTipoCliente()->currentIndex(), tipo);
  }
}

TEST_P(FichaClientesLite, UnaFilaCambiadaEnOtraEstacionNoSeSobrescribe) {
  cliente(QStringLiteral("C1"), QStringLiteral("ANA"), QStringLiteral("V12345678"));
  auto f = abrir();
  entrar(*f, QStringLiteral("C1"));
  ASSERT_TRUE(f->CampoMostrar());
  // Plays the other station, after the card has read the row. The statement raises RWVS itself,
  // marking the row as newer than the one the card holds.
  sql(QStringLiteral("UPDATE Clientes SET Direccion = 'DE LA OTRA', RWVS = RWVS + 1 WHERE idCliente = 'C1'"));
  f->txtDireccion()->setText(QStringLiteral("MIA"));
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  // The save is refused, so the card stays open. It now shows the stored row: the typed "MIA" is
  // replaced by "DE LA OTRA", and the user must enter the change again.
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(hubo(QStringLiteral("otra estación")));
  EXPECT_EQ(texto(QStringLiteral("Direccion"), QStringLiteral("C1")), QStringLiteral("DE LA OTRA"));
  EXPECT_EQ(f->txtDireccion()->text(), QStringLiteral("DE LA OTRA"));
}

TEST_P(FichaClientesLite, ElClientePredeterminadoNoSeGuardaNiSeElimina) {
  auto f = abrir();
  entrar(*f, QStringLiteral("DEF"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_FALSE(f->bGuardar()->isEnabled());
  // The handler is called directly rather than through a click, so its own refusal is tested
  // whatever the state of the button.
  f->bEliminar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado")));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'DEF'")), 1);
}

TEST_P(FichaClientesLite, SinRIFUnClienteVenezolanoNoSeGuarda) {
  auto f = abrir();
  entrar(*f, QStringLiteral("C9"));
  ASSERT_TRUE(f->Agregar());
  f->txtDescripcion()->setText(QStringLiteral("ANA"));
  f->txtDireccion()->setText(QStringLiteral("CALLE"));
  // Only the check of the required boxes runs here, not a save. Name and address are present, so
  // the blank tax id is what makes it fail.
  EXPECT_FALSE(f->local_ValidarRequeridos());
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'C9'")), 0);
  // Elsewhere a blank tax id is stored as Null.
  compania_.pais = QStringLiteral("CO");
  // The same open card now passes with nothing retyped, so the country is looked up when the check
  // runs and not kept from when the card was opened.
  EXPECT_TRUE(f->local_ValidarRequeridos());
}

TEST_P(FichaClientesLite, EnMexicoUnClienteNuevoSeGuardaSinDireccionYSeOfreceSuSede) {
  compania_.pais = QStringLiteral("MX");
  auto f = abrir();
  ASSERT_TRUE(f->PaisMexico());
  // The code typed is itself a complete RFC, so the card takes the tax id from it, and the row
  // ends with a RIF although the test never fills that box.
  entrar(*f, QStringLiteral("XAXX010101000"));
  ASSERT_TRUE(f->Agregar());
  EXPECT_FALSE(f->txtDireccion()->isVisible());
  EXPECT_FALSE(f->txtTelefonos()->isVisible());
  f->txtDescripcion()->setText(QStringLiteral("publico en general"));
  mensajes_.limpiar();
  // Declines the offer to enter the address, so the customer is stored without one. That question
  // takes the place of the usual "Cambios guardados".
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(hubo(QStringLiteral("¿Desea especificar la dirección del cliente?")));
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_TRUE(nulo(QStringLiteral("Direccion"), QStringLiteral("XAXX010101000")));
  // The generic RFC of the general public is a complete tax id.
  EXPECT_FALSE(nulo(QStringLiteral("RIF"), QStringLiteral("XAXX010101000")));
  // Shown again, its address is read-only.
  auto g = abrir();
  entrar(*g, QStringLiteral("XAXX010101000"));
  ASSERT_FALSE(g->Agregar());
  // While a customer is being added the address box is hidden; for a stored one it is visible but
  // cannot be edited here.
  EXPECT_TRUE(g->txtDireccion()->isVisible());
  EXPECT_TRUE(g->txtDireccion()->isReadOnly());
}

class FichaClientesPorModo : public PruebaFichasClientes {
 protected:
  // The installed full card and the registration of card 0 are global and outlive the test object.
  // Both are undone here, before the base class cleans up, so that later tests do not find them.
  void TearDown() override {
    FichaClientesCompleta::Instalar({});
    FabricaFichas::Quitar(0);
    PruebaFichasClientes::TearDown();
  }
  // Builds card 0 for a mode under the current company and returns its object name, by which the
  // tests tell the cards apart. The form is destroyed on return, and an empty name means that the
  // factory made none.
  QString crear(qint32 modo) {
    std::unique_ptr<FichaRegistro> f(FabricaFichas::CrearFormFicha(0, modo));
    return f ? f->objectName() : QString();
  }
};

TEST_P(FichaClientesPorModo, ElModoYElPaisEligenLaFicha) {
  RegistrarFichasClientes();
  // Until the full card installs itself, the short card stands in.
  compania_.pais = QStringLiteral("VE");
  EXPECT_EQ(crear(0), QStringLiteral("frmClientesLite"));
  // The installed function returns another frmClientesLite renamed "frmClientes", so the name
  // alone shows that the full card was chosen. The caller owns the form it gets, as crear() does.
  FichaClientesCompleta::Instalar([] {
    auto* f = new frmClientesLite;
    f->setObjectName(QStringLiteral("frmClientes"));
    return f;
  });
  // Mode 1 gives the short card in both countries tried. Mode 2 gives the tax id capture only for
  // "VE", in either letter case, and the short card elsewhere. Modes 0, 3 and -1 give the full
  // card, so numbers without a card of their own fall back to it.
  const struct {
    qint32 modo;
    const char* pais;
    const char* ficha;
  } casos[] = {
      {1, "VE", "frmClientesLite"}, {1, "CO", "frmClientesLite"}, {2, "VE", "frmClienteRIF"},
      {2, "ve", "frmClienteRIF"},   {2, "CO", "frmClientesLite"}, {2, "MX", "frmClientesLite"},
      {0, "VE", "frmClientes"},     {0, "CO", "frmClientes"},     {3, "VE", "frmClientes"},
      {-1, "VE", "frmClientes"},
  };
  for (const auto& c : casos) {
    compania_.pais = QString::fromLatin1(c.pais);
    EXPECT_EQ(crear(c.modo), QString::fromLatin1(c.ficha)) << c.modo << " " << c.pais;
    // Checks the chooser against the factory: Elegir must answer CapturaRIF exactly in the rows
    // that expect frmClienteRIF. For mode 2 with "CO" both sides are false, which also passes.
    EXPECT_EQ(VarianteFichaClientes::Elegir(c.modo, compania_.pais) == VarianteFichaClientes::Variante::CapturaRIF,
              QString::fromLatin1(c.ficha) == u"frmClienteRIF");
  }
}

// TEST_P cases run only once their class is instantiated, so both classes of the file need a line
// here.
VELMORA_EN_CADA_MOTOR(FichaClientesLite);
VELMORA_EN_CADA_MOTOR(FichaClientesPorModo);

}  // namespace
