// The cards' entry to the online tax-id check with real boxes and lists:
// what it fills, selects and locks after an answer, and what it leaves
// editable after a refusal.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <functional>

#include <memory>

#include "EntornoTemporal.h"
#include "IdentidadGuionada.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosClientes.h"
#include "ServiciosCompania.h"
#include "consultas/ui/VentanaConsultaRIFInternet.h"

namespace {

// Hands out a new scripted identity at each request. A test sets preparar to adjust that identity
// before the caller receives it, because afterwards the caller owns it and the test has no pointer
// to it.
class ClientesGuionados : public ServiciosClientes {
 public:
  std::function<void(IdentidadGuionada&)> preparar;
  std::unique_ptr<IInfoFiscalCliente> InfoFiscalCliente(const QString& pais) override {
    // The entry must ask with no country. EXPECT is used since a fatal assertion cannot stand in a
    // function that returns a value.
    EXPECT_TRUE(pais.isEmpty());
    auto id = std::make_unique<IdentidadGuionada>();
    // Calling an empty std::function throws, so a test that sets nothing gets the identity with
    // its defaults.
    if (preparar) preparar(*id);
    return id;
  }
};

class CompaniaQueRetiene : public ServiciosCompania {
 public:
  bool RetieneIVAAProveedores() const override { return true; }
};

// The boxes and lists are real Qt widgets held as members, so a QApplication must exist before the
// fixture is built.
class PruebaVentanaConsulta : public ::testing::Test {
 protected:
  void SetUp() override {
    clientes = std::make_shared<ClientesGuionados>();
    RegistroServicios::Instalar<ServiciosClientes>(clientes);
    RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaQueRetiene>());
    // A list that was empty makes its first entry current, so an index of 1 after the check proves
    // that it was selected.
    for (QComboBox* c : {&personeria, &tipo}) c->addItems({QStringLiteral("a"), QStringLiteral("b")});
    // IVA_500 is absent, which the test of a scheme outside the list relies on.
    esquema.addItems({QStringLiteral("IVA_0"), QStringLiteral("IVA_750"), QStringLiteral("IVA_1000")});
    rif.setText(QStringLiteral("j-12345678-4"));
    nombre.setText(QStringLiteral("antes"));
  }
  // Both services are withdrawn so that later tests do not find them in the registry.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosClientes>();
    RegistroServicios::Retirar<ServiciosCompania>();
  }
  std::shared_ptr<ClientesGuionados> clientes;
  QLineEdit rif, nombre;
  QComboBox personeria, tipo, esquema;
};

TEST_F(PruebaVentanaConsulta, UnaRespuestaLlenaSeleccionaElEsquemaYBloquea) {
  // 7500 ten-thousandths are 0.75, that is 75%, which becomes the key IVA_750, the second entry of
  // the list.
  clientes->preparar = [](IdentidadGuionada& id) { id.porcentaje = Monto::desdeDiezmilesimas(7500); };
  QString codigo;
  ASSERT_TRUE(VentanaConsultaRIFInternet::ConsultarRIFInternet(&rif, &nombre, &personeria, &tipo, &esquema, true,
                                                               true, codigo));
  EXPECT_EQ(codigo, QStringLiteral("J123456784"));
  EXPECT_EQ(rif.text(), QStringLiteral("J12345678-4"));
  EXPECT_EQ(nombre.text(), QStringLiteral("COMERCIAL EL SOL, C.A."));
  EXPECT_EQ(personeria.currentIndex(), 1);
  EXPECT_EQ(tipo.currentIndex(), 1);
  EXPECT_EQ(esquema.currentText(), QStringLiteral("IVA_750"));
  // Text boxes are locked as read-only, so their text can still be selected and copied; the lists
  // are locked by disabling them.
  EXPECT_TRUE(rif.isReadOnly());
  EXPECT_TRUE(nombre.isReadOnly());
  EXPECT_FALSE(personeria.isEnabled());
  EXPECT_FALSE(tipo.isEnabled());
  EXPECT_FALSE(esquema.isEnabled());
}

TEST_F(PruebaVentanaConsulta, UnEsquemaQueNoEstaEnLaListaNoSeAgregaNiSeBloqueaSinPedirlo) {
  // 5000 ten-thousandths give IVA_500, which the list lacks. The count must stay at 3 and the
  // selection at IVA_0, while the check itself still succeeds.
  clientes->preparar = [](IdentidadGuionada& id) { id.porcentaje = Monto::desdeDiezmilesimas(5000); };
  esquema.setCurrentIndex(0);
  QString codigo;
  // The two null lists show that a card may leave them out. The last flag asks for the lock; here
  // it is false and the boxes stay editable.
  ASSERT_TRUE(
      VentanaConsultaRIFInternet::ConsultarRIFInternet(&rif, &nombre, nullptr, nullptr, &esquema, true, false, codigo));
  EXPECT_EQ(esquema.count(), 3);
  EXPECT_EQ(esquema.currentText(), QStringLiteral("IVA_0"));
  EXPECT_FALSE(rif.isReadOnly());
  EXPECT_TRUE(esquema.isEnabled());
}

TEST_F(PruebaVentanaConsulta, UnaConsultaFallidaNoBloqueaNadaNiTocaElNombre) {
  clientes->preparar = [](IdentidadGuionada& id) { id.encontrado = false; };
  // Starts with an old code to show that a failed check empties it, so the caller cannot go on
  // with the previous customer's code.
  QString codigo = QStringLiteral("viejo");
  // The lock is requested here, yet it must not be applied when the identity is not found.
  EXPECT_FALSE(VentanaConsultaRIFInternet::ConsultarRIFInternet(&rif, &nombre, &personeria, &tipo, nullptr, false,
                                                                true, codigo));
  EXPECT_TRUE(codigo.isEmpty());
  EXPECT_EQ(nombre.text(), QStringLiteral("antes"));
  EXPECT_FALSE(rif.isReadOnly());
  EXPECT_TRUE(personeria.isEnabled());
}

}  // namespace

namespace {

// F6 ends in one message box, after the check.
TEST(VentanaContratoOperador, F6MuestraSuRespuestaEnUnMensaje) {
  EntornoTemporal entorno;
  // Must exist before the call, so that the box is recorded instead of waiting for a user.
  MensajesGuionados mensajes;
  VentanaConsultaRIFInternet::ConsultarContratoOperador();
  // Fatal because the text of the last message is read next, and there must be one.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // Nobody installed security: every right is refused.
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No tiene permiso para consultar servicios en Internet."));
}

}  // namespace
