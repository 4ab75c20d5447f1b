/*
 * Computes a company's monthly VAT return from its sales and purchases books and keeps the amounts
 * that pass from one month to the next. Preparar comes first: it fixes the month and obtains the
 * credit and retention carried from the month before, from the DeclaracionIVA table or typed by
 * the user. Generar then adds both books into datos_ and writes the month's own row, which the
 * following month reads as its carried amounts. The figures are not stored in members: each is
 * worked out on request from datos_ and, where it needs them, the two carried amounts. ConsultaSQL
 * hands them all to the report as a single row of constants.
 */
#include "clsReporteDeclaracionIVA.h"

#include <optional>
#include <utility>

#include "CalculoDeclaracionIVA.h"
#include "DialogoDeclaracionManual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelVuzazir.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaLibroCompras.h"
#include "querybuilder/ConsultaLibroVentas.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/CuadreLibroFiscal.h"

namespace {

using C = CalculoDeclaracionIVA;

// The company's books of the month, as they print.
AlcanceCompania Alcance(const QString& idCompania) {
  // Only the company code is set here; the sales book adds the country to its own copy, because
  // its wording depends on it.
  AlcanceCompania a;
  a.CompaniaCodigo = idCompania;
  return a;
}

// Rows without a tax of their own (a sale or purchase with no tax rows)
// are the general class's untaxed amounts, as the book lists them.
std::optional<qint32> ClaseDeLinea(const clsRecordset& rs) {
  // Class 0 is the one ConsultaSQL prints as General, 1 as Reducida and 2 as Lujo. A null index
  // becomes 0, so the result holds a value for each line.
  if (rs.EsNulo(QStringLiteral("cpoINDICECLASE"))) return 0;
  return rs.Entero(QStringLiteral("cpoINDICECLASE"));
}

// The company is bound first, then the period, which is the first day of the month. LeerFila takes
// the columns by name, so their order in the table does not matter.
const char* const kFilaDeclaracion =
    "SELECT * FROM DeclaracionIVA WHERE idCompania = ? AND Periodo = ?";

}  // namespace

// Any day of the month will do: 17 January gives the period 1 January, the previous period 1
// December of the year before and the limit 1 February. This call can open dialogs and store a row
// for the previous month, so it is more than a setter.
void clsReporteDeclaracionIVA::Preparar(const QString& idCompania, const QDate& fecha) {
  idCompania_ = idCompania;
  periodo_ = QDate(fecha.year(), fecha.month(), 1);
  periodoAnterior_ = periodo_.addMonths(-1);
  fechaDesde_ = periodo_;
  // The first day of the next month, an exclusive end; the two book readers subtract a day from
  // it.
  fechaLimite_ = fechaDesde_.addMonths(1);
  // An invalid date stops at the first test, so nothing is read or asked for it. Generar refuses
  // to run while this flag is false.
  datosAnterioresListos_ = periodo_.isValid() && LeerPeriodoAnterior();
  // A month not known carries nothing, not what was typed for a row that
  // could not be stored.
  if (!datosAnterioresListos_) excedenteAnterior_ = retencionAnterior_ = Monto();
}

// Gives the carried amounts directly, with no question and no row written, and lets Generar
// proceed. It has to follow Preparar, which sets the same amounts and the flag again.
void clsReporteDeclaracionIVA::EstablecerPeriodoAnterior(const Monto& excedente, const Monto& retencion) {
  excedenteAnterior_ = excedente;
  retencionAnterior_ = retencion;
  datosAnterioresListos_ = true;
}

// A failed read and an unknown company both give an empty text, and the read is told not to show
// its error: the country is passed to the manual dialog and the sales book, and neither call is
// stopped for lack of it.
QString clsReporteDeclaracionIVA::Pais() const {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"), {idCompania_},
                        {.avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("idPais")).trimmed();
}

