// The payments on account of a fortnight as pre-entries: staff, customer
// and supplier payments with their cash, bank and applied advances, and the
// reversal of the payments annulled in the fortnight.
#include "FixtureAsientosCompras.h"

class CobrosPagosCuenta : public PruebaAsientosCompras {
 protected:
  void SetUp() override {
    PruebaAsientosCompras::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', 'DEF')");
  }
  static QString party(const char* cuenta) {
    const QString c = QString::fromLatin1(cuenta);
    if (c == QLatin1String("CXPAGAR")) return QStringLiteral("idProveedor");
    if (c == QLatin1String("PERSONAL")) return QStringLiteral("idPersonal");
    return QStringLiteral("idCliente");
  }
  static QString codigo(const char* cuenta) {
    const QString c = QString::fromLatin1(cuenta);
    if (c == QLatin1String("CXPAGAR")) return QStringLiteral("PRO-1");
    if (c == QLatin1String("PERSONAL")) return QStringLiteral("EMP-1");
    return QStringLiteral("CLI-1");
  }
  // A ledger movement of the account; its key.
  qint32 movimiento(const char* cuenta, const char* origen, qint32 codigoOrigen = 0, qint32 doc1 = 0,
                    qint32 doc2 = 0, const char* compania = "DEF") {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, %1, idOrigenMovimientoCuenta, CodigoOrigen, Monto, "
                       "Valido, Fecha, Doc1, Doc2, idCompania) VALUES ('%2', '%3', '%4', %5, -100, 1, "
                       "'2026-03-01 10:00:00', %6, %7, '%8')")
            .arg(party(cuenta), QLatin1String(cuenta), codigo(cuenta), QLatin1String(origen),
                 QString::number(codigoOrigen), doc1 ? QString::number(doc1) : QStringLiteral("NULL"),
                 doc2 ? QString::number(doc2) : QStringLiteral("NULL"), QLatin1String(compania)));
    return valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  }
  struct Pago {
    qint32 id;
    const char* cuenta;
    const char* monto;
    const char* retencion = "0";
    const char* fecha = "2026-03-04 09:00:00";
    const char* anulacion = nullptr;  // annulled on that date
    qint32 rebajaDe = 0;              // the credit-reduction companion of that payment
    bool valido = true;
  };
  void pago(const Pago& p, const std::vector<qint32>& movimientos) {
    sql(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, %1, Fecha, Monto, RetencionMonto, Valido, Anulado, "
                       "FechaAnulacion, RebajaCredito, RebajaCreditoidPagoCuenta, idCompania) VALUES (%2, '%3', '%4', "
                       "%5, %6, %7, %8, %9, %10, %11, 'DEF')")
            .arg(party(p.cuenta), QString::number(p.id), codigo(p.cuenta), QLatin1String(p.fecha),
                 QLatin1String(p.monto), QLatin1String(p.retencion), QLatin1String(p.valido ? "1" : "0"),
                 QLatin1String(p.anulacion ? "1" : "0"),
                 p.anulacion ? u'\'' + QLatin1String(p.anulacion) + u'\'' : QStringLiteral("NULL"))
            .arg(QLatin1String(p.rebajaDe ? "1" : "0"),
                 p.rebajaDe ? QString::number(p.rebajaDe) : QStringLiteral("NULL")));
    for (qint32 m : movimientos)
      sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, MontoAPagar) VALUES "
                         "(%1, %2, 100)")
              .arg(QString::number(p.id), QString::number(m)));
  }
  void caja(qint32 idPago, const char* monto) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, idCuenta, idCompania, Fecha) VALUES "
                       "('C1', 'EFECTIVO', %1, %2, 'DEF', '2026-03-04 09:00:00')")
            .arg(QLatin1String(monto), QString::number(idPago)));
  }
  void banco(qint32 idPago, const char* monto, const char* documento) {
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, Documento, Fecha, idPagoCuenta, "
                       "idCompania) VALUES ('CB-1', 'CHQ', %1, '%2', '2026-03-04 09:00:00', %3, 'DEF')")
            .arg(QLatin1String(monto), QLatin1String(documento), QString::number(idPago)));
  }
  bool generar(qint32& numero) {
    GeneradorPreAsientos g(db_, periodo_);
    const bool ok = g.AgregarCobrosPagosCuenta(numero);
    motivo_ = g.Motivo();
    return ok;
  }
  QString motivo_;
};

