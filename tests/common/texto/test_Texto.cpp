// Pieces of answer pages: the marker searches are case-sensitive, the end
// marker is searched after the start marker, and a missing end gives the
// rest of the text.
#include <gtest/gtest.h>

#include "texto/Texto.h"

namespace {

// A missing end marker and an empty one differ: the first gives the rest of the text, the second
// gives nothing. Trimming takes blanks only, so " \tNOMBRE\n " keeps its tab and its line feed.
TEST(TextoPaginas, ExtraerEntre) {
  struct Caso {
    const char* nombre;
    const char* texto;
    const char* inicio;
    const char* fin;
    const char* esperado;
  };
  const Caso casos[] = {
      {"between the markers, trimmed", "a<b> NOMBRE </b>c", "<b>", "</b>", "NOMBRE"},
      {"first start marker wins", "<b>UNO</b><b>DOS</b>", "<b>", "</b>", "UNO"},
      {"end searched after the start", "</b> x <b>NOMBRE</b>", "<b>", "</b>", "NOMBRE"},
      {"no end marker gives the rest", "<b>  RESTO  ", "<b>", "</b>", "RESTO"},
      {"no start marker gives nothing", "NOMBRE</b>", "<b>", "</b>", ""},
      {"start marker is case-sensitive", "<B>NOMBRE</b>", "<b>", "</b>", ""},
      {"end marker is case-sensitive", "<b>NOMBRE</B>", "<b>", "</b>", "NOMBRE</B>"},
      {"markers side by side", "<b></b>", "<b>", "</b>", ""},
      {"empty text", "", "<b>", "</b>", ""},
      {"only spaces are trimmed", "<b> \tNOMBRE\n </b>", "<b>", "</b>", "\tNOMBRE\n"},
      {"empty end marker gives nothing", "<b>NOMBRE</b>", "<b>", "", ""},
      {"tax id in a custom field", "{\"1\":\"J-12345678-9\";}", ":\"", "\";", "J-12345678-9"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(Texto::ExtraerEntre(QString::fromUtf8(k.texto), QString::fromUtf8(k.inicio), QString::fromUtf8(k.fin)),
              QString::fromUtf8(k.esperado));
  }
}

// The match must agree in case, and an empty text does not contain a non-empty one.
TEST(TextoPaginas, ContieneDistingueMayusculas) {
  EXPECT_TRUE(Texto::Contiene(QStringLiteral("No existe el contribuyente"), QStringLiteral("existe el")));
  EXPECT_FALSE(Texto::Contiene(QStringLiteral("No existe el contribuyente"), QStringLiteral("EXISTE")));
  EXPECT_FALSE(Texto::Contiene(QString(), QStringLiteral("x")));
}

TEST(TextoPaginas, FiltrarCaracteres) {
  struct Caso {
    const char* texto;
    const char* permitidos;
    const char* esperado;
  };
  // The second text is a set of characters to keep, in the order of the first: "J-123.45" with the
  // ten digits gives "12345". An empty set keeps nothing. Case counts, so "aAbB" with "ab" loses
  // its capitals, and "ñ" does not let "Ñ" through.
  const Caso casos[] = {
      {"J-123.45", "0123456789", "12345"},
      {"J-123.45", "", ""},
      {"", "0123456789", ""},
      {"Peña Ñ", "ñ", "ñ"},
      {"aAbB", "ab", "ab"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    // Both texts are decoded before filtering because "ñ" takes two bytes in UTF-8 and must be
    // compared as one character.
    EXPECT_EQ(Texto::FiltrarCaracteres(QString::fromUtf8(k.texto), QString::fromUtf8(k.permitidos)),
              QString::fromUtf8(k.esperado));
  }
}

}  // namespace
