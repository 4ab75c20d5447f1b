#pragma once
// A fresh database of the shipped scripts with one customer, supplier and
// employee, a session of company and branch DEF with a fixed server clock,
// and a way to write ledger rows as the postings leave them, on each
// engine.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "caja/SesionCaja.h"
#include "IdentificadoresReales.h"

class PruebaLibroCuentas : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA PEREZ')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'LUIS DIAZ')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('PRV1', 'HIELOS SA')");
    sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('P1', 'MARIA GIL')");
    sesion_.idEstacion = reales::Estacion();
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("CAJERO");
    sesion_.ahora = [this] { return reloj_; };
    sesion_.loteAbierto = [this](clsDB&) { return lote_; };
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }

  // One ledger row as the sign rule writes it: a charge has Monto -importe
  // and Debe importe, a credit Monto +importe and Haber importe; `pagado`
  // moves Cancelado and the other side as payments do. Returns its key.
  struct Fila {
    const char* cuenta = "CXCOBRAR";
    const char* columna = "idCliente";
    const char* actor = "C1";
    const char* origen = "VENTA";
    const char* importe = "100";
    bool cargo = true;
    const char* pagado = "0";
    QDateTime vence{};
    bool valido = true;
    const char* compania = "DEF";
    const char* sede = "DEF";
    const char* concepto = "FACTURA";
    const char* retIVA = "0";
    const char* retOtros = "0";
  };
  qint32 movimiento(const Fila& f) {
    const QString imp = QString::fromLatin1(f.importe);
    const QString pag = QString::fromLatin1(f.pagado);
    const QString monto = f.cargo ? QLatin1Char('-') + imp : imp;
    // A payment of a charge adds to Cancelado and Haber; the use of a
    // credit takes from Cancelado and adds to Debe.
    const QString cancelado = f.cargo ? pag : QLatin1Char('-') + pag;
    const QString debe = f.cargo ? imp : pag;
    const QString haber = f.cargo ? pag : imp;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, ") + QString::fromLatin1(f.columna) +
              QStringLiteral(", idOrigenMovimientoCuenta, Fecha, Vencimiento, Concepto, Monto, MontoBruto, Cancelado, "
                             "Debe, Haber, Valido, idCompania, idSedeCompania, TotalRetencionesIVA, "
                             "TotalRetencionesOtros) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime vence = f.vence.isValid() ? f.vence : reloj_.addDays(10);
    const QString fmt = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    for (const QVariant& v :
         QVariantList{QString::fromLatin1(f.cuenta), QString::fromLatin1(f.actor), QString::fromLatin1(f.origen),
                      reloj_.addDays(-40).toString(fmt), vence.toString(fmt), QString::fromUtf8(f.concepto), monto,
                      monto, cancelado, debe, haber, f.valido ? 1 : 0, QString::fromLatin1(f.compania),
                      QString::fromLatin1(f.sede), QString::fromLatin1(f.retIVA), QString::fromLatin1(f.retOtros)})
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  }

  SesionCaja sesion_;
  QDateTime reloj_{QDate(2026, 5, 10), QTime(15, 30)};
  qint32 lote_ = 0;
};
