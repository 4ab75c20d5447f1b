// Text to the printers' code page 850: the table, characters Windows-1252
// cannot hold, and the two forms of input.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>

#include "codigos/Core.h"

using ImpTexto::Core;

namespace {
QByteArray B(std::initializer_list<int> v) {
  QByteArray r;
  for (const int b : v) r.append(static_cast<char>(b));
  return r;
}
}  // namespace

TEST(Core, TextosTraducidos) {
  const struct {
    QString texto;
    QByteArray bytes;
  } casos[] = {
      {QStringLiteral("Año"), B({65, 164, 111})},
      {QStringLiteral("¿Cuánto?"), B({168, 67, 117, 160, 110, 116, 111, 63})},
      {QStringLiteral("áéíóúñÑÁÉü¡°ÿ"), B({160, 130, 161, 162, 163, 164, 165, 181, 144, 129, 173, 248, 152})},
      {QStringLiteral("€ƒ„…†‡ˆ‰Š‹ŒŽ"), B({63, 159, 34, 46, 197, 206, 94, 37, 83, 60, 79, 90})},
      {QStringLiteral("‘’“”•–—˜™š›œžŸ"), B({39, 39, 34, 34, 7, 45, 45, 126, 84, 115, 62, 111, 122, 89})},
      // Control characters and ASCII pass as they are.
      {QStringLiteral("\x1B@\t~"), B({27, 64, 9, 126})},
      // Characters Windows-1252 cannot hold, one "?" each (also beyond the
      // basic plane, written with two UTF-16 units).
      {QStringLiteral("Ω中") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("x"), B({63, 63, 63, 120})},
      // Pairs and lone halves in the middle of longer text, at any offset.
      {QStringLiteral("abcd") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("efgñ"),
       B({97, 98, 99, 100, 63, 101, 102, 103, 164})},
      {QStringLiteral("ab") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("cdefghi–"),
       B({97, 98, 63, 99, 100, 101, 102, 103, 104, 105, 45})},
      {QStringLiteral("abc") + QChar(0xD83D) + QStringLiteral("defg") + QChar(0xDE00), B({97, 98, 99, 63, 100, 101, 102, 103, 63})},
      {QString(), QByteArray()},
  };
  for (const auto& c : casos) EXPECT_EQ(Core::TraducirTexto(c.texto), c.bytes) << c.texto.toStdString();
}

TEST(Core, LosBytesDeWindows1252DanLoMismoQueElTexto) {
  // Every code, through both inputs: the text of each byte and the byte.
  QByteArray todos;
  for (int i = 0; i < 256; ++i) todos.append(static_cast<char>(i));
  QString texto;
  for (int i = 0; i < 256; ++i) {
    // The five codes Windows-1252 leaves free come back as the C1 code points.
    const char16_t alto[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    texto.append(QChar(i >= 0x80 && i < 0xA0 ? alto[i - 0x80] : static_cast<char16_t>(i)));
  }
  const QByteArray desdeBytes = Core::TraducirTexto(QByteArrayView(todos));
  EXPECT_EQ(Core::TraducirTexto(QStringView(texto)), desdeBytes);
  ASSERT_EQ(desdeBytes.size(), 256);
  for (int i = 0; i < 128; ++i) EXPECT_EQ(static_cast<unsigned char>(desdeBytes[i]), i);
  // The upper half of code page 850 holds every Latin-1 character once.
  QByteArray alta = desdeBytes.mid(160);
  std::sort(alta.begin(), alta.end());
  EXPECT_EQ(std::adjacent_find(alta.begin(), alta.end()), alta.end());
}

// What a printer shows of code page 850: the text sent comes back as it
// was typed, and every byte is a character of its own, the lines and
// blocks of the code page among them.
TEST(Core, LosBytesDelCodigo850VuelvenATexto) {
  const QString latino = QString::fromUtf8("ÁÉÍÓÚÜÑáéíóúüñ¿¡ºª°±½ çÇ ÿ©®");
  EXPECT_EQ(Core::TextoDesde850(Core::TraducirTexto(QStringView(latino))), latino);
  const struct {
    unsigned char byte;
    char16_t caracter;
  } casos[] = {{0x41, u'A'}, {0xB5, u'Á'}, {0xD6, u'Í'}, {0xE0, u'Ó'}, {0xA4, u'ñ'}, {0x9F, u'ƒ'},
               {0xC4, u'─'}, {0xDB, u'█'}, {0xD5, u'ı'}, {0xF2, u'‗'}, {0xFE, u'■'}, {0xFF, 0xA0}, {0x1B, 0x1B}};
  for (const auto& c : casos) EXPECT_EQ(Core::TextoDesde850(QByteArrayView(reinterpret_cast<const char*>(&c.byte), 1)),
                                        QString(QChar(c.caracter))) << int(c.byte);
  QByteArray todos;
  for (int i = 0; i < 256; ++i) todos.append(static_cast<char>(i));
  QString texto = Core::TextoDesde850(todos);
  ASSERT_EQ(texto.size(), 256);
  std::sort(texto.begin(), texto.end());
  EXPECT_EQ(std::adjacent_find(texto.begin(), texto.end()), texto.end());
}

TEST(Core, OtraTablaSeAplicaIgual) {
  Core::Tabla t{};
  for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<std::uint8_t>(255 - i);
  QString texto;
  texto.append(QChar(0xFF)).append(QChar(0)).append(QLatin1Char('A'));
  EXPECT_EQ(Core::TraducirTextoConTabla(QStringView(texto), t), B({0, 255, 190}));
  EXPECT_EQ(Core::TraducirTextoConTabla(QByteArrayView("\x80", 1), t), B({127}));
}
