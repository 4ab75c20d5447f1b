// The QR code of the electronic invoice read back by a real decoder.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "LectorQR.h"
#include "designs/CodigoQRFactura.h"

namespace {

// Each text is encoded as an image and the decoder must give it back character for character: a
// full verification address, a shorter query string and a single letter.
TEST(CodigoQRFactura, ElCodigoSeLeeIgualAlTexto) {
  if (!LectorQR::Disponible()) GTEST_SKIP() << "zbarimg no está instalado";
  const QString textos[] = {
      QStringLiteral("https://verificacfdi.facturaelectronica.sat.gob.mx/default.aspx?&id=5803EB8D-81CD-4557-8719-"
                     "26632D2FA434&re=XAXX010101000&rr=XEXX010101000&tt=0000001234.560000&fe=A1b2C3=="),
      QStringLiteral("?re=AAA010101AAA&rr=BBB020202BBB&tt=0000000100.000000&id=1"),
      QStringLiteral("X"),
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const QString& t : textos) {
    const QImage img = CodigoQRFactura::Imagen(t);
    ASSERT_FALSE(img.isNull()) << t.toStdString();
    EXPECT_EQ(LectorQR::Leer(img, dir.filePath(QStringLiteral("qr.png"))), t);
  }
}

TEST(CodigoQRFactura, SinTextoNoHayCodigo) {
  EXPECT_TRUE(CodigoQRFactura::Imagen(QString()).isNull());
  // Digits pack densest in a QR code, and even so the largest one takes 7089 of them, so 8000
  // cannot fit and Imagen answers with a null image, as it does for an empty text.
  EXPECT_TRUE(CodigoQRFactura::Imagen(QString(8000, QLatin1Char('9'))).isNull());  // more than a QR code holds
}

}  // namespace
