// The account and cash listings laid out on fixture records, on each
// engine: group totals that restart at their own group, report totals, the
// counter sums of the statements and the count of the bank movements.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "DisenosCuentasDePrueba.h"
#include "componente/DibujoDocumento.h"
#include "PruebaServiciosDB.h"

using namespace disenos_cuentas;

namespace {

// Literals go through UTF-8 because some fixture texts, such as Compañía:, hold letters outside
// ASCII.
QString U(const char* t) { return QString::fromUtf8(t); }
QStringList L(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* s : l) r << U(s);
  return r;
}

class ListadosCuentas : public PruebaServiciosDB {
 protected:
  // Returns null both when the design does not load and when the run fails, so callers assert the
  // pointer before they touch the document. Connection and query are set before the run because
  // the run reads its rows through them. The caller must keep the returned report alive while it
  // holds the reference from Documento().
  std::unique_ptr<ReporteGrafico> correrSobre(const char* diseno, const QString& sql) {
    auto r = cargar(U(diseno));
    if (!r) return r;
    r->FijarConexion(&dbv);
    r->FijarOrigen(sql);
    if (!correr(*r)) return nullptr;
    return r;
  }
};

TEST_P(ListadosCuentas, ElEstadoDeCuentaSumaPorCompaniaPorClienteYEnTotal) {
  // The column names are the ones the design's controls are bound to: fldcpoSALDO prints cpoSALDO,
  // and so on. The extra column orden only fixes the order of the rows.
  ejecutar(U("CREATE TABLE Estado (cpoidACTOR VARCHAR(10), cpoNOMBREACTOR VARCHAR(40), cpoTELEFONOACTOR VARCHAR(20), "
             "cpoCompania VARCHAR(10), cpoetiquetaCompania VARCHAR(20), cpoCODIGOMOVIMIENTO VARCHAR(10), "
             "cpoDESCRIPCION VARCHAR(40), cpoSALDO DECIMAL(19,4), cpoDEBE DECIMAL(19,4), cpoORIGEN VARCHAR(10), "
             "cpoHABER DECIMAL(19,4), cpoVENCE DATE, cpoD1 INTEGER, cpoCONTADOR INTEGER, orden INTEGER)"));
  struct Fila {
    const char *actor, *compania, *saldo;
  };
  // The second client comes back to company A: its group starts again.
  const Fila filas[] = {{"C1", "A", "100.25"}, {"C1", "A", "50"}, {"C1", "B", "1000.10"}, {"C2", "A", "0.65"},
                        {"C2", "B", "-20"}};
  // Numbers the rows from 1; the same number makes the movement code (M1, M2...) and the value of
  // orden.
  int n = 0;
  // Each arg call fills the lowest marker still left, in all its places. The first row gets C1 and
  // A together, then 1 for %3 in both the code and orden, then 100.25 for %4 as balance and as
  // debit.
  for (const Fila& f : filas)
    ejecutar(U("INSERT INTO Estado VALUES ('%1', 'CLIENTE %1', '0212', '%2', 'Compañía:', 'M%3', 'FACTURA', %4, "
               "%4, 'FAC', 0, '2024-05-01', 3, 1, %3)")
                 .arg(U(f.actor), U(f.compania))
                 .arg(++n)
                 .arg(U(f.saldo)));
  // Rows must arrive with each client's, and within it each company's, side by side, since a group
  // closes when its value changes. Ordering by orden keeps the order of the array.
  auto r = correrSobre("arpt1EstadoDeCuenta1", U("SELECT * FROM Estado ORDER BY orden"));
  ASSERT_TRUE(r);
  const DocumentoReporte& d = r->Documento();
  // Four groups from five rows: 100.25 + 50 = 150.25 for C1/A, then 1000.10, 0.65 and -20 alone.
  // If the total of A carried over from C1 to C2, the third would read 150,90.
  EXPECT_EQ(textos(d, U("fldTotcpoSALDO_H_cpoCompania")), L({"150,25", "1.000,10", "0,65", "-20,00"}));
  // cpoCONTADOR is 1 in every row, so its sum is the number of movements in the group.
  EXPECT_EQ(textos(d, U("fldTotcpoCONTADOR_H_cpoCompania")), L({"2", "1", "1", "1"}));
  // The client level adds across its companies: 150.25 + 1000.10 = 1150.35, and 0.65 - 20 =
  // -19.35. Together they make the report total of 1131.00 checked below.
  EXPECT_EQ(textos(d, U("fldTotcpoSALDO_H_cpoidACTOR")), L({"1.150,35", "-19,35"}));
  EXPECT_EQ(textos(d, U("fldTotcpoCONTADOR_H_cpoidACTOR")), L({"3", "2"}));
  EXPECT_EQ(textos(d, U("fldTotcpoSALDO")), L({"1.131,00"}));
  EXPECT_EQ(textos(d, U("fldTotcpoCONTADOR")), L({"5"}));
  // value(0) gives an empty string when the control printed nothing, so the check fails instead of
  // reading past the end of the list.
  EXPECT_EQ(textos(d, U("fldcpoVENCE")).value(0), U("1-may-2024"));
  // Five rows but two texts: the client's code prints once per client group, not once per
  // movement.
  EXPECT_EQ(textos(d, U("fldcpoidACTOR")), L({"C1", "C2"}));
}

