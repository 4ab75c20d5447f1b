// Card 40 asks which transfer window to open: the normal one opens the
// transfer window, the quick one the quick window's factory, and a
// cancelled question opens nothing and says nothing. Card 94 opens the
// same window in request mode.
#include <gtest/gtest.h>

#include <memory>

#include "MensajesGuionados.h"
#include "fichas/FabricaFichas.h"
#include "registro/Fichas.h"
#include "traslados/ui/RegistroFichasTraslado.h"
#include "traslados/ui/frmTraslado.h"

namespace {

class VentanaRapidaFalsa : public FichaRegistro {
 public:
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool&) override {}
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }
};

class FichasTraslado : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistroFichasTraslado::EstablecerEntorno([] {
      EntornoTraslado e;
      e.sesion.usuario = QStringLiteral("ANA");
      e.permiso = [](qint32) { return true; };
      return e;
    });
    // The factory captures this fixture, so it must not stay installed once the test object is
    // gone. The raw pointer it returns ends up owned by the caller.
    RegistroFichasTraslado::EstablecerFabricaRapida([this](qint32) -> FichaRegistro* {
      ++rapidas_;
      return new VentanaRapidaFalsa;
    });
    RegistroFichasTraslado::Registrar();
  }
  // The hooks are set through static functions and would outlive the test; empty ones replace them
  // here, including the question, whose lambda refers to locals of the test body.
  void TearDown() override {
    RegistroFichasTraslado::Quitar();
    RegistroFichasTraslado::EstablecerFabricaRapida({});
    RegistroFichasTraslado::EstablecerEntorno({});
    Fichas::EstablecerPreguntaOpciones({});
  }
  MensajesGuionados mensajes_;
  int rapidas_ = 0;
};

TEST_F(FichasTraslado, LaRespuestaEligeLaVentana) {
  // Each row gives the scripted answer and what must follow. Answer 2 yields a window that is not
  // a frmTraslado and one factory call; 7, which is not among the two options, falls back to the
  // normal window.
  const struct {
    const char* caso;
    qint32 respuesta;
    bool ventana;
    bool normal;
    int rapidas;
  } casos[] = {
      {"the normal window", 1, true, true, 0},
      {"the quick window", 2, true, false, 1},
      {"the question cancelled", 0, false, false, 0},
      {"any other answer", 7, true, true, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    rapidas_ = 0;
    int preguntas = 0;
    // Captures this turn's counter and row by reference, so it is installed anew on every turn.
    Fichas::EstablecerPreguntaOpciones(
        [&](qint32 numero, qint32 predeterminada, const QString& titulo, const QStringList& opciones) {
          ++preguntas;
          EXPECT_EQ(numero, 2);
          EXPECT_EQ(predeterminada, 1);
          EXPECT_EQ(titulo, QStringLiteral("Indique tipo de ventana para traslados"));
          EXPECT_EQ(opciones, (QStringList{QStringLiteral("Ventana normal"), QStringLiteral("Traslado rápido")}));
          return c.respuesta;
        });
    FichaRegistro* v = nullptr;
    // True is expected even for the cancelled question: the result alone does not tell whether a
    // window was made, the pointer does.
    EXPECT_TRUE(Fichas::CrearFormFicha(40, v));
    std::unique_ptr<FichaRegistro> ventana(v);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(ventana != nullptr, c.ventana);
    // A cast of null gives null, so the cancelled row needs no branch of its own.
    EXPECT_EQ(dynamic_cast<frmTraslado*>(ventana.get()) != nullptr, c.normal);
    EXPECT_EQ(rapidas_, c.rapidas);
    // Nothing else is said when the question is cancelled.
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
}

TEST_F(FichasTraslado, LaFicha94EsLaVentanaDeSolicitudes) {
  std::unique_ptr<FichaRegistro> v(FabricaFichas::CrearFormFicha(94, 0));
  // Borrowed from v, which keeps ownership.
  auto* f = dynamic_cast<frmTraslado*>(v.get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->ModoDiferido());
  EXPECT_EQ(f->vNombreTabla(), QStringLiteral("TrasladoMercancia"));
  EXPECT_EQ(f->vNombreCC(), QStringLiteral("idTraslado"));
  EXPECT_TRUE(f->PermisoOK());
}

}  // namespace
