// The payments on account of a fortnight as pre-entries: staff, customer
// and supplier payments with their cash, bank and applied advances, and the
// reversal of the payments annulled in the fortnight.
#include "BloqueActualizacionEsquema.h"
#include "FixtureAsientosCompras.h"
#include "cobros/CuentaVentaDevuelta.h"
#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "encabezado/EncabezadoVenta.h"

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

// A credit sale returned in part while it is still owed: the return's
// credit note is applied to the sale's receivable by the sale's posting
// (its payment that uses the credit and the companion with the credit, as
// the account window records a payment with credit). The settlement is
// booked balanced, as any payment with credit: no collection without its
// money, the credit note's own entry already took the receivable down.
// Beside it, a payment of the same customer with money and a credit note
// applied, and one with money and an advance applied.
TEST_P(CobrosPagosCuenta, UnaDevolucionAplicadaASuFacturaCuadra) {
  struct SinImpuestos : IImpuestosMovimientoCuenta {
    Monto TotalRetenciones() const override { return Monto(); }
    bool AgregarEnMovimiento(clsDB&, qint32) override { return true; }
  } impuestos;
  // The credit sale of 100.00 still owed whole.
  sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, Monto, Cancelado, "
      "Debe, Haber, Valido, Anulado, Fecha, Concepto, idCompania) VALUES ('CXCOBRAR', 'CLI-1', 'VENTA', 50, -100, 0, "
      "100, 0, 1, 0, '2026-03-02 10:00:00', 'Venta código 50', 'DEF')");
  // Its return of 34.80 (30.00 and its tax), settled against it.
  SesionCaja sesion;
  sesion.idCompania = sesion.idSedeCompania = QStringLiteral("DEF");
  sesion.usuario = QStringLiteral("CAJERO");
  sesion.ahora = [] { return QDateTime(QDate(2026, 3, 6), QTime(11, 0)); };
  sesion.loteAbierto = [](clsDB&) { return 0; };
  EncabezadoVenta devolucion;
  devolucion.idVenta = 51;
  devolucion.idVentaAfectada = 50;
  devolucion.idCliente = QStringLiteral("CLI-1");
  devolucion.idUsuario = QStringLiteral("CAJERO");
  devolucion.FechaCreacion = sesion.ahora();
  devolucion.GranTotal = Monto::desdeDiezmilesimas(-348000);
  devolucion.Impuestos = Monto::desdeDiezmilesimas(-48000);
  QString motivo;
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(CuentaVentaDevuelta(db_, sesion).Cancelar(devolucion, Monto::desdeDiezmilesimas(348000), &impuestos,
                                                        true, motivo))
      << motivo.toStdString();
  ASSERT_TRUE(db_.vCommitTrans(false));
  // The payment takes no money; its companion the credit note's credit.
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT Monto FROM PagosCuenta WHERE RebajaCredito = 0"))->toStringFijo(),
            fijo("0"));
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT Monto FROM PagosCuenta WHERE RebajaCredito = 1"))->toStringFijo(),
            fijo("34.80"));

  // The rest of the sale paid at the register with another credit note of
  // 15.20 applied, as the account window records it; and another payment
  // with an advance applied.
  pago({.id = 20, .cuenta = "CXCOBRAR", .monto = "50", .fecha = "2026-03-07 09:00:00"},
       {movimiento("CXCOBRAR", "VENTA")});
  caja(20, "50");
  pago({.id = 21, .cuenta = "CXCOBRAR", .monto = "15.20", .fecha = "2026-03-07 09:00:00", .rebajaDe = 20},
       {movimiento("CXCOBRAR", "NCVENTA")});
  pago({.id = 22, .cuenta = "CXCOBRAR", .monto = "40", .fecha = "2026-03-08 09:00:00"},
       {movimiento("CXCOBRAR", "VENTA")});
  caja(22, "40");
  pago({.id = 23, .cuenta = "CXCOBRAR", .monto = "25", .fecha = "2026-03-08 09:00:00", .rebajaDe = 22},
       {movimiento("CXCOBRAR", "ADELANTO")});

  qint32 numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(numero, 3);
  EXPECT_EQ(descuadres(), QStringList());
  EXPECT_EQ(lineas(), (QStringList{
                          linea("2|1|PGCXC/DEF|1|50.0000|COBRO"),
                          linea("2|2|CPC/EFE|0|50.0000|EFECTIVO COBRO"),
                          linea("3|1|PGCXC/DEF|1|40.0000|COBRO"),
                          linea("3|2|CPC/EFE|0|40.0000|EFECTIVO COBRO"),
                          linea("3|3|PGCXC/DEF|1|25.0000|DESCUENTO DE ANTICIPO DEL CLIENTE"),
                          linea("3|4|ANC/DEF|0|25.0000|DESCUENTO DE ANTICIPO DEL CLIENTE"),
                      }));
}

// Settlements of returns recorded before, with the credit note's credit
// counted again as the payment's money, are put right by the upgrade: the
// payment's amount becomes the money it took (none), and its fortnight
// balances; a payment that did take money, or withheld what it settled,
// stays as it was.
TEST_P(CobrosPagosCuenta, LosPagosDeDevolucionesYaGrabadosSeCorrigenAlActualizar) {
  const qint32 factura = movimiento("CXCOBRAR", "VENTA");
  const qint32 nota = movimiento("CXCOBRAR", "NCVENTA");
  // As the settlement recorded it: 34.80 as money, 34.80 as credit.
  pago({.id = 1, .cuenta = "CXCOBRAR", .monto = "34.80"}, {factura});
  pago({.id = 2, .cuenta = "CXCOBRAR", .monto = "34.80", .rebajaDe = 1}, {nota});
  // Money taken beside the same credit; all of it withheld.
  pago({.id = 3, .cuenta = "CXCOBRAR", .monto = "34.80"}, {factura});
  caja(3, "34.80");
  pago({.id = 4, .cuenta = "CXCOBRAR", .monto = "34.80", .rebajaDe = 3}, {nota});
  pago({.id = 5, .cuenta = "CXCOBRAR", .monto = "20", .retencion = "20"}, {factura});
  pago({.id = 6, .cuenta = "CXCOBRAR", .monto = "20", .rebajaDe = 5}, {nota});
  sql("UPDATE PagosCuenta SET BaseRetencionMonto = Monto WHERE RebajaCredito = 1");
  qint32 numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  ASSERT_EQ(descuadres(), (QStringList{"1|0.0000|34.8000"}));

  ASSERT_TRUE(EjecutarBloqueDosVeces(96, db(), motor()));
  QStringList montos;
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idPagoCuenta, Monto FROM PagosCuenta ORDER BY idPagoCuenta")));
  while (q.next())
    montos << q.value(0).toString() + u'|' + Monto::desdeVariant(q.value(1)).value_or(Monto(-1)).toStringFijo();
  EXPECT_EQ(montos,
            (QStringList{"1|0.0000", "2|34.8000", "3|34.8000", "4|34.8000", "5|20.0000", "6|20.0000"}));
  vaciar();
  numero = 0;
  ASSERT_TRUE(generar(numero)) << motivo_.toStdString();
  EXPECT_EQ(descuadres(), QStringList());
  EXPECT_EQ(lineas(), (QStringList{linea("2|1|PGCXC/DEF|1|34.8000|COBRO"),
                                   linea("2|2|CPC/EFE|0|34.8000|EFECTIVO COBRO")}));
}

VELMORA_EN_CADA_MOTOR(CobrosPagosCuenta);
