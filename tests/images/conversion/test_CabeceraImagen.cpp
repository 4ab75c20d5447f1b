// The header of outside pictures: the format and claimed size read from the
// first bytes, the limit they are held to, and the decoding that follows.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "CabeceraImagen.h"
#include "clsGDIPlus.h"

namespace {
using E = CabeceraImagen::Estado;
using F = CabeceraImagen::Formato;

// Encodes a picture in memory with Qt's own writer. The buffer has to be open for writing before
// save, and a failed save is only reported: the function still returns whatever was written, so
// the case that uses it fails as well.
QByteArray guardada(const QImage& i, const char* formato) {
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  EXPECT_TRUE(i.save(&buf, formato));
  return b;
}

// Keeps the low 16 bits of v, high byte first: 4000 gives 0F A0. PNG and JPEG numbers are
// big-endian; BMP and GIF ones are little-endian and use the two helpers below.
QByteArray be16(int v) {
  QByteArray b(2, '\0');
  qToBigEndian<quint16>(quint16(v), b.data());
  return b;
}
QByteArray le16(int v) {
  QByteArray b(2, '\0');
  qToLittleEndian<quint16>(quint16(v), b.data());
  return b;
}
// Takes a signed value, so a negative BMP height keeps its two's complement form: -4 gives FC FF
// FF FF.
QByteArray le32(qint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian<qint32>(v, b.data());
  return b;
}

// Builds signature, length 13, "IHDR", width, height and five zero bytes, 29 in all, with no
// checksum after them. Length and sizes are written together in n and the type is then put between
// them.
QByteArray pngIHDR(quint32 w, quint32 h) {
  QByteArray b("\x89PNG\r\n\x1a\n");
  QByteArray n(12, '\0');
  qToBigEndian<quint32>(13, n.data());
  qToBigEndian<quint32>(w, n.data() + 4);
  qToBigEndian<quint32>(h, n.data() + 8);
  return b + n.left(4) + "IHDR" + n.mid(4) + QByteArray(5, '\0');
}

// The segment length 11 counts itself: 2 for the length, 1 for precision, 2 for height, 2 for
// width, 1 for the component count and 3 for the single component. Height goes before width. The
// last literal carries its size because it ends in a zero byte. What comes in `antes` sits between
// the start marker and the frame.
QByteArray jpegSOF(int w, int h, const QByteArray& antes = {}) {
  return QByteArray("\xFF\xD8") + antes + QByteArray("\xFF\xC0") + be16(11) + QByteArray(1, '\x08') + be16(h) +
         be16(w) + QByteArray("\x01\x01\x11\x00", 4);
}

// A 14-byte file header and the first 16 bytes of a 40-byte information header, up to the bits per
// pixel: 30 bytes.
QByteArray bmpInfo(qint32 w, qint32 h) {
  return QByteArray("BM") + le32(0) + le32(0) + le32(54) + le32(40) + le32(w) + le32(h) + le16(1) + le16(24);
}

QImage lisa(int w, int h) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(Qt::blue);
  return i;
}
}  // namespace

