#pragma once
// Customers on a fresh database made from the shipped scripts, on each
// engine, with helpers to put rows in and read values back.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"

class PruebaClientes : public PruebaConEsquema {
 protected:
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // The error of a statement expected to fail (invalid when it ran).
  QSqlError falla(const QString& texto) {
    QSqlQuery q(db());
    if (q.exec(texto)) return {};
    return q.lastError();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  bool esMySQL() const { return motor() == MotorPrueba::MariaDB; }

  void cliente(const QString& id, const QString& zona = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona) VALUES ('%1', 'CLIENTE %1', '%2')")
            .arg(id, zona));
  }
  void zona(const QString& id) {
    sql(QStringLiteral("INSERT INTO Zonas (idZona, Descripcion) VALUES ('%1', 'ZONA %1')").arg(id));
  }
};
