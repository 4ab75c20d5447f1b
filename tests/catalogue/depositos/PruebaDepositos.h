/*
 * Prepares, by plain SQL, the rows that the warehouse tests start from, so the classes under test
 * take no part in making their own data. SetUp adds its rows after the base fixture has done its
 * part, and the helpers let a test add further warehouses, stock and rights. A warehouse is told
 * apart by inventory and code together, which is why NORTE can stand in two inventories.
 */
#pragma once
// Warehouses of two inventories on a fresh database of each engine: "DEF"
// and "NORTE" in inventory DEF, a link warehouse and a system one there
// too, and "NORTE" again in INV2; users ANA (a salesperson) and LUIS.
#include "PruebaItems.h"

class PruebaDepositos : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it is
    // checked here before more SQL is sent.
    if (IsSkipped() || HasFatalFailure()) return;
    // "DEF" of inventory DEF comes with a new database.
    sql(QStringLiteral("UPDATE Depositos SET Descripcion = 'DEPOSITO DEF' WHERE Inv = 'DEF' AND idDeposito = 'DEF'"));
    deposito(QStringLiteral("DEF"), QStringLiteral("NORTE"), 0, false);
    deposito(QStringLiteral("DEF"), QStringLiteral("ENLACE"), 1, false);
    deposito(QStringLiteral("DEF"), QStringLiteral("BLOQUEO"), 0, true);
    deposito(QStringLiteral("INV2"), QStringLiteral("NORTE"), 0, false);
    // A group the database already holds is left as it is; the users below name these groups, so
    // the groups come first.
    for (const char* g : {"VENDEDORES", "CAJEROS"})
      if (cuantos(QStringLiteral("Grupos WHERE idGrupo = '%1'").arg(QLatin1String(g))) == 0)
        sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('%1', '%1')").arg(QLatin1String(g)));
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo) VALUES ('ANA', 'ANA PEREZ', "
                       "'VENDEDORES'), ('LUIS', 'LUIS GIL', 'CAJEROS')"));
    item(QStringLiteral("A"));
    item(QStringLiteral("B"));
  }

  void deposito(const QString& inv, const QString& codigo, int tipo, bool sistema) {
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, Sistema) VALUES ('%1', '%2', "
                       "'DEPOSITO %2', %3, %4)")
            .arg(inv, codigo)
            .arg(tipo)
            .arg(sistema ? 1 : 0));
  }
  // The quantity is text placed in the SQL without quotes, so -0.0001 reaches the engine as
  // written and not by way of a double. The unit comes first because the row names UND.
  void existencia(const QString& inv, const QString& deposito, const QString& item, const QString& cantidad) {
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad) VALUES ('%1', '%2', "
                       "'%3', 'UND', %4)")
            .arg(inv, deposito, item, cantidad));
  }
  // Gives only user, inventory and warehouse, so the flags take the table's defaults. The
  // warehouse is not looked up, which lets a test grant a code that Depositos lacks.
  void derecho(const QString& usuario, const QString& inv, const QString& deposito) {
    for (const char* g : {"VENDEDORES", "CAJEROS"})
      if (cuantos(QStringLiteral("Grupos WHERE idGrupo = '%1'").arg(QLatin1String(g))) == 0)
        sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('%1', '%1')").arg(QLatin1String(g)));
    sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('%1', '%2', '%3')")
            .arg(usuario, inv, deposito));
  }
};