// The result tells whether the read worked, and hay whether there was a row. Without a row the
// carried amounts stay as they were; with one they are overwritten, which GuardarDatosManuales
// relies on.
bool clsReporteDeclaracionIVA::LeerFila(const QDate& periodo, bool& hay) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QString::fromLatin1(kFilaDeclaracion), {idCompania_, periodo})) return false;
  hay = !rs.Eof();
  if (hay) {
    // What one month stores for its following period is the next month's carried credit: 150.00 in
    // January's row becomes excedenteAnterior_ when February is prepared.
    excedenteAnterior_ = rs.MontoCampo(QStringLiteral("ExcedenteCreditoFiscalPeriodoSiguiente"));
    retencionAnterior_ = rs.MontoCampo(QStringLiteral("RetencionIVANoAplicado"));
  }
  return true;
}

// A failed read ends here instead of counting as a missing row; otherwise the user would be asked
// to type amounts for a month that may already be stored.
bool clsReporteDeclaracionIVA::LeerPeriodoAnterior() {
  bool hay = false;
  if (!LeerFila(periodoAnterior_, hay)) return false;
  if (hay) return true;
  // The questions come first, with nothing open; the row is written after.
  // No question waits for the user while a caller's transaction holds its
  // locks: the previous month is then not known.
  if (db_.NivelTransaccion() > 0) return false;
  // Declining leaves the table untouched. Typed amounts count only once stored: if the write
  // fails, Preparar clears them.
  if (!SolicitarDatosPeriodoAnterior()) return false;
  return GuardarDatosManuales();
}

bool clsReporteDeclaracionIVA::SolicitarDatosPeriodoAnterior() {
  const clsZelVuzazir zel;
  // Only answer 2, manual entry, goes on; any other answer leaves the previous month unknown.
  if (zel.PromptOpciones(2, 1, QStringLiteral("No se encontraron datos del periodo anterior"),
                         QStringLiteral("Declarar primero el periodo anterior"),
                         QStringLiteral("Introducir datos requeridos manualmente")) != 2)
    return false;
  const std::unique_ptr<DialogoDeclaracionManual> ventana = DialogoDeclaracionManual::Crear();
  if (!ventana) return false;
  ventana->EstablecerPais(Pais());
  // The dialog fills local variables, so the members change only when it is accepted.
  Monto excedente, retencion;
  if (!ventana->Mostrar(excedente, retencion)) return false;
  excedenteAnterior_ = excedente;
  retencionAnterior_ = retencion;
  return true;
}

bool clsReporteDeclaracionIVA::GuardarDatosManuales() {
  // Copies of the typed amounts for the insert, since LeerFila assigns these same two members when
  // it finds a row.
  const Monto excedente = excedenteAnterior_;
  const Monto retencion = retencionAnterior_;
  if (!db_.vBeginTrans()) return false;
  // The user may have typed for minutes: the month is looked at again
  // inside the transaction (on SQLite it holds the write lock already).
  bool hay = false;
  bool hecho = LeerFila(periodoAnterior_, hay);
  // If a row has appeared since the first look, nothing is inserted and the stored amounts win.
  // With 100.00 typed and 80.00 now in the table, excedenteAnterior_ ends as 80.00 and the method
  // still succeeds.
  if (hecho && !hay) {
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    const QString q = QStringLiteral("?");
    // A false from paso skips the insert and leads to the rollback below. The literal 1 marks the
    // row as typed by hand and takes no bound value.
    hecho = paso(Paso::Fila) &&
            db_.EjecutarSQLParam(s.SentenciaInsertar(QStringLiteral("DeclaracionIVA"),
                                                     {{QStringLiteral("idCompania"), q},
                                                      {QStringLiteral("Periodo"), q},
                                                      {QStringLiteral("ExcedenteCreditoFiscalPeriodoSiguiente"), q},
                                                      {QStringLiteral("RetencionIVANoAplicado"), q},
                                                      {QStringLiteral("DatosResidualesIntroducidosManual"),
                                                       QStringLiteral("1")}}),
                                 nullptr,
                                 {idCompania_, periodoAnterior_, QVariant::fromValue(excedente),
                                  QVariant::fromValue(retencion)});
  }
  if (!hecho || !paso(Paso::Confirmacion)) {
    db_.vRollBackTrans();
    return false;
  }
  return db_.vCommitTrans();
}

