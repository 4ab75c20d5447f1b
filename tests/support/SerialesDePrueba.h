#pragma once
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The serials a ledger line moved, as the shipped scripts keep them: each
// row owned by its line and deleted with it, its cycle a row of
// CiclosSeriales. A fixture built from the shipped schema has the table
// already; one made by hand gets the columns the sale's checks and releases
// read.
inline void CrearSerialesMovimiento(const QSqlDatabase& db) {
  if (db.tables().contains(QStringLiteral("MovimientoInventario_Seriales_A"), Qt::CaseInsensitive)) return;
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec(QStringLiteral(
      "CREATE TABLE MovimientoInventario_Seriales_A (Inv VARCHAR(12) NOT NULL DEFAULT 'DEF', "
      "idMovimientoInventario INT NOT NULL, Serial VARCHAR(100) NOT NULL, Estado INT NOT NULL DEFAULT 0, "
      "Hex VARCHAR(20) NULL, DepositoActual VARCHAR(50) NULL, idCiclo INT NULL, Faltante INT NOT NULL DEFAULT 0, "
      "idItemCompuesto VARCHAR(20) NOT NULL, FOREIGN KEY (idMovimientoInventario) REFERENCES "
      "MovimientoInventario_A (idMovimientoInventario) ON DELETE CASCADE)")))
      << q.lastError().text().toStdString();
}

// A cycle of CiclosSeriales for the serial and item, as a closing document
// opens one; its id. Rows that name a cycle need it to exist.
inline qint32 CrearCicloSerial(const QSqlDatabase& db, const QString& idItem, const QString& serial,
                               qint32 motivo = 1) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("INSERT INTO CiclosSeriales (Inv, idItem, Serial, MotivoCiclo) VALUES ('DEF', ?, ?, ?)"));
  q.addBindValue(idItem);
  q.addBindValue(serial);
  q.addBindValue(motivo);
  EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
  const QVariant id = q.lastInsertId();
  return id.isValid() ? id.toInt() : 0;
}
