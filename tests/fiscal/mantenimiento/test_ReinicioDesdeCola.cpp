// The queue window's "&Resetear" resets the printer of this machine through
// the fiscal printer controller: one question (the queue's), the right
// checked, the printer's own reset sent once.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include "../cola/PruebaColaFiscal.h"
#include "../impresora/ImpresoraFiscalGrabadora.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "cola/ui/frmColaFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/IConfiguracionImpresoraFiscal.h"

namespace {

// The controller's settings without a dialog: a BMC printer on port 2, which the test later
// expects to reach the driver as "COM2".
class AjustesFijos : public IConfiguracionImpresoraFiscal {
 public:
  ConfiguracionImpresionFiscal Leer() override {
    ConfiguracionImpresionFiscal c;
    c.Habilitada = true;
    c.Tipo = TipoImpresoraFiscal::kBMC;
    c.Puerto = 2;
    return c;
  }
  bool MostrarOpciones() override { return false; }
};

// Grants every right but notes the code asked for, so a test can prove that the check was made and
// not skipped.
class SeguridadConDerechos : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << permiso;
    return true;
  }
  QList<qint32> pedidos;
};

class ReinicioDesdeCola : public PruebaColaFiscal {
 protected:
  void SetUp() override {
    PruebaColaFiscal::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // tested here before anything is installed.
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<IConfiguracionImpresoraFiscal>(std::make_shared<AjustesFijos>());
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [this] {
      auto d = std::make_unique<ImpresoraFiscalGrabadora>();
      // The calls and the port are copied while the driver is being released, because the test no
      // longer has a driver to ask once the command ends.
      d->alLiberar = [this](const ImpresoraFiscalGrabadora& g) {
        llamadas_ << g.llamadas;
        puertos_ << g.puerto;
      };
      return d;
    });
  }
  void TearDown() override {
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
    // The service was lent as a pointer to the member seguridad_, so it is withdrawn before the
    // fixture is destroyed.
    PrestarServicio<ServiciosSeguridad>(nullptr);
    RegistroServicios::Retirar<IConfiguracionImpresoraFiscal>();
    PruebaColaFiscal::TearDown();
  }

  SeguridadConDerechos seguridad_;
  QStringList llamadas_;
  QStringList puertos_;
  QTemporaryDir equipo_;
};

TEST_P(ReinicioDesdeCola, ResetearLlegaALaImpresoraPorElControlador) {
  MensajesGuionados mensajes;
  frmColaFiscal v(db_, std::make_shared<ImpresoraDeCola>(db_, memoria_), QStringLiteral("WS-Q"), equipo_.path());
  v.Servidor().VerificarPermiso = [](qint32 p) { return p == 26053; };
  v.Servidor().EstablecerPausa(true);
  // Drops whatever was recorded while the window was set up, so the count below covers the button
  // alone.
  mensajes.limpiar();

  mensajes.responder(vb::Yes);
  v.BotonResetear()->click();
  // The queue's question only; the controller does not ask again.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Desea resetear la impresora fiscal?"));
  EXPECT_EQ(llamadas_.count(QStringLiteral("ResetearImpresora")), 1);
  EXPECT_EQ(puertos_, QStringList{QStringLiteral("COM2")});
  EXPECT_TRUE(seguridad_.pedidos.contains(26053));
  // The queue's own printer object received no reset; the only one went through the controller's
  // driver.
  EXPECT_EQ(memoria_->resets.load(), 0);

  // Answered No: nothing reaches the printer.
  mensajes.responder(vb::No);
  v.BotonResetear()->click();
  // The count is still the 1 of the first click, so the second click sent nothing.
  EXPECT_EQ(llamadas_.count(QStringLiteral("ResetearImpresora")), 1);
}

VELMORA_EN_CADA_MOTOR(ReinicioDesdeCola);

}  // namespace
