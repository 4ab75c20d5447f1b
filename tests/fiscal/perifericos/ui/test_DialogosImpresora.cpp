// The printer choice: the dialog's answer, the printer kept current while
// the object lives, and no printer installed.
#include <gtest/gtest.h>

#include "perifericos/ui/DialogosImpresora.h"

namespace {

struct Escenario {
  QStringList instaladas;
  std::optional<QString> respuesta;  // what the dialog answers
  QString inicial;                   // what the dialog was opened with
  int dialogos = 0;
  std::vector<QString> preguntas;
  std::vector<bool> respuestas;  // to the "set up a printer?" questions

  DialogosImpresora crear() {
    return DialogosImpresora(
        [this](QWidget*, const QString& i, int) {
          ++dialogos;
          inicial = i;
          return respuesta;
        },
        [this] { return instaladas; },
        [this](const QString& texto) {
          preguntas.push_back(texto);
          const bool si = preguntas.size() <= respuestas.size() && respuestas[preguntas.size() - 1];
          // Saying yes stands for setting one up outside the program.
          if (si && preguntas.size() == respuestas.size()) instaladas = {QStringLiteral("NUEVA")};
          return si;
        });
  }
};

}  // namespace

TEST(DialogosImpresora, LaElegidaEsLaDeNombreExacto) {
  Escenario e;
  e.instaladas = {QStringLiteral("EPSON_TM_T20"), QStringLiteral("EPSON")};
  e.respuesta = QStringLiteral("EPSON");
  DialogosImpresora d = e.crear();
  QString nombre;
  ASSERT_TRUE(d.ShowPrinter(nullptr, nombre));
  EXPECT_EQ(nombre, QStringLiteral("EPSON"));
  EXPECT_EQ(d.Actual(), QStringLiteral("EPSON"));
  // The object started at the first installed printer and will go back to it.
  EXPECT_EQ(d.Recordada(), QStringLiteral("EPSON_TM_T20"));
  EXPECT_TRUE(e.preguntas.empty());
}

TEST(DialogosImpresora, CanceladoNoCambiaNada) {
  Escenario e;
  e.instaladas = {QStringLiteral("A"), QStringLiteral("B")};
  DialogosImpresora d = e.crear();
  ASSERT_TRUE(d.UbicarImpresora(QStringLiteral("B")));
  QString nombre = QStringLiteral("sin tocar");
  EXPECT_FALSE(d.ShowPrinter(nullptr, nombre));
  EXPECT_EQ(nombre, QStringLiteral("sin tocar"));
  EXPECT_EQ(e.inicial, QStringLiteral("B")) << "the dialog opens at the current printer";
  EXPECT_EQ(d.Actual(), QStringLiteral("B"));
}

TEST(DialogosImpresora, SeleccionSimpleDesdeUnNombre) {
  Escenario e;
  e.instaladas = {QStringLiteral("A"), QStringLiteral("Etiquetas")};
  e.respuesta = QStringLiteral("Etiquetas");
  DialogosImpresora d = e.crear();
  QString nombre = QStringLiteral("  Etiquetas ");
  ASSERT_TRUE(d.SeleccionarImpresoraSimple(nullptr, nombre));
  EXPECT_EQ(e.inicial, QStringLiteral("Etiquetas"));
  EXPECT_EQ(nombre, QStringLiteral("Etiquetas"));

  // A name that is not installed opens the dialog at the current one.
  QString otra = QStringLiteral("Borrada");
  e.respuesta = std::nullopt;
  EXPECT_FALSE(d.SeleccionarImpresoraSimple(nullptr, otra));
  EXPECT_TRUE(otra.isEmpty());
}

TEST(DialogosImpresora, SinImpresorasPreguntaHastaQueHayaONoQuiera) {
  const struct {
    std::vector<bool> respuestas;
    bool muestra;
    size_t preguntas;
  } casos[] = {
      {{false}, false, 1},
      {{true, false}, false, 2},
      {{true, true}, true, 2},
  };
  for (const auto& c : casos) {
    Escenario e;
    e.respuestas = c.respuestas;
    // Only the last yes finds a printer set up; the earlier ones did not.
    e.respuesta = QStringLiteral("NUEVA");
    DialogosImpresora d = e.crear();
    QString nombre;
    EXPECT_EQ(d.ShowPrinter(nullptr, nombre), c.muestra);
    EXPECT_EQ(e.dialogos, c.muestra ? 1 : 0);
    ASSERT_EQ(e.preguntas.size(), c.preguntas);
    EXPECT_TRUE(e.preguntas[0].startsWith(QStringLiteral("Actualmente no tiene una impresora")));
    if (c.preguntas > 1) EXPECT_TRUE(e.preguntas[1].startsWith(QStringLiteral("Todavía no ha configurado")));
  }
}
