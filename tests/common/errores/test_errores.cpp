// The shared error box, system error texts and the error helpers.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include "MensajesGuionados.h"
#include "errores/CatalogoErroresVB.h"
#include "errores/ErrorVB.h"
#include "errores/ErroresZel.h"
#include "errores/TextosErrorSistema.h"

TEST(CatalogoErroresVB, EveryCommonNumberHasItsOwnSpanishText) {
  const int comunes[] = {3,  5,  6,  7,  9,  11, 13, 52, 53,  55,  57,  58,  61,   62,   67,
                         68, 70, 71, 75, 76, 91, 94, 380, 424, 438, 440, 3021, 3704, 32755};
  // A non-empty text alone would prove nothing, because unknown numbers get the generic one. Being
  // different from it shows that the number has an entry.
  for (int n : comunes) {
    EXPECT_TRUE(CatalogoErroresVB::conocido(n)) << n;
    EXPECT_FALSE(CatalogoErroresVB::descripcion(n).isEmpty()) << n;
    EXPECT_NE(CatalogoErroresVB::descripcion(n), CatalogoErroresVB::descripcionGenerica()) << n;
  }
  EXPECT_EQ(CatalogoErroresVB::descripcion(6), QStringLiteral("Desbordamiento"));
  EXPECT_EQ(CatalogoErroresVB::descripcion(53), QStringLiteral("No se ha encontrado el archivo"));
  EXPECT_EQ(CatalogoErroresVB::descripcion(13), QStringLiteral("No coinciden los tipos"));
}

TEST(CatalogoErroresVB, UnknownNumbersGetTheGenericTextAndZeroNone) {
  for (int n : {1, 4, 999, 31999, -2147467259, 65535})
    EXPECT_EQ(CatalogoErroresVB::descripcion(n), CatalogoErroresVB::descripcionGenerica()) << n;
  EXPECT_FALSE(CatalogoErroresVB::descripcionGenerica().isEmpty());
  // Zero means no error, so it gives an empty text and not the generic one.
  EXPECT_TRUE(CatalogoErroresVB::descripcion(0).isEmpty());
}

TEST(MostrarERRExt, ExplanationColonEmptyLineThenDescriptionTitledError) {
  MensajesGuionados guion;
  // The explanation is joined to the catalogue text of 53 with a colon and an empty line. The line
  // breaks here are plain \n, unlike the \r\n that ends the system texts.
  ErroresZel::MostrarERRExt(53, QStringLiteral("Error"), QStringLiteral("No se pudo abrir"));
  ASSERT_EQ(guion.preguntas().size(), 1u);
  const auto& p = guion.ultima();
  EXPECT_EQ(p.texto, QStringLiteral("No se pudo abrir:\n\nNo se ha encontrado el archivo"));
  EXPECT_EQ(p.titulo, QStringLiteral("Error"));
  EXPECT_EQ(p.estilo, vb::OKOnly | vb::Exclamation);
}

TEST(MostrarERRExt, DefaultsAndPlainDescription) {
  MensajesGuionados guion;
  // With no title the box says "Error"; with no explanation the description stands alone, without
  // the colon or the empty line.
  ErroresZel::MostrarERRExt(91);
  ErroresZel::MostrarERRExt(424, QStringLiteral("Sistema de Ayuda"));
  ErroresZel::MostrarERRExt(0);
  ErroresZel::MostrarERRExt(12345);
  ASSERT_EQ(guion.preguntas().size(), 4u);
  EXPECT_EQ(guion.preguntas()[0].titulo, QStringLiteral("Error"));
  EXPECT_EQ(guion.preguntas()[0].texto, CatalogoErroresVB::descripcion(91));
  EXPECT_EQ(guion.preguntas()[1].titulo, QStringLiteral("Sistema de Ayuda"));
  EXPECT_EQ(guion.preguntas()[1].texto, QStringLiteral("Se requiere un objeto"));
  // Number 0 still shows its (empty) box.
  EXPECT_TRUE(guion.preguntas()[2].texto.isEmpty());
  // 12345 is not in the catalogue, so the box shows the generic text.
  EXPECT_EQ(guion.preguntas()[3].texto, CatalogoErroresVB::descripcionGenerica());
}

