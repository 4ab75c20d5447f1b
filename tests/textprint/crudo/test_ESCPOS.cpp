// The bar-code and QR commands of ESC/POS printers, byte by byte, and the
// data each refuses.
#include <gtest/gtest.h>

#include "codigos/ESCPOS.h"

using ImpTexto::ESCPOS;

namespace {
QByteArray B(std::initializer_list<int> v) {
  QByteArray r;
  for (const int b : v) r.append(static_cast<char>(b));
  return r;
}
const QByteArray kNo = QByteArrayLiteral("???");
}  // namespace

TEST(ESCPOS, Code128) {
  const struct {
    QByteArray datos;
    QByteArray comando;
  } casos[] = {
      // Data without a code set gets "{B" first: the printer draws nothing otherwise.
      {"Ab1", B({29, 107, 73, 5, '{', 'B', 65, 98, 49})},
      {"{A" "AB", B({29, 107, 73, 4, '{', 'A', 65, 66})},
      // Code set C carries values 0 to 99 per byte.
      {QByteArray("{C\x0C\x22", 4), B({29, 107, 73, 4, '{', 'C', 12, 34})},
      {QByteArray("{C\x64", 3), kNo},
      // Marks and a literal brace.
      {"{B{{x", B({29, 107, 73, 5, '{', 'B', '{', '{', 'x'})},
      {"{B{1AB", B({29, 107, 73, 6, '{', 'B', '{', '1', 'A', 'B'})},
      {QByteArray("{A\x0A{SaZ", 7), B({29, 107, 73, 7, '{', 'A', 10, '{', 'S', 'a', 'Z'})},
      {"{Bab{Q", kNo},
      {"{Bab{", kNo},
      // A control character in code set B (put first or written).
      {QByteArray("a\x0A", 2), kNo},
      // Lower case does not exist in code set A.
      {"{Aab", kNo},
      // Only marks: nothing to draw.
      {"{B{A", kNo},
      // Length and codes.
      {"A", kNo},
      {"", kNo},
      {QByteArray("a\xF1", 2), kNo},
      {QByteArray("a\xA4", 2), kNo},
  };
  for (const auto& c : casos) EXPECT_EQ(ESCPOS::CodigoBarras128(c.datos), c.comando) << c.datos.toHex().toStdString();
}

TEST(ESCPOS, Code128LargoMaximo) {
  // Within what the encoder takes, and past what one length byte holds.
  const QByteArray corto(40, '7');
  const QByteArray r = ESCPOS::CodigoBarras128(corto);
  ASSERT_EQ(r.size(), 4 + 42);
  EXPECT_EQ(static_cast<unsigned char>(r[3]), 42);
  EXPECT_EQ(ESCPOS::CodigoBarras128(QByteArray(254, 'A')), kNo);
  EXPECT_EQ(ESCPOS::CodigoBarras128(QByteArray(256, 'A')), kNo);
}

TEST(ESCPOS, Code39) {
  const QByteArray todos = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%";
  QByteArray esperado = B({29, 107, 4});
  esperado.append(todos).append('\0');
  const struct {
    QByteArray datos;
    QByteArray comando;
  } casos[] = {
      {todos, esperado},
      {"AB", B({29, 107, 4, 'A', 'B', 0})},
      {"A", kNo},
      {"Ab", kNo},
      {"*AB*", kNo},
      {QByteArray(256, 'A'), kNo},
      {QByteArray("A\0B", 3), kNo},
  };
  for (const auto& c : casos) EXPECT_EQ(ESCPOS::CodigoBarras39(c.datos), c.comando) << c.datos.toStdString();
  const QByteArray largo = ESCPOS::CodigoBarras39(QByteArray(255, 'A'));
  EXPECT_EQ(largo.size(), 3 + 255 + 1);
}

TEST(ESCPOS, QR) {
  const QByteArray prefijo = B({29, 40, 107, 4, 0, 49, 65, 50, 0, 29, 40, 107, 3, 0, 49, 67, 3, 29, 40, 107, 3, 0, 49,
                                69, 49});
  const QByteArray fin = B({29, 40, 107, 3, 0, 49, 81, 48});
  EXPECT_EQ(ESCPOS::CodigoQR(QByteArray(), 50), prefijo + B({29, 40, 107, 3, 0, 49, 80, 48}) + fin);
  EXPECT_EQ(ESCPOS::CodigoQR("ab", 50), prefijo + B({29, 40, 107, 5, 0, 49, 80, 48, 'a', 'b'}) + fin);
  const QByteArray trescientos(300, 'x');
  EXPECT_EQ(ESCPOS::CodigoQR(trescientos, 50), prefijo + B({29, 40, 107, 47, 1, 49, 80, 48}) + trescientos + fin);
  // The largest data the two length bytes hold, and one more.
  const QByteArray mayor(65532, 'x');
  const QByteArray r = ESCPOS::CodigoQR(mayor, 50);
  EXPECT_EQ(r.mid(prefijo.size(), 5), B({29, 40, 107, 255, 255}));
  EXPECT_EQ(ESCPOS::CodigoQR(QByteArray(65533, 'x'), 50), kNo);
  EXPECT_EQ(ESCPOS::CodigoQR("a", 256), kNo);
  EXPECT_EQ(static_cast<unsigned char>(ESCPOS::CodigoQR("a", 49)[7]), 49);
}
