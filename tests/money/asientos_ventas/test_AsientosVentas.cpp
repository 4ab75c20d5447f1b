// The sales entries by day and branch of a fortnight: cash, card, cheque
// and credit sales in two branches over two days (the first day's register
// shift closed, the second's still open), a credit note paid back in cash
// and one against the receivable, a note sold in cash, and sales that must
// stay out (annulled, of the next fortnight, an invalid line).
#include <gtest/gtest.h>

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

#include "EsquemaDePrueba.h"
#include "ImpuestosDelPais.h"
#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

namespace {

class AsientosVentas : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    periodo_.idCompania = QStringLiteral("DEF");
    periodo_.InstanciaDB = QStringLiteral("PRUEBA");
    periodo_.Anno = 2027;
    periodo_.Mes = 1;
    periodo_.Quincena = 1;
    sembrar();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const char* s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromUtf8(s)) && q.next()) << s << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }

  // A sale with its one document and, per line "item:price:discount:cost",
  // its stock lines.
  struct Venta {
    int id;
    const char* sede;
    const char* fecha;
    int tipoDocumento;  // 0 invoice, 6 credit note
    QStringList lineas;
    const char* impuesto;
    const char* redondeo = "0";
    bool anulado = false;
    bool esNota = false;
    const char* otroDescuento = "0";  // the discount on the sale's total
  };
  void venta(const Venta& v) {
    const QString fecha = QString::fromLatin1(v.fecha);
    const QString dia = fecha.left(10) + QStringLiteral(" 00:00:00");
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, VentaRealizada, Anulado, "
                       "EsNota, OtroDescuento, FechaCreacion) VALUES (") +
        QString::number(v.id) + QStringLiteral(", 'DEF', '") + QLatin1String(v.sede) + QStringLiteral("', 'DEF', 1, ") +
        (v.anulado ? u'1' : u'0') + QStringLiteral(", ") + (v.esNota ? u'1' : u'0') + QStringLiteral(", ") +
        QLatin1String(v.otroDescuento) + QStringLiteral(", '") + fecha + QStringLiteral("')"));
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha, Dia) VALUES (") + QString::number(v.id) +
        QStringLiteral(", ") + QString::number(v.tipoDocumento) + QStringLiteral(", ") + QString::number(100 + v.id) +
        QStringLiteral(", '") + fecha + QStringLiteral("', '") + dia + QStringLiteral("')"));
    for (const QString& l : v.lineas) {
      const QStringList c = l.split(u':');
      const bool valido = c.size() < 5;
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Fecha, idItem, idVenta, "
                         "Cant, PrecioTotalNeto, DescuentoTotalNeto, CostoTotalNeto, Valido) VALUES ('DEF', '") +
          QLatin1String(v.sede) + QStringLiteral("', '") + fecha + QStringLiteral("', '") + c[0] +
          QStringLiteral("', ") + QString::number(v.id) + QStringLiteral(", 1, ") + c[1] + QStringLiteral(", ") + c[2] +
          QStringLiteral(", ") + c[3] + QStringLiteral(", ") + (valido ? u'1' : u'0') + QStringLiteral(")"));
    }
    sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Impuesto, RedImpuesto) VALUES (") +
        QString::number(v.id) + QStringLiteral(", 'IVA', ") + QLatin1String(v.impuesto) + QStringLiteral(", ") +
        QLatin1String(v.redondeo) + QStringLiteral(")"));
  }
  // A register movement of a sale: form, terminal, target account and
  // document as NULL or quoted text; shift 0 is the open one.
  void caja(int idVenta, const char* forma, const char* monto, const char* fecha, int jornada,
            const char* punto = "NULL", const char* cuenta = "NULL", const char* documento = "NULL") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Entrada, idVenta, Monto, Fecha, "
                       "idPuntoVenta, CBDestino, Documento, idCompania, idSedeCompania, idJornada) VALUES ('DEF', '") +
        QLatin1String(forma) + QStringLiteral("', 1, ") + QString::number(idVenta) + QStringLiteral(", ") +
        QLatin1String(monto) + QStringLiteral(", '") + QLatin1String(fecha) + QStringLiteral("', ") +
        QLatin1String(punto) + QStringLiteral(", ") + QLatin1String(cuenta) + QStringLiteral(", ") +
        QLatin1String(documento) + QStringLiteral(", 'DEF', 'DEF', ") +
        (jornada > 0 ? QString::number(jornada) : QStringLiteral("NULL")) + QStringLiteral(")"));
  }
  void cuentaPorCobrar(int idVenta, const char* origen, const char* monto, const char* fecha) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, Fecha, Concepto, idCliente, idOrigenMovimientoCuenta, "
                       "CodigoOrigen, Monto, Valido, idCompania, idSedeCompania) VALUES ('CXCOBRAR', '") +
        QLatin1String(fecha) + QStringLiteral("', 'Venta código ") + QString::number(idVenta) +
        QStringLiteral("', 'CLI-1', '") + QLatin1String(origen) + QStringLiteral("', ") + QString::number(idVenta) +
        QStringLiteral(", ") + QLatin1String(monto) + QStringLiteral(", 1, 'DEF', '002')"));
  }

  void sembrar() {
    sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('DEF', 'PRUEBA', "
        "2027, 1, 1)");
    sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('DEF', '002', 'DEF', "
        "'SUCURSAL')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-1', 'CLIENTE A CREDITO')");
    // Department 01 has an account of its own; 02 is summed under DEF.
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, AsignarCuentaContable) VALUES ('01', 'VIVERES', 1)");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, AsignarCuentaContable) VALUES ('02', 'LIMPIEZA', 0)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('A1', 'ARROZ', '01', 1)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('S1', 'ENTREGA', '01', 0)");
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('B1', 'JABON', '02', 1)");
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago) VALUES ('P1', 'TCREDITO')");
    sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre) VALUES "
        "(1, 'DEF', 'DEF', 'DEF', '2027-01-05 08:00:00', '2027-01-05 20:00:00')");

    // The 5th: register shift 1 closed.
    venta({1, "DEF", "2027-01-05 10:30:00", 0, {"A1:100:0:60", "S1:50:0:0", "A1:999:0:500:invalido"}, "24"});
    caja(1, "EFECTIVO", "174", "2027-01-05 10:31:00", 1);
    venta({2, "DEF", "2027-01-05 23:59:59", 0, {"B1:200:10:120"}, "30.40", "-0.01"});
    caja(2, "TCREDITO", "220.39", "2027-01-05 23:59:59", 1, "'P1'");
    venta({3, "002", "2027-01-05 09:00:00", 0, {"A1:80:0:48"}, "12.80"});
    caja(3, "CHQ", "92.80", "2027-01-05 09:01:00", 1, "NULL", "'CB-1'", "'555'");
    venta({4, "002", "2027-01-05 11:00:00", 0, {"B1:300:0:150"}, "48"});
    cuentaPorCobrar(4, "VENTA", "-348", "2027-01-05 11:00:00");
    // The 6th: the register still open.
    venta({5, "DEF", "2027-01-06 00:00:00", 0, {"A1:40:0:24"}, "6.40"});
    caja(5, "EFECTIVO", "46.40", "2027-01-06 00:00:10", 0);
    venta({6, "DEF", "2027-01-06 12:00:00", 6, {"A1:-100:0:-60"}, "-16"});
    caja(6, "EFECTIVO", "-116", "2027-01-06 12:01:00", 0);
    venta({7, "DEF", "2027-01-06 13:00:00", 0, {"A1:10:0:6"}, "1.60", "0", false, true});
    caja(7, "EFECTIVO", "11.60", "2027-01-06 13:01:00", 0);
    venta({8, "002", "2027-01-06 15:00:00", 6, {"B1:-100:0:-50"}, "-16"});
    cuentaPorCobrar(8, "NCVENTA", "116", "2027-01-06 15:00:00");
    // Out of the fortnight's entries.
    venta({9, "DEF", "2027-01-06 16:00:00", 0, {"A1:500:0:300"}, "80", "0", true});
    caja(9, "EFECTIVO", "580", "2027-01-06 16:01:00", 0);
    venta({10, "DEF", "2027-01-16 10:00:00", 0, {"A1:70:0:42"}, "11.20"});
    caja(10, "EFECTIVO", "81.20", "2027-01-16 10:01:00", 0);
  }

  // The cash run, then the credit run, as the generation runs them.
  ::testing::AssertionResult generar(qint32& numero) {
    GeneradorPreAsientos g(db_, periodo_);
    // The run names the default tax in front of the tax lines.
    g.EstablecerSiglasImpuesto(QStringLiteral("IVA"));
    if (!g.AgregarVentas(numero, true))
      return ::testing::AssertionFailure() << "cash run: " << g.Motivo().toStdString();
    if (!g.AgregarVentas(numero, false))
      return ::testing::AssertionFailure() << "credit run: " << g.Motivo().toStdString();
    return ::testing::AssertionSuccess();
  }

  // entry|line|event|side|R(eversed)/-|amount|I(nexact)/-|concept|department|customer
  QStringList lineas(int quincena = 1) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(
        QStringLiteral(
            "SELECT NumeroAsiento, NumeroSubAsiento, idTipoHecho, idSubTipoHecho, DireccionFlujo, EsReverso, "
            "TotalMonto, "
            "Exacto, Concepto, AuxDepartamento, AuxCliente FROM PreAsientosContablesDetalleAsientos WHERE idCompania = "
            "'DEF' AND InstanciaDB = 'PRUEBA' AND Anno = 2027 AND Mes = 1 AND Quincena = ") +
        QString::number(quincena) + QStringLiteral(" ORDER BY NumeroAsiento, NumeroSubAsiento")))
        << q.lastError().text().toStdString();
    while (q.next()) {
      const auto monto = Monto::desdeVariant(q.value(6));
      r << QStringList{q.value(0).toString(),
                       q.value(1).toString(),
                       q.value(2).toString() + u'/' + q.value(3).toString(),
                       q.value(4).toString(),
                       q.value(5).toInt() ? QStringLiteral("R") : QStringLiteral("-"),
                       monto ? monto->redondear(2).toStringFijo().chopped(2) : QStringLiteral("?"),
                       q.value(7).toInt() ? QStringLiteral("-") : QStringLiteral("I"),
                       q.value(8).toString(),
                       q.value(9).toString(),
                       q.value(10).toString()}
               .join(u'|');
    }
    return r;
  }
  // entry|debit less credit
  QStringList diferencias() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(
        q.exec(QStringLiteral("SELECT NumeroAsiento, DireccionFlujo, TotalMonto FROM "
                              "PreAsientosContablesDetalleAsientos ORDER BY NumeroAsiento, NumeroSubAsiento")));
    QMap<int, Monto> d;
    while (q.next()) {
      const Monto m = Monto::desdeVariant(q.value(2)).value_or(Monto());
      d[q.value(0).toInt()] += q.value(1).toInt() == 0 ? m : -m;
    }
    for (auto it = d.cbegin(); it != d.cend(); ++it)
      r << QString::number(it.key()) + u'|' + it.value().redondear(2).toStringFijo().chopped(2);
    return r;
  }
  QStringList fechasAsientos() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(
        q.exec(QStringLiteral("SELECT NumeroAsiento, FechaAsiento FROM PreAsientosContablesDetalle ORDER BY "
                              "NumeroAsiento")));
    while (q.next()) r << q.value(0).toString() + u'|' + q.value(1).toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    return r;
  }

  typePreAsiento periodo_;
};

