#pragma once
// Inventory DEF with warehouses DEF and TIENDA, a second inventory INV2 with
// its own DEF warehouse, and items in unit UND: A (lots DEF and L1, cost
// 2.5), B (cost 4), serial S, hidden H, composite K and T with the size
// pattern TALLAS; every one with its unit and lot rows in both inventories.
#include <QSqlQuery>

#include "PruebaItems.h"
#include "ajustes/ClaveToma.h"
#include "ajustes/TomasInventario.h"
#include "clsRecordset.h"

class PruebaEditorAjuste : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'Tienda')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'DEF', 'Otro')"));
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) VALUES "
                       "('TALLAS', 'Tallas', 3, 'S', 'M', 'L')"));
    item(QStringLiteral("A"));
    item(QStringLiteral("B"));
    item(QStringLiteral("S"), 0, true);
    item(QStringLiteral("H"), 0, false, true);
    item(QStringLiteral("K"), 1);
    item(QStringLiteral("T"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    for (const char* i : {"A", "B", "S", "H", "K", "T"}) {
      const QString id = QString::fromLatin1(i);
      unidad(id, QStringLiteral("UND"), true, QStringLiteral("DEF"));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV2', '%1', 'UND')").arg(id));
      const QString costo = id == QLatin1String("A") ? QStringLiteral("2.5") : QStringLiteral("4");
      for (const char* inv : {"DEF", "INV2"})
        sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                           "VALUES ('%1', '%2', 'UND', 'DEF', %3)")
                .arg(QString::fromLatin1(inv), id, costo));
    }
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                       "VALUES ('DEF', 'A', 'UND', 'L1', 3)"));
  }

  static ClaveToma clave(const char* area, const char* deposito, const char* item, const char* capa = "DEF") {
    return {QString::fromUtf8(area), QString::fromLatin1(deposito), QString::fromLatin1(item), QStringLiteral("UND"),
            QString::fromLatin1(capa)};
  }
  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

  // A count written straight into the table, as any station leaves it.
  void conteo(const char* inv, const char* area, const char* deposito, const char* item, const char* cant,
              const char* capa = "DEF") {
    sql(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, "
                       "ItemCapaCodigo, Cant) VALUES ('%1', '%2', '%3', '%4', 'UND', '%5', %6)")
            .arg(QString::fromLatin1(inv), QString::fromLatin1(area), QString::fromLatin1(deposito),
                 QString::fromLatin1(item), QString::fromLatin1(capa), QString::fromLatin1(cant)));
  }
};