// The order matters: the row is written from the totals Calcular has just made. When a book cannot
// be read, the month's stored row is left untouched.
bool clsReporteDeclaracionIVA::Generar() {
  if (!datosAnterioresListos_) return false;
  if (!Calcular()) return false;
  return GuardarDeclaracion();
}

// The row is keyed by company and period, so running a month again replaces its row instead of
// adding another. Rows of later months are not recalculated here.
bool clsReporteDeclaracionIVA::GuardarDeclaracion() {
  if (!periodo_.isValid()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString q = QStringLiteral("?");
  // A computed row replaces a typed one: the flag goes back to its default.
  const QString sql = s.SentenciaUpsert(
      QStringLiteral("DeclaracionIVA"), {{QStringLiteral("idCompania"), q}, {QStringLiteral("Periodo"), q}},
      {{QStringLiteral("ExcedenteCreditoFiscalPeriodoSiguiente"), q},
       {QStringLiteral("RetencionIVANoAplicado"), q},
       {QStringLiteral("DatosResidualesIntroducidosManual"), QStringLiteral("0")}});
  // Two keys, then two amounts, in the order of the placeholders; the flag is a literal and binds
  // nothing. The amounts are worked out before the transaction opens, which keeps it short.
  const QVariantList valores{idCompania_, periodo_, QVariant::fromValue(ExcedenteCreditoFiscalMesSiguiente()),
                             QVariant::fromValue(SaldoRetencionesNoAplicado())};
  if (!db_.vBeginTrans()) return false;
  if (!paso(Paso::Fila) || !db_.EjecutarSQLParam(sql, nullptr, valores) || !paso(Paso::Confirmacion)) {
    db_.vRollBackTrans();
    return false;
  }
  return db_.vCommitTrans();
}

// All or nothing: if either book fails, the previous totals come back, even when the sales were
// already replaced. Starting from an empty structure keeps a second run from adding to the first.
bool clsReporteDeclaracionIVA::Calcular() {
  if (!periodo_.isValid()) return false;
  const typeDatosDeclaracionIVA antes = datos_;
  datos_ = typeDatosDeclaracionIVA{};
  if (TotalizarLibroVentas() && TotalizarLibroCompras()) return true;
  datos_ = antes;
  return false;
}

bool clsReporteDeclaracionIVA::TotalizarLibroVentas() {
  // The sales book of the month with every customer and printer, each line
  // as the book prints it: the return adds what the book shows.
  ConsultaLibroVentas::Eleccion e;
  e.desde = QDateTime(fechaDesde_, QTime(0, 0));
  // The last day of the month itself: for March the two ends are 1 March and 31 March, both at
  // midnight.
  e.hasta = QDateTime(fechaLimite_.addDays(-1), QTime(0, 0));
  // The book in the words of the declared company's country.
  AlcanceCompania alcance = Alcance(idCompania_);
  alcance.CompaniaPais = Pais();
  const ConsultaListadoReporte q = ConsultaLibroVentas::Base(db_.Sintaxis(), alcance, e);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, q.SQL(), q.Valores())) return false;
  // This has to come before the loop, which adds the amounts as the recordset holds them after
  // this call.
  CuadreLibroFiscal::CuadrarVentas(rs);
  typeGrupoClasesIVA grupo{};
  for (; !rs.Eof(); rs.MoveNext()) {
    typeTotalesClaseIVA f;
    f.Exento = rs.MontoCampo(QStringLiteral("cpoEXENTO"));
    f.BaseImponible = rs.MontoCampo(QStringLiteral("cpoBASEIMPONIBLE"));
    f.Impuesto = rs.MontoCampo(QStringLiteral("cpoIMPUESTO"));
    f.MontoRetencion = rs.MontoCampo(QStringLiteral("cpoMONTORETENCION"));
    f.Titulo = rs.Texto(QStringLiteral("cpoCLASE"));
    C::AgregarFila(grupo, ClaseDeLinea(rs), f);
  }
  // Assigned once all lines are added. A month without sales is a success with an empty group.
  datos_.VentasInternas = grupo;
  return true;
}