// The department lines are this source's own; the tax, rounding, money
// and receivable lines are written by the shared sources with the concept
// and the selection given here.
const QStringList kLineasFortnight{
    // Cash run, invoices. The 5th, branch 002: the cheque sale (the credit
    // sale of that day has a receivable and waits for the credit run).
    "8|1|SIVC/DEF|1|-|48.00|-|SALIDA INV VENTAS SUCURSAL 002 POR CAJA 01 DEL 05-ene-27|01|",
    "8|2|CIVC/DEF|0|-|48.00|-|VENTAS SUCURSAL 002(COSTO) POR CAJA 01 DEL 05-ene-27|01|",
    "8|3|VCM/DEF|1|-|80.00|I|VENTAS SUCURSAL 002 POR CAJA 01 DEL 05-ene-27|01|",
    "8|4|IDF/DEF|1|-|12.80|-|IVA VENTAS SUCURSAL 002 POR CAJA 05-ene-27||",
    "8|5|CMB/DEF|0|-|92.80|-|CHEQUE CB-1 VENTAS SUCURSAL 002 POR CAJA 05-ene-27||",
    // The 5th, main branch: cash and card; department 01 with a stock and
    // a service row, department 02 under DEF; the invalid line left out.
    "9|1|SIVC/DEF|1|-|60.00|-|SALIDA INV VENTAS POR CAJA 01 DEL 05-ene-27|01|",
    "9|2|CIVC/DEF|0|-|60.00|-|VENTAS(COSTO) POR CAJA 01 DEL 05-ene-27|01|",
    "9|3|VCM/DEF|1|-|100.00|I|VENTAS POR CAJA 01 DEL 05-ene-27|01|",
    "9|4|VCS/DEF|1|-|50.00|I|VENTAS POR CAJA SERVICIOS 01 DEL 05-ene-27|01|",
    "9|5|SIVC/DEF|1|-|120.00|-|SALIDA INV VENTAS POR CAJA DEF DEL 05-ene-27|DEF|",
    "9|6|CIVC/DEF|0|-|120.00|-|VENTAS(COSTO) POR CAJA DEF DEL 05-ene-27|DEF|",
    "9|7|VCM/DEF|1|-|190.00|I|VENTAS POR CAJA DEF DEL 05-ene-27|DEF|",
    "9|8|IDF/DEF|1|-|54.39|-|IVA VENTAS POR CAJA 05-ene-27||",
    "9|9|ARIF/IF|1|-|0.01|-|AJUSTE POR REDONDEO IMPRESORA FISCAL||",
    "9|10|CPC/EFE|0|-|174.00|-|EFECTIVO VENTAS POR CAJA 05-ene-27||",
    "9|11|CMEB/TDC|0|-|220.39|-|TDC P1 VENTAS POR CAJA 05-ene-27||",
    // The 6th, main branch: the sale of 00:00:00; the note brings neither
    // revenue, nor tax, nor money into the day's entry; the annulled sale
    // stays out.
    "10|1|SIVC/DEF|1|-|24.00|-|SALIDA INV VENTAS POR CAJA 01 DEL 06-ene-27|01|",
    "10|2|CIVC/DEF|0|-|24.00|-|VENTAS(COSTO) POR CAJA 01 DEL 06-ene-27|01|",
    "10|3|VCM/DEF|1|-|40.00|I|VENTAS POR CAJA 01 DEL 06-ene-27|01|",
    "10|4|IDF/DEF|1|-|6.40|-|IVA VENTAS POR CAJA 06-ene-27||",
    "10|5|CPC/EFE|0|-|46.40|-|EFECTIVO VENTAS POR CAJA 06-ene-27||",
    // Cash run, credit notes: the refund in cash, reversed and turned
    // round to positive amounts.
    "11|1|SIVC/DEF|1|R|60.00|-|ENTRADA INV DEVOLUCIONES POR CAJA 01 DEL 06-ene-27|01|",
    "11|2|CIVC/DEF|0|R|60.00|-|DEVOLUCIONES(COSTO) POR CAJA 01 DEL 06-ene-27|01|",
    "11|3|VCM/DEF|1|R|100.00|I|DEVOLUCIONES POR CAJA 01 DEL 06-ene-27|01|",
    "11|4|IDF/DEF|1|R|16.00|-|IVA DEVOLUCIONES POR CAJA 06-ene-27||",
    "11|5|CPC/EFE|0|R|116.00|-|EFECTIVO DEVOLUCIONES POR CAJA 06-ene-27||",
    // Credit run, invoices: the credit sale and its receivable.
    "12|1|SIVR/DEF|1|-|150.00|-|SALIDA INV VENTAS SUCURSAL 002 CREDITO DEF DEL 05-ene-27|DEF|",
    "12|2|CIVR/DEF|0|-|150.00|-|VENTAS SUCURSAL 002(COSTO) CREDITO DEF DEL 05-ene-27|DEF|",
    "12|3|VCRM/DEF|1|-|300.00|I|VENTAS SUCURSAL 002 CREDITO DEF DEL 05-ene-27|DEF|",
    "12|4|IDF/DEF|1|-|48.00|-|IVA VENTAS SUCURSAL 002 CREDITO 05-ene-27||",
    "12|5|CXCC/DEF|0|-|348.00|-|Venta código 4||CLI-1",
    // Credit run, credit notes: the one against the receivable.
    "13|1|SIVR/DEF|1|R|50.00|-|ENTRADA INV DEVOL. SUCURSAL 002 CREDITO DEF DEL 06-ene-27|DEF|",
    "13|2|CIVR/DEF|0|R|50.00|-|DEVOL. SUCURSAL 002(COSTO) CREDITO DEF DEL 06-ene-27|DEF|",
    "13|3|VCRM/DEF|1|R|100.00|I|DEVOL. SUCURSAL 002 CREDITO DEF DEL 06-ene-27|DEF|",
    "13|4|IDF/DEF|1|R|16.00|-|IVA DEVOL. SUCURSAL 002 CREDITO 06-ene-27||",
    "13|5|CXCC/DEF|0|R|116.00|-|Venta código 8||CLI-1",
};

