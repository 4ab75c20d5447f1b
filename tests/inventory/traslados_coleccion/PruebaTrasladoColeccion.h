#pragma once
// Two warehouses of inventory DEF with stock of a plain item A (with a lot
// L1 beside its DEF one), a pattern item P (cells 1 and 2) and a serial
// item S, and the
// posting's options of a fixed user and clock.
#include <QDateTime>
#include <QSqlQuery>

#include "LineasDePrueba.h"
#include "PruebaItems.h"
#include "traslados/PosteoTraslado.h"

class PruebaTrasladoColeccion : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ALMACEN', 'Almacén')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'Tienda')"));
    for (const char* i : {"A", "P", "S"}) {
      item(QString::fromLatin1(i), 0, *i == 'S');
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    }
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("3.5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("2"), QStringLiteral("L1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("S"), QStringLiteral("UND"),
               QStringLiteral("2"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("P"), QStringLiteral("UND"),
               QStringLiteral("5"));
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2 WHERE idItem = 'P'"));
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1"));
    opciones_.contexto.Inventario = opciones_.contexto.Compania = opciones_.contexto.Sede = QStringLiteral("DEF");
    opciones_.contexto.Usuario = QStringLiteral("ALMACEN");
    opciones_.contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    opciones_.ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 30)); };
  }

  // On hand of a row; -1 when there is none.
  double stock(const char* deposito, const char* item, const char* capa = "DEF") {
    const QVariant v =
        valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = '%1' AND "
                             "idItem = '%2' AND ItemCapaCodigo = '%3'")
                  .arg(QString::fromLatin1(deposito), QString::fromLatin1(item), QString::fromLatin1(capa)));
    return v.isNull() ? -1 : v.toDouble();
  }
  // Every stock row and count of documents and ledger rows, to compare.
  QString foto() {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idDeposito, idItem, ItemCapaCodigo, Cantidad FROM Cantidades ORDER BY "
                          "idDeposito, idItem, ItemCapaCodigo"));
    QString t;
    while (q.next())
      t += QStringLiteral("%1/%2/%3=%4 ")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
               .arg(q.value(3).toDouble());
    return t + QStringLiteral("docs=%1 rows=%2")
                   .arg(cuantos(QStringLiteral("TrasladoMercancia")))
                   .arg(cuantos(QStringLiteral("MovimientoInventario_A")));
  }

  PosteoTraslado::Opciones opciones_;
};
