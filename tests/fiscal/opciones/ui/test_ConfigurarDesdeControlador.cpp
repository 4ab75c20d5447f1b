// The controller's configure command opens the options window for the
// user DEF only, and the controller prints with what was saved in it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "../CompaniaEnMemoria.h"
#include "AyudaModal.h"
#include "AyudaOpciones.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "opciones/clsOpcionManager.h"
#include "opciones/ui/AjustesImpresoraFiscalConVentana.h"
#include "opciones/ui/frmOpcionesImpresoraFiscal.h"

using Config = ConfiguracionImpresoraFiscal;

namespace {

// Follows the configure command from the controller to the window and back. The fixture installs
// the settings service with two functions: one loads the station's settings afresh, the other
// lends the window the stores it writes to. After a save the controller must show the new values
// without being created again, and for a refused user nothing may be stored.
class ConfigurarIF : public PruebaOpciones {
 protected:
  void SetUp() override {
    ajustes = std::make_shared<AjustesImpresoraFiscalConVentana>(
        [this]() -> std::optional<AjustesImpresoraFiscalEstacion::Lectura> {
          clsOpcionManager o(zel);
          return AjustesImpresoraFiscalEstacion::Lectura{Config::Cargar(zel, o, nullptr), true};
        },
        [this]() -> std::optional<AjustesImpresoraFiscalConVentana::Almacenes> {
          // Only a raw pointer is handed out, so the manager lives in the fixture; a local one
          // would be gone while the window still used it. Another call destroys the previous
          // manager.
          opciones = std::make_unique<clsOpcionManager>(zel);
          return AjustesImpresoraFiscalConVentana::Almacenes{&zel, opciones.get(), nullptr};
        });
    RegistroServicios::Instalar<IConfiguracionImpresoraFiscal>(ajustes);
  }
  // The service's functions capture this fixture, so it must leave the registry before the fixture
  // is destroyed.
  void TearDown() override { RegistroServicios::Retirar<IConfiguracionImpresoraFiscal>(); }
  std::shared_ptr<AjustesImpresoraFiscalConVentana> ajustes;
  std::unique_ptr<clsOpcionManager> opciones;
  CompaniaEnMemoria compania;
};

TEST_F(ConfigurarIF, DEFGuardaYElControladorLoLeeDeNuevo) {
  ControladorImpresoraFiscal c;
  EXPECT_FALSE(c.Habilitado());
  // Written in small letters on purpose of the check: the user is recognised whatever the case.
  c.UsuarioActual = QStringLiteral("def");
  bool abierta = false;
  // Prepared before the command is called, because the window is handled while ConfigurarImpresora
  // is still running.
  auto modal = alAbrir<frmOpcionesImpresoraFiscal>([&](frmOpcionesImpresoraFiscal* f) {
    abierta = true;
    f->chk[4]->setChecked(true);
    // Entries count from 0 and ports from 1, so index 11 is read back as port 12.
    f->cmbPuerto->setCurrentIndex(11);
    f->bAceptar->click();
  });
  ASSERT_TRUE(c.ConfigurarImpresora());
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(c.Habilitado());
  EXPECT_EQ(c.Configuracion().Puerto, 12);
}

TEST_F(ConfigurarIF, OtroUsuarioNoAbreLaVentana) {
  ControladorImpresoraFiscal c;
  c.UsuarioActual = QStringLiteral("ANA");
  EXPECT_FALSE(c.ConfigurarImpresora());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("DEF")));
  EXPECT_FALSE(ayuda_opciones::leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Habilitada")));
}

}  // namespace