TEST_P(ListadosCuentas, ElListadoDeEgresosSumaPorSubEgresoYEnTotal) {
  ejecutar(U("CREATE TABLE Egresos (cpoCodigoHE VARCHAR(10), cpoCodigoSHE VARCHAR(10), cpoDescripcionHE VARCHAR(40), "
             "cpoDescripcionSHE VARCHAR(40), cpoidCompra INTEGER, cpoFechaCompra DATE, cpoProveedor VARCHAR(40), "
             "cpoDescripcionCompra VARCHAR(60), cpoDocumento VARCHAR(20), cpoSubTotal DECIMAL(19,4), "
             "cpoImpuestos DECIMAL(19,4), cpoTotalGeneral DECIMAL(19,4))"));
  struct Fila {
    const char *he, *she, *sub, *imp, *total;
  };
  // S1 adds to 300.50 before tax, 48.08 of tax and 348.58 in all. The two S2 rows are adjacent and
  // share a code, so only the change from G1 to G2 can keep 10 and 1000 apart; merged, they would
  // print 1.010,00.
  const Fila filas[] = {{"G1", "S1", "100", "16", "116"},
                        {"G1", "S1", "200.50", "32.08", "232.58"},
                        {"G1", "S2", "10", "0", "10"},
                        // The same sub-expense under another expense is another group.
                        {"G2", "S2", "1000", "160", "1160"}};
  int n = 0;
  for (const Fila& f : filas)
    ejecutar(U("INSERT INTO Egresos VALUES ('%1', '%2', 'EGRESO %1', 'SUB %2', %3, '2024-02-29', 'PROVEEDOR', "
               "'COMPRA', 'F-1', %4, %5, %6)")
                 .arg(U(f.he), U(f.she))
                 .arg(++n)
                 .arg(U(f.sub), U(f.imp), U(f.total)));
  // The purchase number is the counter of the insert loop, so this order is that of the array and
  // keeps each sub-expense together.
  auto r = correrSobre("arpt1ListadoCompras", U("SELECT * FROM Egresos ORDER BY cpoidCompra"));
  ASSERT_TRUE(r);
  const DocumentoReporte& d = r->Documento();
  EXPECT_EQ(textos(d, U("fldTotcpoSubTotal_H_cpoCodigoSHE")), L({"300,50", "10,00", "1.000,00"}));
  EXPECT_EQ(textos(d, U("fldTotcpoImpuestos_H_cpoCodigoSHE")), L({"48,08", "0,00", "160,00"}));
  EXPECT_EQ(textos(d, U("fldTotcpoTotalGeneral_H_cpoCodigoSHE")), L({"348,58", "10,00", "1.160,00"}));
  EXPECT_EQ(textos(d, U("fldTotcpoSubTotal")), L({"1.310,50"}));
  EXPECT_EQ(textos(d, U("fldTotcpoImpuestos")), L({"208,08"}));
  EXPECT_EQ(textos(d, U("fldTotcpoTotalGeneral")), L({"1.518,58"}));
  EXPECT_EQ(textos(d, U("fldcpoFechaCompra")).value(0), U("29-feb-2024"));
  // Each total stands under the column it adds up.
  const auto columna = vistos(d, U("fldcpoSubTotal"));
  const auto total = vistos(d, U("fldTotcpoSubTotal"));
  // first() on an empty list is undefined, so both lists must be known to hold something before
  // the boxes are compared.
  ASSERT_FALSE(columna.isEmpty());
  ASSERT_FALSE(total.isEmpty());
  EXPECT_DOUBLE_EQ(columna.first().e.caja.left(), total.first().e.caja.left());
  EXPECT_DOUBLE_EQ(columna.first().e.caja.width(), total.first().e.caja.width());
}

