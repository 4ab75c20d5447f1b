/*
 * Checks a string builder that keeps its text in a growing buffer and can write it to a file.
 * Capacities and growth steps are counted in bytes, lengths and positions in characters of two
 * bytes each, and most expected numbers follow from that. The first tests cover growth and editing
 * in memory, including that a rejected edit leaves the text as it was. The tests on the fixture
 * then write real files and compare them byte by byte, closing NUL included.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "errores/ErrorVB.h"
#include "texto/cStringBuilder.h"

namespace {
// Runs f and expects an ErrorVB with the given source and description. When f returns normally,
// ADD_FAILURE records it; without that line a missing error would pass unnoticed. An exception of
// another type is not caught here and reaches the test framework.
void esperarFueraDeRango(const std::function<void()>& f, const QString& fuente, const QString& descripcion) {
  try {
    f();
    ADD_FAILURE() << "no error from " << fuente.toStdString();
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), -2147220992);
    EXPECT_EQ(e.fuente(), fuente);
    EXPECT_EQ(e.descripcion(), descripcion);
  }
}

// Insert and Remove share this description; Chars has its own two, one for reading and one for
// assigning.
const QString kFuera = QStringLiteral("Argument(s) out of range.");
}  // namespace

// The starting step is 25 % of the capacity: 8192 / 4 = 2048. Appending 5000 characters needs
// 10000 bytes, so the buffer grows to five steps, 10240, and the step is worked out again as 2560.
TEST(cStringBuilder, NewBuilderAndGrowthSteps) {
  cStringBuilder sb;
  EXPECT_EQ(sb.Capacity(), 8192);
  EXPECT_EQ(sb.Length(), 0);
  EXPECT_EQ(sb.BufferBump(), 2048);
  EXPECT_EQ(sb.SizingMethod(), cStringBuilder::SizingAdaptive);
  EXPECT_EQ(sb.SizingPercent(), 25);
  EXPECT_TRUE(sb.ToString().isEmpty());

  const QString cinco(5000, QLatin1Char('x'));
  sb.Append(cinco);
  EXPECT_EQ(sb.Capacity(), 10240);
  EXPECT_EQ(sb.Length(), 5000);
  EXPECT_EQ(sb.BufferBump(), 2560);
  EXPECT_EQ(sb.ToString(), cinco);
}

TEST(cStringBuilder, FixedSizingTakesOnlyEvenPositiveSteps) {
  cStringBuilder sb;
  sb.setBufferBump(1000);
  EXPECT_EQ(sb.BufferBump(), 2048) << "ignored while adaptive";
  sb.setSizingMethod(cStringBuilder::SizingFixed);
  // An odd step is raised to the next even one, so the buffer always holds whole two-byte
  // characters. Zero and negative steps are ignored.
  sb.setBufferBump(1001);
  EXPECT_EQ(sb.BufferBump(), 1002);
  sb.setBufferBump(0);
  sb.setBufferBump(-4);
  EXPECT_EQ(sb.BufferBump(), 1002);
  sb.Append(QString(4097, QLatin1Char('y')));  // 8194 bytes
  // Capacity becomes a whole number of steps rather than the old capacity plus a step: 8194 bytes
  // need nine steps of 1002, that is 9018, not 8192 + 1002.
  EXPECT_EQ(sb.Capacity(), 9 * 1002);
  // An unknown method and percentages outside 1 to 100 are ignored without an error, and the
  // earlier settings stay.
  sb.setSizingMethod(2);
  sb.setSizingPercent(0);
  sb.setSizingPercent(101);
  EXPECT_EQ(sb.SizingMethod(), cStringBuilder::SizingFixed);
  EXPECT_EQ(sb.SizingPercent(), 25);
}

TEST(cStringBuilder, AdaptiveGrowthOnATinyCapacityStillGrows) {
  // 25 % of 2 bytes is no step at all; growth must not divide by it.
  cStringBuilder sb;
  // The order matters: the step can only be set under fixed sizing, and it has to be small before
  // the capacity is set, since capacity is rounded up to whole steps.
  sb.setSizingMethod(cStringBuilder::SizingFixed);
  sb.setBufferBump(2);
  sb.setCapacity(2);
  EXPECT_EQ(sb.Capacity(), 2);
  sb.setSizingMethod(cStringBuilder::SizingAdaptive);
  EXPECT_GT(sb.BufferBump(), 0);
  sb.Append(QStringLiteral("hola"));
  sb.Append(QStringLiteral(" mundo"));
  EXPECT_EQ(sb.ToString(), QStringLiteral("hola mundo"));
  // Ten characters need 20 bytes; the exact capacity is left open.
  EXPECT_GE(sb.Capacity(), 20);
}

TEST(cStringBuilder, CapacityRoundsUpAndCutsTheText) {
  cStringBuilder sb;
  sb.Append(QStringLiteral("abcdef"));
  sb.setSizingMethod(cStringBuilder::SizingFixed);
  sb.setBufferBump(4);
  // Zero and negative capacities are ignored.
  sb.setCapacity(0);
  sb.setCapacity(-8);
  EXPECT_EQ(sb.Capacity(), 8192);
  // With a step of 4, 7 bytes round up to 8. That holds four characters, so the last two of
  // "abcdef" are lost.
  sb.setCapacity(7);
  EXPECT_EQ(sb.Capacity(), 8);
  EXPECT_EQ(sb.ToString(), QStringLiteral("abcd"));
  // Returns the resulting capacity: 6 already fits in 8, while 9 needs three steps of 4.
  EXPECT_EQ(sb.EnsureCapacity(6), 8);
  EXPECT_EQ(sb.EnsureCapacity(9), 12);
}

TEST(cStringBuilder, InsertPositions) {
  struct Caso {
    int pos;
    const char* resultado;  // nullptr: out of range
  };
  // A position equal to the length is valid and works as an append; one past it is an error.
  const Caso casos[] = {{0, "XXabc"}, {1, "aXXbc"}, {3, "abcXX"}, {4, nullptr}, {-1, nullptr}};
  for (const auto& c : casos) {
    cStringBuilder sb;
    sb.Append(QStringLiteral("abc"));
    if (c.resultado) {
      sb.Insert(c.pos, QStringLiteral("XX"));
      EXPECT_EQ(sb.ToString(), QLatin1String(c.resultado)) << c.pos;
    } else {
      esperarFueraDeRango([&] { sb.Insert(c.pos, QStringLiteral("XX")); }, QStringLiteral("CStringBuilder.Insert"),
                          kFuera);
      EXPECT_EQ(sb.ToString(), QStringLiteral("abc"));
    }
  }
  // Append and Insert return the builder, so calls can be chained. Inserting at the end matches an
  // append, and inserting an empty text changes nothing.
  cStringBuilder a, b;
  a.Append(QStringLiteral("uno")).Append(QStringLiteral("dos"));
  b.Append(QStringLiteral("uno")).Insert(3, QStringLiteral("dos")).Insert(0, QString());
  EXPECT_EQ(a.ToString(), b.ToString());

  // Across a growth of the buffer.
  cStringBuilder g;
  // 4000 characters take 8000 bytes and still fit; the 500 inserted ones bring it to 9000 and
  // force a growth while the second half has to move.
  g.Append(QString(4000, QLatin1Char('a')));
  g.Insert(2000, QString(500, QLatin1Char('b')));
  EXPECT_EQ(g.ToString(), QString(2000, QLatin1Char('a')) + QString(500, QLatin1Char('b')) +
                              QString(2000, QLatin1Char('a')));
}

TEST(cStringBuilder, RemovePositions) {
  struct Caso {
    int pos, largo;
    const char* resultado;
  };
  // Unlike Insert, the position must be below the length, and the removed stretch must end within
  // the text: {2, 3} would reach 5 of 4. A length of 0 is valid and removes nothing.
  const Caso casos[] = {{0, 1, "bcd"}, {3, 1, "abc"}, {1, 2, "ad"}, {0, 4, ""}, {2, 0, "abcd"},
                        {4, 1, nullptr}, {-1, 1, nullptr}, {1, -1, nullptr}, {2, 3, nullptr}};
  for (const auto& c : casos) {
    cStringBuilder sb;
    sb.Append(QStringLiteral("abcd"));
    if (c.resultado) {
      sb.Remove(c.pos, c.largo);
      EXPECT_EQ(sb.ToString(), QLatin1String(c.resultado)) << c.pos << "," << c.largo;
    } else {
      esperarFueraDeRango([&] { sb.Remove(c.pos, c.largo); }, QStringLiteral("CStringBuilder.Remove"), kFuera);
      EXPECT_EQ(sb.ToString(), QStringLiteral("abcd"));
    }
  }
  cStringBuilder sb;
  sb.Append(QStringLiteral("xy"));
  // The length defaults to 1.
  sb.Remove(0);
  EXPECT_EQ(sb.ToString(), QStringLiteral("y"));
}

TEST(cStringBuilder, CharsAndLength) {
  cStringBuilder sb;
  sb.Append(QStringLiteral("añb"));
  EXPECT_EQ(sb.Chars(), QStringLiteral("a"));
  EXPECT_EQ(sb.Chars(1), QStringLiteral("ñ"));
  // Only the first character of the given text is stored, so the length stays 3.
  sb.setChars(2, QStringLiteral("€uro"));
  EXPECT_EQ(sb.ToString(), QStringLiteral("añ€"));
  esperarFueraDeRango([&] { sb.Chars(3); }, QStringLiteral("CStringBuilder.Chars"),
                      QStringLiteral("Tried reading character past end of buffer."));
  esperarFueraDeRango([&] { sb.Chars(-1); }, QStringLiteral("CStringBuilder.Chars"),
                      QStringLiteral("Tried reading character past end of buffer."));
  // Assigning at the length is an error, not a way to append.
  esperarFueraDeRango([&] { sb.setChars(3, QStringLiteral("z")); }, QStringLiteral("CStringBuilder.Chars"),
                      QStringLiteral("Tried assigning character past end of buffer."));

  // A negative length is ignored, a shorter one cuts the text, and a longer one grows the buffer
  // just as an append would.
  sb.setLength(-1);
  EXPECT_EQ(sb.Length(), 3);
  sb.setLength(1);
  EXPECT_EQ(sb.ToString(), QStringLiteral("a"));
  cStringBuilder nuevo;
  nuevo.setLength(5000);
  EXPECT_EQ(nuevo.Capacity(), 10240);
  EXPECT_TRUE(nuevo.ToString() == QString(5000, QChar(0))) << "a fresh buffer reads as zeros";
}

class cStringBuilderArchivo : public PruebaConEntorno {
 protected:
  QString ruta(const QString& nombre = QStringLiteral("salida.txt")) { return entorno.ruta(nombre); }
  // Replaces the whole file. The QFile closes when it goes out of scope, so the bytes are on hand
  // for the next step. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
  void poner(const QString& r, const QByteArray& contenido) {
    QFile f(r);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  QByteArray leer(const QString& r) {
    QFile f(r);
    // The marker tells a file that cannot be opened from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
  static cStringBuilder con(const QString& t) {
    cStringBuilder sb;
    sb.Append(t);
    return sb;
  }
};

TEST_F(cStringBuilderArchivo, AppendWritesOverTheClosingNulOnly) {
  struct Caso {
    QByteArray antes;  // empty: no file
    bool append;
    QByteArray despues;
    const char* porque;
  };
  // Every write ends with a NUL, and an append writes over the last byte only if it is NUL.
  // Lengths are given because a plain literal would stop at the first NUL.
  const Caso casos[] = {
      {QByteArray("ab\0", 3), true, QByteArray("abcd\0", 5), "texts back to back"},
      // A file that does not end in NUL keeps its last byte.
      {QByteArray("ab"), true, QByteArray("abcd\0", 5), "last byte kept"},
      {QByteArray("ab\0\0", 4), true, QByteArray("ab\0cd\0", 6), "only one NUL is written over"},
      {QByteArray(), true, QByteArray("cd\0", 3), "append to a missing file creates it"},
      {QByteArray("ab\0", 3), false, QByteArray("cd\0", 3), "replace"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.porque);
    // Each row starts without the file of the row before; the missing-file row depends on it.
    QFile::remove(ruta());
    if (!c.antes.isEmpty()) poner(ruta(), c.antes);
    EXPECT_TRUE(con(QStringLiteral("cd")).Escribir(ruta(), c.append));
    EXPECT_EQ(leer(ruta()), c.despues);
  }
  QFile::remove(ruta());
  // An existing file of zero bytes needs its own check, since in the table empty means no file.
  poner(ruta(), QByteArray());
  EXPECT_TRUE(con(QStringLiteral("cd")).Escribir(ruta(), true));
  EXPECT_EQ(leer(ruta()), QByteArray("cd\0", 3)) << "empty existing file";
}

TEST_F(cStringBuilderArchivo, SizeLimitStartsTheFileAfresh) {
  struct Caso {
    int tamano, limite;
    bool reemplaza;
  };
  // Only a file larger than the limit is replaced: 101 bytes against 100 is, 100 is not. A limit
  // of 0 or below means no limit.
  const Caso casos[] = {{101, 100, true}, {100, 100, false}, {5000, 0, false}, {5000, -1, false}};
  for (const auto& c : casos) {
    QByteArray antes(c.tamano, 'x');
    // Ending in NUL, the file loses that one byte to an append: 99 x's followed by "z" and a new
    // NUL.
    antes[antes.size() - 1] = '\0';
    poner(ruta(), antes);
    EXPECT_TRUE(con(QStringLiteral("z")).Escribir(ruta(), true, false, c.limite));
    EXPECT_EQ(leer(ruta()), c.reemplaza ? QByteArray("z\0", 2) : antes.left(antes.size() - 1) + QByteArray("z\0", 2))
        << c.tamano << "/" << c.limite;
  }
}

TEST_F(cStringBuilderArchivo, WritesSingleByteCodePage) {
  EXPECT_TRUE(con(QStringLiteral("ñ€")).Escribir(ruta(), false));
  // Each character takes one byte, as in Windows-1252: F1 for "ñ" and 80 for "€".
  EXPECT_EQ(leer(ruta()), QByteArray("\xF1\x80\0", 3));
  // Back-slashes separate folders too.
  EXPECT_TRUE(con(QStringLiteral("b")).Escribir(QString(ruta()).replace(u'/', u'\\'), false));
  EXPECT_EQ(leer(ruta()), QByteArray("b\0", 2));
}

TEST_F(cStringBuilderArchivo, NothingToWriteOrNowhereToWriteItReturnsFalseQuietly) {
  MensajesGuionados guion;
  poner(ruta(), QByteArray("ab\0", 3));
  // All three calls ask for a warning and still raise none: an empty builder, an empty path and a
  // missing folder only return false. The existing file stays as it was and the folder is not
  // created.
  EXPECT_FALSE(cStringBuilder().Escribir(ruta(), true, true));
  EXPECT_FALSE(con(QStringLiteral("x")).Escribir(QString(), true, true));
  EXPECT_FALSE(con(QStringLiteral("x")).Escribir(entorno.ruta(QStringLiteral("falta/salida.txt")), false, true));
  EXPECT_EQ(leer(ruta()), QByteArray("ab\0", 3));
  EXPECT_FALSE(QDir(entorno.ruta(QStringLiteral("falta"))).exists());
  EXPECT_TRUE(guion.preguntas().empty());
}

TEST_F(cStringBuilderArchivo, AFailedWriteWarnsOnlyWhenAsked) {
  MensajesGuionados guion;
  const QString carpeta = ruta(QStringLiteral("soy-carpeta"));
  // A folder that is not empty stands where the file should go, so the write itself fails, unlike
  // the cases that are turned down beforehand.
  ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/dentro")));
  EXPECT_FALSE(con(QStringLiteral("x")).Escribir(carpeta, false, false));
  EXPECT_TRUE(guion.preguntas().empty());
  EXPECT_FALSE(con(QStringLiteral("x")).Escribir(carpeta, false, true));
  // Fatal on purpose: the lines below read the last message, which must exist.
  ASSERT_EQ(guion.preguntas().size(), 1u);
  // Only the start is compared; what follows the path is left open.
  EXPECT_TRUE(guion.ultima().texto.startsWith(QStringLiteral("No se pudo guardar archivo: \n\n") + carpeta +
                                              QStringLiteral("\n\n")));
  EXPECT_EQ(guion.ultima().titulo, QStringLiteral("Error"));
  EXPECT_EQ(guion.ultima().estilo, vb::OKOnly | vb::Exclamation);
}
