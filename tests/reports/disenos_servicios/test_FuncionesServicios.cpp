// The small rules of the dental chart's code: which bytes are a chart
// picture, which column a chart groups on.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "designs/ImagenOdontograma.h"

namespace {

QByteArray png(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(Qt::white);
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return b;
}

TEST(ImagenOdontograma, SoloBytesQueSonUnaImagenPasanAlControl) {
  const QByteArray buena = png(4, 3);
  EXPECT_EQ(ImagenOdontograma::BytesImagen(QVariant(buena)), buena);
  EXPECT_TRUE(ImagenOdontograma::BytesImagen(QVariant(QByteArray("no es una imagen"))).isEmpty());
  EXPECT_TRUE(ImagenOdontograma::BytesImagen(QVariant(QByteArray())).isEmpty());
  EXPECT_TRUE(ImagenOdontograma::BytesImagen(QVariant()).isEmpty());
  // A text is not a picture, even when it holds the picture's bytes.
  EXPECT_TRUE(ImagenOdontograma::BytesImagen(QVariant(QString::fromLatin1(buena))).isEmpty());
}

TEST(ImagenOdontograma, ElGrupoSigueAlOdontograma) {
  const QString propia = QStringLiteral("cpoCODIGOVENTA");
  struct Caso {
    QStringList columnas;
    const char* esperada;
  } casos[] = {
      {{"cpoCODIGOVENTA", "Imagen", "Pieza"}, "cpoCODIGOVENTA"},
      {{"CPOcodigoVENTA", "Pieza"}, "cpoCODIGOVENTA"},
      {{"idOdontograma", "Imagen", "Pieza"}, "idOdontograma"},
      // The rows of the dental chart as its query gives them: no chart
      // column but the picture, which is the chart's own.
      {{"Imagen", "Pieza", "TituloPieza", "Estado"}, "Imagen"},
      {{"Pieza", "Estado"}, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ImagenOdontograma::ColumnaGrupo(propia, c.columnas), QString::fromLatin1(c.esperada))
        << c.columnas.join(u',').toStdString();
}

}  // namespace