TEST_P(ListadosCuentas, LosSubreportesCuentanSusRegistrosYElResumenDeJornadasSuma) {
  ejecutar(U("CREATE TABLE Movimientos (cpoCODIGO VARCHAR(10), cpoDESCRIPCION VARCHAR(40), cpoCUENTA VARCHAR(20), "
             "cpoFECHA DATE, cpoMONTO DECIMAL(19,4), cpoREFERENCIA VARCHAR(20))"));
  for (const char* fila : {"'MB1', 'DEPOSITO', '0102', '2024-01-11', 1000.5, 'R1'",
                           "'MB2', 'DEPOSITO', '0102', '2024-01-12', 2000.5, 'R2'",
                           "'MB3', 'RETIRO', '0102', '2024-01-13', 3000.5, 'R3'"})
    ejecutar(U("INSERT INTO Movimientos VALUES (") + U(fila) + U(")"));
  auto m = correrSobre("arpt1SubMovimientosBancarios", U("SELECT * FROM Movimientos ORDER BY cpoCODIGO"));
  ASSERT_TRUE(m);
  // The codes are texts (MB1 to MB3), so this total can only be a count of rows, not a sum.
  EXPECT_EQ(textos(m->Documento(), U("fldTotcpoCODIGO")), L({"3"}));
  EXPECT_EQ(textos(m->Documento(), U("fldcpoMONTO")), L({"1.000,50", "2.000,50", "3.000,50"}));
  EXPECT_EQ(textos(m->Documento(), U("fldcpoFECHA")), L({"11-ene-24", "12-ene-24", "13-ene-24"}));

  ejecutar(U("CREATE TABLE Jornadas (cpoCodigoJornada VARCHAR(10), cpoFechaCierreJornada DATETIME, "
             "cpoSumaMontoEfectivo DECIMAL(19,4), cpoSumaMontoTDebitoTCredito DECIMAL(19,4), "
             "cpoSumaMontoOtros DECIMAL(19,4), cpoSumaMontoVentas DECIMAL(19,4), cpoNumeroVentas INTEGER, "
             "cpoSumaMontoAbonos DECIMAL(19,4), cpoNumeroAbonos INTEGER, cpoSumaMontoCompras DECIMAL(19,4), "
             "cpoNumeroCompras INTEGER, cpoSumaMontoPagos DECIMAL(19,4), cpoNumeroPagos INTEGER, "
             "cpoTotalJornada DECIMAL(19,4))"));
  // The figures agree with one another: 100 + 200 + 3.5 = 303.5 in sales, and 303.5 + 10 - 50 - 5
  // = 258.5 for the day. They are stored as given, and the report adds each column over the two
  // days.
  ejecutar(U("INSERT INTO Jornadas VALUES ('J1', '2024-06-01 18:30:00', 100, 200, 3.5, 303.5, 4, 10, 1, 50, 2, 5, 1, "
             "258.5)"));
  ejecutar(U("INSERT INTO Jornadas VALUES ('J2', '2024-06-02 19:05:00', 0.25, 0, 0, 0.25, 1, 0, 0, 0, 0, 0, 0, "
             "0.25)"));
  auto j = correrSobre("arpt1CajaResumenJornada", U("SELECT * FROM Jornadas ORDER BY cpoCodigoJornada"));
  ASSERT_TRUE(j);
  const DocumentoReporte& d = j->Documento();
  EXPECT_EQ(textos(d, U("fldTotcpoSumaMontoEfectivo")), L({"100,25"}));
  EXPECT_EQ(textos(d, U("fldTotcpoSumaMontoVentas")), L({"303,75"}));
  EXPECT_EQ(textos(d, U("fldTotcpoTotalJornada")), L({"258,75"}));
  // The closing time must survive the trip through the engine's date and time column; seconds and
  // year are not printed.
  EXPECT_EQ(textos(d, U("fldcpoFechaCierreJornada")), L({"01-jun 18:30", "02-jun 19:05"}));
}

