// The withholding vouchers: 99, the VAT voucher of a company's fiscal
// purchases under one number (the header texts as constant columns, the
// date given or the one stored, third-party withholdings apart); 105, the
// income-tax voucher of a payment (rate in percent, the company's texts,
// NULL for a blank one); 119, the payment's withholdings as stored, also
// as the fifth subreport of the payment's receipt (70). On each engine.
#include <QDateTime>

#include "PruebaRetenciones.h"
#include "builders/RamaComprobantesRetencion.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/EstadoReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/ConstructorDatosReporte1.h"

namespace retenciones_prueba {
namespace {

using R = RamaComprobantesRetencion;

// Holds the data both groups of vouchers read and the helpers that build their contexts. Tests
// normally go through Construir, which admits the parameters before builder II prepares the run,
// and then compare the query's rows as text.
class ComprobantesRetencion : public PruebaRetenciones {
 protected:
  void SetUp() override {
    PruebaRetenciones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    // The rate is stored as a fraction and Clase as plain text. The voucher shows them as 16 and
    // "COMPRAS INTERNAS ALICUOTA GENERAL:".
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA_16.0', 'IVA', "
        "0.16, 'ALICUOTA GENERAL', 0, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA_8.0', 'IVA', "
        "0.08, 'ALICUOTA REDUCIDA', 1, 1)");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Direccion) VALUES ('P1', 'ALFA', 'J-1-1', 'a')");
    // The supplier marked N.D. is the third party: its 6 withheld is expected in
    // cpoMONTORETENCIONTERCEROS with cpoMONTORETENCION NULL, while ALFA's amounts go the other way
    // round.
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Direccion, TipoFiscalProveedor) VALUES ('PND', "
        "'TERCERO', 'V-5-5', 'e', 'N.D.')");
    // Voucher N1 of DEF: purchase 1 (an invoice with two taxes, its stored
    // voucher date), purchase 2 (a credit note of a third party); the same
    // number in OTRA (3), another number (4), a purchase that is not
    // fiscal (5).
    compra(1, "DEF", "P1", 1, 0, "F-1", "N1", "2026-04-02", "'2026-04-16 00:00:00'");
    // Document type 6 moves the number to cpoNUMERONC and leaves cpoNUMEROFACTURA NULL; type 0,
    // used by the other purchases, does the opposite.
    compra(2, "DEF", "PND", 1, 6, "NC-1", "N1", "2026-04-03", "NULL");
    compra(3, "OTRA", "P1", 1, 0, "F-9", "N1", "2026-04-01", "NULL");
    compra(4, "DEF", "P1", 1, 0, "F-2", "N2", "2026-04-01", "NULL");
    // Shares the company and number of the voucher under test and even has tax withheld, so Fiscal
    // = 0 is what must keep it out.
    compra(5, "DEF", "P1", 0, 0, "F-3", "N1", "2026-04-01", "NULL");
    // Inserted ahead of the 16 % line, although the expected rows list IVA_16.0 first: the rows
    // are not expected in the order of insertion.
    impuesto(1, "IVA_8.0", "10", "0.8", "0.08", "0.6");
    impuesto(1, "IVA_16.0", "75", "12", "0.16", "9");
    impuesto(2, "IVA_16.0", "50", "8", "0.16", "6");
    impuesto(3, "IVA_16.0", "30", "4.8", "0.16", "3.6");
    impuesto(4, "IVA_16.0", "20", "3.2", "0.16", "2.4");
    impuesto(5, "IVA_16.0", "40", "6.4", "0.16", "4.8");
    // Payment 1 of P1 withheld twice; payment 2 nothing.
    sql("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor, Monto) VALUES (1, 'P1', 1000), (2, 'P1', 50)");
    // The amounts are deliberately not derivable from each other: 1000 x 0.03 is 30, not 216.6667.
    // A query that worked out the withholding instead of reading the stored column would fail the
    // comparison.
    retencion(1, 1, "2026040001", "2026-04-10", "F-1, F-2", 2, "1000", "0.03", "83.3333", "216.6667");
    retencion(2, 1, "2026040002", "2026-04-11", "F-3", 18, "200", "0.05", "0", "10");
    app.Compania_().Nombre = QStringLiteral("MI EMPRESA");
    app.Compania_().Direccion = QStringLiteral("AV 1");
    // Left blank so that 105 has to show NULL for the tax id while still showing the name and
    // address set above.
    app.Compania_().RIF = QString();
  }
  // Inserts one purchase. fecha fills both dates, at 09:00 for the creation and midnight for the
  // invoice. fechaComprobante goes into the SQL as it comes, so the caller passes either NULL or a
  // date with its quotes included.
  void compra(int id, const char* compania, const char* proveedor, int fiscal, int tipo, const char* documento,
              const char* numero, const char* fecha, const char* fechaComprobante) {
    // Each arg() fills the lowest markers still open, so the calls must follow the numbering: id,
    // fiscal, then the three texts for %3 to %5, the type for %6 and the rest. Repeated markers
    // such as %3 and %5 are filled everywhere at once.
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Fiscal, idCompania, idSedeCompania, idProveedor, FechaCreacion, "
                       "FechaFactura, TipoDocumento, Documento, Total, CreditoFiscal, ComprobanteRetencion, "
                       "FechaComprobanteRetencion) VALUES (%1, %2, '%3', '%3', '%4', '%5 09:00:00', '%5 00:00:00', "
                       "%6, '%7', 100, 1, '%8', %9)")
            .arg(id)
            .arg(fiscal)
            .arg(QLatin1String(compania), QLatin1String(proveedor), QLatin1String(fecha))
            .arg(tipo)
            .arg(QLatin1String(documento), QLatin1String(numero), QLatin1String(fechaComprobante)));
  }
  // Amounts are passed as text and written unquoted, so the engine receives the decimals as typed,
  // with no binary rounding on the way.
  void impuesto(int compra, const char* id, const char* base, const char* imp, const char* alicuota,
                const char* retenido) {
    sql(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Alicuota, "
                       "MontoRetencion) VALUES (%1, '%2', %3, %4, %5, %6)")
            .arg(compra)
            .arg(QLatin1String(id), QLatin1String(base), QLatin1String(imp), QLatin1String(alicuota),
                 QLatin1String(retenido)));
  }
  // Adds a withholding to a payment. The supplier P1 and the concept HONORARIOS are fixed in the
  // statement, which is why they repeat in all the income-tax rows.
  void retencion(int id, int pago, const char* numero, const char* fecha, const char* facturas, int xml,
                 const char* base, const char* porcentaje, const char* sustraendo, const char* monto) {
    sql(QStringLiteral("INSERT INTO PagosCuentaRetenciones (idPagoRetencion, idPagoCuenta, CorrelativoString, "
                       "FechaComprobante, idProveedor, NumerosFacturaComprobante, CodigoParaXML, Base, Porcentaje, "
                       "Sustraendo, MontoRetencion, Concepto) VALUES (%1, %2, '%3', '%4 00:00:00', 'P1', '%5', %6, "
                       "%7, %8, %9, %10, 'HONORARIOS')")
            .arg(id)
            .arg(pago)
            .arg(QLatin1String(numero), QLatin1String(fecha), QLatin1String(facturas))
            .arg(xml)
            .arg(QLatin1String(base), QLatin1String(porcentaje), QLatin1String(sustraendo), QLatin1String(monto)));
  }

  // Builds the context of a VAT voucher. A null company leaves idCompania out, so the program's
  // company applies; without conFecha the stored voucher date is to be used. Text mode is the
  // default, as these tests read the rows from the query and not from a design.
  std::unique_ptr<ContextoCorridaReporte> Voucher(const char* numero, const char* compania, bool conFecha,
                                                  bool sinAlcance = false, qint32 modo = 0) {
    auto c = Contexto(R::kRetencionIVA, modo, sinAlcance);
    c->Parametros.Codigo(QStringLiteral("ComprobanteRetencion"), QString::fromUtf8(numero));
    if (compania) c->Parametros.Codigo(QStringLiteral("idCompania"), QString::fromLatin1(compania));
    // One day after the 16 April stored with purchase 1, so the rows tell which of the two dates
    // was used.
    if (conFecha) c->Parametros.Fecha(QStringLiteral("FechaComprobante"), QDateTime(QDate(2026, 4, 17), QTime(0, 0)));
    // The header texts become constant columns of the query. The quotes in this one and the
    // backslash in the address must come back unchanged on each engine, whatever its rules for
    // escaping them.
    c->Parametros.ColumnaConstante(QStringLiteral("cpoCOMPANIANOMBRE"), QStringLiteral("ACME 'C.A.'"));
    c->Parametros.ColumnaConstante(QStringLiteral("cpoCOMPANIARIF"), QStringLiteral("J-123"));
    c->Parametros.ColumnaConstante(QStringLiteral("cpoCOMPANIADIRECCION"), QStringLiteral("Calle \\ 1"));
    return c;
  }
  // Builds the context for a report that takes just the payment's id: 105, 119 and, with two more
  // texts added by its test, the receipt 70.
  std::unique_ptr<ContextoCorridaReporte> Pago(int n, qint64 id, qint32 modo = 0, bool sinAlcance = false) {
    auto c = Contexto(n, modo, sinAlcance);
    c->Parametros.Entero(QStringLiteral("idPagoCuenta"), id);
    return c;
  }

  // The order here is the order of the fields in the expected rows, which are joined with "|". For
  // example, the tenth name, cpoFECHACOMPROBANTE, is the tenth field.
  const QStringList iva{"cpoCODIGOCOMPRA",    "cpoCOMPROBANTENUMERO", "cpoNUMEROFACTURA",
                        "cpoNUMERONC",        "cpoCODIGOIMPUESTO",    "cpoBASEIMPONIBLE",
                        "cpoALICUOTA",        "cpoMONTORETENCION",    "cpoMONTORETENCIONTERCEROS",
                        "cpoFECHACOMPROBANTE", "cpoCOMPANIANOMBRE",   "cpoCOMPANIARIF",
                        "cpoCOMPANIADIRECCION", "cpoALICUOTADESC"};
  const QStringList islr{"cpoCODIGOCOMPROBANTE", "cpoCOMPROBANTENUMERO", "cpoFECHA",          "cpoCOMPANIANOMBRE",
                         "cpoCOMPANIADIRECCION", "cpoCOMPANIARIF",       "cpoNUMEROFACTURA",  "cpoPROVEEDORRIF",
                         "cpoPROVEEDORDESCRIPCION", "cpoCONCEPTO",       "cpoCODIGOXML",      "cpoBASEIMPONIBLE",
                         "cpoALICUOTA",          "cpoIMPUESTORETENIDO",  "cpoSUSTRAENDO"};
  // 119 has its own names for data 105 also shows, such as cpoMontoBase for cpoBASEIMPONIBLE, so
  // the two reports cannot share a list.
  const QStringList pagos{"cpoNumeroComprobante", "cpoXML",        "cpoMontoBase",
                          "cpoAlicuota",          "cpoSustraendo", "cpoRetenido"};
};