TEST_P(AsientosVentas, TheFortnightGivesTheGoldenLinesTwiceAlike) {
  qint32 numero = 7;  // the earlier steps of the run used 7 entries
  ASSERT_TRUE(generar(numero));
  EXPECT_EQ(numero, 13);
  const QStringList primera = lineas();
  EXPECT_EQ(primera, kLineasFortnight);
  // Each entry is dated with its day.
  EXPECT_EQ(fechasAsientos(), (QStringList{"8|2027-01-05", "9|2027-01-05", "10|2027-01-06", "11|2027-01-06",
                                           "12|2027-01-05", "13|2027-01-06"}));
  // Debit less credit per entry: the 5th's tax is the printed one and
  // its rounding line (the 0.01 the printer took off, on the credit side)
  // leaves the entry out by it, for the balancing step to take up on its
  // first revenue line; every other entry balances.
  EXPECT_EQ(diferencias(), (QStringList{"8|0.00", "9|-0.01", "10|0.00", "11|0.00", "12|0.00", "13|0.00"}));

  // Generated again from the same data, the lines are the same.
  sql("DELETE FROM PreAsientosContablesDetalle");
  qint32 otra = 7;
  ASSERT_TRUE(generar(otra));
  EXPECT_EQ(otra, 13);
  EXPECT_EQ(lineas(), primera);
}

