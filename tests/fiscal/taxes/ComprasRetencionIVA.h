/*
 * Puts purchases with withheld tax into a test database, so a voucher test can state only the
 * fields it cares about. SetUp stores two rates and five suppliers on top of the base fixture's
 * schema. A test then fills a CompraRetencion and passes it to compra, which writes the purchase,
 * writes one tax row per withholding and returns the new id. The fixture remembers the document
 * numbers it has used, so repeated defaults do not collide within one test.
 */
#pragma once
// Purchases with VAT withheld for the voucher tests: suppliers, rates and
// a purchase with its tax rows in one call, on a database made from the
// shipped scripts.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <set>
#include <utility>
#include <vector>

#include "EsquemaDePrueba.h"
#include "clsDB.h"
#include "numeros/Monto.h"

// The date has no default, so a test must set it or an invalid QDateTime is bound. The text fields
// are bare pointers that must stay alive until compra returns; string literals do.
struct CompraRetencion {
  const char* proveedor = "P1";
  QDateTime fecha;
  std::vector<std::pair<const char*, const char*>> retenciones{{"IVA_16.0", "12"}};  // tax, amount withheld
  // Null here is stored as a database NULL, meaning no voucher number, which differs from an empty
  // text.
  const char* numero = nullptr;
  bool emitido = false;
  bool corte = false;
  qint32 tipo = 0;
  const char* compania = "ACME";
  bool fiscal = true;
  const char* documento = "F-1";
};

class PruebaComprasRetencion : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure inside the base SetUp only leaves that function, so it has to be
    // checked here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* s : {
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
             "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
             "VALUES ('IVA_8.0', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)",
             "INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Direccion) VALUES ('P1', 'ALFA', 'J-1-1', 'a')",
             "INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Direccion) VALUES ('P2', 'BETA', 'J-2-2', 'b')",
             "INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Direccion) VALUES ('P3', 'GAMMA', 'J-3-3', 'c')",
             "INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Direccion) VALUES ('P4', 'ALFA', 'J-4-4', 'd')",
             "INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Direccion, TipoFiscalProveedor) "
             "VALUES ('PND', 'TERCERO', 'V-5-5', 'e', 'N.D.')",
         })
      sql(QString::fromLatin1(s));
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query and one without rows both mark the test as failed and give an invalid QVariant,
  // which toInt turns into 0.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }
  static QDateTime D(int a, int m, int d, int h = 9, int mi = 0) { return QDateTime(QDate(a, m, d), QTime(h, mi)); }

  qint32 compra(const CompraRetencion& c) {
    const QVariant nulo(QMetaType(QMetaType::QString));
    // A supplier's fiscal document is booked once: a number already used
    // for the same company, supplier and kind gets a suffix.
    QString documento = QString::fromUtf8(c.documento);
    // The key is upper-cased, so f-1 and F-1 count as one number. With the defaults, the first
    // purchase keeps F-1 and the second is stored as F-1-1. The counter is shared by all keys, so
    // the next repeat of any number gets -2. Non-fiscal purchases skip the set and keep their
    // number.
    if (c.fiscal && !documentos_.insert(QStringLiteral("%1|%2|%3|%4")
                                            .arg(QLatin1String(c.compania), QLatin1String(c.proveedor))
                                            .arg(c.tipo)
                                            .arg(documento)
                                            .toUpper())
                         .second)
      documento += QStringLiteral("-%1").arg(++repetidos_);
    EXPECT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO Compras (Fiscal, idCompania, idSedeCompania, idProveedor, FechaCreacion, "
                       "FechaFactura, TipoDocumento, Documento, Total, CreditoFiscal, ComprobanteRetencion, "
                       "ComprobanteRetencionEmitido, CorteComprobanteRetencion) VALUES (?, ?, 'S1', ?, ?, ?, ?, ?, "
                       "100, 1, ?, ?, ?)"),
        nullptr,
        {c.fiscal ? 1 : 0, QString::fromLatin1(c.compania), QString::fromLatin1(c.proveedor), c.fecha, c.fecha, c.tipo,
         documento, c.numero ? QVariant(QString::fromLatin1(c.numero)) : nulo, c.emitido ? 1 : 0,
         c.corte ? 1 : 0}));
    // The highest id is the new purchase only while ids grow and nothing else inserts purchases in
    // between.
    const qint32 id = valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
    // Each row has base 75, tax 12 and rate 0.16 (75 x 0.16 = 12) whatever tax is named; only the
    // tax id and the withheld amount vary.
    for (const auto& [imp, monto] : c.retenciones)
      EXPECT_TRUE(db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Alicuota, "
                         "MontoRetencion) VALUES (?, ?, 75, 12, 0.16, ?)"),
          nullptr, {id, QString::fromLatin1(imp), QString::fromLatin1(monto)}));
    return id;
  }
  std::set<QString> documentos_;
  int repetidos_ = 0;
};
