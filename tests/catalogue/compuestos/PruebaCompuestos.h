#pragma once
// Composite items on a fresh database made from the shipped scripts, on
// each engine: a composite-to-be K, plain articles A and B with their
// principal unit and cost in inventory DEF, and a serial article S.
#include "PruebaItems.h"
#include "compuestos/AlmacenCompuestos.h"

class PruebaCompuestos : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* c : {"K", "A", "B"}) articulo(QString::fromLatin1(c));
    item(QStringLiteral("S"), 0, true);
    unidad(QStringLiteral("S"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    costo(QStringLiteral("A"), QStringLiteral("2.5"));
    costo(QStringLiteral("B"), QStringLiteral("1.25"));
    costo(QStringLiteral("S"), QStringLiteral("10"));
  }

  void articulo(const QString& id, int tipo = 0) {
    item(id, tipo);
    unidad(id, QStringLiteral("UND"), true, QStringLiteral("DEF"));
  }
  void costo(const QString& id, const QString& valor, const QString& inv = QStringLiteral("DEF")) {
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = %1 WHERE Inv = '%2' AND idItem = '%3'")
            .arg(valor, inv, id));
  }
  // TipoItem, Inventariar and RequiereSerialesCompuesto of an item.
  QString estado(const QString& id) {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT TipoItem, Inventariar, RequiereSerialesCompuesto FROM Items WHERE idItem = '%1'")
               .arg(id));
    if (!q.next()) return QStringLiteral("?");
    return QStringLiteral("%1/%2/%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
  }
  // The component rows, "composite>component:quantity" in key order.
  QStringList renglones() {
    QStringList r;
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idItem, idRenglon, Cant FROM ItemCompuestoDetalle ORDER BY idItem, idRenglon"));
    while (q.next())
      r << q.value(0).toString() + QLatin1Char('>') + q.value(1).toString() + QLatin1Char(':') +
               Monto::leerInvariante(q.value(2).toString()).value_or(Monto(-1)).toString();
    return r;
  }
  void renglon(const QString& k, const QString& c, const QString& cant = QStringLiteral("1")) {
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('%1', '%2', %3)")
            .arg(k, c, cant));
  }
  AlmacenCompuestos almacen() { return AlmacenCompuestos(db_, QStringLiteral("DEF")); }
};
