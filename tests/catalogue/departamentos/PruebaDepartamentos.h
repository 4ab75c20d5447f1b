#pragma once
// The department tables on a fresh database made from the shipped scripts,
// on each engine, with two branches of one company and the tables of other
// areas the department card reads (items, service roles, liquor classes),
// made here in their smallest form.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"

class PruebaDepartamentos : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, Activo) VALUES ('C1', 'UNO', 1)"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('C1', 'S1', 'DEF'), "
                       "('C1', 'S2', 'DEF')"));
    sql(QStringLiteral("CREATE TABLE TablaIALClasificacion (idValor INT PRIMARY KEY, Descripcion VARCHAR(50), "
                       "ProduccionNacional SMALLINT)"));
    sql(QStringLiteral("INSERT INTO TablaIALClasificacion VALUES (7, 'IMPORTADO A', 0), (3, 'NACIONAL B', 1), "
                       "(2, 'NACIONAL A', 1)"));
  }

  // The department tests stand on a small items table of their own (a NULL
  // tax class, or no tax class at all to make a step fail), in place of the
  // shipped one.
  void crearItems(bool conClase = true) {
    if (db_.ExisteTabla(QStringLiteral("Items"))) {
      if (motor() == MotorPrueba::SQLite) {
        sql(QStringLiteral("PRAGMA foreign_keys = OFF"));
        sql(QStringLiteral("DROP TABLE Items"));
        sql(QStringLiteral("PRAGMA foreign_keys = ON"));
      } else {
        sql(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        sql(QStringLiteral("DROP TABLE Items"));
        sql(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
      }
    }
    sql(QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) PRIMARY KEY, idDepartamento VARCHAR(12), ") +
        (conClase ? QStringLiteral("ClaseI INT NULL, ") : QString()) +
        QStringLiteral("UsoInterno SMALLINT, RequiereSeriales SMALLINT)"));
  }
  void item(const QString& id, const QString& dep, const QString& clase = QStringLiteral("0"), int serial = 0) {
    sql(QStringLiteral("INSERT INTO Items (idItem, idDepartamento, ClaseI, UsoInterno, RequiereSeriales) VALUES "
                       "('%1', '%2', %3, 0, %4)")
            .arg(id, dep, clase)
            .arg(serial));
  }
  void crearRoles(const QStringList& roles) {
    if (!db_.ExisteTabla(QStringLiteral("RolesServicio")))
      sql(QStringLiteral("CREATE TABLE RolesServicio (idRol VARCHAR(12) PRIMARY KEY, Activo SMALLINT)"));
    sql(QStringLiteral("DELETE FROM RolesServicio"));
    for (const QString& r : roles)
      sql(QStringLiteral("INSERT INTO RolesServicio (idRol, Activo) VALUES ('%1', 1)").arg(r));
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int entero(const QString& texto) { return valor(texto).toInt(); }
  QString texto(const QString& consulta) { return valor(consulta).toString(); }
  // A stored decimal compared by value, whatever text the engine gives it.
  double decimal(const QString& consulta) { return valor(consulta).toDouble(); }
  bool nulo(const QString& consulta) { return valor(consulta).isNull(); }
  QStringList columna(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString();
    while (q.next()) r << q.value(0).toString();
    return r;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
};
