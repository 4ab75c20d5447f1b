// What a typed count becomes: a quantity with its decimals, or a refusal
// that keeps a mistyped count from being stored as zero.
#include <gtest/gtest.h>

#include "ajustes/CantidadChequeo.h"

namespace {

TEST(CantidadChequeo, LeeLoEscritoORechazaConMotivo) {
  // In this locale the comma is the decimal sign and the point groups thousands, so "2,5" reads as
  // 2.5 and "1.000" as one thousand.
  const QLocale es(QLocale::Spanish, QLocale::Venezuela);
  const struct {
    const char* texto;
    const char* cantidad;  // nullptr: refused
  } casos[] = {
      {"", "0"},       {"   ", "0"},    {"0", "0"},       {"7", "7"},     {" 12 ", "12"},  {"2,5", "2.5"},
      {"3,5", "3.5"},  {"0,0001", "0.0001"}, {"1.000", "1000"}, {"1O", nullptr}, {"O", nullptr}, {"abc", nullptr},
      {"2,5x", nullptr}, {"-1", nullptr}, {"-0,5", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const CantidadChequeo::Lectura l = CantidadChequeo::Leer(QString::fromUtf8(c.texto), es);
    // A reading holds either a quantity or a reason, not both. Blank text counts as zero, while
    // "1O", with a letter O, is refused rather than cut to 1.
    if (c.cantidad == nullptr) {
      EXPECT_FALSE(l.cantidad.has_value());
      EXPECT_FALSE(l.motivo.isEmpty());
    } else {
      ASSERT_TRUE(l.cantidad.has_value()) << l.motivo.toStdString();
      EXPECT_EQ(*l.cantidad, *Monto::leerInvariante(QString::fromLatin1(c.cantidad)));
      EXPECT_TRUE(l.motivo.isEmpty());
    }
  }
}

TEST(CantidadChequeo, ElMotivoNombraLoEscrito) {
  // The reason quotes the text as typed; a negative number, though readable, has its own message.
  EXPECT_EQ(CantidadChequeo::Leer(QStringLiteral("1O"), QLocale::c()).motivo,
            QStringLiteral("La cantidad contada \"1O\" no es un número válido"));
  EXPECT_EQ(CantidadChequeo::Leer(QStringLiteral("-2"), QLocale::c()).motivo,
            QStringLiteral("La cantidad contada no puede ser negativa"));
}

}  // namespace
