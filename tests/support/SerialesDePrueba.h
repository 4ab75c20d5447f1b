#pragma once
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// The serial tables come with the shipped scripts. An installation that
// keeps no serials (an older database) lacks them: a test of that path takes
// them away, each serial row before the cycle it names, which MariaDB's keys
// require.
inline void QuitarTablasSeriales(const QSqlDatabase& db) {
  for (const char* t : {"MovimientoInventario_Seriales_A", "CiclosSeriales", "InfoSeriales"}) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + QString::fromLatin1(t)))
        << t << ": " << q.lastError().text().toStdString();
  }
}

// A cycle that closes a stay of serial `serial` of item `item`, as the
// serials area opens one; its number.
inline qint32 CicloDeSerial(const QSqlDatabase& db, const QString& item, const QString& serial, qint32 motivo = 1) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("INSERT INTO CiclosSeriales (Inv, idItem, Serial, MotivoCiclo) VALUES ('DEF', ?, ?, ?)"));
  q.addBindValue(item);
  q.addBindValue(serial);
  q.addBindValue(motivo);
  EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
  QSqlQuery u(db);
  if (!u.exec(QStringLiteral("SELECT MAX(idCiclo) FROM CiclosSeriales")) || !u.next()) return 0;
  return u.value(0).toInt();
}

// One serial row of ledger row `idMovimiento`: the item is the line's (the
// component on a composite line), the warehouse where it stands, the cycle
// that closed it (null while open).
inline void SerialDeMovimiento(const QSqlDatabase& db, qint32 idMovimiento, const QString& item, const QString& serial,
                               const QVariant& deposito = {}, const QVariant& ciclo = {}) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, idItemCompuesto, "
                           "Serial, DepositoActual, idCiclo) VALUES (?, ?, ?, ?, ?)"));
  q.addBindValue(idMovimiento);
  q.addBindValue(item);
  q.addBindValue(serial);
  q.addBindValue(deposito.isNull() ? QVariant(QMetaType(QMetaType::QString)) : deposito);
  q.addBindValue(ciclo.isNull() ? QVariant(QMetaType(QMetaType::Int)) : ciclo);
  ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
}
