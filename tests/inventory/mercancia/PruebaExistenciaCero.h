#pragma once
// An inventory to take to zero, on each engine: article A with 5 units in
// the main warehouse and 3 in the shop, B with 2.5 and C with 0.4 in the
// main warehouse, lot article L with lots L1 (2 units at 7.5) and L2 (3
// units at 8) beside its plain stock (1 at the unit's 6), rows at zero
// and below it, a composite K and a size-pattern article T with stock, and
// the other inventory's row of A, on the goods shop's base
// (PruebaTiendaMercancia: the recording security, the fixed clock).
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "DocumentoEntradaSalida.h"
#include "PruebaTiendaMercancia.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/ExistenciaCero.h"
#include "mercancia/SerialesExistencia.h"

// Serials held without a cycle, as the serial numbers' part would give them.
class SerialesFijos : public SerialesExistencia {
 public:
  QList<Serial> seriales;
  bool falla = false;
  bool Disponibles(clsDB&, const QString& inventario, QList<Serial>& r, QString& error) override {
    inventarios << inventario;
    if (falla) {
      error = QStringLiteral("sin seriales");
      return false;
    }
    r = seriales;
    return true;
  }
  QStringList inventarios;
};

class PruebaExistenciaCero : public PruebaTiendaMercancia {
 protected:
  void SetUp() override {
    PruebaTiendaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02) "
                       "VALUES ('TALLAS', 'Tallas', 2, 'S', 'M')"));
    for (const char* i : {"A", "B", "C", "L", "T", "Z", "N"}) articulo(i, "6");
    item(QStringLiteral("K"), 1);
    unidad(QStringLiteral("K"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'T'"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("3"));
    existencia(QStringLiteral("INV2"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("9"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("B"), QStringLiteral("UND"),
               QStringLiteral("2.5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("C"), QStringLiteral("UND"),
               QStringLiteral("0.4"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("L"), QStringLiteral("UND"),
               QStringLiteral("1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("L"), QStringLiteral("UND"),
               QStringLiteral("2"), QStringLiteral("L1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("L"), QStringLiteral("UND"),
               QStringLiteral("3"), QStringLiteral("L2"));
    capa("L", "L1", "7.5");
    capa("L", "L2", "8");
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("Z"), QStringLiteral("UND"),
               QStringLiteral("0"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("N"), QStringLiteral("UND"),
               QStringLiteral("-4"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("K"), QStringLiteral("UND"),
               QStringLiteral("7"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("T"), QStringLiteral("UND"),
               QStringLiteral("2"));
  }
  // A simple article with its unit in the inventory at that cost.
  void articulo(const char* id, const char* costo, bool seriales = false) {
    item(QString::fromLatin1(id), 0, seriales);
    unidad(QString::fromLatin1(id), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = %1 WHERE idItem = '%2'")
            .arg(QString::fromLatin1(costo), QString::fromLatin1(id)));
  }
  void capa(const char* item, const char* codigo, const char* costo) {
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                       "VALUES ('DEF', '%1', 'UND', '%2', %3)")
            .arg(QString::fromLatin1(item), QString::fromLatin1(codigo), QString::fromLatin1(costo)));
  }

  PosteoEntradaSalida::Entorno entorno(std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida::Entorno e = entornoPosteo(std::move(antesDe));
    e.Contexto.Usuario = QStringLiteral("DEF");
    e.Contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 1; };
    return e;
  }

  // The zero-stock lines of the main inventory read on that connection.
  QList<RenglonExistenciaCero> leerEn(clsDB& db, SerialesExistencia* seriales = nullptr) {
    ExistenciaCero cero(db, QStringLiteral("DEF"));
    cero.EstablecerSeriales(seriales);
    QList<RenglonExistenciaCero> r;
    QString error;
    EXPECT_TRUE(cero.Leer(r, error)) << error.toStdString();
    return r;
  }
  QList<RenglonExistenciaCero> leer(SerialesExistencia* seriales = nullptr) { return leerEn(db_, seriales); }

  static DocumentoEntradaSalida salida(const QList<RenglonExistenciaCero>& renglones) {
    DocumentoEntradaSalida d;
    d.EsEntrada = false;
    d.idProveedor = QStringLiteral("DEF");
    for (const RenglonExistenciaCero& r : renglones) d.Renglones << ExistenciaCero::ComoRenglon(r, false);
    return d;
  }
  bool postearEn(clsDB& db, DocumentoEntradaSalida& d, QString& error,
                 std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida p(entorno(std::move(antesDe)));
    QString numero;
    return p.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error);
  }
  bool postear(DocumentoEntradaSalida& d, QString& error, std::function<bool(const QString&)> antesDe = {}) {
    return postearEn(db_, d, error, std::move(antesDe));
  }

  // Every stock row of the inventory as "item/warehouse/lot=quantity", in
  // the key's order, with its quantity in the stored four decimals.
  QStringList existencias() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idItem, idDeposito, ItemCapaCodigo, Cantidad FROM Cantidades WHERE "
                                      "Inv = 'DEF' ORDER BY idItem, idDeposito, ItemCapaCodigo")));
    while (q.next())
      r << q.value(0).toString() + u'/' + q.value(1).toString() + u'/' + q.value(2).toString() + u'=' +
               clsRecordset::MontoDe(q.value(3)).toStringFijo();
    return r;
  }
  // The stock rows, documents and ledger rows in one comparable text.
  QString foto() {
    QString t = existencias().join(u' ');
    for (const char* consulta : {"SELECT idEgreso, MovimientoRealizado FROM EgresoMercancia ORDER BY idEgreso",
                                 "SELECT Tipo, idItem, Cant, Valido FROM MovimientoInventario_A ORDER BY "
                                 "idMovimientoInventario"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta;
      t += QStringLiteral("; ");
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) t += q.value(i).toString() + u'|';
        t += u' ';
      }
    }
    return t;
  }
};
