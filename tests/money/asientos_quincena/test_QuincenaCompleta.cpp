// One whole fortnight generated with the real steps and their real
// sources, on each engine: the period's lines against the golden table
// (twice alike), the sides of every entry, a failure at each step and a
// source table missing leaving the earlier generation as it was, a station
// killed (kill -9) in the middle of the run or of the renumbering, and two
// stations generating the period at once.
#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <atomic>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "QuincenaDePrueba.h"
#include "asientos/ListadoPreAsientos.h"
#include "asientos/ModeloListadoPreAsientos.h"

namespace {

// The period after the run: the entries numbered by date (those of one
// day in the order the steps made them).
const QStringList kDorada{
    // The staff payment of the first fortnight annulled in this one:
    // reversed only, dated as made (the 10th), so first.
    "1|1|PGPER/DEF|0R|40.0000|PAGO A PERSONAL",
    "1|2|PPC/EFE|1R|40.0000|EFECTIVO PAGO A PERSONAL",
    // The 17th: the staff advance and the cash that paid it.
    "2|1|ANPE/DEF|0|200.0000|ADELANTO EMP-1",
    "2|2|PPC/EFE|1|200.0000|EFECTIVO ADELANTO EMP-1",
    // The 18th: the supplier's advance, by transfer.
    "3|1|ANP/DEF|0|300.0000|ANTICIPO PRO-1",
    "3|2|PMEB/TRA|1|300.0000|ANTICIPO PRO-1",
    // The 19th: the purchase: its rest (1000 less goods 160), the goods by
    // department (the service left out), the exit a credit, its tax, its
    // cash and what is owed.
    "4|1|CMP/MER|0|840.0000|COMPRA DE MERCANCIA",
    "4|2|EIC/DEF|0|150.0000|ENTRADA INV 01",
    "4|3|EIC/DEF|0|30.0000|ENTRADA INV DEF",
    "4|4|EIC/DEF|1|20.0000|SALIDA INV 01",
    "4|5|ICF/DEF|0|160.0000|IVA CREDITO FISCAL COMPRA DE MERCANCIA",
    "4|6|PPC/EFE|1|300.0000|EFECTIVO COMPRA DE MERCANCIA",
    "4|7|CXPP/DEF|1|860.0000|COMPRA DE MERCANCIA FACTURA F-1",
    // The 20th: the credit note, every line reversing, its returned goods
    // with the rest it takes back.
    "5|1|CMP/MER|0R|150.0000|DEVOLUCION",
    "5|2|EIC/DEF|0R|100.0000|SALIDA INV 01",
    "5|3|ICF/DEF|0R|40.0000|IVA CREDITO FISCAL DEVOLUCION",
    "5|4|CXPP/DEF|1R|290.0000|DEVOLUCION NOTA F-2",
    // The 21st: the customer's advance, by card; another company's stays
    // out.
    "6|1|ANC/DEF|1|80.0000|ANTICIPO CLI-1",
    "6|2|CMEB/TDC|0|80.0000|TDC P1 ANTICIPO CLI-1",
    // The 23rd, by register: cash, card and cheque sales by department,
    // their taxes, and the money by form; the note of the accounts brings
    // neither revenue, nor tax, nor money.
    "7|1|SIVC/DEF|1|108.0000|SALIDA INV VENTAS POR CAJA 01 DEL 23-feb-26",
    "7|2|CIVC/DEF|0|108.0000|VENTAS(COSTO) POR CAJA 01 DEL 23-feb-26",
    "7|3|VCM/DEF|1|180.0000|VENTAS POR CAJA 01 DEL 23-feb-26",
    "7|4|SIVC/DEF|1|120.0000|SALIDA INV VENTAS POR CAJA DEF DEL 23-feb-26",
    "7|5|CIVC/DEF|0|120.0000|VENTAS(COSTO) POR CAJA DEF DEL 23-feb-26",
    "7|6|VCM/DEF|1|190.0000|VENTAS POR CAJA DEF DEL 23-feb-26",
    "7|7|IDF/DEF|1|59.2000|IVA VENTAS POR CAJA 23-feb-26",
    "7|8|CMB/DEF|0|92.8000|CHEQUE CB-1 VENTAS POR CAJA 23-feb-26",
    "7|9|CPC/EFE|0|116.0000|EFECTIVO VENTAS POR CAJA 23-feb-26",
    "7|10|CMEB/TDC|0|220.4000|TDC P1 VENTAS POR CAJA 23-feb-26",
    // The 23rd, on credit: the tax the printer printed (48.00 less its
    // 0.01), the 0.01 it took off on the credit side, and the revenue,
    // the entry's inexact line, taking the 0.01 the entry is then out by.
    "8|1|SIVR/DEF|1|150.0000|SALIDA INV VENTAS CREDITO DEF DEL 23-feb-26",
    "8|2|CIVR/DEF|0|150.0000|VENTAS(COSTO) CREDITO DEF DEL 23-feb-26",
    "8|3|VCRM/DEF|1|299.9900|VENTAS CREDITO DEF DEL 23-feb-26",
    "8|4|IDF/DEF|1|47.9900|IVA VENTAS CREDITO 23-feb-26",
    "8|5|ARIF/IF|1|0.0100|AJUSTE POR REDONDEO IMPRESORA FISCAL",
    "8|6|CXCC/DEF|0|347.9900|Venta código 4",
    // The 24th: the standing deposit (the annulled one stays out).
    "9|1|SCP/DEPEFE|1|200.0000|RETIRO DE EFECTIVO CAJA PARA DEPOSITAR A CUENTA CB-1",
    "9|2|DBCC/EFE|0|200.0000|DEPOSITO LOTE 1",
    // The 25th: the payroll charge, lines 2 and 3.
    "10|2|PL/NOMINA|0|250.0000|QUINCENA EMP-1",
    "10|3|CXPER/NOMINA|1|250.0000|QUINCENA EMP-1",
    // The 26th: the staff payment (cash and the advance), the supplier's
    // (cheque and the advance), the one annulled the next day as made and
    // then reversed.
    "11|1|PGPER/DEF|0|50.0000|PAGO A PERSONAL",
    "11|2|PPC/EFE|1|50.0000|EFECTIVO PAGO A PERSONAL",
    "11|3|PGPER/DEF|0|200.0000|DESCUENTO DE ANTICIPO A PERSONAL",
    "11|4|ANPE/DEF|1|200.0000|DESCUENTO DE ANTICIPO A PERSONAL",
    "12|1|PGCXP/DEF|0|560.0000|PAGO FAC F-1",
    "12|2|PMB/CHQ|1|560.0000|PAGO FAC F-1",
    "12|3|PGCXP/DEF|0|300.0000|DESCUENTO DE ANTICIPO AL PROVEEDOR",
    "12|4|ANP/DEF|1|300.0000|DESCUENTO DE ANTICIPO AL PROVEEDOR",
    "13|1|PGCXP/DEF|0|100.0000|PAGO FAC F-1",
    "13|2|PPC/EFE|1|100.0000|EFECTIVO PAGO FAC F-1",
    "14|1|PGCXP/DEF|0R|100.0000|PAGO FAC F-1",
    "14|2|PPC/EFE|1R|100.0000|EFECTIVO PAGO FAC F-1",
    // The 27th: the customer's payment of the credit sale.
    "15|1|PGCXC/DEF|1|267.9900|COBRO FAC 104",
    "15|2|CPC/EFE|0|267.9900|EFECTIVO COBRO FAC 104",
    "15|3|PGCXC/DEF|1|80.0000|DESCUENTO DE ANTICIPO DEL CLIENTE",
    "15|4|ANC/DEF|0|80.0000|DESCUENTO DE ANTICIPO DEL CLIENTE",
    // The 28th: the purchase with 50 off its total, a credit under its
    // classification, what is owed less it.
    "16|1|CMP/MER|0|200.0000|COMPRA CON DESCUENTO",
    "16|2|EIC/DEF|0|300.0000|ENTRADA INV DEF",
    "16|3|CMP/MER|1|50.0000|DESCUENTO COMPRA CON DESCUENTO",
    "16|4|ICF/DEF|0|80.0000|IVA CREDITO FISCAL COMPRA CON DESCUENTO",
    "16|5|CXPP/DEF|1|530.0000|COMPRA CON DESCUENTO FACTURA F-3",
    // The cash sale and its 10 off the total, against the revenue.
    "17|1|SIVC/DEF|1|60.0000|SALIDA INV VENTAS POR CAJA 01 DEL 28-feb-26",
    "17|2|CIVC/DEF|0|60.0000|VENTAS(COSTO) POR CAJA 01 DEL 28-feb-26",
    "17|3|VCM/DEF|1|100.0000|VENTAS POR CAJA 01 DEL 28-feb-26",
    "17|4|IDF/DEF|1|14.4000|IVA VENTAS POR CAJA 28-feb-26",
    "17|5|VCM/DEF|0|10.0000|DESCUENTO VENTAS POR CAJA 28-feb-26",
    "17|6|CPC/EFE|0|104.4000|EFECTIVO VENTAS POR CAJA 28-feb-26",
    // The credit sale and its 20 off the total.
    "18|1|SIVR/DEF|1|100.0000|SALIDA INV VENTAS CREDITO DEF DEL 28-feb-26",
    "18|2|CIVR/DEF|0|100.0000|VENTAS(COSTO) CREDITO DEF DEL 28-feb-26",
    "18|3|VCRM/DEF|1|200.0000|VENTAS CREDITO DEF DEL 28-feb-26",
    "18|4|IDF/DEF|1|28.8000|IVA VENTAS CREDITO 28-feb-26",
    "18|5|VCRM/DEF|0|20.0000|DESCUENTO VENTAS CREDITO 28-feb-26",
    "18|6|CXCC/DEF|0|208.8000|Venta código 8",
    // Its return, reversed: the credit note that cancelled what was still
    // owed and the cash refunded for the rest, both in this entry.
    "19|1|SIVR/DEF|1R|50.0000|ENTRADA INV DEVOLUCIONES CREDITO DEF DEL 28-feb-26",
    "19|2|CIVR/DEF|0R|50.0000|DEVOLUCIONES(COSTO) CREDITO DEF DEL 28-feb-26",
    "19|3|VCRM/DEF|1R|100.0000|DEVOLUCIONES CREDITO DEF DEL 28-feb-26",
    "19|4|IDF/DEF|1R|14.4000|IVA DEVOLUCIONES CREDITO 28-feb-26",
    "19|5|VCRM/DEF|0R|10.0000|DESCUENTO DEVOLUCIONES CREDITO 28-feb-26",
    "19|6|CXCC/DEF|0R|34.8000|Venta código 9",
    "19|7|CPC/EFE|0R|69.6000|EFECTIVO DEVOLUCIONES CREDITO 28-feb-26",
    // The payment on account of the credit sale; the settlement of the
    // return against it took no money and writes nothing.
    "20|1|PGCXC/DEF|1|174.0000|COBRO FAC 108",
    "20|2|CPC/EFE|0|174.0000|EFECTIVO COBRO FAC 108",
};

// entry|debits|credits of the golden table, each side as the listing shows
// it (a reversing line on the other one): every entry balances.
const QStringList kTotales{
    "1|40.0000|40.0000",     "2|200.0000|200.0000",   "3|300.0000|300.0000",   "4|1180.0000|1180.0000",
    "5|290.0000|290.0000",   "6|80.0000|80.0000",     "7|657.2000|657.2000",   "8|497.9900|497.9900",
    "9|200.0000|200.0000",   "10|250.0000|250.0000",  "11|250.0000|250.0000",  "12|860.0000|860.0000",
    "13|100.0000|100.0000",  "14|100.0000|100.0000",  "15|347.9900|347.9900",  "16|580.0000|580.0000",
    "17|174.4000|174.4000",  "18|328.8000|328.8000",  "19|164.4000|164.4000",  "20|174.0000|174.0000",
};

// entry|line|party|department|document kind:number|bank account: the
// party on the ledger lines (and on the money of advances and purchases,
// not on that of payments), the department on the sales lines, the
// document of fiscal purchases, cheques, transfers, deposits, receivables
// and payments (kind 9 or 10, its number).
const QStringList kAuxiliares{
    "1|1|EMP-1|-|10:8|-", "1|2|-|-|-|-", "2|1|EMP-1|-|-|-",
    "2|2|EMP-1|-|-|-", "3|1|PRO-1|-|-|-", "3|2|PRO-1|-|13:T-9|CB-1",
    "4|1|PRO-1|-|0:F-1|-", "4|2|-|-|0:F-1|-", "4|3|-|-|0:F-1|-",
    "4|4|-|-|0:F-1|-", "4|5|PRO-1|-|0:F-1|-", "4|6|PRO-1|-|-|-",
    "4|7|PRO-1|-|-|-", "5|1|PRO-1|-|6:F-2|-", "5|2|-|-|6:F-2|-",
    "5|3|PRO-1|-|6:F-2|-", "5|4|PRO-1|-|-|-", "6|1|CLI-1|-|-|-",
    "6|2|CLI-1|-|-|CB-1", "7|1|-|01|-|-", "7|2|-|01|-|-",
    "7|3|-|01|-|-", "7|4|-|DEF|-|-", "7|5|-|DEF|-|-",
    "7|6|-|DEF|-|-", "7|7|-|-|-|-", "7|8|-|-|14:555|CB-1",
    "7|9|-|-|-|-", "7|10|-|-|-|CB-1", "8|1|-|DEF|-|-",
    "8|2|-|DEF|-|-", "8|3|-|DEF|-|-", "8|4|-|-|-|-",
    "8|5|-|-|-|-", "8|6|CLI-1|-|0:00104|-", "9|1|-|-|9:D-1|-",
    "9|2|-|-|9:D-1|CB-1", "10|2|EMP-1|-|-|-", "10|3|EMP-1|-|-|-",
    "11|1|EMP-1|-|10:1|-", "11|2|-|-|-|-", "11|3|EMP-1|-|10:1|-",
    "11|4|EMP-1|-|10:1|-", "12|1|PRO-1|-|10:5|-", "12|2|-|-|14:777|CB-1",
    "12|3|PRO-1|-|10:5|-", "12|4|PRO-1|-|10:5|-", "13|1|PRO-1|-|10:7|-",
    "13|2|-|-|-|-", "14|1|PRO-1|-|10:7|-", "14|2|-|-|-|-",
    "15|1|CLI-1|-|9:3|-", "15|2|-|-|-|-", "15|3|CLI-1|-|9:3|-",
    "15|4|CLI-1|-|9:3|-", "16|1|PRO-1|-|0:F-3|-", "16|2|-|-|0:F-3|-",
    "16|3|PRO-1|-|0:F-3|-", "16|4|PRO-1|-|0:F-3|-", "16|5|PRO-1|-|-|-",
    "17|1|-|01|-|-", "17|2|-|01|-|-", "17|3|-|01|-|-",
    "17|4|-|-|-|-", "17|5|-|-|-|-", "17|6|-|-|-|-",
    "18|1|-|DEF|-|-", "18|2|-|DEF|-|-", "18|3|-|DEF|-|-",
    "18|4|-|-|-|-", "18|5|-|-|-|-", "18|6|CLI-1|-|0:00108|-",
    "19|1|-|DEF|-|-", "19|2|-|DEF|-|-", "19|3|-|DEF|-|-",
    "19|4|-|-|-|-", "19|5|-|-|-|-", "19|6|CLI-1|-|-|-",
    "19|7|-|-|-|-", "20|1|CLI-1|-|9:9|-", "20|2|-|-|-|-"
};

// The number each entry had before the renumbering (the steps' order).
const int kGenerado[] = {0, 20, 1, 2, 3, 4, 6, 7, 9, 12, 13, 14, 18, 19, 21, 15, 5, 8, 10, 11, 16};

// The golden table as the steps numbered it, before the renumbering.
QStringList doradaSinReordenar() {
  QList<QPair<QPair<int, int>, QString>> filas;
  for (const QString& l : kDorada) {
    const int generado = kGenerado[l.section(u'|', 0, 0).toInt()];
    filas.append({{generado, l.section(u'|', 1, 1).toInt()},
                  QString::number(generado) + u'|' + l.section(u'|', 1)});
  }
  std::sort(filas.begin(), filas.end());
  QStringList r;
  for (const auto& f : filas) r << f.second;
  return r;
}

const QString kLogCompleto = QStringLiteral(
    "Iniciar Transacción. ...OK\nEliminar datos anteriores. ...OK\nPreparar nuevo encabezado. ...OK\n"
    "Agregar Anticipos Personal. ...OK\nAgregar Anticipos Proveedor. ...OK\nAgregar Documentos de Compra. ...OK\n"
    "Agregar Anticipos Cliente. ...OK\nAgregar Ventas por Caja. ...OK\nAgregar Ventas a Crédito. ...OK\n"
    "Agregar Jornadas de Caja. ...OK\nAgregar Gastos de Personal. ...OK\nAgregar Cobros y Pagos a Cuenta. ...OK\n"
    "Ajustando Decimales. ...OK\n"
    // No entry is left out of balance: none is listed.
    "Finiquitando Transacción. ...OK\nReordenando Cronológicamente. ...OK");

class QuincenaCompleta : public PruebaQuincena {
 protected:
  // A station in a child process that generates the period with the real
  // steps and stands, to be killed, where `pasos` or the renumbering call
  // `detenerse`.
  void lanzar(EstacionMatable& e, const std::function<ListaPasosPreAsientos(std::function<void()>)>& pasosHijo,
              bool detenerseAlRenumerar) {
    ASSERT_TRUE(e.Lanzar(base(), [&](clsDB& dada, const std::function<void()>& detenerse) {
      auto cuerpo = [&](clsDB& db) {
        ObservadorGrabado o;
        PasoReordenarPreAsientos reordenar = PasosPreAsientos::Reordenar();
        if (detenerseAlRenumerar)
          reordenar = [detenerse](GeneradorPreAsientos& g) {
            g.AntesDeRenumerar = [detenerse] {
              detenerse();
              return true;
            };
            return g.ReordenarAsientos();
          };
        CorridaPreAsientos(db, periodo_, pasosHijo(detenerse), reordenar).Ejecutar(o);
      };
      if (diaria_.isEmpty()) {
        cuerpo(dada);
        return;
      }
      QSqlDatabase q;
      if (!AperturaConexion::abrir(q, QStringLiteral("estacion_quincena"), diaria_)) return;
      clsDB db;
      db.Conexion(q);
      cuerpo(db);
    }));
  }
};

TEST_P(QuincenaCompleta, LaQuincenaDaLaTablaDoradaDosVecesIgual) {
  QString log;
  qint32 asientos = 0;
  ASSERT_TRUE(generar(db_, pasos(), &log, &asientos));
  EXPECT_EQ(log, kLogCompleto);
  EXPECT_EQ(asientos, 21);
  const QStringList primera = lineas();
  EXPECT_EQ(primera, kDorada);
  EXPECT_EQ(totales(primera), kTotales);
  EXPECT_EQ(auxiliares(), kAuxiliares);
  // The window's listing of the period: its two sides add up alike.
  ListadoPreAsientos listado({});
  ModeloListadoPreAsientos grid;
  ASSERT_TRUE(listado.Llenar(db_, periodo_, grid));
  EXPECT_EQ(listado.TextoTotales(),
            QStringLiteral("Renglones: 81 / Total Debe: 6.774,78 / Total Haber: 6.774,78 / Diferencia: 0,00"));
  // Each entry is dated as its first line; the entries run by date.
  EXPECT_EQ(fechas(), (QStringList{"1|2026-02-10", "2|2026-02-17", "3|2026-02-18", "4|2026-02-19", "5|2026-02-20",
                                   "6|2026-02-21", "7|2026-02-23", "8|2026-02-23", "9|2026-02-24", "10|2026-02-25",
                                   "11|2026-02-26", "12|2026-02-26", "13|2026-02-26", "14|2026-02-26",
                                   "15|2026-02-27", "16|2026-02-28", "17|2026-02-28", "18|2026-02-28",
                                   "19|2026-02-28", "20|2026-02-28"}));
  const QStringList todo = huella();

  // The same data generated again: the same period, line for line.
  ASSERT_TRUE(generar());
  EXPECT_EQ(lineas(), primera);
  EXPECT_EQ(huella(), todo);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PreAsientosContables").toInt(), 1);
}

// The balancing of the real steps' entries: the credit sale's rounding
// (the printed tax on its line, the printer's rounding on the credit side)
// is taken up by its revenue line; nothing else needs it and nothing is
// left out of balance.
TEST_P(QuincenaCompleta, ElCuadreListaLoQueNoCuadraYNoTocaLoQueCuadra) {
  GeneradorPreAsientos g(db_, periodo_);
  ASSERT_TRUE(db_.vBeginTrans());
  sql("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES ('C1', '{I}', 2026, 2, "
      "2)");
  qint32 numero = 0;
  for (const PasoPreAsientos& p : PasosPreAsientos::Estandar())
    ASSERT_TRUE(p.Ejecutar(g, numero)) << p.Texto.toStdString() << ": " << g.Motivo().toStdString();
  ASSERT_TRUE(db_.vCommitTrans(false));
  EXPECT_EQ(numero, 21);
  QStringList listados;
  for (const auto& d : g.AsientosDescuadrados())
    listados << QStringLiteral("%1|%2|%3").arg(d.NumeroAsiento).arg(d.Diferencia.toStringFijo(), d.Motivo);
  EXPECT_EQ(listados, QStringList());
  EXPECT_EQ(lineas(), doradaSinReordenar());
  // The credit sale's tax is the printed one and its rounding line stands
  // on the credit side: its revenue takes the 0.01 off, as its rounding.
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT Redondeo FROM PreAsientosContablesDetalleAsientos WHERE NumeroAsiento "
                                      "= 9 AND NumeroSubAsiento = 3"))
                .value_or(Monto())
                .toStringFijo(),
            QStringLiteral("-0.0100"));
  // The tax account holds the books' tax: the sales book's printed tax of
  // the credit sale (48.00 and its -0.01 rounding).
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT TotalMonto FROM PreAsientosContablesDetalleAsientos WHERE NumeroAsiento "
                                      "= 9 AND NumeroSubAsiento = 4"))
                .value_or(Monto())
                .toStringFijo(),
            Monto::desdeVariant(valor("SELECT SUM(Impuesto + RedImpuesto) FROM Ventas_Impuestos WHERE idVenta = 4"))
                .value_or(Monto(-1))
                .toStringFijo());
}

