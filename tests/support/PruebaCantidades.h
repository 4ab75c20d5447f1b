/*
 * Fills the stock table with a small fixed set of rows on top of the catalogue fixture, so that
 * tests of quantities can rely on known figures. SetUp makes the items first, then their
 * presentations, then the stock rows, and last stamps one row with a user, a date and a shelf. The
 * helpers that build these rows stay open to tests that need further ones, and `puesto` reads a
 * shelf back.
 */
#pragma once
// One item with stock in two inventories, two warehouses, two lots and
// three presentations (of 1, 6 and a quarter of a simple unit), one row of
// zero and one negative, a row whose presentation the item no longer has,
// and another item's row beside it.
#include <QSqlQuery>

#include "PruebaItems.h"

class PruebaCantidades : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure in the base only leaves the base's own SetUp; without this check the
    // inserts would run with no usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("A"));
    item(QStringLiteral("B"));
    presentacion(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("1"));
    presentacion(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("6"));
    presentacion(QStringLiteral("A"), QStringLiteral("KG"), false, QStringLiteral("0.25"));
    presentacion(QStringLiteral("B"), QStringLiteral("UND"), true, QStringLiteral("1"));
    fila(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
         QStringLiteral("DEF"), QStringLiteral("10"), true);
    fila(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
         QStringLiteral("L1"), QStringLiteral("0"), true);
    fila(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("CAJA"),
         QStringLiteral("DEF"), QStringLiteral("12"), false);
    fila(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("CAJA"),
         QStringLiteral("L1"), QStringLiteral("-2"), false);
    // PAQ is never given to `presentacion`, which makes this the row without a presentation. The
    // stored quantities of A, added with no regard to unit, come to 27 in DEF (10 + 0 + 12 - 2 +
    // 7) and 8 in INV2 (5 + 3).
    fila(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("PAQ"),
         QStringLiteral("DEF"), QStringLiteral("7"), false);
    fila(QStringLiteral("INV2"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
         QStringLiteral("DEF"), QStringLiteral("5"), true);
    fila(QStringLiteral("INV2"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("KG"),
         QStringLiteral("DEF"), QStringLiteral("3"), false);
    fila(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("B"), QStringLiteral("UND"),
         QStringLiteral("DEF"), QStringLiteral("99"), true);
    // Of the rows above only the one of 12 CAJA matches, since the other CAJA row is in TIENDA.
    sql(QStringLiteral("UPDATE Cantidades SET idUsuario = 'ANA', FechaAjuste = '2024-03-05 10:15:00', "
                       "Puesto = 'A-01' WHERE Inv = 'DEF' AND idItem = 'A' AND idUnidad = 'CAJA' AND "
                       "idDeposito = 'PRINCIPAL'"));
  }

  // The unit is made sure of before the row that names it. The multiplier goes into the statement
  // unquoted, so it must be a number written with a point, as in 0.25.
  void presentacion(const QString& item, const QString& unidad, bool principal, const QString& multiplicador) {
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), unidad));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES "
                       "('%1', '%2', %3, %4)")
            .arg(item, unidad)
            .arg(principal ? 1 : 0)
            .arg(multiplicador));
  }
  // `principal` is stored as given and not checked against the presentation, so the caller must
  // keep the two in agreement.
  void fila(const QString& inv, const QString& deposito, const QString& item, const QString& unidad,
            const QString& capa, const QString& cantidad, bool principal) {
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                       "EsUnidadPrincipal) VALUES ('%1', '%2', '%3', '%4', '%5', %6, %7)")
            .arg(inv, deposito, item, unidad, capa, cantidad)
            .arg(principal ? 1 : 0));
  }
  // The stored shelf of a row, "NULL" for none.
  QString puesto(const QString& inv, const QString& deposito, const QString& unidad, const QString& capa) {
    // Looks only at item A. A query that fails also gives "(no row)".
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT Puesto FROM Cantidades WHERE Inv = '%1' AND idDeposito = '%2' AND idItem = "
                               "'A' AND idUnidad = '%3' AND ItemCapaCodigo = '%4'")
                    .arg(inv, deposito, unidad, capa)) ||
        !q.next())
      return QStringLiteral("(no row)");
    return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
  }
};
