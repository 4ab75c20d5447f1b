/*
 * Prepares a database with items that differ in one trait each, so a test can tell which trait
 * made the entry accept or refuse an item. SetUp lends a company service, inserts each item
 * through articulo, and then bends some of them with an UPDATE. Those updates match on idItem, so
 * they must follow the insert or they change no row. TearDown takes the company service back
 * before the base fixture shuts down.
 */
#pragma once
// A shop on each engine for the line entry: A (UND at 10, CJ at 110 after
// it), B of tax class 1, O'BRIEN, PESO weighed, DEC typed with decimals,
// and the items a line may never take: hidden, composite, not inventoried
// and serial-tracked composite.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "mercancia/ConsultasMercanciaDB.h"
#include "mercancia/EntradaRenglonMercancia.h"
#include "mercancia/FuenteRenglonMercanciaDB.h"
#include "mercancia/clsRenglonESInventario.h"
#include "numeros/Monto.h"

inline Monto Me(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class CompaniaDeEntrada : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    // DEF is also the inventory under which articulo stores its costs, so the two must stay equal.
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class PruebaEntradaDB : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // The base SetUp can skip or fail, and a return there does not stop this one, so the state is
    // asked before any SQL runs.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosCompania>(&compania_);
    articulo(QStringLiteral("A"), {{"UND", "10"}, {"CJ", "110"}});
    articulo(QStringLiteral("B"), {{"UND", "20"}});
    sql(QStringLiteral("UPDATE Items SET ClaseI = 1 WHERE idItem = 'B'"));
    articulo(QStringLiteral("O'BRIEN"), {{"UND", "3"}});
    articulo(QStringLiteral("PESO"), {{"UND", "4"}});
    sql(QStringLiteral("UPDATE ItemsUnidades SET UtilizaBalanzaVenta = 1 WHERE idItem = 'PESO'"));
    articulo(QStringLiteral("DEC"), {{"UND", "5"}});
    sql(QStringLiteral("UPDATE ItemsUnidades SET UtilizaBalanzaVenta = 3 WHERE idItem = 'DEC'"));
    articulo(QStringLiteral("OCULTO"), {{"UND", "1"}});
    sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = 'OCULTO'"));
    articulo(QStringLiteral("KIT"), {{"UND", "1"}});
    sql(QStringLiteral("UPDATE Items SET TipoItem = 1 WHERE idItem = 'KIT'"));
    articulo(QStringLiteral("SERVICIO"), {{"UND", "1"}});
    sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'SERVICIO'"));
    articulo(QStringLiteral("KITSER"), {{"UND", "1"}});
    sql(QStringLiteral("UPDATE Items SET RequiereSerialesCompuesto = 1 WHERE idItem = 'KITSER'"));
  }
  void TearDown() override {
    // The lent pointer aims at a member of this fixture, so it is withdrawn before the fixture is
    // destroyed.
    PrestarServicio<ServiciosCompania>(nullptr);
    PruebaItems::TearDown();
  }

  // An item whose units (the first the principal one) cost as given in
  // the inventory DEF, lot DEF.
  void articulo(const QString& id, const QList<std::pair<const char*, const char*>>& unidades) {
    // Doubling the quote keeps the literal whole: O'BRIEN is sent as 'O''BRIEN' and stored with
    // one quote.
    const QString idSql = QString(id).replace(QLatin1Char('\''), QStringLiteral("''"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'ITEM %1')").arg(idSql));
    bool principal = true;
    for (const auto& [u, costo] : unidades) {
      const QString un = QString::fromLatin1(u);
      ASSERT_TRUE(asegurarUnidadDePrueba(db(), un));
      // The two texts are replaced in one pass and the number afterwards, when %3 is the lowest
      // marker left.
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', '%2', %3)")
              .arg(idSql, un)
              .arg(principal ? 1 : 0));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', '%1', '%2')")
              .arg(idSql, un));
      // The cost goes in without quotes, so it must be written with a decimal point.
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                         "VALUES ('DEF', '%1', '%2', 'DEF', %3)")
              .arg(idSql, un, QString::fromLatin1(costo)));
      principal = false;
    }
  }

  CompaniaDeEntrada compania_;
};
