// Frames as scanners send them, made into pictures; and the frames whose
// description or bytes make none.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include "ConversionCuadrosEscaner.h"

namespace {

// ppl is pixels per line and bpl bytes per line; they are given apart because lines may carry
// padding. A scan of several passes marks its earlier frames with `ultimo` false.
CuadroEscaner cuadro(int formato, int profundidad, int ppl, int bpl, int lineas, QByteArray datos, bool ultimo = true) {
  CuadroEscaner c;
  c.formato = formato;
  c.profundidad = profundidad;
  c.pixelesPorLinea = ppl;
  c.bytesPorLinea = bpl;
  c.lineas = lineas;
  c.datos = std::move(datos);
  c.ultimo = ultimo;
  return c;
}

// Takes int so that values above 127 can be written in the list, where a signed char would be a
// narrowing error.
QByteArray bytes(std::initializer_list<int> v) {
  QByteArray b;
  for (int x : v) b.append(char(x));
  return b;
}

// 16-bit samples in this machine's order, as scanners send them.
QByteArray muestras16(std::initializer_list<quint16> v) {
  QByteArray b;
  // Copies the two bytes of each sample as they lie in memory, without choosing an order.
  for (quint16 x : v) b.append(reinterpret_cast<const char*>(&x), 2);
  return b;
}

struct Pixel {
  int x, y;
  QRgb color;
};

// `pixeles` covers what fits in 8 bits a channel; `mas` is for the finer checks and may be left
// empty.
struct Caso {
  const char* nombre;
  std::vector<CuadroEscaner> cuadros;
  QImage::Format formato;
  QSize tamano;
  std::vector<Pixel> pixeles;
  std::function<void(const QImage&)> mas = {};
};

using E = CuadroEscaner;
const QRgb kNegro = qRgb(0, 0, 0), kBlanco = qRgb(255, 255, 255), kRojo = qRgb(255, 0, 0), kVerde = qRgb(0, 255, 0),
           kAzul = qRgb(0, 0, 255);

}  // namespace