// Where the letters of a laid-out text stand as the page draws them: wider
// or taller than its box when they do not fit it.
QRectF tinta(const ElementoPagina& e) {
  // Metrics are taken against the twips device so that the result is in the same unit as the
  // element's box; screen metrics could not be compared with it.
  const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(e.estilo), DibujoDocumento::DispositivoTwips());
  int banderas = e.estilo.alineacion;
  // Without this flag a long text is measured on one line and sticks out sideways; with it, the
  // text breaks at the box's width and any excess shows in the height.
  if (e.estilo.ajustar) banderas |= Qt::TextWordWrap;
  return fm.boundingRect(e.caja, banderas, e.texto);
}

TEST_P(ListadosCuentas, ElComprobanteDePagoMuestraSuTituloSobreLaCompaniaYCadaDatoEntero) {
  ejecutar(U("CREATE TABLE Pago (cpoNOMBREACTOR VARCHAR(60), cpoCODIGO INTEGER, cpoFECHA DATE, cpoTIPOACTOR "
             "VARCHAR(20), cpoMONTO DECIMAL(19,4), cpoCOBRADOR VARCHAR(50), cpoREALIZADOPOR VARCHAR(50), "
             "cpoMontoRetencion DECIMAL(19,4), cpoResta DECIMAL(19,4))"));
  ejecutar(U("INSERT INTO Pago VALUES ('FERRETERIA LUNA DEL CENTRO, C.A.', 1, '2027-01-02', 'Cliente:', 100, "
             "'PREDETERMINADO', 'USUARIO ADMINISTRADOR', 0, 100)"));
  // The title a run gives: the voucher, then the kind of account.
  for (const char* cuenta : {"Cuentas por Cobrar", "Cuentas por Pagar", "Cuentas de Personal"}) {
    SCOPED_TRACE(cuenta);
    // Loaded step by step instead of through correrSobre, because the title and company texts have
    // to be set after loading and before the run.
    auto r = cargar(U("arpt1ComprobantePago"));
    ASSERT_TRUE(r);
    r->FijarConexion(&dbv);
    r->FijarOrigen(U("SELECT * FROM Pago"));
    r->FijarTexto(U("lblTitulo"), U("Comprobante / Recibo de Pago\r\n") + U(cuenta));
    r->FijarTexto(U("lblCompania"), U("TIENDA EL SOL (Sede Principal)"));
    ASSERT_TRUE(correr(*r));
    const DocumentoReporte& d = r->Documento();
    // Filled in the order of the names below, so index 0 is the title, 1 the company line and 3
    // the collector.
    QList<ElementoPagina> cabecera;
    for (const char* c : {"lblTitulo", "lblCompania", "fldcpoNOMBREACTOR", "fldcpoCOBRADOR", "fldcpoREALIZADOPOR",
                          "lblCobradorPago", "lblNumeroPago", "fldcpoCODIGO", "fldcpoFECHA"}) {
      const QList<Visto> v = vistos(d, U(c));
      // Exactly one of each: a missing control would make v[0] invalid and shift the indices used
      // after the loop.
      ASSERT_EQ(v.size(), 1) << c;
      cabecera << v[0].e;
      const QRectF t = tinta(v[0].e);
      // The box is widened by one unit on each side, so a rounding difference in the metrics does
      // not count as cut text.
      EXPECT_TRUE(v[0].e.caja.adjusted(-1, -1, 1, 1).contains(t))
          << c << " \"" << v[0].e.texto.toStdString() << "\" needs " << t.width() << "x" << t.height() << " in "
          << v[0].e.caja.width() << "x" << v[0].e.caja.height();
    }
    EXPECT_EQ(cabecera[3].texto, U("PREDETERMINADO"));
    // The vertical axis grows downwards, so the title's bottom may at most touch the company's
    // top.
    EXPECT_LE(cabecera[0].caja.bottom(), cabecera[1].caja.top()) << "the title stands above the company line";
    // Each pair is compared once, 36 for nine controls. It is the measured text that must not
    // cross, so boxes may overlap where their texts do not.
    for (int i = 0; i < cabecera.size(); ++i)
      for (int j = i + 1; j < cabecera.size(); ++j)
        EXPECT_FALSE(tinta(cabecera[i]).intersects(tinta(cabecera[j])))
            << cabecera[i].control.toStdString() << " over " << cabecera[j].control.toStdString();
  }
}