TEST_P(ComprobantesRetencion, ElComprobanteIVAEsDeSuCompaniaYSuNumero) {
  // Purchases 1 and 2 make three rows, one per tax. Purchases 3, 4 and 5 differ from them in the
  // company, the number and the fiscal mark respectively, and must stay out.
  const QStringList conFecha{
      "1|N1|F-1|NULL|IVA_16.0|75|16|9|NULL|2026-04-17 00:00|ACME 'C.A.'|J-123|Calle \\ 1|COMPRAS INTERNAS ALICUOTA "
      "GENERAL:",
      "1|N1|F-1|NULL|IVA_8.0|10|8|0.6|NULL|2026-04-17 00:00|ACME 'C.A.'|J-123|Calle \\ 1|COMPRAS INTERNAS ALICUOTA "
      "REDUCIDA:",
      "2|N1|NULL|NC-1|IVA_16.0|50|16|NULL|6|2026-04-17 00:00|ACME 'C.A.'|J-123|Calle \\ 1|COMPRAS INTERNAS "
      "ALICUOTA GENERAL:"};
  QStringList guardada = conFecha;
  // Derives the rows for the stored date: the first two belong to purchase 1 and take its 16
  // April, and the third belongs to purchase 2, stored without a date, so it becomes NULL.
  for (int i = 0; i < guardada.size(); ++i)
    guardada[i].replace(QStringLiteral("2026-04-17 00:00"), i < 2 ? QStringLiteral("2026-04-16 00:00")
                                                                    : QStringLiteral("NULL"));
  // A null compania must give the same rows as "DEF". The cases with SQL in a value are
  // well-formed codes that simply match no row.
  const struct {
    const char* nombre;
    const char* numero;
    const char* compania;
    bool fecha;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      {"con la fecha que se le da", "N1", "DEF", true, false, conFecha},
      {"con la fecha guardada", "N1", "DEF", false, false, guardada},
      {"la compañía del programa", "N1", nullptr, true, false, conFecha},
      {"otra compañía", "N1", "OTRA", true, false,
       {"3|N1|F-9|NULL|IVA_16.0|30|16|3.6|NULL|2026-04-17 00:00|ACME 'C.A.'|J-123|Calle \\ 1|COMPRAS INTERNAS "
        "ALICUOTA GENERAL:"}},
      {"sin alcance de compañía", "N1", "DEF", true, true, conFecha},
      {"número inexistente", "N9", "DEF", true, false, {}},
      // A number is matched as it is, never read as SQL.
      {"número con SQL", "N1 OR 1=1", "DEF", true, false, {}},
      {"compañía con SQL", "N1", "DEF OR 1=1", true, false, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto c = Voucher(k.numero, k.compania, k.fecha, k.sinAlcance);
    // Finding nothing is not a failure: the query is still prepared, and the comparison below is
    // with an empty list.
    ASSERT_TRUE(Construir(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Filas(*c, iva), k.filas);
    EXPECT_TRUE(c->DescripcionFiltro.isEmpty());
  }
}

TEST_P(ComprobantesRetencion, LasRetencionesDeUnPagoComoComprobanteISLRYComoSubreporte) {
  // The same two withholdings read in two ways: 105 turns the stored 0.03 into 3 and adds company
  // and supplier, while 119 leaves it at 0.03. A payment without withholdings, or one that does
  // not exist, gives no rows and no error.
  const struct {
    const char* nombre;
    int reporte;
    qint64 pago;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      // 105: the rate in percent, the company's blank tax id NULL.
      {"ISLR", R::kRetencionISLR, 1, false,
       {"1|2026040001|2026-04-10 00:00|MI EMPRESA|AV 1|NULL|F-1, F-2|J-1-1|ALFA|HONORARIOS|2|1000|3|216.6667|83.3333",
        "2|2026040002|2026-04-11 00:00|MI EMPRESA|AV 1|NULL|F-3|J-1-1|ALFA|HONORARIOS|18|200|5|10|0"}},
      {"ISLR sin alcance", R::kRetencionISLR, 1, true,
       {"1|2026040001|2026-04-10 00:00|MI EMPRESA|AV 1|NULL|F-1, F-2|J-1-1|ALFA|HONORARIOS|2|1000|3|216.6667|83.3333",
        "2|2026040002|2026-04-11 00:00|MI EMPRESA|AV 1|NULL|F-3|J-1-1|ALFA|HONORARIOS|18|200|5|10|0"}},
      {"ISLR de un pago sin retenciones", R::kRetencionISLR, 2, false, {}},
      // 119: the rate as stored, a fraction.
      {"subreporte", R::kPagosRetenciones, 1, false,
       {"2026040001|2|1000|0.03|83.3333|216.6667", "2026040002|18|200|0.05|0|10"}},
      {"subreporte sin alcance", R::kPagosRetenciones, 1, true,
       {"2026040001|2|1000|0.03|83.3333|216.6667", "2026040002|18|200|0.05|0|10"}},
      {"subreporte de un pago sin retenciones", R::kPagosRetenciones, 2, false, {}},
      {"pago inexistente", R::kPagosRetenciones, 99, false, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto c = Pago(k.reporte, k.pago, 0, k.sinAlcance);
    ASSERT_TRUE(Construir(*c)) << c->Motivo.toStdString();
    EXPECT_EQ(Filas(*c, k.reporte == R::kRetencionISLR ? islr : pagos), k.filas);
  }
}

TEST_P(ComprobantesRetencion, ValoresHostilesRechazadosSinComponerNada) {
  // Values are checked against the declared names, types and characters. The number N1 is refused
  // when sent as a whole number, and a well-formed date is refused when sent as a code.
  EsperarRechazados(*segundo, R::kRetencionIVA,
                    {{"número con comilla", [](ParametrosReporte& p) { p.Codigo("ComprobanteRetencion", "N1' OR '1'='1"); }},
                     {"compañía con comilla", [](ParametrosReporte& p) { p.Codigo("idCompania", "DEF'"); }},
                     {"número como entero", [](ParametrosReporte& p) { p.Entero("ComprobanteRetencion", 1); }},
                     {"fecha como texto", [](ParametrosReporte& p) { p.Codigo("FechaComprobante", "2026-04-17"); }},
                     {"alias con SQL", [](ParametrosReporte& p) { p.ColumnaConstante("cpoX FROM Compras --", "x"); }},
                     {"consulta del llamador", [](ParametrosReporte& p) { p.Codigo("CadenaSQL", "SELECT 1"); }}});
  // For the payment's id even a plain "1" is refused as a code, because the parameter is declared
  // as a whole number.
  for (int n : {R::kRetencionISLR, R::kPagosRetenciones})
    EsperarRechazados(*segundo, n,
                      {{"id como texto", [](ParametrosReporte& p) { p.Codigo("idPagoCuenta", "1 OR 1=1"); }},
                       {"id en un código", [](ParametrosReporte& p) { p.Codigo("idPagoCuenta", "1"); }},
                       {"parámetro ajeno", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }}});

  // Admitted, but refused by the branch with its reason: nothing composed.
  auto sinNumero = Voucher("", "DEF", true);
  auto ajena = Voucher("N1", "DEF", true);
  // The name is a valid alias but repeats a column the voucher already has, which the branch
  // refuses; the 7 plays no part.
  ajena->Parametros.ColumnaConstante(QStringLiteral("cpoCODIGOCOMPRA"), 7);
  auto sinPago = Contexto(R::kPagosRetenciones);
  auto sinPagoISLR = Contexto(R::kRetencionISLR);
  // Plain pointers to contexts that the variables above go on owning until the test ends.
  for (ContextoCorridaReporte* c : {sinNumero.get(), ajena.get(), sinPago.get(), sinPagoISLR.get()}) {
    SCOPED_TRACE(c->ClaveReporte.toStdString());
    EXPECT_FALSE(Construir(*c));
    EXPECT_FALSE(c->Motivo.isEmpty());
    // An empty SQL text shows that the branch checked its values before it started composing.
    EXPECT_TRUE(c->SQL.isEmpty());
  }
}

TEST_P(ComprobantesRetencion, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    auto diseno = Diseno({"cpoNumeroComprobante"});
    auto c = Pago(R::kPagosRetenciones, 1, modo);
    // The design is given in both modes, so an unbound one after the text run is due to the mode
    // and not to a missing design.
    c->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*c)) << c->Motivo.toStdString();
    EXPECT_FALSE(c->SQL.isEmpty());
    EXPECT_EQ(c->DatosEnlazados, modo == 1);
    if (modo == 1)
      EXPECT_EQ(Enlazadas(*diseno, {"cpoNumeroComprobante"}), (QStringList{"2026040001", "2026040002"}));
    else
      EXPECT_EQ(diseno->Datos(), nullptr);
  }
}

