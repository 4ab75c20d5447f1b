// What the insurer windows make of what is typed: codes and keys without
// any blank in upper case, descriptions on one line, the quantity of a save
// and when a key must come with it, and when a list opens with a
// placeholder.
#include <gtest/gtest.h>

#include "clinica/CodigosAseguradora.h"
#include "clinica/NuevasClavesAseguradora.h"

namespace {

// A typed text and the text expected from it, both in UTF-8. They must be read with fromUtf8, or
// the accented letters would be compared wrongly.
struct Caso {
  const char* entrada;
  const char* esperado;
};

TEST(CodigosAseguradora, UnCodigoQuedaEnMayusculasSinNingunBlanco) {
  const Caso casos[] = {
      {" ab c ", "ABC"},           {"\tab\tc\t", "ABC"},   {"a\r\nb", "AB"},   {"a\nb\rc", "ABC"},
      {"ñandú 1", "ÑANDÚ1"},       {"x\u00a0y", "XY"},     {"", ""},           {" \t ", ""},
      {"COD-01/2", "COD-01/2"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CodigosAseguradora::NormalizarCodigo(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado))
        << c.entrada;
    // The insurer's key is taken the same way.
    EXPECT_EQ(CodigosAseguradora::NormalizarClave(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado))
        << c.entrada;
  }
}

// Line breaks are removed and nothing takes their place, so "linea 1\nlinea 2" closes up to "LINEA
// 1LINEA 2". Inner spaces and tabs stay, while those at the ends are cut.
TEST(CodigosAseguradora, UnaDescripcionQuedaEnUnaLineaConSusBlancosInternos) {
  const Caso casos[] = {
      {" consulta general ", "CONSULTA GENERAL"},
      {"linea 1\r\nlinea 2", "LINEA 1LINEA 2"},
      {"linea 1\nlinea 2", "LINEA 1LINEA 2"},
      {"linea 1\rlinea 2", "LINEA 1LINEA 2"},
      {"a\r\n\r\nb\n\nc", "ABC"},
      {"\r\n extracción \r\n", "EXTRACCIÓN"},
      {"a\tb", "A\tB"},
      {"\n", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CodigosAseguradora::NormalizarDescripcion(QString::fromUtf8(c.entrada)),
              QString::fromUtf8(c.esperado))
        << c.entrada;
}

// The quantity is held between 1 and 99: "150" gives 99, and "0", "-3", "abc" or an empty text
// give 1. A key identifies a single authorisation, so "5" with "K1" gives 1. A key of blanks
// counts as none and leaves the 5.
TEST(CodigosAseguradora, LaCantidadDeUnaGrabacion) {
  const struct {
    const char* cantidad;
    const char* clave;
    qint32 esperada;
  } casos[] = {
      {"5", "", 5}, {"5", "K1", 1}, {"5", "  ", 5}, {"0", "", 1}, {"", "", 1},
      {"abc", "", 1}, {"99", "", 99}, {"-3", "", 1}, {" 7 ", "", 7}, {"150", "", 99},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NuevasClavesAseguradora::Cantidad(QString::fromUtf8(c.cantidad), QString::fromUtf8(c.clave)),
              c.esperada)
        << c.cantidad << " / " << c.clave;
}

// A key of blanks does not satisfy the requirement. If the authorisation is merely requested, or
// the code needs no key, an empty key is enough.
TEST(CodigosAseguradora, SoloUnaAsignadaDeUnCodigoConClaveLaExige) {
  const struct {
    bool asignada, requiere;
    const char* clave;
    bool suficiente;
  } casos[] = {
      {true, true, "", false}, {true, true, " \t", false}, {true, true, "K", true},
      {true, false, "", true}, {false, true, "", true},    {false, false, "", true},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NuevasClavesAseguradora::ClaveSuficiente(c.asignada, c.requiere, QString::fromUtf8(c.clave)),
              c.suficiente)
        << c.asignada << c.requiere << c.clave;
}

// The argument is the number of real entries. With exactly one there is nothing to choose, so the
// placeholder is left out; with none or several it is there.
TEST(CodigosAseguradora, ElMarcadorFaltaSoloConUnaEntradaReal) {
  EXPECT_TRUE(CodigosAseguradora::LlevaMarcador(0));
  EXPECT_FALSE(CodigosAseguradora::LlevaMarcador(1));
  EXPECT_TRUE(CodigosAseguradora::LlevaMarcador(2));
}

}  // namespace
