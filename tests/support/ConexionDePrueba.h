#pragma once
// What the database-object tests share about their test database: the
// connection string the connection manager would hand over for it, and a
// way to end a server session as a dropped link would. Header-only: only
// the tests that link the database layer include it.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include "BaseDePruebas.h"
#include "ServidorMariaDB.h"
#include "CadenaConexion.h"

inline CadenaConexion cadenaConexionDePrueba(MotorPrueba motor, const QSqlDatabase& db) {
  CadenaConexion c;
  if (motor == MotorPrueba::SQLite) {
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
    c.establecer(QStringLiteral("Data Source"), db.databaseName());
  } else {
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    c.establecer(QStringLiteral("Socket"), ServidorMariaDB::compartido().socket());
    c.establecer(QStringLiteral("User ID"), ServidorMariaDB::compartido().usuario());
    c.establecer(QStringLiteral("Database"), db.databaseName());
  }
  return c;
}

// Ends server session `id` from another connection `otra`.
inline void matarSesionDePrueba(const QSqlDatabase& otra, qint64 id) {
  ASSERT_GT(id, 0);
  QSqlQuery q(otra);
  ASSERT_TRUE(q.exec(QStringLiteral("KILL %1").arg(id)));
  QThread::msleep(50);
}