bool clsReporteDeclaracionIVA::TotalizarLibroCompras() {
  // The purchases book of the month, each line as it prints: base and tax
  // with a right to credit, the exempt amount of those, and the whole of a
  // purchase without it (its SDCF).
  const ConsultaListadoReporte q =
      ConsultaLibroCompras::Base(db_.Sintaxis(), Alcance(idCompania_), QDateTime(fechaDesde_, QTime(0, 0)),
                                 QDateTime(fechaLimite_.addDays(-1), QTime(0, 0)));
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, q.SQL(), q.Valores())) return false;
  CuadreLibroFiscal::CuadrarCompras(rs);
  typeGrupoClasesIVA internas{};
  typeGrupoClasesIVA importaciones{};
  for (; !rs.Eof(); rs.MoveNext()) {
    // Origin 0 is a domestic purchase; any other value goes to the imports group.
    const qint32 origen = rs.Entero(QStringLiteral("cpoORIGENCOMPRA"));
    const bool credito = rs.Entero(QStringLiteral("cpoCREDITOFISCAL")) != 0;
    typeTotalesClaseIVA f;
    // The exempt amount and the SDCF exclude each other. A purchase without right to credit, with
    // 20.00 exempt and an SDCF of 120.00, adds only the 120.00; taking both would count the 20.00
    // twice.
    f.Exento = credito ? rs.MontoCampo(QStringLiteral("cpoEXENTO")) : Monto();
    f.SDCF = credito ? Monto() : rs.MontoCampo(QStringLiteral("cpoSDCF"));
    f.BaseImponible = rs.MontoCampo(QStringLiteral("cpoBASEIMPONIBLE"));
    f.Impuesto = rs.MontoCampo(QStringLiteral("cpoIMPUESTO"));
    f.MontoRetencion = rs.MontoCampo(QStringLiteral("cpoMONTORETENCIONGENERAL"));
    // Needs f.Impuesto already set. A flagged line with 16.00 of tax carries 16.00 in both fields;
    // without the flag, this one keeps its initial value.
    if (rs.Entero(QStringLiteral("cpoCREDITODEDUCIBLE")) != 0) f.CreditoTotalmenteDeducible = f.Impuesto;
    f.Titulo = C::TituloCompra(origen, rs.Texto(QStringLiteral("cpoCLASE")));
    C::AgregarFila(origen == 0 ? internas : importaciones, ClaseDeLinea(rs), f);
  }
  datos_.ComprasInternas = internas;
  datos_.Importaciones = importaciones;
  return true;
}

