#pragma once
// A fresh database of the shipped scripts with the first fortnight of May
// 2026 of company DEF opened for pre-entries, the parties, accounts and
// terminals the sources name, and the pre-entry lines written read back as
// one text row each, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <string>
#include <vector>

#include "EsquemaDePrueba.h"
#include "asientos/GeneradorPreAsientos.h"
#include "clsRecordset.h"

class PruebaFuentes : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    periodo_.idCompania = QStringLiteral("DEF");
    periodo_.InstanciaDB = QStringLiteral("PRUEBA");
    periodo_.Anno = 2026;
    periodo_.Mes = 5;
    periodo_.Quincena = 1;
    sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('DEF', 'PRUEBA', "
        "2026, 5, 1)");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-P', 'DEF')");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('0102-1', 'DEF')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'CLIENTE 2')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, EsquemaRetencion) VALUES ('PR1', 'PROVEEDOR 1', 'DEF')");
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta) VALUES ('E1', 'EMPLEADO 1', "
        "'EMPLEADO 1', 1)");
    // P1 with its commission and the bank's withholding; P2 withholds
    // without its person kind.
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino, Comision, RetISLRConcepto, "
        "RetISLRPersoneria, RetISLRDomicilio) VALUES ('P1', 'TCREDITO', 'CB-P', 0.02512345, 'XTDC', 1, 0)");
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino, Comision, RetISLRConcepto, "
        "RetISLRPersoneria, RetISLRDomicilio) VALUES ('P2', 'TDEBITO', NULL, 0.01, 'XTDC', NULL, 0)");
    generador_ = std::make_unique<GeneradorPreAsientos>(db_, periodo_);
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // The period without entries again.
  void limpiar() {
    sql("DELETE FROM PreAsientosContablesDetalleAsientos");
    sql("DELETE FROM PreAsientosContablesDetalle");
  }

  // A register movement of the day in May (at 10:00 unless told), amount
  // as text.
  void caja(const char* forma, const char* punto, const char* destino, const char* documento, const char* monto,
            int dia, const char* venta = "1", const char* movimientoCuenta = "NULL", const char* hora = "10:00:00") {
    auto lit = [](const char* c) { return c ? u'\'' + QString::fromUtf8(c) + u'\'' : QStringLiteral("NULL"); };
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, idPuntoVenta, CBDestino, Documento, "
                       "Monto, Fecha, idVenta, idMovimientoCuenta) VALUES ('DEF', %1, %2, %3, %4, %5, "
                       "'2026-05-%6 %9', %7, %8)")
            .arg(lit(forma), lit(punto), lit(destino), lit(documento), QString::fromUtf8(monto),
                 QString::number(dia).rightJustified(2, u'0'), QString::fromUtf8(venta),
                 QString::fromUtf8(movimientoCuenta), QString::fromLatin1(hora)));
  }

  // The lines written, in entry and line order: "entry.line event/subtype
  // side amount [concept] kind:document".
  std::vector<std::string> lineas() {
    std::vector<std::string> r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs,
                            QStringLiteral("SELECT NumeroAsiento, NumeroSubAsiento, idTipoHecho, idSubTipoHecho, "
                                           "DireccionFlujo, TotalMonto, Concepto, TipoDocumento, NumeroDocumento "
                                           "FROM PreAsientosContablesDetalleAsientos ORDER BY NumeroAsiento, "
                                           "NumeroSubAsiento"),
                            {.avisarError = false}))
        << db_.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString documento =
          rs.EsNulo(QStringLiteral("NumeroDocumento"))
              ? QStringLiteral("-")
              : rs.Texto(QStringLiteral("TipoDocumento")) + u':' + rs.Texto(QStringLiteral("NumeroDocumento"));
      r.push_back(QStringLiteral("%1.%2 %3/%4 %5 %6 [%7] %8")
                      .arg(rs.Entero(QStringLiteral("NumeroAsiento")))
                      .arg(rs.Entero(QStringLiteral("NumeroSubAsiento")))
                      .arg(rs.Texto(QStringLiteral("idTipoHecho")), rs.Texto(QStringLiteral("idSubTipoHecho")))
                      .arg(rs.Entero(QStringLiteral("DireccionFlujo")))
                      .arg(rs.MontoCampo(QStringLiteral("TotalMonto")).toStringFijo(),
                           rs.Texto(QStringLiteral("Concepto")), documento)
                      .toStdString());
    }
    return r;
  }
  // One column of every line, in entry and line order, as text ("NULL"
  // for Null).
  std::vector<std::string> columna(const char* nombre) {
    std::vector<std::string> r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs,
                            QStringLiteral("SELECT %1 AS Valor FROM PreAsientosContablesDetalleAsientos ORDER BY "
                                           "NumeroAsiento, NumeroSubAsiento")
                                .arg(QString::fromLatin1(nombre)),
                            {.avisarError = false}));
    for (; !rs.Eof(); rs.MoveNext())
      r.push_back(rs.EsNulo(QStringLiteral("Valor")) ? "NULL" : rs.Texto(QStringLiteral("Valor")).toStdString());
    return r;
  }

  typePreAsiento periodo_;
  std::unique_ptr<GeneradorPreAsientos> generador_;
};

using Lineas = std::vector<std::string>;

// What a step reported: each position as "position/limit", and how often
// the bar was switched off.
class ProgresoAnotado : public IProgresoPreAsientos {
 public:
  void NotificarProgreso(bool, qint32 limite, qint32 progreso, const QString&) override {
    posiciones.push_back(std::to_string(progreso) + "/" + std::to_string(limite));
  }
  void ApagarProgreso() override { ++apagados; }
  std::vector<std::string> posiciones;
  int apagados = 0;
};