// Each run alone takes its own sales: the cash run those without a
// receivable, the credit run those with one; a note never gives revenue.
TEST_P(AsientosVentas, EachRunTakesItsOwnSales) {
  struct Caso {
    bool porCaja;
    qint32 entradas;
    QStringList ingresos;  // entry|event|amount of the revenue lines
  };
  const Caso casos[] = {
      {true, 4, {"1|VCM|80.00", "2|VCM|100.00", "2|VCS|50.00", "2|VCM|190.00", "3|VCM|40.00", "4|VCM|100.00"}},
      {false, 2, {"1|VCRM|300.00", "2|VCRM|100.00"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porCaja ? "cash run" : "credit run");
    sql("DELETE FROM PreAsientosContablesDetalle");
    GeneradorPreAsientos g(db_, periodo_);
    qint32 numero = 0;
    ASSERT_TRUE(g.AgregarVentas(numero, c.porCaja)) << g.Motivo().toStdString();
    EXPECT_EQ(numero, c.entradas);
    QStringList ingresos;
    QStringList cobros;
    for (const QString& l : lineas()) {
      const QStringList f = l.split(u'|');
      if (f[2].startsWith(u'V')) ingresos << f[0] + u'|' + f[2].section(u'/', 0, 0) + u'|' + f[5];
      if (f[2].startsWith(QLatin1String("CXCC"))) cobros << l;
    }
    EXPECT_EQ(ingresos, c.ingresos);
    // Only the credit run books receivables.
    EXPECT_EQ(cobros.isEmpty(), c.porCaja);
  }
}

// A pass that finds nothing uses no entry number.
TEST_P(AsientosVentas, APassWithoutSalesUsesNoEntry) {
  periodo_.Quincena = 2;
  sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('DEF', 'PRUEBA', "
      "2027, 1, 2)");
  GeneradorPreAsientos g(db_, periodo_);
  qint32 numero = 3;
  ASSERT_TRUE(g.AgregarVentas(numero, false)) << g.Motivo().toStdString();
  EXPECT_EQ(numero, 3);
  // The second fortnight's one cash sale, on the 16th, is one entry.
  ASSERT_TRUE(g.AgregarVentas(numero, true)) << g.Motivo().toStdString();
  EXPECT_EQ(numero, 4);
}

// Sales without a branch make an entry of their own that takes only their
// own taxes and money, not those of every branch of the day.
TEST_P(AsientosVentas, SalesWithoutBranchCloseOnTheirOwn) {
  sql("DELETE FROM MovimientoCaja");
  sql("DELETE FROM Ventas_Impuestos");
  sql("DELETE FROM MovimientoInventario_A");
  sql("DELETE FROM Documentos");
  sql("DELETE FROM MovimientoCuenta");
  sql("DELETE FROM Ventas");
  venta({21, "DEF", "2027-01-07 10:00:00", 0, {"A1:100:0:60"}, "16"});
  caja(21, "EFECTIVO", "116", "2027-01-07 10:01:00", 0);
  venta({22, "DEF", "2027-01-07 11:00:00", 0, {"A1:10:0:6"}, "1.60"});
  caja(22, "EFECTIVO", "11.60", "2027-01-07 11:01:00", 0);
  sql("UPDATE Ventas SET idSedeCompania = NULL WHERE idVenta = 22");
  GeneradorPreAsientos g(db_, periodo_);
  qint32 numero = 0;
  ASSERT_TRUE(g.AgregarVentas(numero, true)) << g.Motivo().toStdString();
  EXPECT_EQ(numero, 2);
  QStringList cierres;
  for (const QString& l : lineas()) {
    const QStringList f = l.split(u'|');
    if (f[2] == QLatin1String("IDF/DEF") || f[2] == QLatin1String("CPC/EFE"))
      cierres << f[0] + u'|' + f[2] + u'|' + f[5];
  }
  EXPECT_EQ(cierres, (QStringList{"1|IDF/DEF|1.60", "1|CPC/EFE|11.60", "2|IDF/DEF|16.00", "2|CPC/EFE|116.00"}));
  EXPECT_EQ(diferencias(), (QStringList{"1|0.00", "2|0.00"}));
}

// A row writes the lines its amounts call for: no cost lines for a zero
// cost or a non-stock item, no revenue line for a zero net sale.
TEST_P(AsientosVentas, DepartmentRowsWriteOnlyWhatTheyHold) {
  periodo_.Quincena = 2;
  sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('DEF', 'PRUEBA', "
      "2027, 1, 2)");
  sql("DELETE FROM MovimientoInventario_A WHERE idVenta = 10");
  sql("INSERT INTO MovimientoInventario_A (Fecha, idItem, idVenta, PrecioTotalNeto, DescuentoTotalNeto, "
      "CostoTotalNeto, Valido) VALUES ('2027-01-16 10:00:00', 'A1', 10, 20, 20, 12, 1), "
      "('2027-01-16 10:00:00', 'B1', 10, 30, 0, 0, 1), ('2027-01-16 10:00:00', 'S1', 10, 15, 0, 5, 1)");
  GeneradorPreAsientos g(db_, periodo_);
  qint32 numero = 0;
  ASSERT_TRUE(g.AgregarVentas(numero, true)) << g.Motivo().toStdString();
  QStringList departamentos;
  for (const QString& l : lineas(2)) {
    const QStringList f = l.split(u'|');
    if (!f[8].isEmpty()) departamentos << f[2].section(u'/', 0, 0) + u'|' + f[5] + u'|' + f[8];
  }
  EXPECT_EQ(departamentos, (QStringList{"SIVC|12.00|01", "CIVC|12.00|01", "VCS|15.00|01", "VCM|30.00|DEF"}));
}

// A line the writer cannot store stops the step.
TEST_P(AsientosVentas, ALineThatCannotBeStoredFailsTheStep) {
  // Without its period row no entry of the period can be made.
  sql("DELETE FROM PreAsientosContables");
  GeneradorPreAsientos g(db_, periodo_);
  qint32 numero = 0;
  EXPECT_FALSE(g.AgregarVentas(numero, true));
  EXPECT_FALSE(g.Motivo().isEmpty());
  EXPECT_TRUE(lineas().isEmpty());
}

// The step reports each department row against the rows of its pass, and
// leaves the bar off when it stops.
TEST_P(AsientosVentas, ProgressFollowsTheRowsOfEachPass) {
  struct Grabado : IProgresoPreAsientos {
    QStringList avisos;
    void NotificarProgreso(bool con, qint32 limite, qint32 posicion, const QString& mensaje) override {
      avisos << (con ? QStringLiteral("on ") : QStringLiteral("off ")) + QString::number(posicion) + u'/' +
                    QString::number(limite) + u' ' + mensaje;
    }
    void ApagarProgreso() override { avisos << QStringLiteral("apagado"); }
  } progreso;
  GeneradorPreAsientos g(db_, periodo_);
  g.EstablecerProgreso(&progreso);
  qint32 numero = 0;
  ASSERT_TRUE(g.AgregarVentas(numero, false)) << g.Motivo().toStdString();
  EXPECT_EQ(progreso.avisos,
            (QStringList{"apagado", "on 1/1 Agregar Ventas a Crédito", "on 1/1 Agregar Ventas a Crédito"}));
  // A failing line turns the bar off.
  progreso.avisos.clear();
  sql("DELETE FROM PreAsientosContables");
  EXPECT_FALSE(g.AgregarVentas(numero, true));
  EXPECT_EQ(progreso.avisos.value(progreso.avisos.size() - 1), QStringLiteral("apagado"));
}

// A table or query that fails stops the step with its reason.
TEST_P(AsientosVentas, AFailingQueryFailsTheStep) {
  struct Caso {
    const char* tabla;
    bool porCaja;
  };
  const Caso casos[] = {
      {"Departamentos", true},      // the department rows
      {"Ventas_Impuestos", true},   // the day's taxes
      {"MovimientoCaja", true},     // the money received
      {"MovimientoCuenta", false},  // the receivable test and the receivables
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    const QString t = QString::fromLatin1(c.tabla);
    sql(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" RENAME TO ") + t + QStringLiteral("Aparte"));
    ASSERT_TRUE(db_.vBeginTrans());
    GeneradorPreAsientos g(db_, periodo_);
    qint32 numero = 0;
    EXPECT_FALSE(g.AgregarVentas(numero, c.porCaja));
    EXPECT_FALSE(g.Motivo().isEmpty());
    db_.vRollBackTrans();
    sql(QStringLiteral("ALTER TABLE ") + t + QStringLiteral("Aparte RENAME TO ") + t);
  }
  // Nothing was kept, and with the tables back the run goes through.
  EXPECT_TRUE(lineas().isEmpty());
  qint32 numero = 7;
  ASSERT_TRUE(generar(numero));
  EXPECT_EQ(lineas(), kLineasFortnight);
}

