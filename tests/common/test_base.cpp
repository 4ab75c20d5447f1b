// Windows-1252 text, the string table, the prompt service and the folders.
#include <gtest/gtest.h>

#include <QDir>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "entorno/EntornoVelmora.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "texto/Win1252.h"

// Checks the pieces that other code rests on: the conversion between Unicode and Windows-1252, the
// numbered string table, the message service and the folders below the Velmora home. Conversions
// and table parsing are compared directly with fixed values. The message tests put a scripted
// service in place simply by creating it, after which the static MsgBox call answers from its
// script.
TEST(Win1252, DiffersFromLatin1InTheHighControlRange) {
  struct Caso { char16_t u; unsigned char b; };
  // 0x80 to 0x9F is where the two encodings part: the euro sign U+20AC is byte 0x80. Byte 0x81 has
  // no character assigned in Windows-1252 and maps to U+0081, so no byte is lost.
  const Caso casos[] = {{0x20AC, 0x80}, {0x201C, 0x93}, {0x0178, 0x9F}, {0x00F1, 0xF1},
                        {0x00E9, 0xE9}, {0x0041, 0x41}, {0x0081, 0x81}};
  for (const auto& c : casos) {
    EXPECT_EQ(static_cast<unsigned char>(Win1252::aByte(QChar(c.u))), c.b) << std::hex << int(c.u);
    EXPECT_EQ(Win1252::aCaracter(c.b).unicode(), c.u);
  }
}

TEST(Win1252, EveryByteRoundTripsAndForeignCharactersBecomeQuestionMarks) {
  QByteArray todos;
  for (int i = 0; i < 256; ++i) todos.append(static_cast<char>(i));
  EXPECT_EQ(Win1252::aBytes(Win1252::aTexto(todos)), todos);
  // The emoji is a surrogate pair, two QChars in the string, yet it must give one question mark,
  // not two.
  EXPECT_EQ(Win1252::aBytes(u"a\u4E2Db\U0001F600c"), QByteArray("a?b?c"));
  bool ok = true;
  Win1252::aByte(QChar(0x4E2D), &ok);
  EXPECT_FALSE(ok);
}

TEST(TablaCadenas, ReadsNumberedTextsWithEscapesAndKeepsTrailingBlanks) {
  // Number and text are separated by a tab. The comment, the line with "x" for a number and the
  // empty line are skipped, which leaves three entries. In the file the third text holds a
  // backslash and an n, read as a newline, and a doubled backslash, read as one.
  const auto t = TablaCadenas::leer("# comment\n1\tuno\n2\tdos \n3\ta\\nb\\\\c\nx\tno\n\n");
  EXPECT_EQ(t.value(1), QStringLiteral("uno"));
  EXPECT_EQ(t.value(2), QStringLiteral("dos "));
  EXPECT_EQ(t.value(3), QStringLiteral("a\nb\\c"));
  EXPECT_EQ(t.size(), 3);
}

TEST(TablaCadenas, LibraryTableIsCompiledIn) {
  const auto& t = TablaCadenas::zelVuzazir();
  EXPECT_EQ(t.texto(101), QStringLiteral("&Aceptar"));
  EXPECT_EQ(t.texto(35719), QStringLiteral("Monto debe ser mayor que "));
  EXPECT_TRUE(t.texto(999999).isEmpty());
}

TEST(ServicioMensajes, UnattendedAnswersAreTheSafeOnes) {
  struct Caso { int estilo; int respuesta; };
  // With nobody there to answer, the choice is the one that agrees to nothing: Cancel where
  // offered, otherwise No or Abort. OK is given only where it is the sole button.
  const Caso casos[] = {{vb::OKOnly | vb::Exclamation, vb::OK}, {vb::OKCancel, vb::Cancel},
                        {vb::YesNo | vb::Question, vb::No}, {vb::YesNoCancel, vb::Cancel},
                        {vb::AbortRetryIgnore, vb::Abort}, {vb::RetryCancel | vb::DefaultButton1, vb::Cancel}};
  for (const auto& c : casos) EXPECT_EQ(ServicioMensajes::respuestaSegura(c.estilo), c.respuesta);
}

TEST(ServicioMensajes, ScriptedServiceAnswersInOrderThenFallsBackToSafeDefault) {
  MensajesGuionados guion;
  guion.responder(vb::Yes);
  EXPECT_EQ(ServicioMensajes::MsgBox(QStringLiteral("¿Seguro?"), vb::YesNo, QStringLiteral("T")), vb::Yes);
  // The single scripted answer is used up, so this call falls back to No and is counted by
  // sinGuion.
  EXPECT_EQ(ServicioMensajes::MsgBox(QStringLiteral("¿Otra vez?"), vb::YesNo), vb::No);
  ASSERT_EQ(guion.preguntas().size(), 2u);
  EXPECT_EQ(guion.preguntas()[0].titulo, QStringLiteral("T"));
  EXPECT_EQ(guion.sinGuion(), 1);
  QString v = QStringLiteral("x");
  // An input box without a script counts as cancelled and leaves the caller's variable as it was.
  EXPECT_FALSE(ServicioMensajes::actual().InputBox(QStringLiteral("?"), QString(), v));
  EXPECT_EQ(v, QStringLiteral("x"));
}

TEST_F(PruebaConEntorno, EveryFolderLiesBelowVelmoraHome) {
  const QString home = QDir::cleanPath(entorno.ruta());
  for (const QString& c : {EntornoVelmora::carpetaMaquina(), EntornoVelmora::carpetaConfigUsuario(),
                           EntornoVelmora::carpetaDatosComun(), EntornoVelmora::carpetaDatosUsuario(),
                           EntornoVelmora::carpetaDocumentos(), EntornoVelmora::carpetaTemporal(),
                           EntornoVelmora::carpetaEjecucion()}) {
    // The added slash keeps out a sibling folder whose name merely starts the same, as /tmp/ab
    // does for /tmp/a. For that, cleanPath has first removed any closing slash from the home.
    EXPECT_TRUE(c.startsWith(home + QLatin1Char('/'))) << c.toStdString();
  }
  EXPECT_TRUE(EntornoVelmora::asegurarCarpeta(EntornoVelmora::carpetaDatosComun()));
  EXPECT_TRUE(QDir(EntornoVelmora::carpetaDatosComun()).exists());
}
