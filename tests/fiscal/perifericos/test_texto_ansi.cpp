// The single-byte code page of the drawer string and the display lines.
#include <gtest/gtest.h>

#include "perifericos/TextoAnsi.h"

TEST(TextoAnsi, UnByteCadaCaracter) {
  const struct {
    QString texto;
    QByteArray bytes;
  } casos[] = {
      {QStringLiteral("UUUUU"), QByteArray("UUUUU")},
      {QString(QChar(0x1B)) + QStringLiteral("p"), QByteArray("\x1Bp")},
      {QStringLiteral("ñÑáé°"), QByteArray("\xF1\xD1\xE1\xE9\xB0")},
      // The page's own characters between 0x80 and 0x9F.
      {QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"),
       QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99"
                  "\x9A\x9B\x9C\x9E\x9F")},
      // Characters the page lacks.
      {QStringLiteral("Ω→"), QByteArray("??")},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TextoAnsi::Bytes(c.texto), c.bytes) << c.texto.toStdString();
    if (!c.bytes.contains('?')) EXPECT_EQ(TextoAnsi::Texto(c.bytes), c.texto) << c.texto.toStdString();
  }
  // The codes the page leaves unassigned travel as read, both ways.
  QByteArray libres("\x81\x8D\x8F\x90\x9D", 5);
  EXPECT_EQ(TextoAnsi::Bytes(TextoAnsi::Texto(libres)), libres);
  // Every byte read comes back as the same byte.
  QByteArray todos;
  for (int i = 0; i < 256; ++i) todos += static_cast<char>(i);
  EXPECT_EQ(TextoAnsi::Bytes(TextoAnsi::Texto(todos)), todos);
}
