#pragma once
// The articles of a goods benchmark's base, made in one transaction by
// blocks of rows: each article with the unit "UND" as its principal one
// (made here too), its stock rows in inventory "DEF" (warehouse, lot,
// quantity, as the principal unit), and, where given, the unit's last cost
// in the inventory and the lots' rows with their cost. A failed statement
// ends the program: a benchmark on a half-filled base measures nothing.
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "InsercionEnBloque.h"
#include "clsDB.h"
#include "support/BancoDosMotores.h"

struct SiembraArticulos {
  struct Existencia {
    QString deposito, capa, cantidad;
  };
  struct Capa {
    QString capa, costo;
  };
  int articulos = 0;
  std::function<QString(int)> codigo;
  // The stock rows of article i.
  std::function<QList<Existencia>(int)> existencias;
  // The last cost of article i's unit in the inventory; unset or nullopt:
  // the unit has no row of the inventory yet.
  std::function<std::optional<QString>(int)> costo;
  // Article i's lot rows; unset: none.
  std::function<QList<Capa>(int)> capas;

  void Sembrar(clsDB& db) const {
    constexpr int kBloque = 100;
    using Insercion = InsercionEnBloqueDe<kBloque>;
    if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, "
                                            "Abreviatura) VALUES (?, ?, ?, ?)"),
                             nullptr,
                             {QStringLiteral("UND"), QStringLiteral("UND"), QStringLiteral("UND"), QStringLiteral("UND")}))
      BancoDosMotores::Abortar("the unit", db);
    {
      Insercion item(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES"),
                     QStringLiteral("(?, ?, 0)"));
      for (int i = 0; i < articulos; ++i) item.agregar({codigo(i), QStringLiteral("ARTICULO ") + codigo(i)});
    }
    {
      Insercion unidad(db,
                       QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) "
                                      "VALUES"),
                       QStringLiteral("(?, 'UND', 1, 1)"));
      for (int i = 0; i < articulos; ++i) unidad.agregar({codigo(i)});
    }
    if (costo) {
      Insercion fila(db, QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES"),
                     QStringLiteral("('DEF', ?, 'UND', ?)"));
      for (int i = 0; i < articulos; ++i)
        if (const std::optional<QString> c = costo(i)) fila.agregar({codigo(i), *c});
    }
    if (capas) {
      Insercion fila(db,
                     QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, "
                                    "CostoActual) VALUES"),
                     QStringLiteral("('DEF', ?, 'UND', ?, ?)"));
      for (int i = 0; i < articulos; ++i)
        for (const Capa& c : capas(i)) fila.agregar({codigo(i), c.capa, c.costo});
    }
    {
      Insercion fila(db,
                     QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                                    "Cantidad, EsUnidadPrincipal) VALUES"),
                     QStringLiteral("('DEF', ?, ?, 'UND', ?, ?, 1)"));
      for (int i = 0; i < articulos; ++i)
        for (const Existencia& e : existencias(i)) fila.agregar({e.deposito, codigo(i), e.capa, e.cantidad});
    }
    if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  }
};
