// A document's figures rounded to the cent so that they add up to what the
// document printed: each one a rounding of its own amount (never more than
// a cent away, never a figure made of nothing), the cents going to those
// nearest to rounding the other way; figures that rounding cannot bring to
// the document's sum keep their own rounding.
#include <gtest/gtest.h>

#include <QStringList>

#include "numeros/Monto.h"
#include "querybuilder/CuadreLibroFiscal.h"

namespace {

Monto Cifra(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

QString Repartido(std::initializer_list<const char*> exactos, const char* objetivo) {
  std::vector<Monto> x;
  for (const char* e : exactos) x.push_back(Cifra(e));
  QStringList r;
  for (const Monto& m : CuadreLibroFiscal::Repartir(x, Cifra(objetivo))) r << m.toString();
  return r.join(u' ');
}

TEST(CuadreLibroFiscal, CadaCifraRedondeadaUnaVezSumaLoQueElDocumentoImprimio) {
  const struct {
    const char* caso;
    std::initializer_list<const char*> exactos;
    const char* objetivo;
    const char* esperado;
  } casos[] = {
      // Ten per cent off two lines: a base of 7,555 in a document whose
      // net printed 7,55 (its subtotal and discount rounded apart).
      {"una base de medio céntimo", {"0", "7.555"}, "7.55", "0 7.55"},
      // Exempt 2,439, bases 7,361 and 3,885 of a net of 13,69: the cent
      // goes to the base that came nearest to rounding up.
      {"el céntimo al más cercano", {"2.439", "7.361", "0", "3.885"}, "13.69", "2.44 7.36 0 3.89"},
      // A credit note's base of -37,0465 and its tax of -2,60 in a note of
      // -39,64.
      {"una nota de crédito", {"-37.0465"}, "-37.04", "-37.04"},
      {"ya suman", {"1.004", "2.006"}, "3.01", "1 2.01"},
      // Two cents short between two figures that each rounded down.
      {"dos céntimos", {"1.004", "2.004", "3.003"}, "6.02", "1.01 2.01 3"},
      // Equally near: the larger figure first.
      {"empate", {"1.005", "2.005"}, "3.01", "1 2.01"},
      // A figure at the cent or of nothing is never moved: the others
      // cannot reach the sum, and each keeps its own rounding.
      {"nada que redondear", {"1", "0", "2.50"}, "3.51", "1 0 2.5"},
      {"más de lo que redondear da", {"1.004", "2.004"}, "3.10", "1 2"},
      {"de otro documento", {"100.10", "16.016"}, "0", "100.1 16.02"},
  };
  for (const auto& c : casos) EXPECT_EQ(Repartido(c.exactos, c.objetivo), QString::fromLatin1(c.esperado)) << c.caso;
}

}  // namespace
