#pragma once
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The serials a ledger line moved, the way the serials area keeps them: the
// columns the sale's checks and releases read, each row owned by its line
// and deleted with it. The shipped scripts leave this table to that area.
inline void CrearSerialesMovimiento(const QSqlDatabase& db) {
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec(QStringLiteral(
      "CREATE TABLE MovimientoInventario_Seriales_A (idMovimientoInventario INT NOT NULL, "
      "Serial VARCHAR(100) NOT NULL, DepositoActual VARCHAR(12) NULL, idItemCompuesto VARCHAR(20) NULL, "
      "idCiclo INT NULL, FOREIGN KEY (idMovimientoInventario) REFERENCES MovimientoInventario_A "
      "(idMovimientoInventario) ON DELETE CASCADE)")))
      << q.lastError().text().toStdString();
}
