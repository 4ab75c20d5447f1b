// The "?" markers of a statement, as each engine reads its text: a "?" in a
// quoted text, a quoted name or a comment is none, and each engine quotes
// and comments its own way.
#include <gtest/gtest.h>

#include "MarcasSQL.h"

namespace {

TEST(MarcasSQL, CuentaLasQueElMotorLee) {
  const struct Caso {
    const char* sql;
    qsizetype sqlite, mysql;
  } casos[] = {
      {"SELECT 1", 0, 0},
      {"INSERT INTO T (a, b, c) VALUES (?, ?,?)", 3, 3},
      {"SELECT '?' , ?", 1, 1},
      {"SELECT 'it''s ?', ?", 1, 1},
      {"SELECT \"a?\" FROM T WHERE b = ?", 1, 1},
      {"SELECT `a?` FROM T WHERE b = ?", 1, 1},
      {"SELECT `a``?` FROM T WHERE b = ?", 1, 1},
      // MariaDB escapes a quote with a backslash; SQLite keeps the backslash
      // and ends the text there.
      {"SELECT 'C:\\' , ?", 1, 0},
      {"SELECT 'a\\'?', ?, ?", 1, 2},
      // Brackets quote a name in SQLite only.
      {"SELECT [a?] FROM T WHERE b = ?", 1, 2},
      {"SELECT a FROM T -- ?\nWHERE b = ?", 1, 1},
      {"SELECT a FROM T WHERE b = ? -- ?", 1, 1},
      // MariaDB takes "--" as a comment only before a blank.
      {"SELECT 5--?", 0, 1},
      {"SELECT a FROM T # ?\nWHERE b = ?", 2, 1},
      {"SELECT a /* ? */ FROM T WHERE b = ?", 1, 1},
      {"SELECT a FROM T WHERE b = ? /* ? sin cerrar", 1, 1},
      {"SELECT 'sin cerrar ?", 0, 0},
      {"?", 1, 1},
      {"", 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    const QString sql = QString::fromUtf8(c.sql);
    EXPECT_EQ(MarcasSQL::Contar(sql, esSQL_SQLite), c.sqlite);
    EXPECT_EQ(MarcasSQL::Contar(sql, esSQL_MySQL), c.mysql);
  }
}

}  // namespace
