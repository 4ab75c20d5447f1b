#pragma once
// One whole fortnight of company C1 (the second of February 2026) on the
// shipped scripts, for the generation with its real steps: advances to a
// member of staff, to a supplier and from a customer; a purchase with goods
// in and out, a supplier's credit note with returned goods and a purchase
// with a discount on its total; cash, card, cheque and credit sales and a
// note of the accounts on one day; a deposit of register cash; a payroll
// charge; payments on account of each party (two of them using advances),
// one made and annulled in the fortnight and one made earlier and annulled
// in it; and on its last day a cash and a credit sale with discounts on
// their totals, the credit sale paid in part and then returned in part,
// the return settled against what it still owed (by the sales posting's
// own settlement) and the rest refunded in cash. Rows that must stay out
// (an annulled deposit, a sale of the next fortnight, another company's
// advance) sit beside them. Every row is of the form the program writes
// it.
#include <QSqlQuery>
#include <QStringList>

#include <map>

#include "../asientos_corrida/PruebaCorrida.h"
#include "asientos/PasosPreAsientos.h"
#include "caja/SesionCaja.h"
#include "cobros/CuentaVentaDevuelta.h"
#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "encabezado/EncabezadoVenta.h"
#include "numeros/Monto.h"

class PruebaQuincena : public PruebaCorrida {
 protected:
  void SetUp() override {
    PruebaCorrida::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sembrar();
  }

  // ---- the data