// Every step fails once after doing its work, and four of them once for a
// source table that is not there: the run stops at that step, says so,
// and leaves the earlier generation's rows as they were.
TEST_P(QuincenaCompleta, UnaFallaEnCadaPasoDejaElPeriodoComoEstaba) {
  ASSERT_TRUE(generar());
  const QStringList antes = huella();
  ASSERT_EQ(lineas(), kDorada);
  depositoTardio(true);
  const size_t n = PasosPreAsientos::Estandar().size();
  ASSERT_EQ(n, 10u);
  for (size_t falla = 0; falla < n; ++falla) {
    SCOPED_TRACE(falla);
    QString log;
    EXPECT_FALSE(generar(db_,
                         pasos([falla](size_t i, PasoPreAsientos real) {
                           if (i != falla) return real;
                           return PasoPreAsientos{real.Texto, [real](GeneradorPreAsientos& g, qint32& a) {
                                                    real.Ejecutar(g, a);
                                                    return false;
                                                  }};
                         }),
                         &log));
    EXPECT_TRUE(log.endsWith(PasosPreAsientos::Estandar()[falla].Texto +
                             QStringLiteral(". ...ERROR\nCancelando Transacción. ...OK")))
        << log.toStdString();
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(huella(), antes);
  }
  struct Ausente {
    const char* tabla;
    const QString& paso;
  };
  for (const Ausente& a : {Ausente{"MovimientoCuenta", PasosPreAsientos::kAnticiposPersonal},
                           Ausente{"Compras", PasosPreAsientos::kDocumentosCompra},
                           Ausente{"Ventas", PasosPreAsientos::kVentasCaja},
                           Ausente{"PagosCuenta", PasosPreAsientos::kCobrosPagosCuenta}}) {
    SCOPED_TRACE(a.tabla);
    sql(QStringLiteral("ALTER TABLE %1 RENAME TO Apartada").arg(QLatin1String(a.tabla)));
    QString log;
    EXPECT_FALSE(generar(db_, pasos(), &log));
    sql(QStringLiteral("ALTER TABLE Apartada RENAME TO %1").arg(QLatin1String(a.tabla)));
    EXPECT_TRUE(log.endsWith(a.paso + QStringLiteral(". ...ERROR\nCancelando Transacción. ...OK"))) << log.toStdString();
    EXPECT_EQ(huella(), antes);
  }
  // With everything back the run goes through again, the late deposit
  // with it.
  ASSERT_TRUE(generar());
  EXPECT_EQ(lineas().size(), kDorada.size() + 2);
  depositoTardio(false);
  ASSERT_TRUE(generar());
  EXPECT_EQ(lineas(), kDorada);
}

