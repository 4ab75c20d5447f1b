#pragma once
// One plain article "A" in two inventories with a chain of presentations:
// DEF (principal, 1) <- PAQ (6) <- CAJA (12) <- BULTO (48), each breaking
// into the next smaller one, plus the units of measure PAR (2), TRIO (3)
// and KG that no item uses yet. The units table belongs to another area; it
// is made here only when the scripts of this build do not make it.
#include <QSqlQuery>

#include "PruebaItems.h"

class PruebaPresentaciones : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString codigo = motor() == MotorPrueba::SQLite ? QStringLiteral("VARCHAR(12) COLLATE NOCASE")
                                                          : QStringLiteral("VARCHAR(12)");
    if (!db_.ExisteTabla(QStringLiteral("Unidades")))
      sql(QStringLiteral("CREATE TABLE Unidades (idUnidad %1 NOT NULL PRIMARY KEY, Descripcion VARCHAR(50) NULL, "
                         "NombreCompleto VARCHAR(50) NULL, Abreviatura VARCHAR(10) NULL)")
              .arg(codigo));
    for (const char* u : {"DEF", "PAQ", "CAJA", "BULTO", "PAR", "TRIO", "KG"}) medida(QString::fromLatin1(u));
    sql(QStringLiteral("UPDATE Unidades SET NombreCompleto = 'Kilogramo', Abreviatura = 'Kg' WHERE idUnidad = 'KG'"));
    item(QStringLiteral("A"));
    presentacion(QStringLiteral("DEF"), true, QStringLiteral("1"), QString());
    presentacion(QStringLiteral("PAQ"), false, QStringLiteral("6"), QStringLiteral("DEF"));
    presentacion(QStringLiteral("CAJA"), false, QStringLiteral("12"), QStringLiteral("PAQ"));
    presentacion(QStringLiteral("BULTO"), false, QStringLiteral("48"), QStringLiteral("CAJA"));
  }

  // A unit of measure, unless the scripts seeded it.
  void medida(const QString& u) {
    if (cuantos(QStringLiteral("Unidades WHERE idUnidad = '%1'").arg(u)) == 0)
      sql(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('%1', 'Unidad %1')").arg(u));
  }
  void presentacion(const QString& u, bool principal, const QString& multiplicador, const QString& descomponer,
                    const QString& item = QStringLiteral("A")) {
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador, Descomponer) "
                       "VALUES ('%1', '%2', %3, %4, %5)")
            .arg(item, u, principal ? QStringLiteral("1") : QStringLiteral("0"), multiplicador,
                 descomponer.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + descomponer + QLatin1Char('\'')));
    for (const char* inv : {"DEF", "INV2"})
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('%1', '%2', '%3')")
              .arg(QString::fromLatin1(inv), item, u));
  }
  QString texto(const QString& consulta) { return valor(consulta).toString(); }
  // A multiplier as stored, in its shortest form.
  QString multiplicador(const QString& u) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT Multiplicador FROM ItemsUnidades WHERE idItem = 'A' AND "
                                                    "idUnidad = '%1'")
                                         .arg(u)))
        .value_or(Monto(-1))
        .toString();
  }
};