// Every sales document of a day, in the shapes the sales posting writes
// them, ends in an entry whose debits equal its credits: a discount on the
// sale's total (a credit note's share of it too) is a debit of its own
// against the revenue; a sale's money stands in the entry of the run that
// books its revenue (a credit sale's return settled against what the sale
// still owed and the rest refunded in cash, a cash sale paid in part from
// the customer's balance, both in the credit run's entries); a note of the
// accounts, whose revenue no department line holds, brings neither its
// receivable nor its money into the day's entries.
TEST_P(AsientosVentas, EveryEntryOfTheSalesBalances) {
  for (const char* t :
       {"MovimientoCaja", "Ventas_Impuestos", "MovimientoInventario_A", "Documentos", "MovimientoCuenta", "Ventas"})
    sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  // A cash sale with 10.00 off its total, and its return refunded in cash.
  venta({30, "DEF", "2027-01-07 09:00:00", 0, {"A1:100:0:60"}, "14.40", "0", false, false, "10"});
  caja(30, "EFECTIVO", "104.40", "2027-01-07 09:01:00", 0);
  venta({31, "DEF", "2027-01-07 12:00:00", 6, {"A1:-100:0:-60"}, "-14.40", "0", false, false, "-10"});
  caja(31, "EFECTIVO", "-104.40", "2027-01-07 12:01:00", 0);
  // A credit sale with 20.00 off its total.
  venta({32, "DEF", "2027-01-07 10:00:00", 0, {"B1:200:0:120"}, "28.80", "0", false, false, "20"});
  cuentaPorCobrar(32, "VENTA", "-208.80", "2027-01-07 10:00:00");
  // A credit sale of 116.00 of which 34.80 were still owed when half of it
  // came back: its return's credit note cancels the 34.80, the other 23.20
  // go back in cash.
  venta({33, "DEF", "2027-01-07 10:30:00", 0, {"B1:100:0:60"}, "16"});
  cuentaPorCobrar(33, "VENTA", "-116", "2027-01-07 10:30:00");
  venta({34, "DEF", "2027-01-07 15:00:00", 6, {"B1:-50:0:-30"}, "-8"});
  cuentaPorCobrar(34, "NCVENTA", "34.80", "2027-01-07 15:00:00");
  caja(34, "EFECTIVO", "-23.20", "2027-01-07 15:01:00", 0);
  // A cash sale of 58.00, 20.00 of them paid from the customer's balance.
  venta({35, "DEF", "2027-01-07 11:00:00", 0, {"A1:50:0:30"}, "8"});
  cuentaPorCobrar(35, "VENTA", "-20", "2027-01-07 11:00:00");
  caja(35, "EFECTIVO", "38", "2027-01-07 11:01:00", 0);
  // A credit note of the accounts issued that day against an invoice.
  venta({36, "DEF", "2027-01-07 16:00:00", 6, {"A1:-10:0:0"}, "-1.60", "0", false, true});
  cuentaPorCobrar(36, "NCVENTA", "11.60", "2027-01-07 16:00:00");

  qint32 numero = 0;
  ASSERT_TRUE(generar(numero));
  EXPECT_EQ(numero, 4);
  EXPECT_EQ(diferencias(), (QStringList{"1|0.00", "2|0.00", "3|0.00", "4|0.00"}));
  // The closing lines of each entry, after its department lines.
  QStringList cierres;
  for (const QString& l : lineas()) {
    const QStringList f = l.split(u'|');
    const bool costo = f[2].startsWith(u'S') || (f[2].startsWith(u'C') && !f[2].startsWith(QLatin1String("CPC")) &&
                                                  !f[2].startsWith(QLatin1String("CXCC")));
    if (!costo)
      cierres << QStringList{f[0], f[2], f[3] + f[4], f[5], f[7]}.join(u'|');
  }
  EXPECT_EQ(cierres, (QStringList{
                         "1|VCM/DEF|1-|100.00|VENTAS POR CAJA 01 DEL 07-ene-27",
                         "1|IDF/DEF|1-|14.40|IVA VENTAS POR CAJA 07-ene-27",
                         "1|VCM/DEF|0-|10.00|DESCUENTO VENTAS POR CAJA 07-ene-27",
                         "1|CPC/EFE|0-|104.40|EFECTIVO VENTAS POR CAJA 07-ene-27",
                         "2|VCM/DEF|1R|100.00|DEVOLUCIONES POR CAJA 01 DEL 07-ene-27",
                         "2|IDF/DEF|1R|14.40|IVA DEVOLUCIONES POR CAJA 07-ene-27",
                         "2|VCM/DEF|0R|10.00|DESCUENTO DEVOLUCIONES POR CAJA 07-ene-27",
                         "2|CPC/EFE|0R|104.40|EFECTIVO DEVOLUCIONES POR CAJA 07-ene-27",
                         "3|VCRM/DEF|1-|50.00|VENTAS CREDITO 01 DEL 07-ene-27",
                         "3|VCRM/DEF|1-|300.00|VENTAS CREDITO DEF DEL 07-ene-27",
                         "3|IDF/DEF|1-|52.80|IVA VENTAS CREDITO 07-ene-27",
                         "3|VCRM/DEF|0-|20.00|DESCUENTO VENTAS CREDITO 07-ene-27",
                         "3|CXCC/DEF|0-|208.80|Venta código 32",
                         "3|CXCC/DEF|0-|116.00|Venta código 33",
                         "3|CXCC/DEF|0-|20.00|Venta código 35",
                         "3|CPC/EFE|0-|38.00|EFECTIVO VENTAS CREDITO 07-ene-27",
                         "4|VCRM/DEF|1R|50.00|DEVOLUCIONES CREDITO DEF DEL 07-ene-27",
                         "4|IDF/DEF|1R|8.00|IVA DEVOLUCIONES CREDITO 07-ene-27",
                         "4|CXCC/DEF|0R|34.80|Venta código 34",
                         "4|CPC/EFE|0R|23.20|EFECTIVO DEVOLUCIONES CREDITO 07-ene-27",
                     }));
  // The discount lines carry what they took off as applied.
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT DescuentoAplicado FROM PreAsientosContablesDetalleAsientos WHERE "
                                      "NumeroAsiento = 1 AND idTipoHecho = 'VCM' AND DireccionFlujo = 0"))
                .value_or(Monto())
                .toStringFijo(),
            QStringLiteral("10.0000"));
}

