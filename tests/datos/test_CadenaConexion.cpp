// Connection strings: reading, quoting, and that no value can smuggle a key.
#include <gtest/gtest.h>

#include "CadenaConexion.h"

TEST(CadenaConexion, ReadsKeysWithoutRegardToCaseAndQuotedValues) {
  // Blanks around keys and values drop out and the empty piece in ";;" is skipped. Inside quotes a
  // semicolon is plain text and a doubled quote stands for one, so the password reads a;b"c and
  // the database ve'l.
  const auto c = CadenaConexion::leer(
      QStringLiteral("Provider=QMYSQL; server = db1 ;Port=3306;Password=\"a;b\"\"c\";;Database='ve''l'"));
  EXPECT_EQ(c.proveedor(), QStringLiteral("QMYSQL"));
  EXPECT_EQ(c.valor(QStringLiteral("SERVER")), QStringLiteral("db1"));
  EXPECT_EQ(c.valor(QStringLiteral("password")), QStringLiteral("a;b\"c"));
  EXPECT_EQ(c.valor(QStringLiteral("Database")), QStringLiteral("ve'l"));
  EXPECT_FALSE(c.contiene(QStringLiteral("Socket")));
}

TEST(CadenaConexion, WrittenTextReadsBackToTheSameValues) {
  // Written bare, the first value would add a second Provider and the blank of " lead" would be
  // lost. The null QString compares equal to an empty one.
  const QString nasty[] = {QStringLiteral("x;Provider=QSQLITE"), QStringLiteral(" lead"), QStringLiteral("q\"q"),
                           QStringLiteral("a=b"), QStringLiteral("ñandú"), QString()};
  for (const QString& v : nasty) {
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    c.establecer(QStringLiteral("Password"), v);
    const auto r = CadenaConexion::leer(c.texto());
    EXPECT_EQ(r.valor(QStringLiteral("Password")), v) << v.toStdString();
    EXPECT_EQ(r.proveedor(), QStringLiteral("QMYSQL"));
    EXPECT_FALSE(c.textoSinSecretos().contains(QStringLiteral("lead")));
  }
}
