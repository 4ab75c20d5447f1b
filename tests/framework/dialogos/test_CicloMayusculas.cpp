// The F3 case cycle of the free-text prompt: upper, title with the Spanish
// small words lowered, lower, and round again.
#include <gtest/gtest.h>

#include "dialogos/CicloMayusculas.h"

namespace {

TEST(CicloMayusculas, TipoTituloConPalabrasMenores) {
  const struct {
    const char* entrada;
    const char* esperado;
  } casos[] = {
      {"CASA DE LA PLAYA", "Casa de la Playa"},
      // The first word keeps its capital.
      {"a la orden", "A la Orden"},
      // After a line break a small word has no space before it.
      {"pan\nde maíz", "Pan\nDe Maíz"},
      // The space between two equal small words belongs to the first match.
      {"sal y y pimienta", "Sal y Y Pimienta"},
      // Last word: no space after it.
      {"lo que venga de", "Lo Que Venga De"},
      {"ÑAME SEGÚN LA ÉPOCA", "Ñame según la Época"},
      // A tab does not count as the space around a small word.
      {"café\tcon leche", "Café\tCon Leche"},
      {"unos y otros por el centro", "Unos y Otros por el Centro"},
      {"x", "X"},
  };
  for (const auto& c : casos) {
    const QString t = QString::fromUtf8(c.entrada);
    EXPECT_EQ(CicloMayusculas::PalabrasMenoresEnMinuscula(CicloMayusculas::TipoTitulo(t)), QString::fromUtf8(c.esperado))
        << c.entrada;
  }
  EXPECT_EQ(CicloMayusculas::PalabrasMenores().size(), 27);
}

TEST(CicloMayusculas, CuatroPasosYTextoVacio) {
  CicloMayusculas ciclo;
  QString t = QStringLiteral("a la orden");
  const char* pasos[] = {"A LA ORDEN", "A la Orden", "a la orden", "A LA ORDEN"};
  for (const char* esperado : pasos) {
    t = ciclo.Aplicar(t);
    EXPECT_EQ(t, QString::fromLatin1(esperado));
  }
  EXPECT_EQ(ciclo.Estado(), 1);
  EXPECT_EQ(ciclo.Aplicar(QString()), QString());
  EXPECT_EQ(ciclo.Estado(), 1);
  ciclo.Reiniciar();
  EXPECT_EQ(ciclo.Aplicar(QStringLiteral("de")), QStringLiteral("DE"));
}

}  // namespace