// The channel of a pass comes from its format and not from its place: blue, red, green gives the
// same picture as any other order. With lines unknown (-1), five bytes at two a line make two
// lines and the fifth byte is dropped; with one line announced, what follows its two bytes is
// ignored.
TEST(ConversionCuadrosEscaner, CadaFormatoDaSuImagen) {
  // Padding is skipped by bytes per line: pixel (2, 1) of the first case is byte 4 + 2 = 6, with
  // value 60. One-bit samples go from the highest bit down: in 0x80, 0x40 the first byte sets
  // pixel 0 and the second sets pixel 9. In grey a set bit is black, but in colour it lights its
  // channel, so passes of 0x80, 0x40 and 0xC0 give magenta and then cyan.
  const std::vector<Caso> casos = {
      {"gris de 8 bits, líneas con relleno",
       {cuadro(E::Gris, 8, 3, 4, 2, bytes({10, 20, 30, 99, 40, 50, 60, 99}))},
       QImage::Format_Grayscale8,
       {3, 2},
       {{0, 0, qRgb(10, 10, 10)}, {2, 1, qRgb(60, 60, 60)}}},
      {"gris de 1 bit: el bit puesto es negro",
       {cuadro(E::Gris, 1, 10, 2, 1, bytes({0x80, 0x40}))},
       QImage::Format_Mono,
       {10, 1},
       {{0, 0, kNegro}, {1, 0, kBlanco}, {8, 0, kBlanco}, {9, 0, kNegro}}},
      {"gris de 16 bits",
       {cuadro(E::Gris, 16, 2, 4, 1, muestras16({0x1234, 0xFFFF}))},
       QImage::Format_Grayscale16,
       {2, 1},
       {{1, 0, kBlanco}},
       [](const QImage& i) { EXPECT_EQ(reinterpret_cast<const quint16*>(i.constScanLine(0))[0], 0x1234); }},
      {"color de 8 bits",
       {cuadro(E::RGB, 8, 2, 6, 1, bytes({255, 0, 0, 0, 0, 255}))},
       QImage::Format_RGB888,
       {2, 1},
       {{0, 0, kRojo}, {1, 0, kAzul}}},
      {"color de 16 bits",
       {cuadro(E::RGB, 16, 1, 6, 1, muestras16({0xFFFF, 0x0000, 0x8001}))},
       QImage::Format_RGBX64,
       {1, 1},
       {},
       [](const QImage& i) {
         // Read with 16 bits a channel, since QImage::pixel would cut the samples to 8.
         const QRgba64 p = i.pixelColor(0, 0).rgba64();
         EXPECT_EQ(p.red(), 0xFFFF);
         EXPECT_EQ(p.green(), 0);
         // The low byte matters: a path through 8 bits would lose the final 1.
         EXPECT_EQ(p.blue(), 0x8001);
         // The scanner sends no fourth channel, so it must be filled as opaque.
         EXPECT_EQ(p.alpha(), 0xFFFF);
       }},
      {"color de 1 bit: un byte de rojo, uno de verde y uno de azul por cada ocho pixeles",
       {cuadro(E::RGB, 1, 9, 6, 1, bytes({0x80, 0x40, 0x00, 0x00, 0x00, 0x80}))},
       QImage::Format_RGB888,
       {9, 1},
       {{0, 0, kRojo}, {1, 0, kVerde}, {2, 0, kNegro}, {8, 0, kAzul}}},
      {"tres pasadas en cualquier orden",
       {cuadro(E::Azul, 8, 2, 2, 1, bytes({0, 0}), false), cuadro(E::Rojo, 8, 2, 2, 1, bytes({255, 0}), false),
        cuadro(E::Verde, 8, 2, 2, 1, bytes({0, 255}))},
       QImage::Format_RGB888,
       {2, 1},
       {{0, 0, kRojo}, {1, 0, kVerde}}},
      {"tres pasadas de 16 bits",
       {cuadro(E::Rojo, 16, 1, 2, 1, muestras16({0x0102}), false),
        cuadro(E::Verde, 16, 1, 2, 1, muestras16({0x0304}), false), cuadro(E::Azul, 16, 1, 2, 1, muestras16({0x0506}))},
       QImage::Format_RGBX64,
       {1, 1},
       {},
       [](const QImage& i) {
         // A different value in each pass shows both that the channels are not exchanged and that
         // each keeps its two bytes.
         const QRgba64 p = i.pixelColor(0, 0).rgba64();
         EXPECT_EQ(p.red(), 0x0102);
         EXPECT_EQ(p.green(), 0x0304);
         EXPECT_EQ(p.blue(), 0x0506);
         EXPECT_EQ(p.alpha(), 0xFFFF);
       }},
      {"tres pasadas de 1 bit",
       {cuadro(E::Rojo, 1, 2, 1, 1, bytes({0x80}), false), cuadro(E::Verde, 1, 2, 1, 1, bytes({0x40}), false),
        cuadro(E::Azul, 1, 2, 1, 1, bytes({0xC0}))},
       QImage::Format_RGB888,
       {2, 1},
       {{0, 0, qRgb(255, 0, 255)}, {1, 0, qRgb(0, 255, 255)}}},
      {"líneas sin conocer: las completas que llegaron",
       {cuadro(E::Gris, 8, 2, 2, -1, bytes({1, 2, 3, 4, 5}))},
       QImage::Format_Grayscale8,
       {2, 2},
       {{1, 1, qRgb(4, 4, 4)}}},
      {"bytes de más tras las líneas anunciadas: fuera",
       {cuadro(E::Gris, 8, 2, 2, 1, bytes({7, 8, 9, 9, 9, 9}))},
       QImage::Format_Grayscale8,
       {2, 1},
       {{1, 0, qRgb(8, 8, 8)}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString error;
    const QImage img = ConversionCuadrosEscaner::Imagen(c.cuadros, &error);
    // Fatal, because the checks after it read pixels; the message of the converter is shown as the
    // reason.
    ASSERT_FALSE(img.isNull()) << error.toStdString();
    EXPECT_EQ(img.format(), c.formato);
    EXPECT_EQ(img.size(), c.tamano);
    for (const Pixel& p : c.pixeles) EXPECT_EQ(img.pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    // Calling an empty std::function throws, so the cases without extra checks are skipped.
    if (c.mas) c.mas(img);
  }
}

// Each case breaks one rule on frames, geometry or data. Grey has to be a single frame, and
// separate colours have to be one red, one green and one blue with the same width and lines; three
// frames with red twice do not do.
TEST(ConversionCuadrosEscaner, LoQueNoHaceImagenSeRechazaConSuMotivo) {
  // Short by little on purpose: 4 x 3 grey needs 12 bytes and gets 11, four RGB pixels need 12
  // bytes a line and have 11, and nine one-bit pixels need two bytes and have one. Only -1 stands
  // for unknown lines: 0 and -5 are refused. Where the lines are unknown they are worked out from
  // the data, so two bytes against one in the colour passes make heights 2 and 1, which do not
  // match.
  const struct {
    const char* nombre;
    std::vector<CuadroEscaner> cuadros;
  } casos[] = {
      {"ningún cuadro", {}},
      {"menos bytes que las líneas anunciadas", {cuadro(E::Gris, 8, 4, 4, 3, QByteArray(11, 0))}},
      {"líneas sin conocer y ni una completa", {cuadro(E::Gris, 8, 4, 4, -1, QByteArray(3, 0))}},
      {"líneas más cortas que sus pixeles", {cuadro(E::RGB, 8, 4, 11, 1, QByteArray(11, 0))}},
      {"1 bit con líneas cortas", {cuadro(E::Gris, 1, 9, 1, 1, QByteArray(1, 0))}},
      {"profundidad no admitida", {cuadro(E::Gris, 4, 2, 1, 1, QByteArray(1, 0))}},
      {"formato desconocido", {cuadro(7, 8, 2, 2, 1, QByteArray(2, 0))}},
      {"sin lineas", {cuadro(E::Gris, 8, 2, 2, 0, QByteArray(2, 0))}},
      {"lineas negativas", {cuadro(E::Gris, 8, 2, 2, -5, QByteArray(2, 0))}},
      {"sin ancho", {cuadro(E::Gris, 8, 0, 2, 1, QByteArray(2, 0))}},
      {"tamaños que desbordan", {cuadro(E::RGB, 16, INT_MAX, INT_MAX, INT_MAX, QByteArray(16, 0))}},
      {"más allá del límite de las imágenes", {cuadro(E::RGB, 8, 20000, 60000, 20000, QByteArray(16, 0))}},
      {"un gris seguido de otro cuadro",
       {cuadro(E::Gris, 8, 1, 1, 1, QByteArray(1, 0), false), cuadro(E::Gris, 8, 1, 1, 1, QByteArray(1, 0))}},
      {"dos de los tres colores",
       {cuadro(E::Rojo, 8, 1, 1, 1, QByteArray(1, 0), false), cuadro(E::Verde, 8, 1, 1, 1, QByteArray(1, 0))}},
      {"un color repetido",
       {cuadro(E::Rojo, 8, 1, 1, 1, QByteArray(1, 0), false), cuadro(E::Rojo, 8, 1, 1, 1, QByteArray(1, 0), false),
        cuadro(E::Azul, 8, 1, 1, 1, QByteArray(1, 0))}},
      {"colores de distinto ancho",
       {cuadro(E::Rojo, 8, 1, 1, 1, QByteArray(1, 0), false), cuadro(E::Verde, 8, 2, 2, 1, QByteArray(2, 0), false),
        cuadro(E::Azul, 8, 1, 1, 1, QByteArray(1, 0))}},
      {"colores de distintas líneas",
       {cuadro(E::Rojo, 8, 1, 1, -1, QByteArray(2, 0), false), cuadro(E::Verde, 8, 1, 1, -1, QByteArray(1, 0), false),
        cuadro(E::Azul, 8, 1, 1, -1, QByteArray(1, 0))}},
      {"un color con los datos cortos",
       {cuadro(E::Rojo, 8, 2, 2, 2, QByteArray(4, 0), false), cuadro(E::Verde, 8, 2, 2, 2, QByteArray(3, 0), false),
        cuadro(E::Azul, 8, 2, 2, 2, QByteArray(4, 0))}},
      {"color mezclado con gris",
       {cuadro(E::Rojo, 8, 1, 1, 1, QByteArray(1, 0), false), cuadro(E::Gris, 8, 1, 1, 1, QByteArray(1, 0), false),
        cuadro(E::Azul, 8, 1, 1, 1, QByteArray(1, 0))}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString error;
    EXPECT_TRUE(ConversionCuadrosEscaner::Imagen(c.cuadros, &error).isNull());
    // A null picture alone is not enough: every refusal has to leave a message for the user of the
    // function.
    EXPECT_FALSE(error.isEmpty());
  }
}

// BytesMaximos tells how much of a frame is worth keeping. With known lines the padding counts
// too: 160 bytes by 196 lines, not 157 by 196.
TEST(ConversionCuadrosEscaner, LoQueValeLaPenaGuardarDeUnCuadro) {
  // Lines told: exactly their bytes.
  EXPECT_EQ(ConversionCuadrosEscaner::BytesMaximos(cuadro(E::Gris, 8, 157, 160, 196, {})), 160 * 196);
  // Lines unknown: whole lines, within the limit of a picture.
  const qint64 limite = ConversionCuadrosEscaner::LimiteBytes();
  // The line lengths are valid for their kinds: 8000 one-bit pixels need 1000 bytes for each of
  // three colours, 3000 in all, and 333 samples of 16 bits need 666, here padded to 700. The 3000
  // bytes of the second become 24000 in a picture with 8 bits a channel.
  for (const auto& c : {cuadro(E::Gris, 8, 1000, 1000, -1, {}), cuadro(E::RGB, 1, 8000, 3000, -1, {}),
                        cuadro(E::Gris, 16, 333, 700, -1, {})}) {
    const qint64 m = ConversionCuadrosEscaner::BytesMaximos(c);
    EXPECT_GT(m, 0);
    EXPECT_LE(m, limite);
    // The limit is rounded to whole lines, so keeping no more than this never leaves a partial
    // last line.
    EXPECT_EQ(m % c.bytesPorLinea, 0);
  }
  // A picture of 1-bit colour grows eightfold: its bytes are capped by the picture's size.
  EXPECT_LE(ConversionCuadrosEscaner::BytesMaximos(cuadro(E::RGB, 1, 8000, 3000, -1, {})) * 8, limite);
  // Not valid: nothing.
  EXPECT_EQ(ConversionCuadrosEscaner::BytesMaximos(cuadro(E::Gris, 8, 10, 5, 1, {})), 0);
  // INT_MAX pixels of six bytes need 12884901882 bytes a line, far more than the line announced.
  // In 32 bits that product would wrap to -6 and the line would seem long enough, so the check
  // needs wider arithmetic.
  EXPECT_EQ(ConversionCuadrosEscaner::BytesMaximos(cuadro(E::RGB, 16, INT_MAX, INT_MAX, INT_MAX, {})), 0);
}
