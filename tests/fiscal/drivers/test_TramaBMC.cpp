// The frames and the printed texts of the BMC / HKA printers, byte for byte.
#include <gtest/gtest.h>

#include "drivers/bmc/ImpresoraBMC.h"
#include "drivers/bmc/TextoBMC.h"
#include "drivers/bmc/TramaBMC.h"

namespace {
// Blanks in the literal separate the bytes for the reader and are removed before conversion.
QByteArray H(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// The check byte is the xor of the body and ETX, leaving STX out. For S1 that is 0x53 xor 0x31 xor
// 0x03, or 0x61; with an empty body just ETX remains, 0x03.
TEST(TramaBMC, CadaComandoViajaConSuByteDeControl) {
  struct Caso {
    QByteArray comando;
    QByteArray trama;
  };
  const Caso casos[] = {
      {"S1", H("02 53 31 03 61")},
      {"3", H("02 33 03 30")},
      {"7", H("02 37 03 34")},
      {"I0Z", H("02 49 30 5A 03 20")},
      // The key of the cashier: "5" and five digits.
      {"505813", H("02 35 30 35 38 31 33 03 09")},
      {"", H("02 03 03")},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TramaBMC::Armar(c.comando).toHex(' '), c.trama.toHex(' ')) << c.comando.constData();
    // Starts false so that the check below can only pass if Cuerpo() sets it.
    bool lrc = false;
    EXPECT_EQ(TramaBMC::Cuerpo(c.trama, &lrc), c.comando);
    EXPECT_TRUE(lrc);
  }
}

TEST(TramaBMC, UnaTramaSoloEstaCompletaConSuByteDeControl) {
  const QByteArray t = H("02 53 31 03 61");
  // The result is the position just after the check byte, here the whole five bytes. While there
  // is no full frame it is -1, as it is for the lone byte 0x06.
  EXPECT_EQ(TramaBMC::FinTrama(t), 5);
  EXPECT_EQ(TramaBMC::FinTrama(t.left(4)), -1);  // the check byte still on its way
  EXPECT_EQ(TramaBMC::FinTrama(H("06")), -1);
  // Starts true for the opposite reason: the wrong check byte, 0x62 in place of 0x61, has to turn
  // it off.
  bool lrc = true;
  TramaBMC::Cuerpo(H("02 53 31 03 62"), &lrc);
  EXPECT_FALSE(lrc);
}

// Line breaks vanish without leaving a blank, so "Línea\r\nDos" becomes one word. A caller that
// wants separate lines has to split the text before cleaning it.
TEST(TextoBMC, LosTextosSeDoblanAASCII) {
  struct Caso {
    QString texto;
    bool soloDerecha;
    QString limpio;
  };
  const Caso casos[] = {
      {QStringLiteral("  Café  "), false, QStringLiteral("Cafe")},
      {QStringLiteral("  Peñalver Ñandú  "), true, QStringLiteral("  Penalver Nandu")},
      {QStringLiteral("ÁÉÍÓÚ áéíóú üÜ"), false, QStringLiteral("AEIOU aeiou uU")},
      {QStringLiteral("Línea\r\nDos"), false, QStringLiteral("LineaDos")},
      {QStringLiteral("Precio 5€ ¿sí?"), false, QStringLiteral("Precio 5. .si?")},
  };
  for (const Caso& c : casos) {
    const QString r = TextoBMC::Limpiar(c.texto, c.soloDerecha);
    EXPECT_EQ(r, c.limpio) << c.texto.toStdString();
    for (QChar ch : r) EXPECT_LT(ch.unicode(), 128);
    // One byte per character has to hold, or a text fitted to a width in characters would overrun
    // its field in bytes.
    EXPECT_EQ(TextoBMC::Bytes(r).size(), r.size());
  }
}

TEST(TextoBMC, ElAjusteDeLineas) {
  // Lines are filled greedily: "uno dos" takes 7 of 8, and "tres cuatro" would need 11. The blank
  // at a break is dropped.
  EXPECT_EQ(TextoBMC::Envolver(QStringLiteral("uno dos tres cuatro"), 8),
            QStringList({QStringLiteral("uno dos"), QStringLiteral("tres"), QStringLiteral("cuatro")}));
  // A word longer than the line is cut at the width, not left to overflow.
  EXPECT_EQ(TextoBMC::Envolver(QStringLiteral("abcdefghij"), 4),
            QStringList({QStringLiteral("abcd"), QStringLiteral("efgh"), QStringLiteral("ij")}));
  EXPECT_EQ(TextoBMC::Envolver(QStringLiteral("uno\rdos"), 20), QStringList({QStringLiteral("uno"), QStringLiteral("dos")}));
  // An empty text gives no lines at all, not a single empty one.
  EXPECT_TRUE(TextoBMC::Envolver(QString(), 20).isEmpty());
  EXPECT_EQ(TextoBMC::Ajustar(QStringLiteral("TOTAL"), 8), QStringLiteral("TOTAL   "));
  EXPECT_EQ(TextoBMC::Ajustar(QStringLiteral("TOTALES"), 5), QStringLiteral("TOTAL"));
}
// The numbers of an answer; a garbled one too long for an amount is none
// (it overflowed into a wrong amount before).
TEST(NumerosBMC, LosNumerosDeUnaRespuesta) {
  // The decimals say how many final digits lie after the point: 12345 with 2 is 123.45, or 1234500
  // ten-thousandths. Four is the finest an amount can hold, so 5 is refused, as is -1. The limit
  // depends on the scaling: 922337203685478 with 0 decimals times 10000 exceeds a signed 64-bit
  // integer, while 922337203685477 with 4 needs no scaling.
  const struct {
    const char* texto;
    int decimales;
    std::optional<qint64> diezmilesimas;
  } casos[] = {
      {"12345", 2, 1234500},          {" -500 ", 2, -50000},         {"7", 0, 70000},
      {"0000012", 4, 12},             {"922337203685477", 4, 922337203685477},
      {"1234340000040000012", 2, {}}, {"922337203685478", 0, {}},    {"12a", 2, {}},
      {"", 2, {}},                    {"15", 5, {}},                 {"15", -1, {}},
  };
  for (const auto& c : casos) {
    const auto m = ImpresoraBMC::ConvertirNumero(QString::fromLatin1(c.texto), c.decimales);
    // Has to stop the test on a mismatch, since the next line reads the expected value whenever a
    // number came back.
    ASSERT_EQ(m.has_value(), c.diezmilesimas.has_value()) << c.texto << " " << c.decimales;
    if (m) EXPECT_EQ(m->diezmilesimas(), *c.diezmilesimas) << c.texto;
  }
}

}  // namespace
