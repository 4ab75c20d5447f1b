// Card 40's question picks the window: "Traslado rápido" the quick one,
// "Ventana normal" whatever the full window registered for the card
// before.
#include <gtest/gtest.h>

#include <QDialog>

#include "MensajesGuionados.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "registro/Fichas.h"
#include "traslados/ui/RegistroFichaTrasladoLite.h"
#include "traslados/ui/frmTrasladoLite.h"

namespace {

// The full window's stand-in: a card that tells which variant it was made
// for.
class FichaNormal : public FichaRegistro {
 public:
  // Keeps the variant the factory lambda was called with, so a test can tell which one reached it.
  explicit FichaNormal(qint32 v) : variante(v) {}
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool&) override {}
  void bGuardar_Click() override {}
  // Null widgets are enough here: the tests only create this card, read its variant and delete it.
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }
  qint32 variante;
};

class RegistroRapido : public ::testing::Test {
 protected:
  // The registration and the question are set through static calls and would outlive the fixture.
  // A FichaNormal factory left behind could answer for the normal variant in the test that expects
  // none.
  void TearDown() override {
    FabricaFichas::Quitar(frmTrasladoLite::kFicha);
    Fichas::EstablecerPreguntaOpciones({});
  }
  MensajesGuionados mensajes_;
};

TEST_F(RegistroRapido, LaPreguntaEligeLaVentana) {
  // Must come before the quick window's registration, which keeps the factory it finds for the
  // normal variant.
  FabricaFichas::Registrar(frmTrasladoLite::kFicha, [](qint32 v) -> FichaRegistro* { return new FichaNormal(v); });
  RegistroFichaTrasladoLite::Registrar();
  const struct {
    const char* caso;
    qint32 respuesta;
    bool rapida;
  } casos[] = {{"Ventana normal", 1, false}, {"Traslado rápido", 2, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QString titulo;
    QStringList opciones;
    // Set anew on each pass, because the lambda refers to that pass's titulo and opciones; the
    // answer is copied in.
    Fichas::EstablecerPreguntaOpciones(
        [&, r = c.respuesta](qint32, qint32, const QString& t, const QStringList& o) {
          titulo = t;
          opciones = o;
          return r;
        });
    FichaRegistro* v = nullptr;
    ASSERT_TRUE(Fichas::CrearFormFicha(frmTrasladoLite::kFicha, v));
    // The card arrives as a raw pointer that the caller must delete; v stays usable while ventana
    // lives.
    std::unique_ptr<FichaRegistro> ventana(v);
    EXPECT_EQ(titulo, QStringLiteral("Indique tipo de ventana para traslados"));
    // The list counts from 0 and the answers from 1: index 1 is the option chosen by answer 2.
    EXPECT_EQ(opciones.value(1), QStringLiteral("Traslado rápido"));
    EXPECT_EQ(dynamic_cast<frmTrasladoLite*>(v) != nullptr, c.rapida);
    if (!c.rapida) {
      auto* normal = dynamic_cast<FichaNormal*>(v);
      ASSERT_NE(normal, nullptr);
      EXPECT_EQ(normal->variante, Fichas::kVarianteNormal);
    }
  }
}

TEST_F(RegistroRapido, SinVentanaNormalSoloLaRapida) {
  RegistroFichaTrasladoLite::Registrar();
  std::unique_ptr<FichaRegistro> rapida(FabricaFichas::CrearFormFicha(frmTrasladoLite::kFicha, Fichas::kVarianteLite));
  EXPECT_NE(dynamic_cast<frmTrasladoLite*>(rapida.get()), nullptr);
  // With no earlier factory to pass the normal variant to, the result is null, not the quick
  // window.
  EXPECT_EQ(FabricaFichas::CrearFormFicha(frmTrasladoLite::kFicha, Fichas::kVarianteNormal), nullptr);
  // The factory a card 40 registration of its own can take.
  std::unique_ptr<FichaRegistro> otra(RegistroFichaTrasladoLite::Fabrica()(Fichas::kVarianteLite));
  EXPECT_NE(dynamic_cast<frmTrasladoLite*>(otra.get()), nullptr);
}

}  // namespace
