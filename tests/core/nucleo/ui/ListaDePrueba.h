/*
 * Opens a private in-memory SQLite connection per test, fills it with three rows and hands it to
 * db_, from which llenar loads a list model. A fixture that derives from it must call this SetUp
 * before using db_, and this TearDown after its own cleanup.
 */
#pragma once
// A pick-one list filled from a small in-memory table, for the window tests.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include "clsDB.h"
#include "nucleo/ModeloPedirLista.h"

class ListaDePrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    nombre_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    c.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(c.open());
    QSqlQuery q(c);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Sedes (c1 VARCHAR(10), c2 VARCHAR(40))")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Sedes VALUES ('DEF', 'Principal'), ('NTE', 'Norte'), "
                                      "('SUR', 'Sur')")));
    db_.Conexion(c);
  }
  void TearDown() override {
    // db_ lets go of its handle first, since Qt expects no copy of a connection to be in use when
    // removeDatabase runs.
    db_.Conexion(QSqlDatabase());
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
  }
  static QString sql() { return QStringLiteral("SELECT c1, c2 FROM Sedes"); }
  void llenar(ModeloPedirLista& lista, const QString& cache = {}) {
    // The key to preselect is set before the rows are loaded.
    lista.Cache(cache);
    lista.EstablecerTabla(sql(), db_);
  }
  clsDB db_;

 private:
  QString nombre_;
};
