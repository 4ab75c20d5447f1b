// Card 26 from the card registry: the adjustment window, titled and tagged
// with its right 20057, which it may be opened with only together with the
// workstation's adjustment flag and after the warning to the shared user.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSet>

#include <memory>

#include "MensajesGuionados.h"
#include "ajustes/ui/RegistroFichaAjusteInventario.h"
#include "ajustes/ui/frmAjusteInventario.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "registro/Fichas.h"

namespace {

// The card is created through the registry, with an environment whose answers come from the
// fixture's fields. A case sets those fields, asks Fichas::CrearFormFicha for card 26 and compares
// the window it gets with the right, the station flag and the shared user's answer. Registration
// and environment are global to the registry, so SetUp puts them in place and TearDown takes them
// away.
class FichaAjuste : public ::testing::Test {
 protected:
  void SetUp() override {
    // The function runs when a window is created, not here, so a case can change the fields after
    // SetUp and still be obeyed.
    RegistroFichaAjusteInventario::EstablecerEntorno([this] {
      EntornoAjuste e;
      e.sesion.usuario = QStringLiteral("ANA");
      e.permiso = [this](qint32 p) {
        pedidos_ << p;
        return !negados_.contains(p);
      };
      e.confirmarUsuarioDEF = [this] { return sigueDEF_; };
      e.estacionAjustes = estacion_;
      // Counts the calls and hands back an empty editor, as no line is typed in these tests.
      e.crearEditor = [this](frmAjusteInventario&) {
        ++editores_;
        return EntornoAjuste::Editor{};
      };
      return e;
    });
    RegistroFichaAjusteInventario::Registrar();
  }
  void TearDown() override {
    RegistroFichaAjusteInventario::Quitar();
    // The environment function holds this fixture's this pointer and must not outlive it.
    RegistroFichaAjusteInventario::EstablecerEntorno({});
  }
  MensajesGuionados mensajes_;
  QSet<qint32> negados_;
  QList<qint32> pedidos_;
  bool sigueDEF_ = true;
  bool estacion_ = true;
  int editores_ = 0;
};

TEST_F(FichaAjuste, LaFicha26AbreLaVentanaConSuDerecho) {
  // The window may be used when derecho, estacion and sigueDEF are all true. The last case also
  // fixes the order: once the shared user stops, right 20057 is not even asked for, whereas a
  // station that does not adjust still leads to the question.
  const struct {
    const char* caso;
    bool derecho;
    bool estacion;
    bool sigueDEF;
    bool permiso;
    bool preguntado;
  } casos[] = {
      {"the right on an adjusting station", true, true, true, true, true},
      {"without right 20057", false, true, true, false, true},
      {"a station that does not adjust", true, false, true, false, true},
      {"the shared user stopped", true, true, false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    negados_.clear();
    if (!c.derecho) negados_ << 20057;
    estacion_ = c.estacion;
    sigueDEF_ = c.sigueDEF;
    pedidos_.clear();
    editores_ = 0;
    FichaRegistro* v = nullptr;
    ASSERT_TRUE(Fichas::CrearFormFicha(26, v));
    // The pointer handed out belongs to the caller; holding it here destroys each window before
    // the next case starts.
    std::unique_ptr<FichaRegistro> ventana(v);
    auto* f = dynamic_cast<frmAjusteInventario*>(ventana.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PermisoOK(), c.permiso);
    EXPECT_EQ(pedidos_.contains(20057), c.preguntado);
    // Without the right the window makes no editor.
    EXPECT_EQ(editores_, c.permiso ? 1 : 0);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ajuste de Inventario"));
    EXPECT_EQ(f->property(ZelC_ConfiguracionesVentana::kPropiedadTag).toString(), QStringLiteral("20057"));
    EXPECT_EQ(f->vNombreTabla(), QString());
    EXPECT_EQ(f->vNombreCC(), QString());
    EXPECT_TRUE(f->PermitirEdicion());
    EXPECT_FALSE(f->PermitirAgregar());
    EXPECT_TRUE(f->PermitirEliminar());
    EXPECT_TRUE(f->Descargar());
    // The code box offers the logged-in user alone.
    ASSERT_TRUE(f->LlenarCodigo());
    ASSERT_EQ(f->cmbCodigo()->count(), 1);
    EXPECT_EQ(f->cmbCodigo()->itemText(0), QStringLiteral("ANA"));
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
}

}  // namespace