TEST(ApiError, SystemNumbersGiveTheirTextWithTheTrailingLineBreak) {
  MensajesGuionados guion;
  // The last argument, false, keeps the box from being shown; the text is returned all the same.
  // Its closing \r\n is part of the result, so a caller that joins it to other text has to allow
  // for it.
  const QString t = ErroresZel::ApiError(QStringLiteral("Velmora Systems"), 2, QString(), false);
  EXPECT_EQ(t, QStringLiteral("El sistema no puede encontrar el archivo especificado.\r\n"));
  EXPECT_EQ(ErroresZel::ApiError(QString(), 5, QString(), false), QStringLiteral("Acceso denegado.\r\n"));
  EXPECT_TRUE(guion.preguntas().empty());
}

TEST(ApiError, ShowsTheTextTitledWithTheCompanyOnlyWhenThereIsOne) {
  MensajesGuionados guion;
  // Without the last two arguments only the system's messages are searched and the box is shown.
  const QString t = ErroresZel::ApiError(QStringLiteral("Velmora Systems"), 3);
  ASSERT_EQ(guion.preguntas().size(), 1u);
  EXPECT_EQ(guion.ultima().texto, t);
  EXPECT_EQ(guion.ultima().titulo, QStringLiteral("Velmora Systems"));
  EXPECT_EQ(guion.ultima().estilo, vb::OKOnly | vb::Exclamation);

  // Numbers without a text, negative ones included, return an empty string and show nothing: the
  // count below is still 1, from the first call.
  EXPECT_TRUE(ErroresZel::ApiError(QStringLiteral("Velmora Systems"), 987654).isEmpty());
  EXPECT_TRUE(ErroresZel::ApiError(QStringLiteral("Velmora Systems"), -5).isEmpty());
  EXPECT_EQ(guion.preguntas().size(), 1u);
}

TEST(ApiError, ModuleMessagesComeFirstThenTheSystemOnes) {
  // 12002 has a text only through the wininet module, as the last check of this test shows by
  // asking for it under another name.
  const QString timeout = ErroresZel::ApiError(QString(), 12002, QStringLiteral("wininet.dll"), false);
  EXPECT_EQ(timeout, QStringLiteral("Se agotó el tiempo de espera de la operación.\r\n"));
  // The module name is accepted in capitals and without its extension: "WININET" finds the same
  // messages as "wininet.dll".
  EXPECT_EQ(ErroresZel::ApiError(QString(), 12029, QStringLiteral("WININET"), false),
            TextosErrorSistema::textoModulo(12029, QStringLiteral("wininet.dll")));
  // A number the module does not know falls back to the system's messages.
  EXPECT_EQ(ErroresZel::ApiError(QString(), 2, QStringLiteral("wininet.dll"), false),
            TextosErrorSistema::textoSistema(2));
  // Unknown module: only the system's messages.
  EXPECT_TRUE(TextosErrorSistema::textoModulo(12002, QStringLiteral("otro.dll")).isEmpty());
  EXPECT_TRUE(ErroresZel::ApiError(QString(), 12002, QStringLiteral("otro.dll"), false).isEmpty());
}

TEST(ApiError, OtherNumbersAreLinuxErrnoTexts) {
  // ETIMEDOUT is not among the system numbers the programs pass.
  const QString t = TextosErrorSistema::textoSistema(110);
  // textoSistema falls back to the errno text when its own list lacks the number. The wording
  // comes from the platform, so only its shape is checked: not empty, and closed with \r\n like
  // the others.
  EXPECT_FALSE(t.isEmpty());
  EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n")));
  EXPECT_EQ(t, TextosErrorSistema::textoErrno(110));
  // The C library's strerror has words even for 0 and for numbers it does not know. textoErrno
  // must give an empty text there, because empty is what tells ApiError's callers that nothing was
  // found.
  EXPECT_TRUE(TextosErrorSistema::textoErrno(0).isEmpty());
  EXPECT_TRUE(TextosErrorSistema::textoErrno(100000).isEmpty());
}

