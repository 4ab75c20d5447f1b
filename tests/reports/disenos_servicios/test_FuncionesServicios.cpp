// The small rules of the service designs' code: which values print as an
// empty cell, which bytes are a chart picture, which column a dental chart
// groups on.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QImage>

#include "designs/CerosEnBlanco.h"
#include "designs/ImagenOdontograma.h"
#include "numeros/Monto.h"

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

TEST(CerosEnBlanco, DecideElValorYNoSuTextoFormateado) {
  struct Caso {
    const char* nombre;
    QVariant valor;
    bool cero;
  } casos[] = {
      {"entero cero", QVariant(0), true},
      {"largo cero", QVariant(qlonglong(0)), true},
      {"decimal cero", QVariant(0.0), true},
      {"monto cero", QVariant::fromValue(Monto()), true},
      {"texto 0", QVariant(QStringLiteral("0")), true},
      {"texto 0.0000 como lo guarda un motor", QVariant(QStringLiteral("0.0000")), true},
      {"texto con blancos", QVariant(QStringLiteral(" 0.00 ")), true},
      {"una diezmilésima", QVariant(QStringLiteral("0.0001")), false},
      {"medio", QVariant(0.5), false},
      {"negativo", QVariant(-3), false},
      {"monto no cero", QVariant::fromValue(Monto(7)), false},
      {"nulo", QVariant(), false},
      {"nulo de texto", QVariant(QMetaType::fromType<QString>()), false},
      {"vacío", QVariant(QString()), false},
      // What a mask makes of zero is not a value: it prints as the mask says.
      {"máscara de cero con coma", QVariant(QStringLiteral("0,00")), false},
      {"texto cualquiera", QVariant(QStringLiteral("pendiente")), false},
      {"fecha", QVariant(QDate(2026, 1, 5)), false},
  };
  for (const auto& c : casos) EXPECT_EQ(CerosEnBlanco::EsCero(c.valor), c.cero) << c.nombre;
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
