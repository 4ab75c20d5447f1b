/*
 * Pins the results of the text helpers in FuncionesTexto: wrapping, cutting, trimming, dated file
 * names and log lines. Apart from the INI test, each test walks a table of rows that hold the
 * input and the exact expected text, so a change of one blank or one CR shows up. Several helpers
 * take their text by reference and shorten it, and the loops therefore work on a copy of the row
 * and check what is left as well as what is returned. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "texto/FuncionesTexto.h"

// The wrapped text comes back twice: joined in the return value and as a list in the last
// argument. A break made by wrapping is CR LF in the joined text, while a paragraph break becomes
// a lone CR. The blank where a line was wrapped stays in the joined text ("uno dos \r\ntres") but
// is gone from the list entry "uno dos".
TEST(FuncionesTexto, JustificarTextoWrapsForThePrinters) {
  struct Caso {
    QString texto;
    int ancho;
    QString unido;
    // The list starts with an empty entry, so the first line of text is at index 1. An empty text
    // still gives two entries, both empty.
    QStringList lineas;  // element 0 included
    const char* porque;
  };
  // The cut of a long word takes width + 1 characters: with width 10, "abcdefghijkl" gives 11
  // characters and then "l". A word of exactly 11 is used up by the cut and an empty line follows.
  // Width -5 counts as 0, so "ab" is cut into single characters and also ends with an empty line.
  // In the literal "\r\ref" the last escape is a CR followed by "ef".
  const Caso casos[] = {
      {QStringLiteral("uno dos tres"), 7, QStringLiteral("uno dos \r\ntres"),
       {QString(), QStringLiteral("uno dos"), QStringLiteral("tres")}, "three words, width 7"},
      {QStringLiteral("abcdefghijkl"), 10, QStringLiteral("abcdefghijk\r\nl"),
       {QString(), QStringLiteral("abcdefghijk"), QStringLiteral("l")}, "a long word is cut after width + 1"},
      {QStringLiteral("ab\r\ncd"), 10, QStringLiteral("ab\rcd"), {QString(), QStringLiteral("ab"), QStringLiteral("cd")},
       "a paragraph break that fits is kept, as a lone CR"},
      {QString(), 10, QString(), {QString(), QString()}, "empty"},
      {QStringLiteral("  hola mundo  \r\n"), 20, QStringLiteral("hola mundo"), {QString(), QStringLiteral("hola mundo")},
       "outer blanks and trailing breaks go"},
      {QStringLiteral("abc def"), 7, QStringLiteral("abc def"), {QString(), QStringLiteral("abc def")},
       "exactly the width"},
      {QStringLiteral("ab\ncd\n\nef"), 10, QStringLiteral("ab\rcd\r\ref"),
       {QString(), QStringLiteral("ab"), QStringLiteral("cd"), QString(), QStringLiteral("ef")},
       "bare line feeds and an empty paragraph"},
      {QStringLiteral("uno dos\r\ntres"), 5, QStringLiteral("uno \r\ndos\rtres"),
       {QString(), QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")},
       "a paragraph that does not fit wraps first"},
      {QStringLiteral("abcdefghijk"), 10, QStringLiteral("abcdefghijk"),
       {QString(), QStringLiteral("abcdefghijk"), QString()}, "a cut word that fills the text leaves an empty line"},
      {QStringLiteral("ab"), -5, QStringLiteral("a\r\nb"),
       {QString(), QStringLiteral("a"), QStringLiteral("b"), QString()}, "a negative width wraps as width 0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porque);
    QString st = c.texto;
    // The old entry proves that the call replaces the list: if it only appended, "viejo" would
    // still be at index 0.
    QStringList lineas{QStringLiteral("viejo")};
    EXPECT_EQ(FuncionesTexto::JustificarTexto(st, c.ancho, lineas), c.unido);
    EXPECT_EQ(lineas, c.lineas);
    // The text passed in is used up by the call, so a caller that still needs it must keep a copy.
    EXPECT_TRUE(st.isEmpty());
  }
}

TEST(FuncionesTexto, UnaLinea) {
  struct Caso {
    QString texto, marca, resultado;
  };
  // CR, LF and tab are each replaced on their own, so one CR LF pair gives two marks: "a\r\nb"
  // becomes "a..b". An empty mark simply removes them.
  const Caso casos[] = {
      {QStringLiteral("a\r\nb"), QStringLiteral("."), QStringLiteral("a..b")},
      {QString(), QStringLiteral("."), QString()},
      {QStringLiteral("a\tb\nc"), QStringLiteral(" | "), QStringLiteral("a | b | c")},
      {QStringLiteral("\r\n"), QString(), QString()},
      {QStringLiteral("sin cambios"), QStringLiteral("."), QStringLiteral("sin cambios")},
  };
  for (const auto& c : casos) EXPECT_EQ(FuncionesTexto::UnaLinea(c.texto, c.marca), c.resultado);
  // Without a second argument the mark is a full stop.
  EXPECT_EQ(FuncionesTexto::UnaLinea(QStringLiteral("x\ty")), QStringLiteral("x.y"));
}

TEST(FuncionesTexto, StringExtraerLinea) {
  struct Caso {
    QString texto, delimitador, resultado, queda;
  };
  // The text is cut at the first delimiter, which goes into neither part. Without a delimiter in
  // the text, the whole of it is returned and nothing is left. An empty delimiter means CR. Letter
  // case is ignored, so "y" cuts at "Y" and "<fin>" at "<FIN>".
  const Caso casos[] = {
      {QStringLiteral("uno;dos"), QStringLiteral(";"), QStringLiteral("uno"), QStringLiteral("dos")},
      {QStringLiteral("solo"), QStringLiteral(";"), QStringLiteral("solo"), QString()},
      {QStringLiteral("l1\rl2\rl3"), QString(), QStringLiteral("l1"), QStringLiteral("l2\rl3")},
      {QStringLiteral("unoYdos"), QStringLiteral("y"), QStringLiteral("uno"), QStringLiteral("dos")},
      {QStringLiteral("a<FIN>b<fin>c"), QStringLiteral("<fin>"), QStringLiteral("a"), QStringLiteral("b<fin>c")},
      {QStringLiteral(";x"), QStringLiteral(";"), QString(), QStringLiteral("x")},
  };
  for (const auto& c : casos) {
    QString t = c.texto;
    EXPECT_EQ(FuncionesTexto::String_ExtraerLinea(t, c.delimitador), c.resultado) << c.texto.toStdString();
    EXPECT_EQ(t, c.queda);
  }
  // With the third argument true the breaks are brought to CR first, and CR CR pairs are then
  // merged once from left to right. The three CRs before "d" become two, which leaves an empty
  // line there; the returned line is empty and the normalized text stays in t.
  QString t = QStringLiteral("a\r\nb\n\nc\r\r\rd");
  EXPECT_EQ(FuncionesTexto::String_ExtraerLinea(t, QString(), true), QString());
  EXPECT_EQ(t, QStringLiteral("a\rb\rc\r\rd")) << "one pass over CR CR pairs";
  QStringList partes;
  while (!t.isEmpty()) partes << FuncionesTexto::String_ExtraerLinea(t);
  EXPECT_EQ(partes, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(),
                                 QStringLiteral("d")}));
}

TEST(FuncionesTexto, StringExtraerPalabra) {
  struct Caso {
    QString texto, delimitador, resultado, queda;
  };
  // Outer blanks go before the cut, but the rest is not trimmed again: "uno  dos" leaves " dos".
  // Unlike String_ExtraerLinea, the delimiter is case-sensitive, so "x" does not cut "AXB" and the
  // whole text is taken.
  const Caso casos[] = {
      {QStringLiteral("  uno dos  "), QStringLiteral(" "), QStringLiteral("uno"), QStringLiteral("dos")},
      {QStringLiteral(" solo "), QStringLiteral(" "), QStringLiteral("solo"), QString()},
      {QStringLiteral("a,b,c"), QStringLiteral(","), QStringLiteral("a"), QStringLiteral("b,c")},
      {QStringLiteral("uno  dos"), QStringLiteral(" "), QStringLiteral("uno"), QStringLiteral(" dos")},
      {QStringLiteral("AxB"), QStringLiteral("x"), QStringLiteral("A"), QStringLiteral("B")},
      {QStringLiteral("AXB"), QStringLiteral("x"), QStringLiteral("AXB"), QString()},
      {QString(), QStringLiteral(" "), QString(), QString()},
  };
  for (const auto& c : casos) {
    QString t = c.texto;
    EXPECT_EQ(FuncionesTexto::String_ExtraerPalabra(t, c.delimitador), c.resultado) << c.texto.toStdString();
    EXPECT_EQ(t, c.queda);
  }
}

TEST(FuncionesTexto, TrimCRLFKeepsBlanksBeforeTheBreaks) {
  struct Caso {
    QString entrada, salida;
  };
  // Trailing blanks go first and trailing breaks after them, in a single round. "hola\r\n  "
  // therefore loses both, while "a\n\r \n" loses only its last LF, because the blank before it
  // stops the trimming. The start of the text is left alone.
  const Caso casos[] = {
      {QStringLiteral("hola \r\n"), QStringLiteral("hola ")},
      {QStringLiteral("hola\r\n  "), QStringLiteral("hola")},
      {QStringLiteral(" \r\nx"), QStringLiteral(" \r\nx")},
      {QStringLiteral("\r\n\n\r"), QString()},
      {QStringLiteral("a\n\r \n"), QStringLiteral("a\n\r ")},
      {QString(), QString()},
  };
  for (const auto& c : casos) {
    QString e = c.entrada;
    FuncionesTexto::TrimCRLF(e);
    EXPECT_EQ(e, c.salida);
  }
}

TEST(FuncionesTexto, NombreArchivoConFecha) {
  // One-digit month, day, hour, minute and second show that each part is padded with a zero.
  const QDateTime t(QDate(2024, 3, 5), QTime(9, 8, 7));
  const QDateTime noche(QDate(1999, 12, 31), QTime(23, 59, 59));
  struct Caso {
    QDateTime momento;
    QString nombre, extension, resultado;
  };
  // Name and extension are trimmed, and their separators appear only with them: no leading blank
  // without a name, no dot without an extension.
  const Caso casos[] = {
      {t, QStringLiteral(" Reporte "), QStringLiteral(" txt "), QStringLiteral("Reporte 20240305 090807.txt")},
      {t, QString(), QString(), QStringLiteral("20240305 090807")},
      {t, QStringLiteral("x"), QString(), QStringLiteral("x 20240305 090807")},
      {noche, QString(), QStringLiteral("log"), QStringLiteral("19991231 235959.log")},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncionesTexto::NombreArchivoConFecha(c.momento, c.nombre, c.extension), c.resultado);
  // This overload takes no moment, so the stamp is not known beforehand and only its shape is
  // checked: eight digits, a blank, six digits.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Ventas \\d{8} \\d{6}\\.csv$"))
                  .match(FuncionesTexto::NombreArchivoConFecha(QStringLiteral("Ventas"), QStringLiteral("csv")))
                  .hasMatch());
}

TEST(FuncionesTexto, IniMembersDoNothing) {
  // Filled beforehand so that a read that cleared or replaced the value would be noticed.
  QString valor = QStringLiteral("sin tocar");
  EXPECT_FALSE(FuncionesTexto::INI_LeerValorINI(QStringLiteral("/tmp/x.ini"), QStringLiteral("S"),
                                                QStringLiteral("P"), valor));
  EXPECT_EQ(valor, QStringLiteral("sin tocar"));
  EXPECT_FALSE(FuncionesTexto::INI_EscribirValorINI(QStringLiteral("/tmp/x.ini"), QStringLiteral("S"),
                                                    QStringLiteral("P"), valor));
}

TEST(FuncionesTexto, LogBoxLine) {
  struct Caso {
    bool vacia, nuevaLinea;
    QString fecha, resultado;
    // Comes last with a default so that rows may leave it out; only the row about the full stop
    // sets its own text.
    QString texto = QStringLiteral("texto");
  };
  // nuevaLinea adds the closing full stop and, when the box already holds text, a CR LF in front.
  // Without it the text passes unchanged, whether the box is empty or not. The date goes after the
  // break and before the text.
  const Caso casos[] = {
      {true, true, QString(), QStringLiteral("texto.")},
      {false, true, QString(), QStringLiteral("\r\ntexto.")},
      {false, false, QString(), QStringLiteral("texto")},
      {true, false, QString(), QStringLiteral("texto")},
      {false, true, QStringLiteral("F > "), QStringLiteral("\r\nF > texto.")},
      // A sentence that ends with its own full stop gets no second one.
      {true, true, QString(), QStringLiteral("no es correcta."), QStringLiteral("no es correcta.")},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncionesTexto::LineaCajaLog(c.vacia, c.texto, c.nuevaLinea, c.fecha), c.resultado);
}