// One entry per payment, staff first, then customers, then suppliers: the
// settling line, its money and the advances its companion applied.
TEST_P(CobrosPagosCuenta, PagosDeCadaParte) {
  // A customer's payment of two invoices, 30.00 withheld, with an advance
  // of 200.00 applied through its companion.
  sql("INSERT INTO Documentos (idFactura, Tipo, Numero) VALUES (1, 0, 12)");
  sql("INSERT INTO Documentos (idFactura, Tipo, Numero) VALUES (2, 0, 13)");
  sql("INSERT INTO Documentos (idFactura, Tipo, Numero) VALUES (3, 1, 44)");
  const qint32 facturas = movimiento("CXCOBRAR", "VENTA", 0, 1, 2);
  const qint32 entrega = movimiento("CXCOBRAR", "VENTA", 0, 3);
  pago({.id = 1, .cuenta = "CXCOBRAR", .monto = "1000", .retencion = "30"}, {facturas, entrega});
  caja(1, "970");
  pago({.id = 2, .cuenta = "CXCOBRAR", .monto = "200", .rebajaDe = 1}, {movimiento("CXCOBRAR", "ADELANTO")});
  // A supplier's payment of a purchase, in cash and by cheque.
  compra(7, "500", true, "COMPRA 7");
  pago({.id = 3, .cuenta = "CXPAGAR", .monto = "500"}, {movimiento("CXPAGAR", "COMPRA", 7)});
  caja(3, "-200");
  banco(3, "-300", "555");
  // A companion that consumed no advance adds nothing.
  pago({.id = 4, .cuenta = "CXPAGAR", .monto = "50", .rebajaDe = 3}, {movimiento("CXPAGAR", "NCCOMPRA")});
  // A payment to a member of staff.
  pago({.id = 5, .cuenta = "PERSONAL", .monto = "100"}, {movimiento("PERSONAL", "DEF")});
  caja(5, "-100");
  // A supplier's payment made wholly with an advance.
  pago({.id = 6, .cuenta = "CXPAGAR", .monto = "0"}, {movimiento("CXPAGAR", "COMPRA", 99)});
  pago({.id = 8, .cuenta = "CXPAGAR", .monto = "80", .rebajaDe = 6}, {movimiento("CXPAGAR", "ADELANTO")});
  // Not booked: not valid, another company's movements only, another
  // fortnight.
  pago({.id = 9, .cuenta = "CXCOBRAR", .monto = "10", .valido = false}, {movimiento("CXCOBRAR", "VENTA")});
  pago({.id = 10, .cuenta = "CXCOBRAR", .monto = "10"}, {movimiento("CXCOBRAR", "VENTA", 0, 0, 0, "OTRA")});
  pago({.id = 11, .cuenta = "CXCOBRAR", .monto = "10", .fecha = "2026-03-16 00:00:00"},
       {movimiento("CXCOBRAR", "VENTA")});

  const QStringList esperadas = {
      linea("1|1|PGPER/DEF|0|100.0000|PAGO A PERSONAL"),
      linea("1|2|PPC/EFE|1|100.0000|EFECTIVO PAGO A PERSONAL"),
      linea("2|1|PGCXC/DEF|1|970.0000|COBRO FAC 12 FAC 13 44"),
      linea("2|2|CPC/EFE|0|970.0000|EFECTIVO COBRO FAC 12 FAC 13 44"),
      linea("2|3|PGCXC/DEF|1|200.0000|DESCUENTO DE ANTICIPO DEL CLIENTE"),
      linea("2|4|ANC/DEF|0|200.0000|DESCUENTO DE ANTICIPO DEL CLIENTE"),
      linea("3|1|PGCXP/DEF|0|500.0000|PAGO FAC F-7"),
      linea("3|2|PPC/EFE|1|200.0000|EFECTIVO PAGO FAC F-7"),
      linea("3|3|PMB/CHQ|1|300.0000|PAGO FAC F-7"),
      linea("4|2|PGCXP/DEF|0|80.0000|DESCUENTO DE ANTICIPO AL PROVEEDOR"),
      linea("4|3|ANP/DEF|1|80.0000|DESCUENTO DE ANTICIPO AL PROVEEDOR"),
  };
  qint32 numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(numero, 4);
  EXPECT_EQ(lineas(), esperadas);

  // The settling line: the party, the payment as its document, the
  // withholding.
  EXPECT_EQ(columna(2, 1, "AuxCliente"), QStringLiteral("CLI-1"));
  EXPECT_EQ(columna(2, 1, "TipoDocumento"), QStringLiteral("9"));
  EXPECT_EQ(columna(2, 1, "NumeroDocumento"), QStringLiteral("1"));
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT TotalISLRRetenido FROM PreAsientosContablesDetalleAsientos WHERE "
                                      "NumeroAsiento = 2 AND NumeroSubAsiento = 1"))
                ->toStringFijo(),
            fijo("30"));
  EXPECT_EQ(columna(3, 1, "TipoDocumento"), QStringLiteral("10"));
  EXPECT_EQ(columna(3, 1, "AuxProveedor"), QStringLiteral("PRO-1"));
  EXPECT_EQ(columna(1, 1, "AuxPersonal"), QStringLiteral("EMP-1"));
  EXPECT_EQ(columna(1, 1, "TipoFlujo"), QStringLiteral("1"));
  // The advance lines name the customer too; the money lines no party.
  EXPECT_EQ(columna(2, 4, "AuxCliente"), QStringLiteral("CLI-1"));
  EXPECT_EQ(columna(2, 2, "AuxCliente"), QStringLiteral("NULL"));

  vaciar();
  numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(lineas(), esperadas);
}

