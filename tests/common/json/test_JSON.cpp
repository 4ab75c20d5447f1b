// The lenient JSON reader: what each text reads as, and the log lines it
// leaves, as a table; then the lookups, the locale and random texts.
#include <gtest/gtest.h>

#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>

#include "json/JSON.h"
#include "json/ListaJSON.h"
#include "json/ObjetoJSON.h"

namespace {

// A compact picture of a value: ~ empty, null, true/false, numbers in C
// form, texts between <>, [a,b] lists, {k=v;k=v} objects.
QString pintar(const ValorJSON& v) {
  // Objects and lists recurse through this function, so one comparison of two strings checks a
  // whole tree, its order included. A missing value and a JSON null get different marks, ~ and
  // null, because the reader keeps them apart.
  switch (v.tipo()) {
    case ValorJSON::Tipo::Vacio:
      return QStringLiteral("~");
    case ValorJSON::Tipo::Nulo:
      return QStringLiteral("null");
    case ValorJSON::Tipo::Logico:
      return v.logico() ? QStringLiteral("true") : QStringLiteral("false");
    case ValorJSON::Tipo::Numero:
      // The number goes through the value's own text form, so 12.50 in a row is painted as 12.5
      // and -1.5e2 as -150.
      return v.comoTexto();
    case ValorJSON::Tipo::Texto:
      return QLatin1Char('<') + v.texto() + QLatin1Char('>');
    case ValorJSON::Tipo::Lista: {
      QStringList partes;
      // Lists and objects count from 1 up to and including Count(); Item(0) and Item(Count() + 1)
      // give an empty value and would add a stray ~.
      for (int i = 1; i <= v.lista()->Count(); ++i) partes << pintar(v.lista()->Item(i));
      return QLatin1Char('[') + partes.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case ValorJSON::Tipo::Objeto: {
      QStringList partes;
      // Members are walked by position and not by key, so the picture also proves the order in
      // which they were read.
      for (int i = 1; i <= v.objeto()->Count(); ++i)
        partes << v.objeto()->Clave(i) + QLatin1Char('=') + pintar(v.objeto()->ItemEn(i));
      return QLatin1Char('{') + partes.join(QLatin1Char(';')) + QLatin1Char('}');
    }
  }
  // Reached only if tipo() returns something outside the enumerators above. With no default label,
  // the compiler can warn when a new kind is added without a picture.
  return {};
}

// One row of the table: a label for failures, the text to read, the picture expected from pintar
// and the exact log.
struct Caso {
  const char* nombre;
  const char* texto;
  const char* valor;
  // The whole log, line ends included. An empty string demands that the reader leaves no line at
  // all.
  const char* registro;
};

// Positions in the log count from 1: in [1,2,] the closing bracket is character 6, where a number
// was expected. A failed number quotes the rest of the text inside a list but the key inside an
// object. A missing brace or bracket quotes at most the last 20 characters. After a misspelt
// literal in an object, reading resumes at the same place, so {"a":tru} yields a=false and then a
// second key made of the remaining characters, tru}, with an empty value.
const Caso kCasos[] = {
    {"empty text", "", "~", "Invalid JSON"},
    {"blanks and a digit", "  5", "~", "Invalid JSON"},
    {"a bare text", "\"a\"", "~", "Invalid JSON"},
    {"empty array", "[]", "[]", ""},
    {"empty object", "{}", "{}", ""},
    {"double quotes", "{\"a\":\"x\",\"b\":2}", "{a=<x>;b=2}", ""},
    {"single quotes throughout", "{'a':'x','b':2}", "{a=<x>;b=2}", ""},
    {"unquoted key", "{a:'x', b : 2}", "{a=<x>;b=2}", ""},
    {"a space inside a quoted key is lost", "{\"a b\":1}", "{ab=1}", ""},
    {"colon inside a quoted key is kept", "{\"a:b\":1}", "{a:b=1}", ""},
    {"backslash is a key character", "{\"a\\n\":1}", "{a\\n=1}", ""},
    {"no comma between members", "{\"a\":1 \"b\":2}", "{a=1;b=2}", ""},
    {"repeated key keeps the first and stops", "{\"a\":1,\"a\":2,\"b\":3}", "{a=1}", "Duplicate key: a\r\n"},
    {"cut after the last digit", "{\"a\":1", "{a=~}", "Missing '}': {\"a\":1\r\n"},
    {"missing brace quotes the last 20 characters", "{\"clave\":\"un texto largo\"",
     "{clave=<un texto largo>}", "Missing '}': ve\":\"un texto largo\"\r\n"},
    {"missing bracket", "[1, 2 ", "[1,2]", "Missing ']': [1, 2 \r\n"},
    {"array with a trailing comma", "[1,2,]", "[1,2]", "Invalid number '' at position 6: ]\r\n"},
    {"object with a trailing comma", "{\"a\":1,}", "{a=1;}=~}", "Missing '}': {\"a\":1,}\r\n"},
    {"quoted key not followed by a colon", "{\"a\" \"b\"}", "{a=<b>}", "Invalid Key at position 6 : a\r\n"},
    {"escapes", "[\"a\\\"b\\\\c\\/d\\'e\\b\\f\\n\\r\\t\"]", "[<a\"b\\c/d'e\b\f\n\r\t>]", ""},
    {"u escape", "[\"\\u00e9\\u00C9\"]", "[<\xC3\xA9\xC3\x89>]", ""},
    {"bad u escape gives the replacement character", "[\"\\u00zzA\"]", "[<\xEF\xBF\xBD" "A>]", ""},
    {"u escape cut by the end of the text", "[\"\\u00", "[<\xEF\xBF\xBD>]", "Missing ']': [\"\\u00\r\n"},
    {"surrogate pair combined", "[\"\\ud83d\\ude00\"]", "[<\xF0\x9F\x98\x80>]", ""},
    {"high surrogate alone", "[\"\\ud83dx\"]", "[<\xEF\xBF\xBDx>]", ""},
    {"high surrogate before another escape", "[\"\\ud83d\\u0041\"]", "[<\xEF\xBF\xBD" "A>]", ""},
    {"low surrogate alone", "[\"\\ude00\"]", "[<\xEF\xBF\xBD>]", ""},
    {"unknown escape keeps its character", "[\"a\\qb\"]", "[<aqb>]", ""},
    {"single quotes hold double quotes", "['say \"hi\"']", "[<say \"hi\">]", ""},
    {"unterminated text", "[\"abc", "[<abc>]", "Missing ']': [\"abc\r\n"},
    {"block and line comments, parentheses", "[1 /* c */ ,2 // x\n ,(3)]", "[1,2,3]", ""},
    // Each star inside a block comment flips the pending flag: a comment with
    // a star of its own needs one more star before its close.
    {"a star inside a block comment", "[1 /* a * b **/ ,2]", "[1,2]", ""},
    {"an odd star leaves the comment open", "[1 /* a * b */ ,2]", "[1]", "Missing ']': [1 /* a * b */ ,2]\r\n"},
    {"comment before the top value", "// hola\n{\"a\":1}", "{a=1}", ""},
    {"anything after the top value", "{\"a\":1} basura [", "{a=1}", ""},
    {"numbers", "[12.50, -1.5e2, +3, .5, 7.]", "[12.5,-150,3,0.5,7]", ""},
    {"two decimal points", "[1.2.3]", "[]", "Invalid number '1.2.3' at position 2: ]\r\n"},
    {"several signs", "{\"a\":+-1}", "{}", "Invalid number '+-1' at position 6: a\r\n"},
    {"literals", "{\"t\":true,\"f\":false,\"n\":null}", "{t=true;f=false;n=null}", ""},
    {"misspelt true ends the list", "[tru, 1]", "[false]", "Invalid Boolean at position 2 : tru, 1]\r\n"},
    {"misspelt null ends the list", "[1,nul,2]", "[1,~]", "Invalid null value at position 4 : nul,2]\r\n"},
    {"misspelt true in an object reads on", "{\"a\":tru}", "{a=false;tru}=~}",
     "Invalid Boolean at position 6 : tru}\r\nMissing '}': {\"a\":tru}\r\n"},
    {"nested", "{\"cliente\":{\"email\":\"a@b\"},\"orden\":null,\"l\":[[1],{}]}",
     "{cliente={email=<a@b>};orden=null;l=[[1],{}]}", ""},
    {"member failure inside a nested object: the outer reads on from there", "[{\"a\":x},2]", "[{}]",
     "Invalid number '' at position 7: a\r\nInvalid number '' at position 7: x},2]\r\n"},
    {"member failure inside a nested object of an object", "{\"o\":{\"a\":x},\"b\":2}", "{o={};x},b=2}",
     "Invalid number '' at position 11: a\r\n"},
};

TEST(JSONAnalizar, Tabla) {
  for (const Caso& k : kCasos) {
    // Names the row in each failure message, since the checks below share the same two lines for
    // the whole table.
    SCOPED_TRACE(k.nombre);
    // Filled beforehand to prove that Analizar replaces the caller's log; if it appended, rows
    // that expect an empty log would fail.
    QString registro = QStringLiteral("left from before");
    // Rows hold UTF-8 bytes such as \xC3\xA9, so the text must be decoded as UTF-8; toStdString
    // below encodes the result back the same way.
    const ValorJSON v = JSON::Analizar(QString::fromUtf8(k.texto), &registro);
    EXPECT_EQ(pintar(v).toStdString(), k.valor);
    EXPECT_EQ(registro.toStdString(), k.registro);
  }
}

TEST(JSONAnalizar, ClaveAusenteYLecturaComoTexto) {
  // Called without a log: the second argument may be left out.
  const ValorJSON v = JSON::Analizar(QStringLiteral("{\"Nombre\":\"Ana\",\"n\":123,\"z\":null,\"l\":[1]}"));
  ASSERT_TRUE(v.esObjeto());
  EXPECT_TRUE(v[QStringLiteral("nombre")].esVacio());  // keys compare exactly
  EXPECT_EQ(v[QStringLiteral("Nombre")].texto(), QStringLiteral("Ana"));
  EXPECT_TRUE(v[QStringLiteral("falta")].esVacio());
  // A key holding null is present: it reads as Nulo, while a key that is absent reads as Vacio.
  // Callers can tell the two apart only this way.
  EXPECT_FALSE(v[QStringLiteral("z")].esVacio());
  EXPECT_TRUE(v[QStringLiteral("z")].esNulo());
  EXPECT_EQ(v[QStringLiteral("n")].comoTexto(), QStringLiteral("123"));
  // Starts as true so that the check proves comoTexto itself writes false for a list.
  bool ok = true;
  (void)v[QStringLiteral("l")].comoTexto(&ok);
  EXPECT_FALSE(ok);
  // With one element, the valid index is 1; both neighbours, 0 and 2, answer with an empty value
  // instead of failing.
  EXPECT_TRUE(v[QStringLiteral("l")].lista()->Item(0).esVacio());
  EXPECT_TRUE(v[QStringLiteral("l")].lista()->Item(2).esVacio());
  EXPECT_EQ(v[QStringLiteral("l")].lista()->Item(1).numero(), 1.0);
}

TEST(JSONAnalizar, ObjetoGrandeSinRepetidos) {
  // Large objects use an index: repeated keys are still found.
  QString t = QStringLiteral("{");
  // Each member ends in a comma, so the repeated key can be appended straight after k99.
  for (int i = 0; i < 100; ++i) t += QStringLiteral("\"k%1\":%1,").arg(i);
  // The second k50 ends the read, so fin is never reached: the count stays at 100 and not 101.
  t += QStringLiteral("\"k50\":0,\"fin\":1}");
  QString registro;
  const ValorJSON v = JSON::Analizar(t, &registro);
  EXPECT_EQ(v.objeto()->Count(), 100);
  EXPECT_EQ(v[QStringLiteral("k99")].numero(), 99.0);
  EXPECT_EQ(registro, QStringLiteral("Duplicate key: k50\r\n"));
}

TEST(JSONAnalizar, PuntoDecimalConCualquierConfiguracionRegional) {
  // A default-constructed QLocale copies the current default, which is what must be put back
  // afterwards.
  const QLocale antes;
  // This locale writes decimals with a comma; a reader that followed the default locale would not
  // take 12.50 as twelve and a half.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
  const ValorJSON v = JSON::Analizar(QStringLiteral("[12.50]"));
  // The default locale is shared by the whole process, so it is restored before the checks and
  // cannot leak into later tests.
  QLocale::setDefault(antes);
  EXPECT_EQ(v.lista()->Item(1).numero(), 12.5);
  EXPECT_EQ(v.lista()->Item(1).comoTexto(), QStringLiteral("12.5"));
}

TEST(JSONAnalizar, AnidamientoAcotado) {
  // The limit itself must pass and one level more must be reported. With 200000 levels, a reader
  // that recursed without a bound could exhaust the stack.
  for (const int n : {JSON::kProfundidadMaxima, JSON::kProfundidadMaxima + 1, 200000}) {
    SCOPED_TRACE(n);
    QString registro;
    const ValorJSON v = JSON::Analizar(QString(n, QLatin1Char('[')) + QString(n, QLatin1Char(']')), &registro);
    ASSERT_TRUE(v.esLista());
    // Comparing two booleans checks both directions: the message appears past the limit and is
    // absent at it.
    EXPECT_EQ(registro.contains(QStringLiteral("Nesting too deep")), n > JSON::kProfundidadMaxima);
  }
}

// Random texts from the reader's own alphabet and random cuts and flips of a
// real answer: every read ends, gives a container exactly when the text
// opens with one, and keeps its log bounded.
TEST(JSONAnalizar, TextosAlAzarTerminan) {
  // The seed mixes quoted, single-quoted and bare keys, a unicode escape, an escaped text, both
  // comment styles and parentheses, so that cuts land inside each construct.
  const QString semilla = QStringLiteral(
      "{\"cliente\":{\"firstname\":\"Pe\\u00f1a\",'fax':null,tel:0412,\"custom_field\":\"{\\\"1\\\":\\\"J-1\\\";}\"},"
      "\"orden\":[true,false,null,1.5e3,(2) /*c*/ ,// x\n 'y']}");
  const QString alfabeto = QStringLiteral("{}[]()\"':,\\/*-+.eE0123456789 \t\r\nutrfalsenx\\u00ZzD8");
  // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
  QRandomGenerator azar(73);
  for (int i = 0; i < 20000; ++i) {
    QString t;
    if (i % 2 == 0) {
      // Lengths run from 0 to 59, so the empty text takes part too.
      const int largo = static_cast<int>(azar.bounded(60));
      for (int k = 0; k < largo; ++k) t += alfabeto[static_cast<int>(azar.bounded(alfabeto.size()))];
    } else {
      // The + 1 lets the cut fall after the last character, which keeps the whole seed as one of
      // the cases.
      t = semilla.left(static_cast<int>(azar.bounded(semilla.size() + 1)));
      // Up to three characters are overwritten. The check for an empty text matters, as a cut at 0
      // leaves no position to write to.
      for (int k = 0; k < 3 && !t.isEmpty(); ++k)
        t[static_cast<int>(azar.bounded(t.size()))] = alfabeto[static_cast<int>(azar.bounded(alfabeto.size()))];
    }
    QString registro;
    const ValorJSON v = JSON::Analizar(t, &registro);
    // A bare number, text or literal is never a result: the top value is a container or nothing.
    EXPECT_TRUE(v.esVacio() || v.esLista() || v.esObjeto()) << t.toStdString();
    if (v.esVacio()) {
      EXPECT_EQ(registro, QStringLiteral("Invalid JSON")) << t.toStdString();
    }
    // The bound is 81920 UTF-16 units, well above the few lines that the table's rows produce.
    EXPECT_LT(registro.size(), 80 * 1024);
  }
}

TEST(JSONAnalizar, RegistroAcotadoConMilesDeFallos) {
  // Each misspelt literal of an object notes the rest of the text: the quote
  // and the log are capped, so a long text of them stays cheap.
  QString t = QStringLiteral("{");
  // The text grows to about 209000 characters. As tru is not consumed, it becomes part of the next
  // key, such as tru,a1, so the keys stay distinct and no duplicate ends the read early.
  for (int i = 0; i < 20000; ++i) t += QStringLiteral("a%1:tru,").arg(i);
  QString registro;
  const ValorJSON v = JSON::Analizar(t, &registro);
  ASSERT_TRUE(v.esObjeto());
  // Shows that the reader goes on after the failures; a log kept small by stopping at the first
  // one would not pass.
  EXPECT_GT(v.objeto()->Count(), 1000);
  EXPECT_LT(registro.size(), 80 * 1024);
}

}  // namespace
