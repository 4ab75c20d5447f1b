#pragma once
// Inventory DEF with warehouses DEF and TIENDA (and CERRADO, closed to
// adjustments), a second inventory INV2 with its own DEF warehouse, and
// items: A (lots DEF and L1), B of brand ACME, serial S, hidden H and
// composite K, each in unit UND; stock rows for all of them.
#include <QSqlQuery>

#include "PruebaItems.h"
#include "clsRecordset.h"
#include "ajustes/TomasInventario.h"

class PruebaTomas : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'Tienda')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleAjuste) VALUES "
                       "('DEF', 'CERRADO', 'Cerrado', 0)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'DEF', 'Otro')"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca) VALUES ('ACME')"));
    item(QStringLiteral("A"));
    item(QStringLiteral("B"));
    item(QStringLiteral("S"), 0, true);
    item(QStringLiteral("H"), 0, false, true);
    item(QStringLiteral("K"), 1);
    sql(QStringLiteral("UPDATE Items SET idMarca = 'ACME' WHERE idItem = 'B'"));
    for (const char* i : {"A", "B", "S", "H", "K"}) {
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV2', '%1', 'UND')")
              .arg(QString::fromLatin1(i)));
      existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QString::fromLatin1(i), QStringLiteral("UND"),
                 QStringLiteral("4"));
    }
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("2"), QStringLiteral("L1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("1"));
    existencia(QStringLiteral("INV2"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("9"));
  }

  static ClaveToma clave(const char* area, const char* deposito, const char* item, const char* capa = "DEF") {
    return {QString::fromUtf8(area), QString::fromLatin1(deposito), QString::fromLatin1(item), QStringLiteral("UND"),
            QString::fromLatin1(capa)};
  }
  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

  // Every count row of the table, all inventories, to compare.
  QString foto() {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cant FROM "
                          "AjusteInventarioTomas ORDER BY Inv, idArea, idDeposito, idItem, ItemCapaCodigo"));
    QString t;
    while (q.next())
      t += QStringLiteral("%1/%2/%3/%4/%5/%6=%7 ")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), q.value(5).toString(), clsRecordset::MontoDe(q.value(6)).toString());
    return t.trimmed();
  }
};