// Made and annulled in the fortnight: booked as made, then reversed.
// Made earlier and annulled now: only reversed, dated as made.
TEST_P(CobrosPagosCuenta, PagosHechosYAnulados) {
  pago({.id = 1, .cuenta = "CXCOBRAR", .monto = "100", .anulacion = "2026-03-10 08:00:00"},
       {movimiento("CXCOBRAR", "VENTA")});
  caja(1, "100");
  pago({.id = 2, .cuenta = "CXCOBRAR", .monto = "40", .anulacion = "2026-03-10 08:00:00", .rebajaDe = 1},
       {movimiento("CXCOBRAR", "ADELANTO")});
  pago({.id = 3, .cuenta = "CXPAGAR", .monto = "70", .fecha = "2026-02-20 09:00:00",
        .anulacion = "2026-03-06 08:00:00"},
       {movimiento("CXPAGAR", "DEF")});
  // Annulled in the next fortnight: this one books it as made only.
  pago({.id = 4, .cuenta = "CXPAGAR", .monto = "60", .anulacion = "2026-03-20 08:00:00"},
       {movimiento("CXPAGAR", "DEF")});

  qint32 numero = 10;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(numero, 14);
  EXPECT_EQ(lineas(), (QStringList{
                          linea("11|1|PGCXC/DEF|1|100.0000|COBRO"),
                          linea("11|2|CPC/EFE|0|100.0000|EFECTIVO COBRO"),
                          linea("11|3|PGCXC/DEF|1|40.0000|DESCUENTO DE ANTICIPO DEL CLIENTE"),
                          linea("11|4|ANC/DEF|0|40.0000|DESCUENTO DE ANTICIPO DEL CLIENTE"),
                          linea("12|1|PGCXP/DEF|0|60.0000|PAGO"),
                          linea("13|1|PGCXC/DEF|1R|100.0000|COBRO"),
                          linea("13|2|CPC/EFE|0R|100.0000|EFECTIVO COBRO"),
                          linea("13|3|PGCXC/DEF|1R|40.0000|DESCUENTO DE ANTICIPO DEL CLIENTE"),
                          linea("13|4|ANC/DEF|0R|40.0000|DESCUENTO DE ANTICIPO DEL CLIENTE"),
                          linea("14|1|PGCXP/DEF|0R|70.0000|PAGO"),
                      }));
  EXPECT_TRUE(valor("SELECT FechaAsiento FROM PreAsientosContablesDetalle WHERE NumeroAsiento = 14")
                  .toString()
                  .startsWith(QStringLiteral("2026-02-20")));
}

// A source that cannot be read fails the step instead of leaving its
// payments out; so does a line that cannot be stored.
TEST_P(CobrosPagosCuenta, FallaQueDetieneElPaso) {
  struct Caso {
    const char* nombre;
    const char* tabla;  // put aside while the step runs
    bool lineaOcupada;
  };
  for (const Caso& c : {Caso{"los pagos", "PagosCuenta_Detalle", false}, Caso{"los documentos", "Documentos", false},
                        Caso{"los documentos del proveedor", "Compras", false},
                        Caso{"la línea", nullptr, true}}) {
    SCOPED_TRACE(c.nombre);
    pago({.id = 1, .cuenta = "CXCOBRAR", .monto = "100"}, {movimiento("CXCOBRAR", "VENTA")});
    pago({.id = 2, .cuenta = "CXPAGAR", .monto = "100"}, {movimiento("CXPAGAR", "COMPRA", 1)});
    if (c.lineaOcupada) {
      sql("INSERT INTO PreAsientosContablesDetalle (idCompania, InstanciaDB, Anno, Mes, Quincena, NumeroAsiento) "
          "VALUES ('DEF', 'PRUEBA', 2026, 3, 1, 1)");
      sql("INSERT INTO PreAsientosContablesDetalleAsientos (idCompania, InstanciaDB, Anno, Mes, Quincena, "
          "NumeroAsiento, NumeroSubAsiento, Concepto) VALUES ('DEF', 'PRUEBA', 2026, 3, 1, 1, 1, 'OCUPADA')");
    }
    if (c.tabla) sql(QStringLiteral("ALTER TABLE %1 RENAME TO Apartada").arg(QLatin1String(c.tabla)));
    qint32 numero = 0;
    EXPECT_FALSE(generar(numero));
    EXPECT_FALSE(motivo_.isEmpty());
    if (c.tabla) sql(QStringLiteral("ALTER TABLE Apartada RENAME TO %1").arg(QLatin1String(c.tabla)));
    sql("DELETE FROM PagosCuenta_Detalle");
    sql("DELETE FROM PagosCuenta");
    sql("DELETE FROM MovimientoCuenta");
    vaciar();
  }
}

VELMORA_EN_CADA_MOTOR(CobrosPagosCuenta);
