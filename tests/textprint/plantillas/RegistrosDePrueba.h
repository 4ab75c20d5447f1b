#pragma once
#include "clsDB.h"
#include "clsRecordset.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <gtest/gtest.h>

// A small table of rows in a private in-memory database and the record set
// that reads it, as the report engine hands one to the text printer.
class RegistrosDePrueba {
 public:
  // `columnas`: "name TYPE, ..." as in CREATE TABLE.
  explicit RegistrosDePrueba(const QString& columnas) {
    nombre_ = QStringLiteral("registros-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
      QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
      c.setDatabaseName(QStringLiteral(":memory:"));
      EXPECT_TRUE(c.open()) << c.lastError().text().toStdString();
      QSqlQuery q(c);
      EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE Filas (Orden INTEGER PRIMARY KEY AUTOINCREMENT, %1)").arg(columnas)))
          << q.lastError().text().toStdString();
      db_.Conexion(c);
    }
  }
  ~RegistrosDePrueba() {
    rs_.Close();
    db_.Conexion(QSqlDatabase());
    QSqlDatabase::removeDatabase(nombre_);
  }

  // One row: the values of the columns in their order.
  RegistrosDePrueba& Fila(const QStringList& columnas, const QVariantList& valores) {
    QStringList marcas;
    for (qsizetype i = 0; i < valores.size(); ++i) marcas << QStringLiteral("?");
    QSqlQuery q(db_.Conexion());
    q.prepare(QStringLiteral("INSERT INTO Filas (%1) VALUES (%2)").arg(columnas.join(','), marcas.join(',')));
    for (const QVariant& v : valores) q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return *this;
  }

  // The record set over every row, in the order they were added.
  clsRecordset& Abrir(const QString& columnas = QStringLiteral("*")) {
    rs_.Close();
    EXPECT_TRUE(db_.AbrirRs(rs_, QStringLiteral("SELECT %1 FROM Filas ORDER BY Orden").arg(columnas)));
    return rs_;
  }

 private:
  QString nombre_;
  clsDB db_;
  clsRecordset rs_;
};
