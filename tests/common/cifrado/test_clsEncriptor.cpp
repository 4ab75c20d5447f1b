/*
 * Checks clsEncriptor through round trips, hand-made texts with known results, and damaged input.
 * Encrypting puts the text and a check word into a hexadecimal body, with a two-digit header in
 * front and eight salt digits placed around the body. Decrypting consumes the string it is given
 * and reports through a flag whether the text was sound and the check word matched. That word
 * comes from the constructor or from a process-wide default, so a test that changes the default
 * needs the fixture that puts it back.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "cifrado/clsEncriptor.h"
#include "texto/Win1252.h"

namespace {
// Both ends are included. The counter is an int, so even a range ending at 255 would stop instead
// of wrapping round.
QString codigos(int desde, int hasta) {
  QString s;
  for (int c = desde; c <= hasta; ++c) s.append(Win1252::aCaracter(static_cast<unsigned char>(c)));
  return s;
}

// Restores the process-wide check word whatever a test did with it.
class clsEncriptorPalabra : public ::testing::Test {
 protected:
  // An empty word brings back the built-in one.
  ~clsEncriptorPalabra() override { clsEncriptor::establecerPalabraControlPredeterminada(QString()); }
};
}  // namespace

TEST(clsEncriptor, EveryCodeFrom1To254ComesBackAtOddAndEvenPositions) {
  clsEncriptor e;
  const QString todos = codigos(1, 254);
  for (int vuelta = 0; vuelta < 20; ++vuelta) {
    // The leading "x" shifts each code by one place, so it is tried at both odd and even
    // positions. The rounds repeat this under freshly drawn salts.
    for (const QString& t : {todos, QStringLiteral("x") + todos}) {
      QString cifrado = e.Encrypt(t);
      bool ok = false;
      EXPECT_EQ(e.Decrypt(cifrado, ok), t);
      EXPECT_TRUE(ok);
      EXPECT_TRUE(cifrado.isEmpty());
    }
  }
  for (int c = 1; c <= 254; ++c) {
    for (const QString& t : {codigos(c, c), QStringLiteral("ab") + codigos(c, c) + QStringLiteral("z")}) {
      QString cifrado = e.Encrypt(t);
      bool ok = false;
      EXPECT_EQ(e.Decrypt(cifrado, ok), t) << c;
      EXPECT_TRUE(ok) << c;
    }
  }
}

TEST(clsEncriptor, OutputLayoutIsCapitalHexWithTheSaltAroundTheBody) {
  clsEncriptor e;
  const QRegularExpression hex(QStringLiteral("^[0-9A-F]*$"));
  const QString texto = QStringLiteral("Contraseña €");
  for (int vuelta = 0; vuelta < 50; ++vuelta) {
    const QString c = e.Encrypt(texto);
    // Two header digits and eight salt digits make 10, and each character takes one pair, "€"
    // included. Here 12 characters and a 7-letter word give 10 + 2 * 19 = 48.
    ASSERT_EQ(c.size(), 10 + 2 * (texto.size() + e.AgregarCadena().size()));
    EXPECT_TRUE(hex.match(c).hasMatch()) << c.toStdString();
  }
  EXPECT_NE(e.Encrypt(texto), e.Encrypt(texto)) << "the salt is drawn anew";
}

TEST(clsEncriptor, HandMadeTextsDecipher) {
  struct Caso {
    const char* cifrado;
    QString claro;
    const char* porque;
  };
  const Caso casos[] = {
      // Salt 1..8 with placement 10100001 (A1): 8, 3, 1 in front, 2, 4, 5,
      // 6, 7 behind. "AK": 65 + '1' = 72, 75 - '2' = 19.
      {"A1831721924567", QStringLiteral("A"), "placement of the salt"},
      // Salt all F, all behind. 250 + 70 - 255 = 65; 10 - 70 + 255 = 195;
      // 75 + 70 = 145: the wrap is 255.
      {"0041C391FFFFFFFF", QStringLiteral("ú\n"), "wrap at 255"},
      // Code 255 at an odd position: 255 + 70 - 255 = 70, deciphered as 0.
      // That is why only codes 1 to 254 are guaranteed.
      {"004605FFFFFFFF", QString(QChar(0)), "255 becomes 0"},
      // Salt all 0: 75 + 48 = 123.
      {"007b00000000", QString(), "small hexadecimal digits are read too"},
  };
  // The check word follows the text, so "K", code 75, fills the last body pair. Odd positions add
  // the code of the salt digit and even ones subtract it: 75 - 50 = 25, hexadecimal 19, at
  // position 2 of the first row; 75 + 70 = 145, hexadecimal 91, at position 3 of the second.
  const clsEncriptor e(QStringLiteral("K"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porque);
    QString datos = QLatin1String(c.cifrado);
    bool ok = false;
    EXPECT_EQ(e.Decrypt(datos, ok), c.claro);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(datos.isEmpty());
  }
}

TEST(clsEncriptor, EmptyTextStillCarriesSaltAndCheckWord) {
  clsEncriptor e;
  QString c = e.Encrypt(QString());
  EXPECT_EQ(c.size(), 10 + 2 * 7);
  bool ok = false;
  EXPECT_EQ(e.Decrypt(c, ok), QString());
  EXPECT_TRUE(ok);

  // Braces are needed: with parentheses this would declare a function. An empty word given here
  // means no check word, so an empty text yields nothing, not even salt.
  const clsEncriptor sinPalabra{QString()};
  EXPECT_TRUE(sinPalabra.Encrypt(QString()).isEmpty());
}

TEST(clsEncriptor, DecryptOfEmptyTextLeavesTheFlagAlone) {
  clsEncriptor e;
  for (bool antes : {true, false}) {
    QString vacio;
    // Neither outcome is reported for empty input, so a caller must set the flag beforehand.
    bool ok = antes;
    EXPECT_EQ(e.Decrypt(vacio, ok), QString());
    EXPECT_EQ(ok, antes);
  }
}

TEST(clsEncriptor, ForeignOrDamagedTextsFail) {
  const clsEncriptor e(QStringLiteral("K"));
  // The second field is what remains of the input after the failure. In "A183172124567" the header
  // and salt are taken off, leaving "721"; the pair 72 is read and "1" stays behind.
  struct Caso {
    QString datos;
    QString queda;
    const char* porque;
  };
  const Caso casos[] = {
      {QStringLiteral("ZZ831721924567"), QStringLiteral("ZZ831721924567"), "header not hexadecimal"},
      {QStringLiteral("A1831"), QString(), "too short for its salt"},
      {QStringLiteral("A18317G1924567"), QStringLiteral("7G19"), "body pair not hexadecimal"},
      {QStringLiteral("A183172124567"), QStringLiteral("1"), "body of odd length"},
      {QStringLiteral("00"), QString(), "header only"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porque);
    QString datos = c.datos;
    bool ok = true;
    EXPECT_EQ(e.Decrypt(datos, ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(datos, c.queda);
  }
}

TEST(clsEncriptor, AnotherCheckWordIsRefused) {
  const clsEncriptor propio;
  // The lower-case variant shows that the word is compared with regard to case.
  for (const QString& otra : {QStringLiteral("Otra123"), propio.AgregarCadena().toLower(), QStringLiteral("x")}) {
    QString c = propio.Encrypt(QStringLiteral("secreto"));
    bool ok = true;
    EXPECT_EQ(clsEncriptor(otra).Decrypt(c, ok), QString()) << otra.toStdString();
    EXPECT_FALSE(ok);
    // A wrong word is noticed only once the body has been read, so the input is used up.
    EXPECT_TRUE(c.isEmpty());
  }
  // The built-in word: seven letters.
  EXPECT_EQ(propio.AgregarCadena().size(), 7);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z]{7}$")).match(propio.AgregarCadena()).hasMatch());
}

TEST_F(clsEncriptorPalabra, TheCheckWordIsASettingWithOneDefault) {
  const QString porDefecto = clsEncriptor().AgregarCadena();
  QString viejo = clsEncriptor().Encrypt(QStringLiteral("dato"));

  clsEncriptor::establecerPalabraControlPredeterminada(QStringLiteral("Cambiad"));
  const clsEncriptor nuevo;
  EXPECT_EQ(nuevo.AgregarCadena(), QStringLiteral("Cambiad"));
  bool ok = true;
  // Decrypt empties its argument, and the old text is needed again once the default word is back.
  QString copia = viejo;
  EXPECT_EQ(nuevo.Decrypt(copia, ok), QString());
  EXPECT_FALSE(ok);
  QString c = nuevo.Encrypt(QStringLiteral("dato"));
  EXPECT_EQ(clsEncriptor(QStringLiteral("Cambiad")).Decrypt(c, ok), QStringLiteral("dato"));
  EXPECT_TRUE(ok);

  clsEncriptor::establecerPalabraControlPredeterminada(QString());
  EXPECT_EQ(clsEncriptor().AgregarCadena(), porDefecto);
  EXPECT_EQ(clsEncriptor().Decrypt(viejo, ok), QStringLiteral("dato"));
  EXPECT_TRUE(ok);
}
