#pragma once
// Every presentation names a unit of table Unidades, which the database
// checks: a fixture that gives an item a unit first makes sure the unit is
// there ("DEF" comes with every new database).
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

inline ::testing::AssertionResult asegurarUnidadDePrueba(QSqlDatabase db, const QString& unidad) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM Unidades WHERE idUnidad = ?"));
  q.addBindValue(unidad);
  if (!q.exec() || !q.next())
    return ::testing::AssertionFailure() << "unit " << unidad.toStdString() << ": " << q.lastError().text().toStdString();
  if (q.value(0).toInt() > 0) return ::testing::AssertionSuccess();
  q.prepare(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) "
                           "VALUES (?, ?, ?, ?)"));
  for (const QString& v : {unidad, unidad, unidad, unidad.left(3)}) q.addBindValue(v);
  if (q.exec()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "unit " << unidad.toStdString() << ": " << q.lastError().text().toStdString();
}
