// The designs of cash, banks and accounts as laid out beside the program:
// each one in the index under its report numbers, every column its report
// binds, its totals with their scopes, its formats and its own particular
// controls.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "DisenosCuentasDePrueba.h"
#include "componente/DisenoReporte.h"

using namespace disenos_cuentas;

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }
// Empty parts are dropped, so the trailing blanks that join the split literals of the tables, or a
// doubled blank, never yield an empty name. A list written as "" gives no words at all.
QStringList palabras(const char* t) { return U(t).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// One design as the index and its report must agree on it. Inside this namespace the plain name
// means this struct; the index's own record is written CatalogoDisenos::Entrada.
struct Entrada {
  const char* diseno;
  // Numbers separated by one blank, in the order the index lists them. The test joins the index's
  // numbers the same way and compares text, so "98 58" would not match "58 98".
  const char* reportes;
  // Columns bound directly by text boxes. They are compared as a lowercase set, so order, case and
  // repeats do not matter, but a missing or an extra column fails. A column that is only totalled
  // stays out: arpt1PagosCuenta sums cpoMONTOTOTALPAGO, which its row does not name.
  const char* campos;
};
// The full roster of the group: a design the index files under "cuentas" without a row here fails
// the index test, and a row without an index entry fails too. A report number may repeat, as 75
// does for the two cheque designs.
const Entrada kEntradas[] = {
    {"arpt1ComprobanteCaja", "21",
     "cpoMontoEnLetras cpoConcepto cpoBeneficiario cpoMontoEnNumeros cpoFecha cpoCodigo cpoNombreBeneficiario"},
    {"arpt1EstadoDeCuenta1", "32",
     "cpoidACTOR cpoNOMBREACTOR cpoTELEFONOACTOR cpoCompania cpoetiquetaCompania cpoCODIGOMOVIMIENTO cpoDESCRIPCION "
     "cpoSALDO cpoDEBE cpoORIGEN cpoHABER cpoVENCE cpoD1 cpoCONTADOR"},
    {"artp1CuentasPlanificacionCobranzas", "34",
     "cpoIDZONACOBRADOR cpoNOMBREZONACOBRADOR cpoidACTOR cpoNOMBREACTOR cpoRUTATELEFONO cpoRUTASEDE "
     "cpoRUTAREPRESENTANTE cpoCODIGOMOVIMIENTO cpoDESCRIPCIONGENERAL cpoSALDO cpoORIGEN cpoVENCE cpoD1 cpoCONTADOR"},
    {"arpt1EstadoDeCuenta1R", "46", "cpoidACTOR cpoNOMBREACTOR cpoCONTADOR cpoSALDO"},
    {"arpt1PagosCuenta", "58 98",
     "RotuloActor cpoCODIGO cpoFECHA cpoCOBRADOR cpoCLIENTE cpoNombreActorCuenta cpoCODIGODETALLE "
     "cpoCONCEPTOMOVIMIENTOCUENTA cpoCODIGOMOVIMIENTOCUENTA cpoDESCRIPCIONCREDITO cpoMONTOCREDITO cpoDOC1 cpoDOC2 "
     "cpoVendedor cpoFORMADEPAGOCAJA cpoCAJADOCUMENTO cpoMONTOCAJA cpoBCUENTA"},
    {"arpt1SUBPagosCuenta", "60",
     "cpoCODIGO cpoFECHA cpoCOBRADOR cpoCLIENTE cpoCODIGODETALLE cpoCODIGOMOVIMIENTOCUENTA cpoDESCRIPCIONCREDITO "
     "cpoMONTOCREDITO cpoFORMADEPAGOCAJA cpoCAJADOCUMENTO cpoMONTOCAJA"},
    {"arpt1ListadoCompras", "68",
     "cpoCodigoHE cpoCodigoSHE cpoDescripcionHE cpoDescripcionSHE cpoidCompra cpoFechaCompra cpoProveedor "
     "cpoDescripcionCompra cpoDocumento cpoSubTotal cpoImpuestos cpoTotalGeneral"},
    {"arpt1SubMovimientosBancarios", "69", "cpoCODIGO cpoDESCRIPCION cpoCUENTA cpoFECHA cpoMONTO cpoREFERENCIA"},
    {"arpt1ComprobantePago", "70",
     "cpoNOMBREACTOR cpoCODIGO cpoFECHA cpoTIPOACTOR cpoMONTO cpoCOBRADOR cpoREALIZADOPOR cpoMontoRetencion cpoResta"},
    {"arpt1SUBCuentasPago", "71", "cpoCODIGO cpoAPAGAR cpoCONCEPTO cpoSALDO cpoDOCUMENTOS"},
    {"arpt1SUBCuentasPagosCaja", "72", "cpoCODIGO cpoPUNTOCB cpoFORMADEPAGO cpoFECHA cpoMONTO cpoNUMERO"},
    {"arpt1BancosEstadoDeCuenta", "74",
     "cpoCB cpoSI cpoCODIGO cpoREF cpoINGRESOS cpoEGRESOS cpoFECHA cpoTIPO cpoCONCEPTO cpoCONCILIADO cpoBENEFICIARIO "
     "cpoSF"},
    {"arpt1BancosComprobanteCheque", "75", "cpoCODIGO cpoREF cpoFECHA cpoCONCEPTO cpoCB cpoBANCO cpoBeneficiario"},
    {"arpt1BancosComprobanteChequeRetenciones", "75",
     "cpoCODIGO cpoREF cpoFECHA cpoCONCEPTO cpoCB cpoBANCO cpoBeneficiario cpoRETENCIONMONTOCHEQUE "
     "cpoRETENCIONMONTOINICIAL cpoRETENCIONIVA cpoRETENCIONBASE cpoRETENCIONMONTO"},
    {"arpt1SUBCuentasPagoAdelantosUsados", "77", "cpoCODIGO cpoSALDO cpoCONCEPTO cpoRESTA cpoTOTALMOV cpoESTEPAGO"},
    {"arpt1SUBCuentasPagosRetenciones", "119",
     "cpoNumeroComprobante cpoAlicuota cpoMontoBase cpoXML cpoSustraendo cpoRetenido"},
    {"arpt1CajaResumenJornada", "124",
     "cpoCodigoJornada cpoFechaCierreJornada cpoSumaMontoEfectivo cpoSumaMontoTDebitoTCredito cpoSumaMontoOtros "
     "cpoSumaMontoVentas cpoNumeroVentas cpoSumaMontoAbonos cpoNumeroAbonos cpoSumaMontoCompras cpoNumeroCompras "
     "cpoSumaMontoPagos cpoNumeroPagos cpoTotalJornada"},
};

// "function column [group header]"; no group: over the report.
struct Totales {
  // The totals one design carries, with nothing left out: the test compares the whole list, so an
  // unlisted total in the design fails as much as a missing one.
  const char* diseno;
  // The lists are initialised in place inside kTotales, which keeps their backing arrays alive as
  // long as the table. Assigning a braced list to this member later would leave it pointing at an
  // array that is already gone.
  std::initializer_list<const char*> totales;
};
// Function words are those nombreFuncion returns. The comparison is sensitive to case, so columns
// and group headers must be spelled as the design spells them, unlike the columns of kEntradas.
// The same column may stand twice with different scopes, once per group and once over the report.
const Totales kTotales[] = {
    {"arpt1EstadoDeCuenta1",
     {"suma cpoCONTADOR H_cpoCompania", "suma cpoSALDO H_cpoCompania", "suma cpoCONTADOR H_cpoidACTOR",
      "suma cpoSALDO H_cpoidACTOR", "suma cpoCONTADOR", "suma cpoSALDO"}},
    {"artp1CuentasPlanificacionCobranzas", {"suma cpoCONTADOR H_cpoidACTOR", "suma cpoSALDO H_cpoidACTOR"}},
    {"arpt1EstadoDeCuenta1R",
     {"suma cpoCONTADOR H_cpoidACTOR", "suma cpoSALDO H_cpoidACTOR", "suma cpoCONTADOR", "suma cpoSALDO"}},
    {"arpt1PagosCuenta",
     {"suma-distinta cpoMONTOCUENTAS H_cpoCODIGO", "suma cpoMONTOTOTALCREDITO H_cpoCODIGO",
      "suma cpoMONTOTOTALPAGO H_cpoCODIGO", "suma-distinta cpoMONTOCUENTAS", "suma cpoMONTOTOTALCREDITO",
      "suma cpoMONTOTOTALPAGO"}},
    {"arpt1SUBPagosCuenta",
     {"suma-distinta cpoMONTOCUENTAS H_cpoCODIGO", "suma cpoMONTOTOTALCREDITO H_cpoCODIGO",
      "suma cpoMONTOTOTALPAGO H_cpoCODIGO", "suma-distinta cpoMONTOCUENTAS", "suma cpoMONTOTOTALCREDITO",
      "suma cpoMONTOTOTALPAGO"}},
    {"arpt1ListadoCompras",
     {"suma cpoSubTotal H_cpoCodigoSHE", "suma cpoImpuestos H_cpoCodigoSHE", "suma cpoTotalGeneral H_cpoCodigoSHE",
      "suma cpoSubTotal", "suma cpoImpuestos", "suma cpoTotalGeneral"}},
    {"arpt1SubMovimientosBancarios", {"cuenta cpoCODIGO"}},
    {"arpt1SUBCuentasPago", {"cuenta cpoCODIGO"}},
    {"arpt1SUBCuentasPagosCaja", {"cuenta cpoCODIGO"}},
    {"arpt1SUBCuentasPagoAdelantosUsados", {"cuenta cpoCODIGO"}},
    {"arpt1SUBCuentasPagosRetenciones", {"cuenta cpoNumeroComprobante"}},
    {"arpt1CajaResumenJornada",
     {"suma cpoSumaMontoEfectivo", "suma cpoSumaMontoTDebitoTCredito", "suma cpoSumaMontoOtros",
      "suma cpoSumaMontoVentas", "suma cpoSumaMontoAbonos", "suma cpoSumaMontoCompras", "suma cpoSumaMontoPagos",
      "suma cpoTotalJornada"}},
};

// A format with the columns shown in it.
struct Formatos {
  // A design takes one row for each format it uses, so its name can repeat in the table.
  const char* diseno;
  // The picture is matched letter for letter, case included: "dd-MMM hh:mm" and "dd-mmm hh:mm"
  // count as different formats.
  const char* formato;
  const char* columnas;
};
// The table works in both directions: a column listed here must show its format, and a bound
// column left out must have none. Columns that only appear in totals belong here as well, such as
// cpoMONTOTOTALCREDITO. A design without a row, such as arpt1ComprobanteCaja, must therefore have
// no format on any bound control.
const Formatos kFormatos[] = {
    {"arpt1EstadoDeCuenta1", "#,##0.00", "cpoSALDO cpoDEBE cpoHABER"},
    {"arpt1EstadoDeCuenta1", "d-mmm-yyyy", "cpoVENCE"},
    {"artp1CuentasPlanificacionCobranzas", "#,##0.00", "cpoSALDO"},
    {"artp1CuentasPlanificacionCobranzas", "d-mmm-yyyy", "cpoVENCE"},
    {"arpt1EstadoDeCuenta1R", "#,##0.00", "cpoSALDO"},
    {"arpt1PagosCuenta", "d-mmm-yy", "cpoFECHA"},
    {"arpt1PagosCuenta", "#,##0.00",
     "cpoMONTOCREDITO cpoMONTOCAJA cpoMONTOTOTALCREDITO cpoMONTOTOTALPAGO cpoMONTOCUENTAS"},
    {"arpt1SUBPagosCuenta", "d-mmm-yy", "cpoFECHA"},
    {"arpt1SUBPagosCuenta", "#,##0.00",
     "cpoMONTOCREDITO cpoMONTOCAJA cpoMONTOTOTALCREDITO cpoMONTOTOTALPAGO cpoMONTOCUENTAS"},
    {"arpt1ListadoCompras", "dd-mmm-yyyy", "cpoFechaCompra"},
    {"arpt1ListadoCompras", "#,##0.00", "cpoSubTotal cpoImpuestos cpoTotalGeneral"},
    {"arpt1SubMovimientosBancarios", "dd-mmm-yy", "cpoFECHA"},
    {"arpt1SubMovimientosBancarios", "#,##0.00", "cpoMONTO"},
    {"arpt1ComprobantePago", "000000", "cpoCODIGO cpoCOBRADOR"},
    {"arpt1ComprobantePago", "dd-mmm-yyyy", "cpoFECHA"},
    {"arpt1ComprobantePago", "#,##0.00", "cpoMONTO cpoMontoRetencion cpoResta"},
    {"arpt1SUBCuentasPago", "#,##0.00", "cpoAPAGAR cpoSALDO"},
    {"arpt1SUBCuentasPagosCaja", "dd-mmm-yy", "cpoFECHA"},
    {"arpt1SUBCuentasPagosCaja", "#,##0.00", "cpoMONTO"},
    {"arpt1BancosEstadoDeCuenta", "#,##0.00",
     "cpoSI cpoINGRESOS cpoEGRESOS cpoCONCEPTO cpoCONCILIADO cpoBENEFICIARIO cpoSF"},
    {"arpt1BancosEstadoDeCuenta", "dd-mmm-yy", "cpoFECHA"},
    {"arpt1BancosComprobanteCheque", "dd-mmm-yy", "cpoFECHA"},
    {"arpt1BancosComprobanteCheque", "#,##0.00", "cpoCONCEPTO"},
    {"arpt1BancosComprobanteChequeRetenciones", "dd-mmm-yy", "cpoFECHA"},
    {"arpt1BancosComprobanteChequeRetenciones", "#,##0.00",
     "cpoCONCEPTO cpoRETENCIONMONTOCHEQUE cpoRETENCIONMONTOINICIAL cpoRETENCIONIVA cpoRETENCIONBASE "
     "cpoRETENCIONMONTO"},
    {"arpt1SUBCuentasPagoAdelantosUsados", "#,##0.00", "cpoSALDO cpoRESTA cpoTOTALMOV cpoESTEPAGO"},
    {"arpt1SUBCuentasPagosRetenciones", "0.00%", "cpoAlicuota"},
    {"arpt1SUBCuentasPagosRetenciones", "#,##0.00", "cpoMontoBase cpoSustraendo cpoRetenido"},
    {"arpt1CajaResumenJornada", "dd-MMM hh:mm", "cpoFechaCierreJornada"},
    {"arpt1CajaResumenJornada", "#,##0.00",
     "cpoSumaMontoEfectivo cpoSumaMontoTDebitoTCredito cpoSumaMontoOtros cpoSumaMontoVentas cpoSumaMontoAbonos "
     "cpoSumaMontoCompras cpoSumaMontoPagos cpoTotalJornada"},
};

// Loads the report, keeps a design of its own and lets the report go, so the result does not
// depend on the report's lifetime. When loading fails, cargar has already recorded the failure and
// the result is null; callers assert on it before using the design.
std::shared_ptr<const DisenoReporte> leido(const char* nombre) {
  auto r = cargar(U(nombre));
  if (!r) return nullptr;
  return std::make_shared<DisenoReporte>(r->Diseno());
}

// Flattens the sections into one list, in design order. The pointers lead into d itself, so d must
// outlive the list and stay unchanged; the tests hold the shared pointer from leido for as long as
// they use them.
QList<const ControlReporte*> controles(const DisenoReporte& d) {
  QList<const ControlReporte*> r;
  for (const SeccionReporte& s : d.secciones)
    for (const ControlReporte& c : s.controles) r << &c;
  return r;
}

// Gives the first word of a total as kTotales writes it. Ninguna has no word and yields an empty
// string, and with no default label a new enumerator would end there too until it gets its own
// case.
QString nombreFuncion(FuncionResumen f) {
  switch (f) {
    case FuncionResumen::Suma: return U("suma");
    case FuncionResumen::Cuenta: return U("cuenta");
    case FuncionResumen::Minimo: return U("minimo");
    case FuncionResumen::Maximo: return U("maximo");
    case FuncionResumen::SumaDistinta: return U("suma-distinta");
    case FuncionResumen::Ninguna: break;
  }
  return {};
}

// Returns the first section holding a control of that name, ignoring case, or null when there is
// none. The result points into d, with the same lifetime rule as controles.
const SeccionReporte* seccionDe(const DisenoReporte& d, const QString& control) {
  for (const SeccionReporte& s : d.secciones)
    for (const ControlReporte& c : s.controles)
      if (c.nombre.compare(control, Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

// Checks the roster both ways: first each row of kEntradas against the index, then each index
// entry of the group against the rows.
TEST(CatalogoCuentas, CadaDisenoEstaEnElIndiceConSusReportes) {
  QString error;
  const QList<CatalogoDisenos::Entrada> indice = CatalogoDisenos::LeerIndice(CatalogoDisenos::CarpetaPredeterminada(), error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // Keyed by name for the lookups below. If the index repeated a name, the later entry would
  // replace the earlier one here, while the closing loop still walks the index itself.
  QHash<QString, CatalogoDisenos::Entrada> porNombre;
  for (const auto& e : indice) porNombre.insert(e.nombre, e);
  QSet<QString> mios;
  for (const Entrada& e : kEntradas) {
    SCOPED_TRACE(e.diseno);
    mios.insert(U(e.diseno));
    ASSERT_TRUE(porNombre.contains(U(e.diseno)));
    // Rebuilds the text form of kEntradas from the numbers: reports 58 and 98 become "58 98".
    QStringList numeros;
    for (int n : porNombre.value(U(e.diseno)).reportes) numeros << QString::number(n);
    EXPECT_EQ(numeros.join(QLatin1Char(' ')), U(e.reportes));
    EXPECT_EQ(porNombre.value(U(e.diseno)).grupo, U("cuentas"));
  }
  // Nothing else in the group.
  for (const auto& e : indice)
    if (e.grupo == QLatin1String("cuentas")) {
      // The first loop filled mios with the names of kEntradas, so a design added to the group in
      // the index alone is caught here.
      EXPECT_TRUE(mios.contains(e.nombre)) << e.nombre.toStdString();
    }
}

// Compares the bound columns with the report's record set and checks that the design passes its
// own validation.
TEST(CatalogoCuentas, CadaDisenoEnlazaLasColumnasDeSuReporte) {
  for (const Entrada& e : kEntradas) {
    SCOPED_TRACE(e.diseno);
    const auto d = leido(e.diseno);
    ASSERT_TRUE(d);
    QString motivo;
    EXPECT_TRUE(d->Validar(motivo)) << motivo.toStdString();
    QSet<QString> enlazadas;
    // Only text boxes that show a column as it comes count as bound; those with a summary function
    // belong to the totals test. In arpt1EstadoDeCuenta1 cpoSALDO enters through its plain field,
    // not through its three sums.
    for (const ControlReporte* c : controles(*d))
      if (c->tipo == TipoControl::TextBox && !c->campo.isEmpty() && c->resumen.funcion == FuncionResumen::Ninguna)
        enlazadas.insert(c->campo.toLower());
    QSet<QString> esperadas;
    for (const QString& c : palabras(e.campos)) esperadas.insert(c.toLower());
    // Exactly the entry's columns: the report's record set carries them all.
    EXPECT_EQ(enlazadas, esperadas);
    // One data control, in the Detail.
    const SeccionReporte* s = seccionDe(*d, U("DataControl1"));
    // The lookup can find nothing, so the pointer is asserted before its type is read.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->tipo, TipoSeccion::Detail);
  }
}

// Turns each total of a design into the text form of kTotales, compares the two lists, and then
// checks where the group totals stand.
TEST(CatalogoCuentas, LosTotalesConSuAlcance) {
  for (const Totales& t : kTotales) {
    SCOPED_TRACE(t.diseno);
    const auto d = leido(t.diseno);
    ASSERT_TRUE(d);
    // Lists rather than sets, so that a total present twice in the design does not pass for one.
    QStringList hay, esperados;
    for (const ControlReporte* c : controles(*d)) {
      if (c->resumen.funcion == FuncionResumen::Ninguna) continue;
      // A sum of cpoSALDO over the group of H_cpoidACTOR becomes "suma cpoSALDO H_cpoidACTOR", and
      // the same sum over the report stays "suma cpoSALDO". A page total would end in " pagina",
      // which no row carries, so it would fail for these designs.
      QString s = nombreFuncion(c->resumen.funcion) + U(" ") + c->campo;
      if (c->resumen.ambito == AmbitoResumen::Grupo) s += U(" ") + c->resumen.grupo;
      if (c->resumen.ambito == AmbitoResumen::Pagina) s += U(" pagina");
      hay << s;
    }
    for (const char* x : t.totales) esperados << U(x);
    // Both sides are sorted because the position of a total in the design says nothing about its
    // scope, and the rows are written in reading order.
    hay.sort();
    esperados.sort();
    EXPECT_EQ(hay, esperados);
    // A group total stands in the footer that closes its group.
    for (const ControlReporte* c : controles(*d)) {
      if (c->resumen.ambito != AmbitoResumen::Grupo) continue;
      // The section is looked up by the control's name, so this relies on names being unique
      // within a design.
      const SeccionReporte* s = seccionDe(*d, c->nombre);
      ASSERT_TRUE(s);
      EXPECT_EQ(s->tipo, TipoSeccion::GroupFooter) << c->nombre.toStdString();
    }
  }
  // Designs with no totals in their entry carry none.
  for (const char* sin : {"arpt1ComprobanteCaja", "arpt1ComprobantePago", "arpt1BancosEstadoDeCuenta",
                          "arpt1BancosComprobanteCheque", "arpt1BancosComprobanteChequeRetenciones"}) {
    // These five are the designs of kEntradas that have no row in kTotales. A design added to the
    // group needs a place in one of the two lists for its totals to be looked at.
    const auto d = leido(sin);
    ASSERT_TRUE(d);
    for (const ControlReporte* c : controles(*d))
      EXPECT_EQ(c->resumen.funcion, FuncionResumen::Ninguna) << sin << " " << c->nombre.toStdString();
  }
}

// Goes through the formats first, gathering the columns they name, and only then checks that the
// remaining columns are plain. The second pass depends on the first having filled conFormato for
// the whole table.
TEST(CatalogoCuentas, CadaColumnaSeMuestraEnSuFormato) {
  QHash<QString, QSet<QString>> conFormato;  // design -> columns listed under a format
  for (const Formatos& f : kFormatos) {
    SCOPED_TRACE(std::string(f.diseno) + " " + f.formato);
    const auto d = leido(f.diseno);
    ASSERT_TRUE(d);
    for (const QString& columna : palabras(f.columnas)) {
      // Stored in lowercase because the second pass looks columns up in lowercase, so the tables
      // and the designs may differ in case.
      conFormato[U(f.diseno)].insert(columna.toLower());
      bool visto = false;
      // One control with the column and the format is enough, and totals count as well as detail
      // fields. This is how cpoMONTOCUENTAS, which arpt1PagosCuenta only totals, can satisfy its
      // row.
      for (const ControlReporte* c : controles(*d))
        if (c->campo.compare(columna, Qt::CaseInsensitive) == 0 && c->formato == U(f.formato)) visto = true;
      EXPECT_TRUE(visto) << columna.toStdString();
    }
  }
  // A column no format names is shown as it comes.
  for (const Entrada& e : kEntradas) {
    const auto d = leido(e.diseno);
    ASSERT_TRUE(d);
    for (const ControlReporte* c : controles(*d))
      if (!c->campo.isEmpty() && !conFormato.value(U(e.diseno)).contains(c->campo.toLower())) {
        // Controls with no column, such as captions, are left out, since only bound ones follow
        // the tables. For a design with no row in kFormatos the lookup gives an empty set, so all
        // its bound controls are checked here.
        EXPECT_TRUE(c->formato.isEmpty()) << e.diseno << " " << c->nombre.toStdString();
      }
  }
}

// Covers the controls that the run addresses by name: renaming one or moving it to another section
// breaks this test even when columns and totals stay the same.
TEST(CatalogoCuentas, LosControlesPropios) {
  // The five subreports of the payment voucher, in its ReportHeader.
  const auto pago = leido("arpt1ComprobantePago");
  ASSERT_TRUE(pago);
  for (const char* sr : {"SR1", "SR2", "SR3", "SR4", "SR5"}) {
    const ControlReporte* c = pago->Control(U(sr));
    ASSERT_TRUE(c) << sr;
    EXPECT_EQ(c->tipo, TipoControl::SubReport);
    EXPECT_EQ(seccionDe(*pago, U(sr))->tipo, TipoSeccion::ReportHeader);
  }
  // The cheque's fields in the PageHeader, the copy's in the ReportFooter;
  // the title and company that the copy repeats in the Detail.
  struct Cheque {
    // The three lists after the name hold controls separated by blanks, one list for each section
    // they must stand in.
    const char* diseno;
    const char* cabecera;
    const char* detalle;
    const char* pie;
  };
  // The two designs share the cheque fields of the header and differ in the copy. The basic one
  // has tMonto in the Detail and tMonto2 in the footer; the other repeats the cheque's own fields
  // in the footer, with its two lines of words numbered 3 and 4.
  const Cheque cheques[] = {
      {"arpt1BancosComprobanteCheque",
       "fchkMontoNumero fchkBeneficiario fchkMontoLetras fchkMontoLetras2 fchkFecha fchkNoEndosable",
       "lblTitulo lblCompania tMonto", "Label23 Label24 tMonto2"},
      {"arpt1BancosComprobanteChequeRetenciones",
       "fchkMontoNumero fchkBeneficiario fchkMontoLetras fchkMontoLetras2 fchkFecha fchkNoEndosable",
       "lblTitulo lblCompania",
       "Label23 Label24 fchkMontoNumero2 fchkBeneficiario2 fchkMontoLetras3 fchkMontoLetras4 fchkFecha2"},
  };
  for (const Cheque& ch : cheques) {
    SCOPED_TRACE(ch.diseno);
    const auto d = leido(ch.diseno);
    ASSERT_TRUE(d);
    for (const auto& [controlesDe, tipo] : {std::pair{ch.cabecera, TipoSeccion::PageHeader},
                                            std::pair{ch.detalle, TipoSeccion::Detail},
                                            std::pair{ch.pie, TipoSeccion::ReportFooter}})
      for (const QString& n : palabras(controlesDe)) {
        // The section type is what decides whether a control is in its place; its position inside
        // the section is not compared.
        const SeccionReporte* s = seccionDe(*d, n);
        ASSERT_TRUE(s) << n.toStdString();
        EXPECT_EQ(s->tipo, tipo) << n.toStdString();
      }
  }
  // Page numbers: scheme A where the page text is built from the two hidden
  // counters, the component's own fields in the bank statement; none in the
  // subreports and vouchers.
  for (const char* a : {"arpt1EstadoDeCuenta1", "artp1CuentasPlanificacionCobranzas", "arpt1EstadoDeCuenta1R",
                        "arpt1PagosCuenta", "arpt1ListadoCompras", "arpt1ComprobantePago", "arpt1CajaResumenJornada"}) {
    const auto d = leido(a);
    ASSERT_TRUE(d);
    for (const char* n : {"lbNPDesde", "lbNPHasta"}) {
      const ControlReporte* c = d->Control(U(n));
      ASSERT_TRUE(c) << a << " " << n;
      // The counters must exist yet stay hidden, because the visible page text is the separate
      // lbNumeracionPaginas.
      EXPECT_FALSE(c->visible);
    }
    EXPECT_TRUE(d->Control(U("lbNumeracionPaginas"))) << a;
    EXPECT_TRUE(d->Control(U("lblTitulo"))) << a;
  }
  // The bank statement is checked apart because it has fldPagina and fldTotalPaginas in place of
  // the two hidden counters.
  const auto banco = leido("arpt1BancosEstadoDeCuenta");
  ASSERT_TRUE(banco);
  for (const char* n : {"fldPagina", "fldTotalPaginas", "lblPaginaNumero", "lblPaginaDe", "lblTitulo", "lblCompania",
                        "fldFiltro", "lblFechaImpresion"})
    EXPECT_TRUE(banco->Control(U(n))) << n;
  for (const char* sub : {"arpt1SUBPagosCuenta", "arpt1SubMovimientosBancarios", "arpt1SUBCuentasPago",
                          "arpt1SUBCuentasPagosCaja", "arpt1SUBCuentasPagoAdelantosUsados",
                          "arpt1SUBCuentasPagosRetenciones"}) {
    const auto d = leido(sub);
    ASSERT_TRUE(d);
    // No control may carry a page number, and the design may have no PageHeader section at all,
    // not even an empty one.
    for (const ControlReporte* c : controles(*d)) EXPECT_EQ(c->numeroPagina, NumeroPagina::Ninguno) << sub;
    EXPECT_FALSE(d->SeccionDeTipo(TipoSeccion::PageHeader)) << sub;
  }
}

}  // namespace