  void movimientoCuenta(int id, const char* cuenta, const char* origen, const char* codigoOrigen, const char* monto,
                        const char* fecha, const char* concepto, const char* doc1 = "NULL",
                        const char* compania = "C1") {
    const QString c = QLatin1String(cuenta);
    const QString parte = c == QLatin1String("CXCOBRAR")  ? QStringLiteral("idCliente', 'CLI-1")
                          : c == QLatin1String("CXPAGAR") ? QStringLiteral("idProveedor', 'PRO-1")
                                                          : QStringLiteral("idPersonal', 'EMP-1");
    const QString columna = parte.section(u'\'', 0, 0);
    const QString valor = parte.section(u'\'', 2, 2);
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, %1, idOrigenMovimientoCuenta, "
                       "CodigoOrigen, Monto, Fecha, Concepto, Doc1, Valido, Anulado, idCompania) VALUES (%2, '%3', "
                       "'%4', '%5', %6, %7, '%8', '%9', %10, 1, 0, '%11')")
            .arg(columna, QString::number(id), c, valor, QLatin1String(origen), QLatin1String(codigoOrigen),
                 QLatin1String(monto), QLatin1String(fecha), QString::fromUtf8(concepto))
            .arg(QLatin1String(doc1), QLatin1String(compania)));
  }
  // A register movement; `enlace` names the column that ties it to its
  // origin ("idVenta = 3" as "idVenta", "3").
  void caja(const char* forma, const char* monto, const char* fecha, const char* columnaEnlace, int enlace,
            const char* punto = "NULL", const char* destino = "NULL", const char* documento = "NULL") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, Fecha, %1, idPuntoVenta, CBDestino, "
                       "Documento, idCompania, idSedeCompania) VALUES ('DEF', '%2', %3, '%4', %5, %6, %7, %8, "
                       "'C1', 'DEF')")
            .arg(QLatin1String(columnaEnlace), QLatin1String(forma), QLatin1String(monto), QLatin1String(fecha),
                 QString::number(enlace), QLatin1String(punto), QLatin1String(destino), QLatin1String(documento)));
  }
  void banco(const char* operacion, const char* monto, const char* documento, const char* info, const char* fecha,
             const char* resto) {
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, Documento, InfoAdic, Fecha, "
                       "idCompania, idCaja, idCuenta, idPagoCuenta, Anulado) VALUES ('CB-1', '%1', %2, '%3', '%4', "
                       "'%5', %6)")
            .arg(QLatin1String(operacion), QLatin1String(monto), QLatin1String(documento), QLatin1String(info),
                 QLatin1String(fecha), QLatin1String(resto)));
  }
  // A realised sale of branch DEF with its one document (number 100 + id;
  // kind 6 a credit note, whose amounts are negative) and one stock row;
  // `otroDescuento` off its total.
  void venta(int id, const char* fecha, const char* item, const char* precio, const char* descuento,
             const char* costo, const char* impuesto, const char* redondeo = "0", bool esNota = false,
             const char* otroDescuento = "0", int tipo = 0) {
    const QString f = QLatin1String(fecha);
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, VentaRealizada, Anulado, "
                       "EsNota, OtroDescuento, FechaCreacion) VALUES (%1, 'C1', 'DEF', 'CLI-1', 1, 0, %2, %3, '%4')")
            .arg(QString::number(id), QLatin1String(esNota ? "1" : "0"), QLatin1String(otroDescuento), f));
    sql(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, Fecha, Dia) VALUES (%1, %2, %3, %1, "
                       "'%4', '%5 00:00:00')")
            .arg(QString::number(100 + id), QString::number(id), QString::number(tipo), f, f.left(10)));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Fecha, idItem, idVenta, Cant, "
                       "PrecioTotalNeto, DescuentoTotalNeto, CostoTotalNeto, Valido) VALUES ('C1', 'DEF', '%1', '%2', "
                       "%3, 1, %4, %5, %6, 1)")
            .arg(f, QLatin1String(item), QString::number(id), QLatin1String(precio), QLatin1String(descuento),
                 QLatin1String(costo)));
    sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Impuesto, RedImpuesto) VALUES (%1, 'IVA', "
                       "%2, %3)")
            .arg(QString::number(id), QLatin1String(impuesto), QLatin1String(redondeo)));
  }
  // A fiscal purchase (a credit note when the subtotal is negative), with
  // `descuento` off its total.
  void compra(int id, const char* subTotal, const char* impuesto, const char* fecha, const char* descripcion,
              const char* descuento = "0") {
    const bool nota = subTotal[0] == '-';
    sql(QStringLiteral("INSERT INTO Compras (idCompra, idCompania, idProveedor, Fiscal, TipoHechoEconomicoCompra, "
                       "SubTipoHechoEconomicoCompra, TipoDocumento, Documento, NumeroControl, SubTotal, FechaCreacion, "
                       "FechaFactura, Descripcion, DescuentoAlTotal) VALUES (%1, 'C1', 'PRO-1', 1, 'CMP', 'MER', %2, "
                       "'F-%1', 'C-%1', %3, '%4', '%4', '%5', %6)")
            .arg(QString::number(id), QLatin1String(nota ? "6" : "0"), QLatin1String(subTotal), QLatin1String(fecha),
                 QLatin1String(descripcion), QLatin1String(descuento)));
    sql(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES "
                       "(%1, 'IVA', %2, %3, 0.16)")
            .arg(QString::number(id), QLatin1String(subTotal), QLatin1String(impuesto)));
  }
  // A goods entry or exit of the purchase, one stock row per item and cost
  // (given as what the goods cost); an exit's rows keep their cost
  // negative, as the goods posting stores them.
  void mercancia(int idCompra, bool salida, int id, const std::vector<std::pair<const char*, const char*>>& filas) {
    const QString tabla = salida ? QStringLiteral("EgresoMercancia") : QStringLiteral("IngresoMercancia");
    const QString clave = salida ? QStringLiteral("idEgreso") : QStringLiteral("idIngreso");
    sql(QStringLiteral("INSERT INTO %1 (%2, idCompania, idProveedor) VALUES (%3, 'C1', 'PRO-1')")
            .arg(tabla, clave, QString::number(id)));
    for (const auto& [item, costo] : filas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, %1, Cant, CostoTotalNeto, idCompania) VALUES "
                         "('%2', %3, %4, %5%6, 'C1')")
              .arg(clave, QLatin1String(item), QString::number(id), QLatin1String(salida ? "-1" : "1"),
                   QLatin1String(salida ? "-" : ""), QLatin1String(costo)));
    sql(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (%1, %2, %3)")
            .arg(QString::number(idCompra), QString::number(id), QLatin1String(salida ? "1" : "0")));
  }
  struct Pago {
    int id;
    const char* columna;  // idPersonal, idCliente, idProveedor
    const char* parte;
    const char* monto;
    const char* fecha;
    const char* anulacion = nullptr;
    int rebajaDe = 0;  // the credit-reduction companion of that payment
  };
  void pago(const Pago& p, std::initializer_list<int> movimientos) {
    sql(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, %1, Fecha, Monto, RetencionMonto, Valido, Anulado, "
                       "FechaAnulacion, RebajaCredito, RebajaCreditoidPagoCuenta, idCompania) VALUES (%2, '%3', '%4', "
                       "%5, 0, 1, %6, %7, %8, %9, 'C1')")
            .arg(QLatin1String(p.columna), QString::number(p.id), QLatin1String(p.parte), QLatin1String(p.fecha),
                 QLatin1String(p.monto), QLatin1String(p.anulacion ? "1" : "0"),
                 p.anulacion ? u'\'' + QLatin1String(p.anulacion) + u'\'' : QStringLiteral("NULL"),
                 QLatin1String(p.rebajaDe ? "1" : "0"))
            .arg(p.rebajaDe ? QString::number(p.rebajaDe) : QStringLiteral("NULL")));
    for (int m : movimientos)
      sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, MontoAPagar) VALUES (%1, "
                         "%2, %3)")
              .arg(QString::number(p.id), QString::number(m), QLatin1String(p.monto)));
  }

  void sembrar() {
    sql("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda) SELECT 'C1', 'COMPANIA UNO', idPais, "
        "idMoneda FROM Companias WHERE idCompania = 'DEF'");
    sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('C1', 'DEF', 'DEF', "
        "'SEDE PRINCIPAL')");
    // The default tax names the tax lines.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) VALUES ('IVA', 'IVA', 0.16, 0, 1)");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', 'C1')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, AsignarCuentaContable) VALUES ('PRO-1', 'PROVEEDOR UNO', "
        "1)");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-1', 'CLIENTE UNO')");
    if (valor("SELECT COUNT(*) FROM Personal WHERE idPersonal = 'EMP-1'").toInt() == 0)
      sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('EMP-1', 'EMPLEADO UNO')");
    // Department 01 has an account of its own; 02 is booked under DEF.
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, AsignarCuentaContable) VALUES ('01', 'VIVERES', 1)");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, AsignarCuentaContable) VALUES ('02', 'LIMPIEZA', 0)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('ARROZ', 'ARROZ', '01', 1)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('JABON', 'JABON', '02', 1)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('FLETE', 'FLETE', '01', 0)");
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino, Comision) VALUES ('P1', 'TCREDITO', 'CB-1', "
        "0.02)");

    // Advances: paid to staff in cash, to the supplier by transfer, from
    // the customer by card (an advance is the credit side of the ledger).
    movimientoCuenta(1, "PERSONAL", "ADELANTO", "NULL", "200", "2026-02-17 09:00:00", "ADELANTO EMP-1");
    caja("EFECTIVO", "-200", "2026-02-17 09:00:00", "idMovimientoCuenta", 1);
    movimientoCuenta(2, "CXPAGAR", "ADELANTO", "NULL", "300", "2026-02-18 10:00:00", "ANTICIPO PRO-1");
    banco("TRA", "-300", "T-9", "ANTICIPO", "2026-02-18 10:00:00", "'C1', NULL, 2, NULL, 0");
    movimientoCuenta(3, "CXCOBRAR", "ADELANTO", "NULL", "80", "2026-02-21 11:00:00", "ANTICIPO CLI-1");
    caja("TCREDITO", "80", "2026-02-21 11:00:00", "idMovimientoCuenta", 3, "'P1'");
    movimientoCuenta(9, "CXCOBRAR", "ADELANTO", "NULL", "999", "2026-02-21 11:00:00", "OTRA COMPANIA", "NULL", "DEF");

    // The purchase: goods in (01 and 02, and a service that is no
    // stock), goods out, paid 300 in cash and 860 owed.
    compra(1, "1000", "160", "2026-02-19 10:00:00", "COMPRA DE MERCANCIA");
    mercancia(1, false, 1, {{"ARROZ", "100"}, {"ARROZ", "50"}, {"JABON", "30"}, {"FLETE", "999"}});
    mercancia(1, true, 2, {{"ARROZ", "20"}});
    caja("EFECTIVO", "-300", "2026-02-19 11:00:00", "idCompra", 1);
    movimientoCuenta(4, "CXPAGAR", "COMPRA", "1", "-860", "2026-02-19 10:00:00", "FACTURA F-1");
    // The supplier's credit note: 250 and its tax, goods 100 returned,
    // taken off what is owed.
    compra(2, "-250", "-40", "2026-02-20 10:00:00", "DEVOLUCION");
    mercancia(2, true, 3, {{"ARROZ", "100"}});
    movimientoCuenta(5, "CXPAGAR", "NCCOMPRA", "2", "290", "2026-02-20 10:00:00", "NOTA F-2");

    // The 23rd: cash, card (the printer rounded its tax), cheque and
    // credit sales, and a delivery note sold in cash.
    venta(1, "2026-02-23 09:00:00", "ARROZ", "100", "0", "60", "16");
    caja("EFECTIVO", "116", "2026-02-23 09:00:00", "idVenta", 1);
    venta(2, "2026-02-23 10:00:00", "JABON", "200", "10", "120", "30.40");
    caja("TCREDITO", "220.40", "2026-02-23 10:00:00", "idVenta", 2, "'P1'");
    venta(3, "2026-02-23 11:00:00", "ARROZ", "80", "0", "48", "12.80");
    caja("CHQ", "92.80", "2026-02-23 11:00:00", "idVenta", 3, "NULL", "'CB-1'", "'555'");
    venta(4, "2026-02-23 15:00:00", "JABON", "300", "0", "150", "48", "-0.01");
    movimientoCuenta(6, "CXCOBRAR", "VENTA", "4", "-347.99", "2026-02-23 15:00:00", "Venta código 4", "104");
    venta(5, "2026-02-23 16:00:00", "ARROZ", "10", "0", "6", "1.60", "0", true);
    caja("EFECTIVO", "11.60", "2026-02-23 16:00:00", "idVenta", 5);
    venta(6, "2026-03-01 10:00:00", "ARROZ", "70", "0", "42", "11.20");
    caja("EFECTIVO", "81.20", "2026-03-01 10:00:00", "idVenta", 6);

    // Register cash into the bank; an annulled deposit moved nothing.
    banco("DEPEFE", "200", "D-1", "LOTE 1", "2026-02-24 09:00:00", "'C1', -1, NULL, NULL, 0");
    banco("DEPEFE", "75", "D-2", "ANULADO", "2026-02-24 10:00:00", "'C1', -1, NULL, NULL, 1");

    // Payroll owed to the member of staff, and last fortnight's.
    movimientoCuenta(7, "PERSONAL", "NOMINA", "NULL", "-250", "2026-02-25 08:00:00", "QUINCENA EMP-1");
    movimientoCuenta(8, "PERSONAL", "NOMINA", "NULL", "-40", "2026-02-05 08:00:00", "QUINCENA ANTERIOR");

    // Payments on account. Staff: 50 in cash and the advance of 200.
    pago({1, "idPersonal", "EMP-1", "50", "2026-02-26 09:00:00"}, {7});
    caja("EFECTIVO", "-50", "2026-02-26 09:00:00", "idCuenta", 1);
    pago({2, "idPersonal", "EMP-1", "200", "2026-02-26 09:00:00", nullptr, 1}, {1});
    // The customer's credit sale: the advance of 80 and the rest in cash.
    pago({3, "idCliente", "CLI-1", "267.99", "2026-02-27 10:00:00"}, {6});
    caja("EFECTIVO", "267.99", "2026-02-27 10:00:00", "idCuenta", 3);
    pago({4, "idCliente", "CLI-1", "80", "2026-02-27 10:00:00", nullptr, 3}, {3});
    // The supplier's purchase: a cheque and the advance of 300.
    pago({5, "idProveedor", "PRO-1", "560", "2026-02-26 11:00:00"}, {4});
    banco("CHQ", "-560", "777", "PAGO", "2026-02-26 11:00:00", "'C1', NULL, NULL, 5, 0");
    pago({6, "idProveedor", "PRO-1", "300", "2026-02-26 11:00:00", nullptr, 5}, {2});
    // Made and annulled in the fortnight.
    pago({7, "idProveedor", "PRO-1", "100", "2026-02-26 12:00:00", "2026-02-27 16:00:00"}, {4});
    caja("EFECTIVO", "-100", "2026-02-26 12:00:00", "idCuenta", 7);
    // Made in the first fortnight, annulled in this one.
    pago({8, "idPersonal", "EMP-1", "40", "2026-02-10 09:00:00", "2026-02-24 10:00:00"}, {8});
    caja("EFECTIVO", "-40", "2026-02-10 09:00:00", "idCuenta", 8);

    // The 28th. A purchase of 500 with 50 off its total, 300 of it goods,
    // owed less the discount.
    compra(3, "500", "80", "2026-02-28 09:00:00", "COMPRA CON DESCUENTO", "50");
    mercancia(3, false, 4, {{"JABON", "300"}});
    movimientoCuenta(10, "CXPAGAR", "COMPRA", "3", "-530", "2026-02-28 09:00:00", "FACTURA F-3");
    // A cash sale with 10 off its total.
    venta(7, "2026-02-28 10:00:00", "ARROZ", "100", "0", "60", "14.40", "0", false, "10");
    caja("EFECTIVO", "104.40", "2026-02-28 10:00:00", "idVenta", 7);
    // A credit sale with 20 off its total, 174 of its 208.80 paid on
    // account in cash.
    venta(8, "2026-02-28 11:00:00", "JABON", "200", "0", "100", "28.80", "0", false, "20");
    movimientoCuenta(11, "CXCOBRAR", "VENTA", "8", "-208.80", "2026-02-28 11:00:00", "Venta código 8", "108");
    pago({9, "idCliente", "CLI-1", "174", "2026-02-28 12:00:00"}, {11});
    caja("EFECTIVO", "174", "2026-02-28 12:00:00", "idCuenta", 9);
    sql("UPDATE MovimientoCuenta SET Cancelado = 174, Haber = 174 WHERE idMovimientoCuenta = 11");
    // Half of it returned (104.40 with its share of the discount): the
    // 34.80 still owed are cancelled by the return's credit note, as the
    // sales posting settles it, and the other 69.60 go back in cash.
    venta(9, "2026-02-28 15:00:00", "JABON", "-100", "0", "-50", "-14.40", "0", false, "-10", 6);
    devolverACuenta(9, 8, "-104.40", "-14.40", "34.80", QDateTime(QDate(2026, 2, 28), QTime(15, 0)));
    caja("EFECTIVO", "-69.60", "2026-02-28 15:00:00", "idVenta", 9);
  }

  // Return `idVenta` of sale `afectada` (its total and tax, negative)
  // cancelling `aCuenta` of what the sale still owes, through the sales
  // posting's own settlement: the return's credit note and the payment that
  // applies it.
  void devolverACuenta(int idVenta, int afectada, const char* total, const char* impuestos, const char* aCuenta,
                       const QDateTime& cuando) {
    struct SinRetenciones : IImpuestosMovimientoCuenta {
      Monto TotalRetenciones() const override { return Monto(); }
      bool AgregarEnMovimiento(clsDB&, qint32) override { return true; }
    } sinRetenciones;
    SesionCaja sesion;
    sesion.idCompania = QStringLiteral("C1");
    sesion.idSedeCompania = QStringLiteral("DEF");
    sesion.usuario = QStringLiteral("CAJERO");
    sesion.ahora = [cuando] { return cuando; };
    sesion.loteAbierto = [](clsDB&) { return 0; };
    EncabezadoVenta d;
    d.idVenta = idVenta;
    d.idVentaAfectada = afectada;
    d.idCliente = QStringLiteral("CLI-1");
    d.idUsuario = QStringLiteral("CAJERO");
    d.FechaCreacion = cuando;
    d.GranTotal = *Monto::leerInvariante(QString::fromLatin1(total));
    d.Impuestos = *Monto::leerInvariante(QString::fromLatin1(impuestos));
    QString motivo;
    ASSERT_TRUE(db_.vBeginTrans());
    const bool ok = CuentaVentaDevuelta(db_, sesion).Cancelar(d, *Monto::leerInvariante(QString::fromLatin1(aCuenta)),
                                                             &sinRetenciones, true, motivo);
    if (!ok) db_.vRollBackTrans();
    ASSERT_TRUE(ok) << motivo.toStdString();
    ASSERT_TRUE(db_.vCommitTrans(false));
  }

  // A deposit that comes after an earlier generation, so that a run that
  // kept anything of its own would show it.
  void depositoTardio(bool poner) {
    if (poner)
      banco("DEPEFE", "50", "D-9", "TARDIO", "2026-02-24 11:00:00", "'C1', -1, NULL, NULL, 0");
    else
      sql("DELETE FROM MovimientoBancos WHERE Documento = 'D-9'");
  }

  // ---- the run

  // The real steps; `envolver` may replace step i (0 based) by one that
  // calls the real one.
  using Envoltura = std::function<PasoPreAsientos(size_t i, PasoPreAsientos real)>;
  static ListaPasosPreAsientos pasos(const Envoltura& envolver = {}) {
    ListaPasosPreAsientos r = PasosPreAsientos::Estandar();
    if (envolver)
      for (size_t i = 0; i < r.size(); ++i) r[i] = envolver(i, r[i]);
    return r;
  }
  ::testing::AssertionResult generar(clsDB& db, ListaPasosPreAsientos p, QString* log = nullptr,
                                     qint32* asientos = nullptr) {
    ObservadorGrabado o;
    CorridaPreAsientos c(db, periodo_, std::move(p), PasosPreAsientos::Reordenar());
    const bool ok = c.Ejecutar(o);
    if (log) *log = o.log;
    if (asientos) *asientos = c.NumeroAsiento();
    if (!ok) return ::testing::AssertionFailure() << c.Motivo().toStdString() << "\n" << o.log.toStdString();
    if (!c.Reordenada()) return ::testing::AssertionFailure() << "sin reordenar: " << c.Motivo().toStdString();
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult generar() { return generar(db_, pasos()); }

  // ---- what the period holds

  // "entry|line|type/subtype|side(R when reversed)|amount|concept", by
  // entry and line.
  QStringList lineas() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral(
        "SELECT NumeroAsiento, NumeroSubAsiento, idTipoHecho, idSubTipoHecho, DireccionFlujo, EsReverso, TotalMonto, "
        "Concepto FROM PreAsientosContablesDetalleAsientos WHERE idCompania = 'C1' AND InstanciaDB = '{I}' AND Anno = "
        "2026 AND Mes = 2 AND Quincena = 2 ORDER BY NumeroAsiento, NumeroSubAsiento")))
        << q.lastError().text().toStdString();
    while (q.next())
      r << QStringLiteral("%1|%2|%3/%4|%5%6|%7|%8")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), QLatin1String(q.value(5).toInt() ? "R" : ""),
                    Monto::desdeVariant(q.value(6)).value_or(Monto(-999999)).toStringFijo(), q.value(7).toString());
    return r;
  }
  // "entry|line|party|department|kind:document|bank account", "-" for
  // none, by entry and line.
  QStringList auxiliares() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral(
        "SELECT NumeroAsiento, NumeroSubAsiento, COALESCE(AuxProveedor, AuxCliente, AuxPersonal, '-'), "
        "COALESCE(AuxDepartamento, '-'), TipoDocumento, NumeroDocumento, COALESCE(CuentaBancaria, '-') FROM "
        "PreAsientosContablesDetalleAsientos WHERE idCompania = 'C1' AND InstanciaDB = '{I}' AND Anno = 2026 AND Mes "
        "= 2 AND Quincena = 2 ORDER BY NumeroAsiento, NumeroSubAsiento")))
        << q.lastError().text().toStdString();
    while (q.next())
      r << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(5).isNull() ? QStringLiteral("-")
                                           : q.value(4).toString() + u':' + q.value(5).toString(),
                       q.value(6).toString()}
               .join(u'|');
    return r;
  }
  // "entry|debits|credits", each side summed in fixed point.
  static QStringList totales(const QStringList& lineas) {
    std::map<int, std::pair<Monto, Monto>> t;
    for (const QString& l : lineas) {
      const QStringList c = l.split(u'|');
      const Monto m = Monto::leerInvariante(c[4]).value_or(Monto());
      auto& lados = t[c[0].toInt()];
      // The listing's sides: a reversing line counts on the other one.
      const bool debe = c[3].startsWith(u'0') != c[3].endsWith(u'R');
      (debe ? lados.first : lados.second) += m;
    }
    QStringList r;
    for (const auto& [asiento, lados] : t)
      r << QStringLiteral("%1|%2|%3").arg(asiento).arg(lados.first.toStringFijo(), lados.second.toStringFijo());
    return r;
  }
  // The entries' dates, by entry.
  QStringList fechas() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT NumeroAsiento, FechaAsiento FROM PreAsientosContablesDetalle WHERE "
                                      "idCompania = 'C1' AND Anno = 2026 AND Mes = 2 AND Quincena = 2 ORDER BY "
                                      "NumeroAsiento")));
    while (q.next()) r << q.value(0).toString() + u'|' + q.value(1).toString().left(10);
    return r;
  }
};