// The statement and the collection plan print each movement's first
// document under its own caption and whole, the widest a country spells
// (a Dominican note's NCF) as well as the plain ones.
TEST_P(ListadosCuentas, ElEstadoDeCuentaYLaPlanificacionMuestranElDocumentoEntero) {
  // One table carries the columns of both designs. Here cpoD1 is text, as it holds a whole
  // document name rather than a number.
  ejecutar(U("CREATE TABLE Movs (cpoidACTOR VARCHAR(10), cpoNOMBREACTOR VARCHAR(40), cpoTELEFONOACTOR VARCHAR(20), "
             "cpoCompania VARCHAR(10), cpoetiquetaCompania VARCHAR(20), cpoIDZONACOBRADOR VARCHAR(10), "
             "cpoNOMBREZONACOBRADOR VARCHAR(20), cpoRUTATELEFONO VARCHAR(20), cpoRUTASEDE VARCHAR(20), "
             "cpoRUTAREPRESENTANTE VARCHAR(20), cpoCODIGOMOVIMIENTO INTEGER, cpoDESCRIPCION VARCHAR(40), "
             "cpoDESCRIPCIONGENERAL VARCHAR(40), cpoSALDO DECIMAL(19,4), cpoDEBE DECIMAL(19,4), cpoORIGEN "
             "VARCHAR(10), cpoHABER DECIMAL(19,4), cpoVENCE DATE, cpoD1 VARCHAR(40), cpoCONTADOR INTEGER)"));
  const char* documentos[] = {"ND B0300000001", "NC B0400000012", "FAC 00042", "FAC SETT00007"};
  int n = 0;
  for (const char* doc : documentos)
    ejecutar(U("INSERT INTO Movs VALUES ('C1', 'CLIENTE', '0212', 'A', 'Compañía:', 'Z', 'ZONA', '0212', 'S', 'R', %1, "
               "'AJUSTE DE PRECIO MARTILLOS', 'AJUSTE DE PRECIO MARTILLOS', 118, 118, 'NDVENTA', 0, '2027-02-02', "
               "'%2', 1)")
                 .arg(++n)
                 .arg(U(doc)));
  for (const char* diseno : {"arpt1EstadoDeCuenta1", "artp1CuentasPlanificacionCobranzas"}) {
    SCOPED_TRACE(diseno);
    auto r = correrSobre(diseno, U("SELECT * FROM Movs ORDER BY cpoCODIGOMOVIMIENTO"));
    ASSERT_TRUE(r);
    const DocumentoReporte& d = r->Documento();
    EXPECT_EQ(textos(d, U("lblcpoD1")).value(0), U("Docum 1"));
    const QList<Visto> v = vistos(d, U("fldcpoD1"));
    // One document per inserted row; without this check a design that printed none would pass the
    // loop below untested.
    ASSERT_EQ(v.size(), 4);
    for (const Visto& x : v) {
      const QRectF t = tinta(x.e);
      EXPECT_TRUE(x.e.caja.adjusted(-1, -1, 1, 1).contains(t))
          << "\"" << x.e.texto.toStdString() << "\" needs " << t.width() << "x" << t.height() << " in "
          << x.e.caja.width() << "x" << x.e.caja.height();
    }
  }
}

// The TEST_P bodies above run only once the suite is instantiated with its parameters, which are
// the engines.
VELMORA_EN_CADA_MOTOR(ListadosCuentas);

}  // namespace
