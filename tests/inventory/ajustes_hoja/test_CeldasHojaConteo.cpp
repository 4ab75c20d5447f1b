// How one cell of a count sheet is taken: a count cell counts only when it
// holds a number or a text that reads as one, rounded half to even to four
// decimals; the code cell is text whatever its type.
#include <gtest/gtest.h>

#include "ajustes/LectorHojaConteo.h"

namespace {

using Celda = LectorHojaConteo::Celda;
using Tipo = Celda::Tipo;

struct CasoNumero {
  Tipo tipo;
  const char* valor;
  // The expected amount as a whole number of ten-thousandths, so 2.5 is written 25000 and the
  // comparison is exact.
  std::optional<qint64> diezmilesimas;  // no value: nothing counted
  // Tells the two ways of having no value apart: true for a number too large to hold, false for a
  // cell that simply counts nothing.
  bool fuera = false;
};

// Shares its name with the static method under test, so the test body has to call that one
// qualified with LectorHojaConteo.
class NumeroCelda : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroCelda, ComoLaCuentaElConteo) {
  const CasoNumero& c = GetParam();
  // Starts as true, the opposite of what most rows expect, so a call that leaves the flag
  // untouched fails on them.
  bool fuera = true;
  const auto v = LectorHojaConteo::NumeroCelda(Celda{c.tipo, QString::fromUtf8(c.valor)}, &fuera);
  EXPECT_EQ(fuera, c.fuera) << c.valor;
  // Fatal, because the check below dereferences the expected value as soon as v holds one.
  ASSERT_EQ(v.has_value(), c.diezmilesimas.has_value()) << c.valor;
  if (v) {
    EXPECT_EQ(v->diezmilesimas(), *c.diezmilesimas) << c.valor;
  }
}

// The edges sit on the scaled value: 0.00015 is 1.5 ten-thousandths and goes to 2, while
// 0.000250001 is 2.50001, past the half, and goes to 3 instead of the even 2.
// -922337203685477.5808 scales to exactly the lowest qint64 and is still expected out of range.
// 1E-400 is too small for a double but is plainly 0, not an overflow. A logical cell holding "1"
// counts nothing, since the type is decided before the text.
INSTANTIATE_TEST_SUITE_P(
    Tabla, NumeroCelda,
    ::testing::Values(CasoNumero{Tipo::Numero, "5", 50000}, CasoNumero{Tipo::Numero, "2.5", 25000},
                      CasoNumero{Tipo::Numero, "-2", -20000}, CasoNumero{Tipo::Numero, "0", 0},
                      CasoNumero{Tipo::Numero, "1E-3", 10}, CasoNumero{Tipo::Numero, "1.5E+3", 15000000},
                      // A sum the spreadsheet keeps in binary floating point.
                      CasoNumero{Tipo::Numero, "0.30000000000000004", 3000},
                      CasoNumero{Tipo::Numero, "2.4999999999999996", 25000},
                      // Half a ten-thousandth goes to the even neighbour.
                      CasoNumero{Tipo::Numero, "0.00005", 0}, CasoNumero{Tipo::Numero, "0.00015", 2},
                      CasoNumero{Tipo::Numero, "0.000250001", 3}, CasoNumero{Tipo::Numero, "-0.00015", -2},
                      CasoNumero{Tipo::Numero, "12345678901.2345", 123456789012345},
                      CasoNumero{Tipo::Numero, "1E+30", std::nullopt, true},
                      CasoNumero{Tipo::Numero, "-922337203685477.5808", std::nullopt, true},
                      CasoNumero{Tipo::Numero, "1E-400", 0},
                      // Numeric text counts; other text does not.
                      CasoNumero{Tipo::Texto, "7", 70000}, CasoNumero{Tipo::Texto, " 3.25 ", 32500},
                      CasoNumero{Tipo::Texto, "00123", 1230000}, CasoNumero{Tipo::Texto, "abc", std::nullopt},
                      CasoNumero{Tipo::Texto, "1O", std::nullopt}, CasoNumero{Tipo::Texto, "", std::nullopt},
                      CasoNumero{Tipo::Texto, "   ", std::nullopt}, CasoNumero{Tipo::Texto, "-", std::nullopt},
                      CasoNumero{Tipo::Texto, ".", std::nullopt}, CasoNumero{Tipo::Texto, "1e", std::nullopt},
                      CasoNumero{Tipo::Texto, "1.2.3", std::nullopt}, CasoNumero{Tipo::Texto, "1,2,3", std::nullopt},
                      CasoNumero{Tipo::Texto, "1 000", std::nullopt},
                      CasoNumero{Tipo::Vacia, "", std::nullopt}, CasoNumero{Tipo::Logico, "1", std::nullopt},
                      CasoNumero{Tipo::Error, "#DIV/0!", std::nullopt}));

struct CasoTexto {
  Tipo tipo;
  const char* valor;
  // The expected code, in UTF-8 like the cell's text; both go through fromUtf8 so that "Ñandú"
  // compares correctly.
  const char* codigo;
};

class TextoCelda : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextoCelda, ElCodigoComoTexto) {
  const CasoTexto& c = GetParam();
  EXPECT_EQ(LectorHojaConteo::TextoCelda(Celda{c.tipo, QString::fromUtf8(c.valor)}), QString::fromUtf8(c.codigo));
}

INSTANTIATE_TEST_SUITE_P(Tabla, TextoCelda,
                         ::testing::Values(CasoTexto{Tipo::Texto, "00123", "00123"},
                                           CasoTexto{Tipo::Texto, "  ABC-1 ", "ABC-1"},
                                           CasoTexto{Tipo::Texto, "Ñandú", "Ñandú"},
                                           CasoTexto{Tipo::Numero, "123", "123"},
                                           CasoTexto{Tipo::Numero, "7501234567890", "7501234567890"},
                                           CasoTexto{Tipo::Numero, "7.501234567890E+12", "7501234567890"},
                                           CasoTexto{Tipo::Numero, "12.50", "12.5"},
                                           CasoTexto{Tipo::Numero, "-0.05", "-0.05"},
                                           CasoTexto{Tipo::Numero, "0", "0"}, CasoTexto{Tipo::Vacia, "", ""}));

}  // namespace