// From here to AjusteCreditosFiscalesPeriodosAnteriores the figures depend on datos_ alone, so a
// change in the carried amounts does not move them.
Monto clsReporteDeclaracionIVA::TotalVentasInternasGravadas() const { return C::TotalVentasInternasGravadas(datos_); }
Monto clsReporteDeclaracionIVA::TotalVentasInternasExentas() const { return C::TotalVentasInternasExentas(datos_); }
Monto clsReporteDeclaracionIVA::TotalVentasExportacion() const { return C::TotalVentasExportacion(datos_); }
Monto clsReporteDeclaracionIVA::TotalVentasParaDeterminacion() const { return C::TotalVentasParaDeterminacion(datos_); }
Monto clsReporteDeclaracionIVA::TotalDebitoFiscalParaDeterminacion() const {
  return C::TotalDebitoFiscalParaDeterminacion(datos_);
}
Monto clsReporteDeclaracionIVA::TotalAjusteDebitoPeriodoAnterior() const {
  return C::TotalAjusteDebitoPeriodoAnterior(datos_);
}
Monto clsReporteDeclaracionIVA::TotalDebitosFiscales() const { return C::TotalDebitosFiscales(datos_); }
Monto clsReporteDeclaracionIVA::TotalComprasParaDeterminacion() const {
  return C::TotalComprasParaDeterminacion(datos_);
}
Monto clsReporteDeclaracionIVA::TotalComprasExentasOSDCF() const { return C::TotalComprasExentasOSDCF(datos_); }
Monto clsReporteDeclaracionIVA::TotalCreditoFiscalParaDeterminacion() const {
  return C::TotalCreditoFiscalParaDeterminacion(datos_);
}
Monto clsReporteDeclaracionIVA::ImpuestoRetenidoPorElCliente() const { return C::ImpuestoRetenidoPorElCliente(datos_); }
Monto clsReporteDeclaracionIVA::SaldoAPagar() const { return C::SaldoAPagar(datos_); }
Monto clsReporteDeclaracionIVA::ProrrateoVentasGravadas() const { return C::ProrrateoVentasGravadas(datos_); }
Monto clsReporteDeclaracionIVA::CreditoFiscalTotalmenteDeducible() const {
  return C::CreditoFiscalTotalmenteDeducible(datos_);
}
Monto clsReporteDeclaracionIVA::CreditoFiscalDeducibleProrrateo() const {
  return C::CreditoFiscalDeducibleProrrateo(datos_);
}
Monto clsReporteDeclaracionIVA::TotalCreditosFiscalesDeducibles() const {
  return C::TotalCreditosFiscalesDeducibles(datos_);
}
Monto clsReporteDeclaracionIVA::AjusteCreditosFiscalesPeriodosAnteriores() const {
  return C::AjusteCreditosFiscalesPeriodosAnteriores(datos_);
}
// The carried credit enters here. The tax due and the excess for the next month take the same
// amount, so the three must keep receiving the same member to agree.
Monto clsReporteDeclaracionIVA::TotalCreditosFiscales() const {
  return C::TotalCreditosFiscales(datos_, excedenteAnterior_);
}
Monto clsReporteDeclaracionIVA::TotalCuotaTributaria() const {
  return C::TotalCuotaTributaria(datos_, excedenteAnterior_);
}
Monto clsReporteDeclaracionIVA::ExcedenteCreditoFiscalMesSiguiente() const {
  return C::ExcedenteCreditoFiscalMesSiguiente(datos_, excedenteAnterior_);
}
Monto clsReporteDeclaracionIVA::RetencionesDelPeriodo() const { return C::RetencionesDelPeriodo(datos_); }
Monto clsReporteDeclaracionIVA::TotalRetenciones() const { return C::TotalRetenciones(datos_, retencionAnterior_); }
Monto clsReporteDeclaracionIVA::RetencionesSoportadasYDescontadas() const {
  return C::RetencionesSoportadasYDescontadas(datos_, excedenteAnterior_, retencionAnterior_);
}
// GuardarDeclaracion stores this as RetencionIVANoAplicado, which the next month loads as
// retencionAnterior_. It depends on both carried amounts, the credit as well as the retention.
Monto clsReporteDeclaracionIVA::SaldoRetencionesNoAplicado() const {
  return C::SaldoRetencionesNoAplicado(datos_, excedenteAnterior_, retencionAnterior_);
}
Monto clsReporteDeclaracionIVA::TotalImpuestoAPagar() const {
  return C::TotalImpuestoAPagar(datos_, excedenteAnterior_, retencionAnterior_);
}

