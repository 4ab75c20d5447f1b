// The withholding voucher labels of a purchase: hidden without a voucher,
// shown with its number otherwise.
#include <gtest/gtest.h>

#include <QLabel>

#include "ui/EtiquetasComprobanteRetencion.h"

TEST(EtiquetasComprobanteRetencion, SeOcultanSinComprobanteYMuestranElNumero) {
  QLabel titulo;
  QLabel numero;
  EtiquetasComprobanteRetencion etiquetas(&titulo, &numero);
  EXPECT_EQ(titulo.text(), QStringLiteral("Comprobante Retención:"));

  etiquetas.mostrar(QStringLiteral("20261200000042"));
  EXPECT_FALSE(titulo.isHidden());
  EXPECT_FALSE(numero.isHidden());
  EXPECT_EQ(numero.text(), QStringLiteral("20261200000042"));

  etiquetas.mostrar(QString());
  EXPECT_TRUE(titulo.isHidden());
  EXPECT_TRUE(numero.isHidden());
  EXPECT_TRUE(numero.text().isEmpty());
}