// Estado separates two kinds of failure: Invalida keeps the format that was recognised, while
// Desconocida goes with Formato::Ninguno. A BMP with an unlisted header size (77) counts as
// unknown, not as broken.
TEST(CabeceraImagen, LeeFormatoYTamanoDeclarado) {
  // Length 6 is its own two bytes plus the four of "JFIF". In the case with filling, the reader
  // has to step over this segment, the loose text, the repeated FF bytes and the marker D0, which
  // has no length, before it meets the frame.
  const QByteArray app0 = QByteArray("\xFF\xE0") + be16(6) + "JFIF";
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    // The cut cases end inside a field: 20 bytes of PNG stop right after the width, and 20 of BMP
    // stop halfway through it. A JPEG segment length below 2 is impossible because it counts its
    // own two bytes, so that case fails although a good frame follows.
    E estado;
    F formato;
    QSize tamano;
  } casos[] = {
      {"png de Qt", guardada(lisa(30, 20), "PNG"), E::Valida, F::PNG, {30, 20}},
      {"jpeg de Qt", guardada(lisa(31, 17), "JPEG"), E::Valida, F::JPEG, {31, 17}},
      {"bmp de Qt", guardada(lisa(7, 5), "BMP"), E::Valida, F::BMP, {7, 5}},
      {"jpeg con segmentos, basura y relleno antes del cuadro",
       jpegSOF(640, 480, app0 + "basura" + QByteArray("\xFF\xFF\xFF\xD0")), E::Valida, F::JPEG, {640, 480}},
      {"bmp de filas al revés", bmpInfo(9, -4), E::Valida, F::BMP, {9, 4}},
      {"bmp os/2", QByteArray("BM") + le32(0) + le32(0) + le32(26) + le32(12) + le16(3) + le16(2), E::Valida,
       F::BMP, {3, 2}},
      {"gif", QByteArray("GIF89a") + le16(12) + le16(8) + QByteArray(3, '\0'), E::Valida, F::GIF, {12, 8}},
      {"gif sin pantalla", QByteArray("GIF87a") + le16(0) + le16(0), E::Valida, F::GIF, {0, 0}},
      {"png cortado", pngIHDR(10, 10).left(20), E::Invalida, F::PNG, {}},
      {"png de ancho 0", pngIHDR(0, 10), E::Invalida, F::PNG, {}},
      {"png de alto fuera de rango", pngIHDR(10, 0x80000000u), E::Invalida, F::PNG, {}},
      {"jpeg sin cuadro antes del barrido", QByteArray("\xFF\xD8") + app0 + QByteArray("\xFF\xDA") + be16(2),
       E::Invalida, F::JPEG, {}},
      {"jpeg de alto 0", jpegSOF(10, 0), E::Invalida, F::JPEG, {}},
      {"jpeg con un segmento más largo que el archivo", QByteArray("\xFF\xD8\xFF\xE1") + be16(4000) + "Exif",
       E::Invalida, F::JPEG, {}},
      {"jpeg con largo de segmento 1", QByteArray("\xFF\xD8\xFF\xE0") + be16(1) + jpegSOF(5, 5).mid(2), E::Invalida,
       F::JPEG, {}},
      {"bmp de ancho negativo", bmpInfo(-9, 4), E::Invalida, F::BMP, {}},
      {"bmp cortado", bmpInfo(9, 4).left(20), E::Invalida, F::BMP, {}},
      {"bmp de cabecera desconocida", QByteArray("BM") + le32(0) + le32(0) + le32(54) + le32(77) + le32(5),
       E::Desconocida, F::Ninguno, {}},
      {"texto", QByteArray("no soy una imagen"), E::Desconocida, F::Ninguno, {}},
      {"vacío", QByteArray(), E::Desconocida, F::Ninguno, {}},
  };
  for (const auto& c : casos) {
    const CabeceraImagen r = CabeceraImagen::Leer(c.bytes);
    EXPECT_EQ(r.estado, c.estado) << c.nombre;
    EXPECT_EQ(r.formato, c.formato) << c.nombre;
    // The size is promised only for a valid header; the empty sizes in the other rows are not
    // compared.
    if (c.estado == E::Valida) EXPECT_EQ(r.tamano, c.tamano) << c.nombre;
  }
}

// The limit is in units of 1024 x 1024 bytes: 8192 x 8192 x 4 is exactly 256 of them and still
// fits, and one more row adds 32768 bytes and does not.
TEST(CabeceraImagen, LimiteEnPixelesDeCuatroBytes) {
  EXPECT_TRUE(CabeceraImagen::CabeEnLimite({8192, 8192}, 256));
  EXPECT_FALSE(CabeceraImagen::CabeEnLimite({8192, 8193}, 256));
  // 65535 x 65535 is 4294836225 pixels, more than 32 bits with sign can hold: a product of that
  // width would turn negative and seem to fit.
  EXPECT_FALSE(CabeceraImagen::CabeEnLimite({65535, 65535}, 256));
  // A PNG may claim 2^31 - 1 on each side.
  EXPECT_FALSE(CabeceraImagen::CabeEnLimite({0x7FFFFFFF, 0x7FFFFFFF}, 256));
  // An empty size takes no bytes, so it fits; this check does not tell whether a picture has a
  // usable size.
  EXPECT_TRUE(CabeceraImagen::CabeEnLimite({0, 0}, 256));
}

// Pictures whose header is read go to their own decoder and still read
// whole; a broken header gives no picture.
TEST(ImagenExterna, LasEnterasSeLeenYLasDeCabeceraRotaNo) {
  EXPECT_TRUE(clsGDIPlus::LeerImagenExterna(pngIHDR(10, 10).left(20)).isNull());
  EXPECT_TRUE(clsGDIPlus::LeerImagenExterna(jpegSOF(10, 0)).isNull());
  // JPEG loses detail, so the size is compared and not the pixels.
  EXPECT_EQ(clsGDIPlus::LeerImagenExterna(guardada(lisa(31, 17), "JPEG")).size(), QSize(31, 17));
  EXPECT_EQ(clsGDIPlus::LeerImagenExterna(guardada(lisa(7, 5), "BMP")).size(), QSize(7, 5));
}