TEST(CortarEnNulo, CutsAtTheFirstNul) {
  // 256 characters with NULs at positions 4 and 10. The cut is at the first, so positions 0 to 3
  // remain, "axxx", and the letters between the two NULs are dropped as well.
  QString largo(256, QLatin1Char('x'));
  largo[0] = QLatin1Char('a');
  largo[4] = QChar(u'\0');
  largo[10] = QChar(u'\0');
  struct Caso { QString entrada; QString salida; };
  const Caso casos[] = {
      {largo, QStringLiteral("axxx")},
      {QStringLiteral("sin nulos"), QStringLiteral("sin nulos")},
      {QString(), QString()},
      {QString(QChar(u'\0')) + QStringLiteral("resto"), QString()},
      {QStringLiteral("EQUIPO") + QString(3, QChar(u'\0')), QStringLiteral("EQUIPO")},
  };
  for (const auto& c : casos) {
    // A text without NUL comes back whole, one that starts with NUL comes back empty, and several
    // trailing NULs all go. Both functions must agree on each case.
    EXPECT_EQ(ErroresZel::CortarEnNulo(c.entrada), c.salida);
    EXPECT_EQ(ErroresZel::API_TrimNull(c.entrada), c.salida);
  }
}

TEST(ErrorSiFalso, RaisesTheNumberedErrorWithModuleAndProcedureAsSource) {
  // When the condition holds nothing is raised, whatever number and texts are passed.
  EXPECT_NO_THROW(ErroresZel::ErrorSiFalso(true, QStringLiteral("FileTool"), QStringLiteral("X"), QString(), 1));
  try {
    // The source is built as module, dot, procedure. The number goes through unchanged, even one
    // this far from the usual range.
    ErroresZel::ErrorSiFalso(false, QStringLiteral("FileTool"), QStringLiteral("Archivo_LeerAString"),
                             QStringLiteral("File 'a.txt' does not exist"), -999999999);
    // FAIL records the failure and returns from the test, so the catch below does not hide a
    // missing exception.
    FAIL() << "no error raised";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), -999999999);
    EXPECT_EQ(e.fuente(), QStringLiteral("FileTool.Archivo_LeerAString"));
    EXPECT_EQ(e.descripcion(), QStringLiteral("File 'a.txt' does not exist"));
    EXPECT_STREQ(e.what(), "File 'a.txt' does not exist");
  }
  QTimer objeto;
  try {
    // This overload takes the object itself and uses its class name as the module, hence
    // "QTimer.Iniciar" as the source.
    ErroresZel::ErrorSiFalso(false, &objeto, QStringLiteral("Iniciar"), QStringLiteral("ñandú"), 5);
    FAIL() << "no error raised";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.fuente(), QStringLiteral("QTimer.Iniciar"));
    // what() holds the description as UTF-8 bytes, so it has to be decoded as such before
    // comparing accented text.
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("ñandú"));
  }
}

TEST(NombreModulo, TextAsItIsObjectsByTypeOtherwiseUndefined) {
  QTimer objeto;
  const QString indefinido = QStringLiteral("<UndefinedModule>");
  EXPECT_EQ(ErroresZel::NombreModulo(QVariant(QStringLiteral("clsDB"))), QStringLiteral("clsDB"));
  // An empty text is still a text: it is returned as it is and not replaced by the undefined mark.
  EXPECT_EQ(ErroresZel::NombreModulo(QVariant(QString())), QString());
  EXPECT_EQ(ErroresZel::NombreModulo(QVariant::fromValue<QObject*>(&objeto)), QStringLiteral("QTimer"));
  EXPECT_EQ(ErroresZel::NombreModulo(&objeto), QStringLiteral("QTimer"));
  // The cast selects the object overload with a null pointer, which must give the undefined mark
  // and not be dereferenced to ask for its class.
  EXPECT_EQ(ErroresZel::NombreModulo(static_cast<const QObject*>(nullptr)), indefinido);
  EXPECT_EQ(ErroresZel::NombreModulo(QVariant(42)), indefinido);
  EXPECT_EQ(ErroresZel::NombreModulo(QVariant()), indefinido);
}
