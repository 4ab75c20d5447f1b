/*
 * Fills a test database with items, units and on-hand rows, and gives the sale stock tests short
 * ways to build sale lines and read the stock back. SetUp writes the data and leaves in contexto_
 * the context that tests hand to the code they exercise. linea is the base builder; compuesto and
 * tallas start from it and add components or cells. stock reads one balance, while foto turns the
 * table into text so that two moments can be compared.
 */
#pragma once
// A shop's stock for sale postings, on each engine: article A in units and
// in boxes of 6 (5 units and 1 box in the main warehouse, 2 units in lot
// L1), a size-pattern article T with cells S, M, L, a composite K made of
// 2 X and 1 Y, an item N that keeps no stock and a component Z followed by
// serials. Every stock row starts marked as sent to the web exchange.
#include <QSqlQuery>

#include "PruebaItems.h"
#include "clsDB.h"
#include "lineas/clsRenglonFactura.h"
#include "patrones/Patrones.h"
#include "stock/ContextoAjusteSistema.h"
#include "IdentificadoresReales.h"

class PruebaExistenciaVenta : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that call, so it has to be
    // tested here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
    contexto_.Usuario = reales::Usuario();
    contexto_.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };

    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 3, 'S', 'M', 'L')"));
    for (const char* i : {"A", "T", "X", "Y", "N", "Z"}) item(QString::fromLatin1(i), 0, i[0] == 'Z');
    item(QStringLiteral("K"), 1);
    sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'N'"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    for (const char* i : {"A", "T", "X", "Y", "N", "Z", "K"}) unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false);
    // Opening a box turns 1 CAJA into 6 UND. With 5 units and 1 box, a sale of 8 leaves 5 + 6 - 8
    // = 3 units and no box, while a sale of 12 is short by 1.
    sql(QStringLiteral("UPDATE ItemsUnidades SET Multiplicador = 6, Descomponer = 'UND', DescomponerVenta = 1 "
                       "WHERE idItem = 'A' AND idUnidad = 'CAJA'"));
    sql(QStringLiteral("UPDATE ItemsUnidades SET Multiplicador = 1, SolicitarDescomponer = 1 "
                       "WHERE idItem = 'A' AND idUnidad = 'UND'"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("CAJA"),
               QStringLiteral("1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("2"), QStringLiteral("L1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("T"), QStringLiteral("UND"),
               QStringLiteral("6"));
    // The cells add up to the row's quantity: 3 + 2 + 1 = 6.
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2, C03 = 1 WHERE idItem = 'T'"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("X"), QStringLiteral("UND"),
               QStringLiteral("10"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("Y"), QStringLiteral("UND"),
               QStringLiteral("4"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("Z"), QStringLiteral("UND"),
               QStringLiteral("4"));
    // Tests count rows with EnviadoVWEB = 0 to see whether a posting touched the stock, so these
    // updates come after the rows are inserted.
    sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1, EsUnidadPrincipal = 1 WHERE idUnidad = 'UND'"));
    sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1 WHERE idUnidad <> 'UND'"));
  }

  static LineaVenta linea(const char* item, const char* cant, const char* capa = "DEF",
                          const char* unidad = "UND") {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
    // The text must be one that leerInvariante can read, such as "0.25". A negative amount makes a
    // return line: "-2" raises A from 5 to 7.
    l.Cant = *Monto::leerInvariante(QString::fromLatin1(cant));
    l.idDeposito = QStringLiteral("PRINCIPAL");
    l.idUnidad = QString::fromLatin1(unidad);
    l.ItemCapaCodigo = QString::fromLatin1(capa);
    return l;
  }
  // The composite K with its fixed components (2 X and 1 Y a unit).
  static LineaVenta compuesto(const char* cant, std::initializer_list<std::pair<const char*, const char*>> partes = {
                                                    {"X", "2"}, {"Y", "1"}}) {
    // Component amounts are per unit of K and are not multiplied here: compuesto("3") takes 6 of
    // 10 X and 3 of 4 Y.
    LineaVenta l = linea("K", cant);
    for (const auto& [item, c] : partes) {
      ComponenteCompuesto k;
      k.idItem = QString::fromLatin1(item);
      k.Cant = *Monto::leerInvariante(QString::fromLatin1(c));
      k.ItemCapaCodigo = QStringLiteral("DEF");
      l.Componentes.push_back(k);
    }
    l.NumeroComponentes = static_cast<qint32>(l.Componentes.size());
    return l;
  }
  // Cells are numbered from 1 in the order given. cant is not derived from them, so the caller
  // passes their sum, as in tallas("3", {2, 0, 1}).
  static LineaVenta tallas(const char* cant, std::initializer_list<qint32> c) {
    LineaVenta l = linea("T", cant);
    l.Patron.idPatron = QStringLiteral("TALLAS");
    int n = 1;
    for (qint32 x : c) l.Patron.celda(n++) = x;
    return l;
  }
  static void agregar(clsRenglonFactura& r, const LineaVenta& l) {
    bool condensar = false;
    r.AgregarLinea(l, condensar);
  }

  // On hand of a row of the main warehouse; -1 when there is none.
  double stock(const char* item, const char* capa = "DEF", const char* unidad = "UND") {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = "
                                            "'PRINCIPAL' AND idItem = '%1' AND idUnidad = '%2' AND ItemCapaCodigo = '%3'")
                                 .arg(QString::fromLatin1(item), QString::fromLatin1(unidad), QString::fromLatin1(capa)));
    // Balances can go below zero, so a row that really holds -1 reads the same as a missing one.
    return v.isNull() ? -1 : v.toDouble();
  }
  // Every on-hand quantity and cell, in one comparable text.
  QString foto() {
    QSqlQuery q(db());
    // The fixed order makes two texts comparable. Inventory and warehouse are in neither the text
    // nor the order, so this suits stock held in one warehouse.
    q.exec(QStringLiteral("SELECT idItem, idUnidad, ItemCapaCodigo, Cantidad, C01, C02, C03 FROM Cantidades "
                          "ORDER BY idItem, idUnidad, ItemCapaCodigo"));
    QString t;
    // The row of T comes out as T/UND/DEF=6[3,2,1], and a NULL cell reads as 0.
    while (q.next())
      t += QStringLiteral("%1/%2/%3=%4[%5,%6,%7] ")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
               .arg(q.value(3).toDouble())
               .arg(q.value(4).toInt())
               .arg(q.value(5).toInt())
               .arg(q.value(6).toInt());
    return t;
  }

  ContextoAjusteSistema contexto_;
};