// A station killed after the purchases or after the payments, inside the
// run's transaction, leaves the period as it was: empty, or the earlier
// generation whole.
TEST_P(QuincenaCompleta, UnaEstacionMatadaEnLaCorridaDejaElPeriodoComoEstaba) {
  for (const bool habiaAntes : {false, true}) {
    for (const size_t paso : {size_t{2}, size_t{8}}) {
      SCOPED_TRACE(::testing::Message() << "antes " << habiaAntes << " paso " << paso);
      sql("DELETE FROM PreAsientosContables");
      if (habiaAntes) {
        ASSERT_TRUE(generar());
      }
      depositoTardio(true);
      const QStringList antes = huella();
      EstacionMatable e;
      lanzar(
          e,
          [paso](std::function<void()> detenerse) {
            return pasos([paso, detenerse](size_t i, PasoPreAsientos real) {
              if (i != paso) return real;
              return PasoPreAsientos{real.Texto, [real, detenerse](GeneradorPreAsientos& g, qint32& a) {
                                       const bool ok = real.Ejecutar(g, a);
                                       detenerse();
                                       return ok;
                                     }};
            });
          },
          false);
      ASSERT_TRUE(e.MatarAlDetenerse());
      EXPECT_EQ(huella(), antes);
      depositoTardio(false);
    }
  }
  ASSERT_TRUE(generar());
  EXPECT_EQ(lineas(), kDorada);
}