// The receipt of a payment (70, builder I) places the withholdings as its
// fifth subreport through the later builders: with this branch registered
// the receipt prepares, and slot 5 shows the payment's withholdings.
TEST_P(ComprobantesRetencion, ElReciboDePagoPreparaSuSubreporteDeRetenciones) {
  QStringList disenos;
  // Each of these numbers must have a fixed design name, or the test stops here; 119 is the
  // withholdings report looked at below.
  for (int n : {69, 70, 71, 72, 77, 119}) {
    const QString nombre = EleccionDisenoReporte::DisenoFijo(n);
    ASSERT_FALSE(nombre.isEmpty()) << n;
    // The name is captured by value, since the design is built when it is asked for and not during
    // this loop.
    DisenosIntegrados::Registrar(nombre, [nombre] {
      auto d = std::make_shared<DisenoReporte>();
      d->nombre = nombre;
      SeccionReporte detalle;
      detalle.nombre = QStringLiteral("Detail");
      detalle.tipo = TipoSeccion::Detail;
      d->secciones << detalle;
      return std::shared_ptr<const DisenoReporte>(d);
    });
    disenos << nombre;
  }
  // Shares the registry in which SetUp put builder II. That is how the receipt, prepared by
  // builder I, reaches the branch for 119.
  auto primero = std::make_shared<ConstructorDatosReporte1>(nullptr, &registro);
  // Graphic first and text second: the first run leaves bound rows in the slot, so an unbound
  // design after the second shows that it was prepared afresh.
  for (qint32 modo : {1, 0}) {
    SCOPED_TRACE(modo);
    auto diseno = Diseno({"cpoCODIGO"});
    auto c = Pago(70, 1, modo);
    c->Parametros.TextoMostrado(QStringLiteral("Etiqueta"), QStringLiteral("Proveedor:"));
    c->Parametros.TextoMostrado(QStringLiteral("Nombre"), QStringLiteral("ALFA"));
    c->Diseno = modo == 1 ? diseno.get() : nullptr;
    Reportes();
    ASSERT_TRUE(primero->Preparar(Reportes(), *c)) << c->Motivo.toStdString();
    // Index 4 is slot 5, as the state counts from 0.
    const std::shared_ptr<ReporteGrafico> retenciones = EstadoReportes::Actual()->SubReporte(4);
    ASSERT_NE(retenciones, nullptr);
    if (modo == 1)
      EXPECT_EQ(Enlazadas(*retenciones, pagos),
                (QStringList{"2026040001|2|1000|0.03|83.3333|216.6667", "2026040002|18|200|0.05|0|10"}));
    else
      EXPECT_EQ(retenciones->Datos(), nullptr) << "text mode binds nothing";
  }
  // The designs are registered for the whole process, so they are removed once both modes have
  // run.
  for (const QString& n : disenos) DisenosIntegrados::Quitar(n);
}

// The query itself, the hostile number bound: a quote is matched as it is.
TEST_P(ComprobantesRetencion, UnaComillaEnElNumeroSeComparaTalCual) {
  // The doubled quote is SQL's way of writing one, so the stored number is N'1.
  sql("UPDATE Compras SET ComprobanteRetencion = 'N''1' WHERE idCompra = 4");
  ConsultaListadoReporte q;
  // Calls the query directly because Construir would refuse a number with a quote. The date is
  // left empty, and A, B and C fill the three company texts, which are not read back.
  R::ConsultaRetencionIVA(db_.Sintaxis(), QStringLiteral("DEF"), QStringLiteral("N'1"), {}, QStringLiteral("A"),
                          QStringLiteral("B"), QStringLiteral("C"), q);
  // One row, from purchase 4, proves that the quote travelled as part of the bound value and
  // neither ended a literal nor was dropped.
  EXPECT_EQ(Filas(q.SQL(), q.Valores(), {"cpoCODIGOCOMPRA", "cpoCOMPROBANTENUMERO"}), QStringList{"4|N'1"});
}

VELMORA_EN_CADA_MOTOR(ComprobantesRetencion);

}  // namespace
}  // namespace retenciones_prueba
