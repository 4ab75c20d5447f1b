// The mode of a print job from the two stored mode options: a question only
// when both are on (both not 0, whatever their bits), graphic when only it
// is on, native otherwise; a cancelled question prints nothing and leaves
// the engine's mode at 0.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PruebaDialogosEtiquetas.h"
#include "labels/ModoImpresionEtiquetas.h"

namespace {

TEST(ModoImpresionEtiquetas, TheStoredModesDecideAndOnlyBothOnAsk) {
  const struct Caso {
    const char* nombre;
    qint64 grafico, nativo;
    bool responde;     // the question's answer when it is asked
    qint32 respuesta;  // its mode
    bool pregunta, resultado;
    qint32 modo;       // 5: left as it was
  } casos[] = {
      {"graphic only", 1, 0, true, 0, false, true, 1},
      {"native only", 0, 1, true, 1, false, true, 0},
      {"both on, first option", 1, 1, true, 1, true, true, 1},
      {"both on, second option", 1, 1, true, 0, true, true, 0},
      {"both on, cancelled", 1, 1, false, 1, true, false, 5},
      {"both off", 0, 0, true, 1, false, true, 0},
      // No bit in common and still both on.
      {"both on as 1 and 2", 1, 2, true, 0, true, true, 0},
      {"both on as 2 and 4", 2, 4, true, 1, true, true, 1},
  };
  MensajesGuionados mensajes;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OpcionesDePrueba o;
    AplicacionDialogosEtiquetas app(nullptr);
    app.OpcionManager(&o.opciones);
    clsEtiquetas motor(&app, {});
    o.poner("ACTIVARMODOGRAFICO", c.grafico);
    o.poner("ACTIVARMODONATIVO", c.nativo);
    int preguntas = 0;
    qint32 modo = 5;
    const bool r = ModoImpresionEtiquetas::Elegir(&o.opciones, modo, [&](qint32& m) {
      ++preguntas;
      m = c.respuesta;
      return c.responde;
    });
    EXPECT_EQ(preguntas, c.pregunta ? 1 : 0);
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(modo, c.modo);
  }
}

TEST(ModoImpresionEtiquetas, WithoutAStoreTheRegisteredDefaultsHold) {
  bool grafico = false, nativo = true;
  ModoImpresionEtiquetas::ModosActivos(nullptr, grafico, nativo);
  EXPECT_TRUE(grafico);
  EXPECT_FALSE(nativo);
  qint32 modo = 0;
  EXPECT_TRUE(ModoImpresionEtiquetas::Elegir(nullptr, modo, {}));
  EXPECT_EQ(modo, 1);
}

// Through the engine: the installed question decides which print dialog
// opens; cancelled, no dialog opens and the mode is 0.
TEST(ModoImpresionEtiquetas, TheEngineOpensTheDialogOfTheChosenMode) {
  const struct Caso {
    const char* nombre;
    qint64 grafico, nativo;
    bool responde;
    qint32 respuesta;
    bool soloNativo;
    const char* dialogo;
    bool resultado;
    qint32 modo;
  } casos[] = {
      {"graphic only", 1, 0, true, 0, false, "grafico", true, 1},
      {"native only", 0, 1, true, 1, false, "nativo", true, 0},
      {"both, graphic", 1, 1, true, 1, false, "grafico", true, 1},
      {"both, native", 1, 1, true, 0, false, "nativo", true, 0},
      {"both, cancelled", 1, 1, false, 1, false, "", false, 0},
      {"native asked for", 1, 1, false, 1, true, "nativo", true, 0},
  };
  MensajesGuionados mensajes;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OpcionesDePrueba o;
    AplicacionDialogosEtiquetas app(nullptr);
    app.OpcionManager(&o.opciones);
    clsEtiquetas motor(&app, {});
    o.poner("ACTIVARMODOGRAFICO", c.grafico);
    o.poner("ACTIVARMODONATIVO", c.nativo);
    motor.ModoImpresion(1);
    motor.EstablecerPreguntaModo([&](qint32& m) {
      return ModoImpresionEtiquetas::Elegir(&o.opciones, m, [&](qint32& r) {
        r = c.respuesta;
        return c.responde;
      });
    });
    QString abierto;
    motor.EstablecerDialogoGrafico([&](qint32&, QString&, qint32&, qint32&, bool&) {
      abierto = QStringLiteral("grafico");
      return true;
    });
    motor.EstablecerDialogoNativo([&](qint32&, QString&, qint32&, qint32&, bool&) {
      abierto = QStringLiteral("nativo");
      return true;
    });
    qint32 copias = 0, pred = 1, formato = 0;
    QString precio;
    bool tallas = false;
    EXPECT_EQ(motor.VentanaImprimirEtiquetas(copias, precio, pred, formato, tallas, c.soloNativo), c.resultado);
    EXPECT_EQ(abierto, QString::fromLatin1(c.dialogo));
    EXPECT_EQ(motor.ModoImpresion(), c.modo);
  }
}

}  // namespace