// Killed in the renumbering, after the commit: the period is whole with
// the numbers the steps gave, none negative, and the next run numbers it
// by date.
TEST_P(QuincenaCompleta, UnaEstacionMatadaAlRenumerarDejaElPeriodoEntero) {
  EstacionMatable e;
  lanzar(e, [](std::function<void()>) { return pasos(); }, true);
  ASSERT_TRUE(e.MatarAlDetenerse());
  EXPECT_EQ(lineas(), doradaSinReordenar());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PreAsientosContablesDetalle WHERE NumeroAsiento <= 0").toInt(), 0);
  ASSERT_TRUE(generar());
  EXPECT_EQ(lineas(), kDorada);
}

// Two stations generating the period at once, both inside the purchases
// step for a while: the period ends as one whole generation.
TEST_P(QuincenaCompleta, DosEstacionesALaVezDejanUnResultadoEntero) {
  std::atomic<int> generadas{0};
  std::atomic<int> dentro{0};
  std::atomic<bool> ambasDentro{false};
  EnHilosALaVez(2, [&](int) {
    enEstacion([&](clsDB& db) {
      auto p = pasos([&](size_t i, PasoPreAsientos real) {
        if (i != 2) return real;
        return PasoPreAsientos{real.Texto, [&, real](GeneradorPreAsientos& g, qint32& a) {
                                 if (++dentro > 1) ambasDentro = true;
                                 QThread::msleep(300);
                                 const bool ok = real.Ejecutar(g, a);
                                 --dentro;
                                 return ok;
                               }};
      });
      if (generar(db, p)) ++generadas;
    });
  });
  // The later station waits for the first one and then replaces its
  // result whole: both generate, neither fails.
  EXPECT_EQ(generadas.load(), 2);
  EXPECT_FALSE(ambasDentro.load());
  EXPECT_EQ(lineas(), kDorada);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM PreAsientosContables").toInt(), 1);
}

VELMORA_EN_CADA_MOTOR(QuincenaCompleta);

}  // namespace
