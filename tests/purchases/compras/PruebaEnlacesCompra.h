/*
 * Writes documents straight into the test database so that conversions and links run against known
 * figures. `SetUp` puts the tax, suppliers, article and session in place; `documento` then inserts
 * a receipt or an exit and, by default, its inventory line through `renglon`, while `compra` and
 * `enlace` make a purchase and tie it to a movement. `entradaSalida` and `enlaces` read those ties
 * back as short strings to compare. `posteo` wires the purchase posting to the fixture's session,
 * permissions and cash counter, so a test steers and observes the posting through those members.
 */
#pragma once
// Goods receipts and exits beside the purchases that pay for them, on each
// engine: company C1 with branches S1 (the session's) and S2, company C2,
// suppliers P01 and P02, a 16 % tax of class 0 and article A.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <set>

#include "PruebaItems.h"
#include "compras/PosteoCompra.h"

class PruebaEnlacesCompra : public PruebaItems {
 protected:
  // Kept an aggregate so that a test names just the fields it changes, as in `{.sede = "S2"}`, in
  // the order they are declared here. Untouched, it is a posted receipt, not voided, of 100 plus
  // 16 of tax, and its null pointers are stored as NULL.
  struct Doc {
    const char* compania = "C1";
    const char* sede = "S1";
    const char* proveedor = "P01";
    const char* documento = nullptr;
    const char* pedido = nullptr;
    bool posteado = true;
    bool anulado = false;
    const char* puntoWeb = nullptr;
    double subTotal = 100;
    double impuestos = 16;
  };

  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure in the base method returns to this one instead of ending it, so
    // without this check the inserts would run on a fixture that was never made ready.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                       "('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)"));
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR UNO')"));
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P02', 'PROVEEDOR DOS')"));
    item(QStringLiteral("A"));
    sesion_.idCompania = QStringLiteral("C1");
    sesion_.idSedeCompania = QStringLiteral("S1");
    sesion_.usuario = QStringLiteral("COMPRAS");
    // Fixed, and later than the May dates `documento` writes, so a date taken from the session can
    // be told from one taken from the receipt.
    sesion_.ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); };
    sesion_.loteAbierto = [](clsDB&) { return 0; };
  }

  // A goods receipt (or, with salida, an exit) with one line of article A
  // carrying the document's amounts; its id.
  qint32 documento(const Doc& d, bool salida = false, bool conRenglon = true) {
    const QString tabla = salida ? QStringLiteral("EgresoMercancia") : QStringLiteral("IngresoMercancia");
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO ") + tabla +
              QStringLiteral(" (idCompania, idSedeCompania, idProveedor, MovimientoRealizado, Anulado, Documento, "
                             "NumeroPedido, NumeroControl, vwebPuntoDestino, FechaCreacion, FechaValidacion, FechaDoc, "
                             "Vence, SubTotal, Impuestos, GranTotal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                             "?, ?)"));
    // A null pointer becomes a typed null, so the column gets NULL and not an empty string.
    const auto texto = [](const char* t) {
      return t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType(QMetaType::QString));
    };
    // Four different moments, so a test can tell which one was copied: created 20 May 08:00,
    // validated 09:00 that day, dated 18 May and due 17 June.
    const QDateTime dia(QDate(2026, 5, 20), QTime(8, 0));
    for (const QVariant& v :
         QVariantList{QString::fromLatin1(d.compania), QString::fromLatin1(d.sede), QString::fromLatin1(d.proveedor),
                      d.posteado ? 1 : 0, d.anulado ? 1 : 0, texto(d.documento), texto(d.pedido),
                      QStringLiteral("CTL-1"), texto(d.puntoWeb), dia, dia.addSecs(3600), QDateTime(QDate(2026, 5, 18), {}),
                      QDateTime(QDate(2026, 6, 17), {}), d.subTotal, d.impuestos, d.subTotal + d.impuestos})
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    const qint32 id = q.lastInsertId().toInt();
    // Pass `conRenglon` as false to add the lines by hand when one line at 16 % cannot carry the
    // amounts, as with a partly exempt receipt.
    if (conRenglon) renglon(id, salida, d.subTotal, d.impuestos);
    return id;
  }
  // The unit price is fixed at 1, so the quantity equals the net amount: a line of 100 is 100
  // units. A line that is not exempt states a rate of 16 whatever tax is passed, and company and
  // branch stay C1 and S1 even for another branch's document.
  void renglon(qint32 id, bool salida, double total, double impuesto, bool exento = false) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Tipo, idItem, idUnidad, ") +
              (salida ? QStringLiteral("idEgreso") : QStringLiteral("idIngreso")) +
              QStringLiteral(", Cant, PrecioUnitario, PrecioTotalNeto, Impuesto, AlicuotaImpuesto, Exento, Valido) "
                             "VALUES ('C1', 'S1', ?, 'A', 'UND', ?, 1, ?, ?, ?, ?, ?, 1)"));
    for (const QVariant& v : QVariantList{salida ? 1 : 0, id, total, total, impuesto, exento ? 0 : 16, exento ? 1 : 0})
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // A purchase row as a posting leaves it; its id.
  qint32 compra(const char* proveedor = "P01", const char* compania = "C1", const char* sede = "S1",
                double subTotal = 100) {
    // Without tax, so the total equals `subTotal`, and with neither `idEntrada` nor `idSalida`
    // set.
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO Compras (Fiscal, idCompania, idSedeCompania, idProveedor, TipoDocumento, "
                             "SubTotal, Impuesto, Total) VALUES (1, ?, ?, ?, 0, ?, 0, ?)"));
    for (const QVariant& v : QVariantList{QString::fromLatin1(compania), QString::fromLatin1(sede),
                                          QString::fromLatin1(proveedor), subTotal, subTotal})
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return q.lastInsertId().toInt();
  }
  // `tipo` is 0 for a receipt and 1 for an exit. The purchase's own `idEntrada` and `idSalida` are
  // left as they were.
  void enlace(qint32 idCompra, qint32 idMovimiento, int tipo) {
    sql(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (%1, %2, %3)")
            .arg(idCompra)
            .arg(idMovimiento)
            .arg(tipo));
  }
  // idEntrada,idSalida of a purchase, "-" for NULL: "5,-".
  QString entradaSalida(qint32 idCompra) {
    QSqlQuery q(db());
    // A failed query or a missing purchase gives "?", which cannot be mistaken for the "-" of a
    // NULL column.
    if (!q.exec(QStringLiteral("SELECT idEntrada, idSalida FROM Compras WHERE idCompra = %1").arg(idCompra)) ||
        !q.next())
      return QStringLiteral("?");
    const auto t = [](const QVariant& v) { return v.isNull() ? QStringLiteral("-") : QString::number(v.toInt()); };
    return t(q.value(0)) + QLatin1Char(',') + t(q.value(1));
  }
  // The links of a purchase as "id:tipo id:tipo", in order.
  QString enlaces(qint32 idCompra) {
    QSqlQuery q(db());
    QStringList l;
    if (q.exec(QStringLiteral("SELECT idMovimiento, Tipo FROM ComprasInventario WHERE idCompra = %1 ORDER BY "
                              "idMovimiento, Tipo")
                   .arg(idCompra)))
      while (q.next()) l << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
    return l.join(QLatin1Char(' '));
  }

  // The posting's options of the session: payables only unless told.
  PosteoCompra::Opciones posteo() {
    PosteoCompra::Opciones o;
    o.sesion = sesion_;
    // Looks in `permisos_` at the moment of the question, so a change made after the options were
    // built still counts.
    o.permiso = [this](qint32 p) { return permisos_.count(p) > 0; };
    o.cajaAbierta = [] { return true; };
    // Pays nothing and reports success; the counter lets a test prove that no cash left the box.
    o.pagarEfectivo = [this](clsDB&, qint32, const Monto&, const QString&, bool, QString&) {
      ++pagosEnEfectivo_;
      return true;
    };
    return o;
  }

  SesionCaja sesion_;
  std::set<qint32> permisos_{613, 614};
  int pagosEnEfectivo_ = 0;
};