// Builds a SELECT of constants with no table, so running it gives one row. Call it after Generar,
// or the book totals are still the initial ones. The column aliases are what a reader of the row
// depends on.
QString clsReporteDeclaracionIVA::ConsultaSQL() const {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  // The amount is passed in ten-thousandths, so 12.50 goes as 125000 with no rounding on the way.
  auto monto = [&sx](const Monto& v) { return sx.CampoMonedaMoneda(v.diezmilesimas()); };
  QString s = QStringLiteral("SELECT ");
  // Adds nine columns for a group, named by prefix and suffix: "di" with "BI_General" gives
  // diBI_General. The prefixes keep the three groups' names apart.
  auto clases = [&](const typeGrupoClasesIVA& g, const QString& p) {
    auto col = [&](const QString& valor, const char* nombre) {
      s += valor + u' ' + p + QLatin1String(nombre) + QStringLiteral(", ");
    };
    col(monto(g[0].BaseImponible), "BI_General");
    // Titles are text taken from the books' rows, so they go through the engine's Strg and are not
    // joined in raw.
    col(sx.Strg(g[0].Titulo), "Titulo_General");
    col(monto(g[1].BaseImponible), "BI_Reducida");
    col(sx.Strg(g[1].Titulo), "Titulo_Reducida");
    col(monto(g[2].BaseImponible), "BI_Lujo");
    col(sx.Strg(g[2].Titulo), "Titulo_Lujo");
    col(monto(g[0].Impuesto), "I_General");
    col(monto(g[1].Impuesto), "I_Reducida");
    col(monto(g[2].Impuesto), "I_Lujo");
  };
  clases(datos_.VentasInternas, QStringLiteral("di"));
  clases(datos_.ComprasInternas, QStringLiteral("ci"));
  clases(datos_.Importaciones, QStringLiteral("ce"));
  // Each alias carries its own leading space and trailing comma; a new entry needs both for the
  // statement to stay valid.
  const std::pair<Monto, const char*> lineas[] = {
      {TotalVentasInternasExentas(), " cpoTotalVentasInternasExentas, "},
      {TotalVentasExportacion(), " cpoTotalVentasExportacion, "},
      {TotalDebitoFiscalParaDeterminacion(), " cpoTotalDebitoFiscalParaDeterminacion, "},
      {TotalVentasParaDeterminacion(), " cpoTotalVentasParaDeterminacion, "},
      {TotalComprasExentasOSDCF(), " cpoTotalComprasExentasOSDCF, "},
      {TotalCreditoFiscalParaDeterminacion(), " cpoTotalCreditoFiscalParaDeterminacion, "},
      {ImpuestoRetenidoPorElCliente(), " cpoImpuestoRetenidoPorElCliente, "},
      {SaldoAPagar(), " cpoSaldoAPagar, "},
      {TotalAjusteDebitoPeriodoAnterior(), " cpoTotalAjusteDebitoPeriodoAnterior, "},
      {TotalDebitosFiscales(), " cpoTotalDebitosFiscales, "},
      {TotalComprasParaDeterminacion(), " cpoTotalComprasParaDeterminacion, "},
      {CreditoFiscalTotalmenteDeducible(), " cpoCreditoFiscalTotalmenteDeducible, "},
      {CreditoFiscalDeducibleProrrateo(), " cpoCreditoFiscalDeducibleProrrateo, "},
      {TotalCreditosFiscalesDeducibles(), " cpoTotalCreditosFiscalesDeducibles, "},
      {AjusteCreditosFiscalesPeriodosAnteriores(), " cpoAjusteCreditosFiscalesPeriodosAnteriores, "},
      {ExcedenteCreditosFiscalesMesAnterior(), " cpoExcedenteCreditosFiscalesMesAnterior, "},
      {ReintegroSolicitadoServiciosAEntesExonesados81(), " cpoReintegroSolicitadoServiciosAEntesExonesados81, "},
      {ReintegroSolicitadoSoloExportadores21(), " cpoReintegroSolicitadoSoloExportadores21, "},
      {CertificadosDebitosExonerados(), " cpoCertificadosDebitosExonerados , "},
      {TotalCreditosFiscales(), " cpoTotalCreditosFiscales, "},
      {TotalCuotaTributaria(), " cpoTotalCuotaTributaria, "},
      {ExcedenteCreditoFiscalMesSiguiente(), " cpoExcedenteCreditoFiscalMesSiguiente, "},
      {RetencionesAcumuladasPorDescontar(), " cpoRetencionesAcumuladasPorDescontar, "},
      {RetencionesDelPeriodo(), " cpoRetencionesDelPeriodo, "},
      {TotalRetenciones(), " cpoTotalRetenciones, "},
      {RetencionesSoportadasYDescontadas(), " cpoRetencionesSoportadasYDescontadas, "},
      {SaldoRetencionesNoAplicado(), " cpoSaldoRetencionesNoAplicado, "},
      {TotalImpuestoAPagar(), " cpoTotalImpuestoAPagar, "},
  };
  for (const auto& [v, alias] : lineas) s += monto(v) + QLatin1String(alias);
  // Every column before this one ends in a comma, so a last column without one has to close the
  // list.
  s += QStringLiteral(" 1 cpoDummy");
  return s;
}
