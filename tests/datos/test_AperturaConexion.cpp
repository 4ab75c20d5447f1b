// Which connections reach a database no other connection can open: work
// beside them (a background reader, a worker thread) must run on them.
#include <gtest/gtest.h>

#include <QSqlDatabase>

#include "AperturaConexion.h"

TEST(AperturaConexion, SoloEstaConexionEsLaBaseEnMemoriaDeSQLite) {
  const struct {
    const char* driver;
    const char* base;
    bool sola;
  } casos[] = {
      {"QSQLITE", "", true},
      {"QSQLITE", "  ", true},
      {"QSQLITE", ":memory:", true},
      {"QSQLITE", "file::memory:?cache=shared", true},
      {"QSQLITE", "file:compartida?mode=memory&cache=shared", true},
      {"QSQLITE", "/tmp/velmora.db", false},
      {"QSQLITE", "file:/tmp/velmora.db?mode=ro", false},
      {"QMYSQL", ":memory:", false},
      {"QMYSQL", "", false},
  };
  int n = 0;
  for (const auto& c : casos) {
    const QString nombre = QStringLiteral("solo_esta_conexion_%1").arg(++n);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(c.driver), nombre);
      db.setDatabaseName(QString::fromLatin1(c.base));
      EXPECT_EQ(AperturaConexion::soloEstaConexion(db), c.sola) << c.driver << " '" << c.base << "'";
    }
    QSqlDatabase::removeDatabase(nombre);
  }
}
