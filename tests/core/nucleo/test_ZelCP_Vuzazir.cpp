/*
 * Checks two static helpers of ZelCP_Vuzazir through the strings they return: one turns free text
 * into a code, the other turns an amount into the text of a field.
 */
#include "nucleo/ZelCP_Vuzazir.h"

#include <gtest/gtest.h>

namespace {

// Outer blanks go and inner ones become one underscore apiece, so "a  b" gives "A__B". A length of
// 0 or -1 means no cut, while "x y z" cut at 2 gives "X_".
TEST(NormalizarCodigo, Casos) {
  const struct {
    const char* texto;
    int longitud;
    const char* esperado;
  } casos[] = {{"  ab cd  ", 0, "AB_CD"}, {"   ", 5, ""},       {"abcdef", 3, "ABC"},
               {"ab", -1, "AB"},         {"a  b", 10, "A__B"}, {"x y z", 2, "X_"}};
  for (const auto& c : casos)
    EXPECT_EQ(ZelCP_Vuzazir::NormalizarCodigo(QString::fromUtf8(c.texto), c.longitud), QString::fromUtf8(c.esperado))
        << c.texto;
}

TEST(FormatearCampoMonto, NuloEsUnBlancoConCualquierIndicador) {
  for (bool negar : {false, true})
    for (bool porcentaje : {false, true})
      EXPECT_EQ(ZelCP_Vuzazir::FormatearCampoMonto(QVariant(), negar, porcentaje, QStringLiteral("#,##0.00")),
                QStringLiteral(" "));
}

TEST(FormatearCampoMonto, NegarCambiaElSignoYPorcentajeGana) {
  const QString m = QStringLiteral("0.00");
  const QString normal = ZelCP_Vuzazir::FormatearCampoMonto(QVariant(12.5), false, false, m);
  const QString negado = ZelCP_Vuzazir::FormatearCampoMonto(QVariant(12.5), true, false, m);
  EXPECT_NE(normal, negado);
  EXPECT_TRUE(negado.contains(u'-'));
  EXPECT_EQ(ZelCP_Vuzazir::FormatearCampoMonto(QVariant(-12.5), true, false, m), normal);
  // The percentage flag wins over the negate flag: 0.25 with both set still starts with 25,
  // without a minus sign.
  const QString pct = ZelCP_Vuzazir::FormatearCampoMonto(QVariant(0.25), true, true, m);
  EXPECT_TRUE(pct.endsWith(u'%'));
  EXPECT_TRUE(pct.startsWith(QStringLiteral("25")));
}

}  // namespace