// In Mexico a completed sale that got no CFDI was issued a delivery note
// instead, and the VAT it charged is owed: its first note books as its
// invoice (its return's as a credit note), in entries that balance; a
// note beside an invoice is not a second sale. Elsewhere a delivery note
// books nothing.
TEST_P(AsientosVentas, ANoteForWantOfCFDIBooksOnlyInMexico) {
  for (const char* t :
       {"MovimientoCaja", "Ventas_Impuestos", "MovimientoInventario_A", "Documentos", "MovimientoCuenta", "Ventas"})
    sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  // A cash sale issued a note only, and its return refunded in cash.
  venta({40, "DEF", "2027-01-07 09:00:00", 1, {"A1:100:0:60"}, "16"});
  sql("UPDATE Ventas SET GranTotal = 116 WHERE idVenta = 40");
  caja(40, "EFECTIVO", "116", "2027-01-07 09:01:00", 0);
  venta({41, "DEF", "2027-01-07 12:00:00", 1, {"A1:-50:0:-30"}, "-8"});
  sql("UPDATE Ventas SET GranTotal = -58, idVentaAfectada = 40 WHERE idVenta = 41");
  caja(41, "EFECTIVO", "-58", "2027-01-07 12:01:00", 0);
  // A sale with its invoice and a note printed beside it.
  venta({42, "DEF", "2027-01-07 10:00:00", 0, {"B1:200:0:120"}, "32"});
  sql("UPDATE Ventas SET GranTotal = 232 WHERE idVenta = 42");
  sql("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha, Dia) VALUES (42, 1, 500, '2027-01-07 10:05:00', "
      "'2027-01-07 00:00:00')");
  caja(42, "EFECTIVO", "232", "2027-01-07 10:01:00", 0);
  struct Caso {
    const char* pais;
    qint32 entradas;
    QStringList ingresos;  // entry|event|side reversed|amount of the revenue lines
  };
  const Caso casos[] = {
      {"MX", 2, {"1|VCM|1-|100.00", "1|VCM|1-|200.00", "2|VCM|1R|50.00"}},
      {"VE", 1, {"1|VCM|1-|200.00"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pais);
    sql(QStringLiteral("UPDATE Companias SET idPais = '") + QLatin1String(c.pais) +
        QStringLiteral("' WHERE idCompania = 'DEF'"));
    sql("DELETE FROM PreAsientosContablesDetalle");
    qint32 numero = 0;
    ASSERT_TRUE(generar(numero));
    EXPECT_EQ(numero, c.entradas);
    QStringList ingresos;
    QStringList balance;
    for (const QString& l : lineas()) {
      const QStringList f = l.split(u'|');
      if (f[2].startsWith(u'V')) ingresos << QStringList{f[0], f[2].section(u'/', 0, 0), f[3] + f[4], f[5]}.join(u'|');
    }
    EXPECT_EQ(ingresos, c.ingresos);
    for (qint32 n = 1; n <= c.entradas; ++n) balance << QString::number(n) + QStringLiteral("|0.00");
    EXPECT_EQ(diferencias(), balance);
  }
}

// A day's sales whose classes' taxes end on fractions of a cent (a
// discount on the total spread over two classes), in a company of each
// country with the rates its wizard gives it: each tax row keeps its exact
// tax and, as its rounding, what takes it to its own cents, as the posting
// stores it. After the balancing of the run, the tax line is the tax the
// sales book shows, the revenue less its discount is the book's net to the
// cent, no fiscal printer's rounding line appears where no printer rounded
// anything, also for the credit note; a printer that printed a cent more
// still gets its rounding line, and every entry balances to the last
// decimal.
TEST_P(AsientosVentas, TheTaxAndRevenueOfEachEntryAreTheSalesBooksToTheCent) {
  const auto M = [](const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); };
  const auto cent = [](const Monto& m) { return *m.redondearComprobado(2); };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    for (const char* t : {"PreAsientosContablesDetalle", "MovimientoCaja", "Ventas_Impuestos",
                          "MovimientoInventario_A", "Documentos", "MovimientoCuenta", "Ventas", "Impuestos"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    const auto tasas = impuestos_pais::Tasas(pais);
    // The reduced class where the country has one.
    const qint32 segunda = tasas.count(1) ? 1 : 0;
    const auto clase = [&](qint32 c) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE IndiceClase = ") + QString::number(c)) &&
                  q.next());
      return q.value(0).toString();
    };
    // One tax row per class; `impreso` the tax a fiscal printer printed
    // instead of the class's own cents.
    struct Fila {
      qint32 clase;
      Monto base;
      std::optional<Monto> impreso = std::nullopt;
    };
    Monto impuestoLibro;
    const auto impuestos = [&](int idVenta, const std::vector<Fila>& filas) {
      Monto total;
      std::map<QString, std::pair<Monto, Monto>> porClase;
      for (const Fila& f : filas) {
        const Monto exacto = *tasas.at(f.clase).aplicar(f.base);
        const Monto impreso = f.impreso.value_or(cent(exacto));
        auto& [base, impuesto] = porClase[clase(f.clase)];
        base += f.base;
        impuesto += exacto;
        total += f.base + impreso;
        impuestoLibro += impreso;
        // A printer's rounding is stored on the row, on top of the cents.
        porClase[clase(f.clase) + QStringLiteral("|red")].second += impreso - exacto;
      }
      for (const auto& [id, montos] : porClase) {
        if (id.endsWith(QLatin1String("|red"))) continue;
        sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, RedImpuesto) "
                           "VALUES (") +
            QString::number(idVenta) + QStringLiteral(", '") + id + QStringLiteral("', ") +
            montos.first.toStringFijo() + QStringLiteral(", ") + montos.second.toStringFijo() +
            QStringLiteral(", ") + porClase[id + QStringLiteral("|red")].second.toStringFijo() + QStringLiteral(")"));
      }
      return total;
    };
    impuestoLibro = Monto();
    // 125.00 and 83.33 with 15.87 off the total: bases 115.37 and 77.09.
    venta({50, "DEF", "2027-01-07 09:00:00", 0, {"A1:125:0:60", "B1:83.33:0:40"}, "0", "0", false, false, "15.87"});
    sql("DELETE FROM Ventas_Impuestos WHERE idVenta = 50");
    const Monto total50 = impuestos(50, {{0, M("115.37")}, {segunda, M("77.09")}});
    caja(50, "EFECTIVO", total50.toStringFijo().toLatin1().constData(), "2027-01-07 09:01:00", 0);
    venta({51, "DEF", "2027-01-07 10:00:00", 0, {"S1:333.33:0:0"}, "0"});
    sql("DELETE FROM Ventas_Impuestos WHERE idVenta = 51");
    const Monto total51 = impuestos(51, {{0, M("333.33")}});
    caja(51, "EFECTIVO", total51.toStringFijo().toLatin1().constData(), "2027-01-07 10:01:00", 0);
    const Monto impuestoVentas = impuestoLibro;
    // Its return, refunded in cash.
    impuestoLibro = Monto();
    venta({52, "DEF", "2027-01-07 12:00:00", 6, {"S1:-333.33:0:0"}, "0"});
    sql("DELETE FROM Ventas_Impuestos WHERE idVenta = 52");
    const Monto total52 = impuestos(52, {{0, M("-333.33")}});
    caja(52, "EFECTIVO", total52.toStringFijo().toLatin1().constData(), "2027-01-07 12:01:00", 0);
    const Monto impuestoNota = impuestoLibro;
    // On credit, printed by a fiscal printer one cent above its class's.
    impuestoLibro = Monto();
    venta({53, "DEF", "2027-01-07 11:00:00", 0, {"B1:100.03:0:50"}, "0"});
    sql("DELETE FROM Ventas_Impuestos WHERE idVenta = 53");
    const Monto propio53 = cent(*tasas.at(0).aplicar(M("100.03")));
    const Monto total53 = impuestos(53, {{0, M("100.03"), propio53 + M("0.01")}});
    cuentaPorCobrar(53, "VENTA", (-total53).toStringFijo().toLatin1().constData(), "2027-01-07 11:00:00");
    const Monto impuestoImpresora = impuestoLibro;

    qint32 numero = 0;
    ASSERT_TRUE(generar(numero));
    ASSERT_EQ(numero, 3);
    {
      GeneradorPreAsientos g(db_, periodo_);
      ASSERT_TRUE(g.AjustarDecimales()) << g.Motivo().toStdString();
    }
    // Per entry: the revenue less its discount, the tax, the printer's
    // rounding (credit positive) and debits less credits, to the last
    // decimal.
    struct Asiento {
      Monto ingreso, impuesto, redondeo, diferencia;
    };
    std::map<int, Asiento> asientos;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NumeroAsiento, idTipoHecho, DireccionFlujo, TotalMonto FROM "
                                      "PreAsientosContablesDetalleAsientos")));
    while (q.next()) {
      Asiento& a = asientos[q.value(0).toInt()];
      const Monto m = Monto::desdeVariant(q.value(3)).value_or(Monto());
      const Monto haber = q.value(2).toInt() == 1 ? m : -m;
      const QString tipo = q.value(1).toString();
      if (tipo.startsWith(QLatin1String("VC"))) a.ingreso += haber;
      if (tipo == QLatin1String("IDF")) a.impuesto += haber;
      if (tipo == QLatin1String("ARIF")) a.redondeo += haber;
      a.diferencia -= haber;
    }
    const auto fijo = [](const Monto& m) { return m.toStringFijo().toStdString(); };
    const Monto neto = M("115.37") + M("77.09") + M("333.33");
    ASSERT_EQ(asientos.size(), 3u);
    // The sales: the book's net and tax, no rounding line.
    EXPECT_EQ(fijo(asientos[1].ingreso), fijo(neto));
    EXPECT_EQ(fijo(asientos[1].impuesto), fijo(impuestoVentas));
    EXPECT_EQ(fijo(asientos[1].redondeo), fijo(Monto()));
    EXPECT_EQ(fijo(total50 + total51), fijo(neto + impuestoVentas));
    // The credit note, reversed: the same, turned round.
    EXPECT_EQ(fijo(asientos[2].ingreso), fijo(M("333.33")));
    EXPECT_EQ(fijo(asientos[2].impuesto), fijo(-impuestoNota));
    EXPECT_EQ(fijo(asientos[2].redondeo), fijo(Monto()));
    // The printer's cent: the tax as printed, the cent it added on the
    // debit side, and the revenue with it the book's net.
    EXPECT_EQ(fijo(asientos[3].impuesto), fijo(impuestoImpresora));
    EXPECT_EQ(fijo(asientos[3].redondeo), fijo(M("-0.01")));
    EXPECT_EQ(fijo(asientos[3].ingreso + asientos[3].redondeo), fijo(M("100.03")));
    for (const auto& [n, a] : asientos) EXPECT_EQ(fijo(a.diferencia), fijo(Monto())) << "entry " << n;
    // No line of a fortnight without a fiscal printer speaks of one.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PreAsientosContablesDetalleAsientos WHERE NumeroAsiento < 3 AND "
                    "Concepto LIKE 'AJUSTE POR REDONDEO%'")
                  .toInt(),
              0);
  }
}

VELMORA_EN_CADA_MOTOR(AsientosVentas);

}  // namespace
