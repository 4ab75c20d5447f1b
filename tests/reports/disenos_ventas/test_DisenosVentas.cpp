// The sales listing designs as they travel beside the program: each loads,
// binds exactly the columns its report selects, carries the controls the run
// writes its texts into, and, fed rows of a table on each engine, prints its
// page numbers, its group and report totals, its once-a-line quantities,
// its subreports and the chart of the day totals.
#include <gtest/gtest.h>

#include <QSet>

#include <memory>

#include "MensajesGuionados.h"
#include "PruebaServiciosDB.h"
#include "clsRecordset.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "designs/EventosListadosVentas.h"
#include "designs/GraficoVentasPorFecha.h"
#include "engine/CaptionsReporte.h"
#include "numeros/Monto.h"

namespace {

QString carpeta() { return CatalogoDisenos::CarpetaPredeterminada(); }

// A failed load is recorded here as a non-fatal failure and comes back as null, so a caller must
// test the pointer before using it. The loops over the table skip to the next design, while the
// single tests stop with ASSERT_TRUE.
std::shared_ptr<DisenoReporte> leer(const char* nombre) {
  QString error;
  auto d = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(carpeta(), QString::fromLatin1(nombre)), error);
  EXPECT_TRUE(d) << nombre << ": " << error.toStdString();
  return d;
}

// Blanks are trimmed after the split, so spaces inside a name survive, as in "Forma de Pago", and
// an empty text gives an empty list. Empty parts are dropped before trimming: a part holding only
// blanks would stay in the list as an empty name.
QStringList lista(const char* separadaPorComas) {
  QStringList r;
  for (const QString& s : QString::fromUtf8(separadaPorComas).split(u',', Qt::SkipEmptyParts)) r << s.trimmed();
  return r;
}

// Every column a design binds: fields, bar codes, pictures, charts and the
// columns its groups change on.
QSet<QString> columnasEnlazadas(const DisenoReporte& d) {
  // A set, because a column may be bound by several controls and still counts once, and because
  // the order of the bindings does not matter to the comparison.
  QSet<QString> r;
  for (const auto& s : d.secciones) {
    if (!s.campoGrupo.isEmpty()) r.insert(s.campoGrupo);
    for (const auto& c : s.controles) {
      if (!c.campo.isEmpty()) r.insert(c.campo);
      // The column a summary uses to tell repeated rows apart counts as bound even when no control
      // prints it, since the report still needs it in its rows.
      if (!c.resumen.campoDistinto.isEmpty()) r.insert(c.resumen.campoDistinto);
      for (const auto& x : c.series) r.insert(x);
    }
  }
  return r;
}

// What the tests expect of one design. The order of the report numbers matters, as they are
// compared as a list with the index; the order of the columns does not, as they are compared as a
// set. Empty columns mean a design without rows of its own.
struct Entrada {
  const char* nombre;
  std::vector<int> reportes;
  const char* campos;
};

// Two tests walk this table: one checks each design against the index and its columns, the other
// creates a database table from the columns and prints it. A column must therefore not be listed
// twice in an entry, or CREATE TABLE would fail. A report number may belong to more than one
// design, as 3 does.
const Entrada kDisenos[] = {
    {"arpt1MovimientoCaja_01", {3},
     "cpoCODIGO, cpoFECHA, cpoIDCAJA, cpoTIPO_OPERACION, Forma de Pago, cpoDEBE, cpoHABER, cpoDocumentoOp, cpoPuntoOp"},
    {"arpt1MovimientoCaja_02", {3},
     "cpoCODIGO, cpoFECHA, cpoIDCAJA, cpoTIPO_OPERACION, Forma de Pago, cpoDEBE, cpoHABER, cpoDocumentoOp, cpoPuntoOp, "
     "Cliente"},
    {"arpt1SubTotalVentas", {4},
     "cpoTOTALPrecioBruto, cpoTOTALDescuentoTotalNeto, cpoTOTALImpuesto, GranTotal, cpoTOTALCostoActual, Utilidad, "
     "cpoTotalNeto, cpoTOTALDescuentoGlobal, cpoTOTALDescuentos, cpoTOTALCant, cpoTOTALPrecioBrutoD, "
     "cpoTOTALDescuentoTotalNetoD, cpoTOTALImpuestoD, GranTotalD, cpoTOTALCostoActualD, UtilidadD, cpoTotalNetoD, "
     "cpoTOTALDescuentoGlobalD, cpoTOTALDescuentosD, cpoTOTALCantD, cpoTOTALPrecioBrutoT, "
     "cpoTOTALDescuentoTotalNetoT, cpoTOTALImpuestoT, GranTotalT, cpoTOTALCostoActualT, UtilidadT, cpoTotalNetoT, "
     "cpoTOTALDescuentoGlobalT, cpoTOTALDescuentosT, cpoTOTALCantT, cpoOperaciones, cpoOperacionesD, "
     "cpoOperacionesT, CRcpoTOTALPrecioBruto, CRcpoTOTALDescuentoTotalNeto, CRcpoTOTALImpuesto, CRGranTotal, "
     "CRcpoTOTALCostoActual, CRUtilidad, CRcpoTotalNeto, CRcpoTOTALDescuentoGlobal, CRcpoTOTALDescuentos, "
     "CRcpoTOTALCant, CRcpoTOTALPrecioBrutoD, CRcpoTOTALDescuentoTotalNetoD, CRcpoTOTALImpuestoD, CRGranTotalD, "
     "CRcpoTOTALCostoActualD, CRUtilidadD, CRcpoTotalNetoD, CRcpoTOTALDescuentoGlobalD, CRcpoTOTALDescuentosD, "
     "CRcpoTOTALCantD, CRcpoTOTALPrecioBrutoT, CRcpoTOTALDescuentoTotalNetoT, CRcpoTOTALImpuestoT, CRGranTotalT, "
     "CRcpoTOTALCostoActualT, CRUtilidadT, CRcpoTotalNetoT, CRcpoTOTALDescuentoGlobalT, CRcpoTOTALDescuentosT, "
     "CRcpoTOTALCantT, CRcpoOperaciones, CRcpoOperacionesD, CRcpoOperacionesT, cpoTOTALCostoGAP, cpoTOTALCostoGAPD, "
     "cpoTOTALCostoGAPT, CRcpoTOTALCostoGAP, CRcpoTOTALCostoGAPD, CRcpoTOTALCostoGAPT, cpoTotalContadoCredito"},
    {"arptResumenDiario", {5}, ""},
    {"arpt1SUBResumenCaja", {6}, "cpoIDOPERACIONCAJA, cpoDESCRIPCION_OPERACION, cpoDEBE, cpoHABER, cpoIDJORNADACAJA"},
    {"arpt1SUBFormaDePago", {7}, "cpoCODIGO, cpoDESCRIPCION, cpoDEBE, cpoHABER, cpoSALDO"},
    {"arptSUBVentasPorVendedor", {8, 14, 30, 31},
     "cpoUSUARIO, cpoCUENTA_VENTAS, cpoSUMA_SUBTOTAL, cpoSUMA_DESCUENTOS, cpoSUMA_IMPUESTOS, cpoSUMA_NETO, "
     "cpoSUMA_GRANTOTAL, cpoMAX_GRANTOTAL"},
    {"arpt1SUBVentasPorMarca", {9, 15}, "cpo_AGRUPAR01, cpoSUMA_CANTIDAD, cpo_AGRUPAR02, cpoSUMA_NETO"},
    {"arpt1SubTotalDevoluciones", {10}, "cpoCODIGO, cpoDESCRIPCION, cpoFECHA, cpoUSUARIO, cpoDETALLES"},
    {"arptDetallesVenta", {11},
     "cpoCODIGOITEM, cpoDESCRIPCION, cpoPRECIOTOTALBRUTO, cpoCODIGOVENTA, cpoVFECHAHORA, cpoCANT, cpoDESCUENTO, "
     "cpoTOTALMARGEN, cpoTOTALNETO, cpoDESCRIPCIONTALLA, cpoCOSTOTOTAL, cpoGANANCIA, cpoCOSTOCAPTOTAL, cpoIMPUESTO, "
     "cpoTOTALMASIMPUESTO"},
    {"arpt1VentasListadoDeVentas", {22},
     "cpoCODIGO, cpoFECHAVALIDACION, cpoSUBTOTAL, cpoDESCUENTOS, cpoNETO, cpoCOSTOACTUAL, cpoGRANTOTAL, cpoUSUARIO, "
     "cpoDOCUMENTO, cpoUTILIDAD"},
    {"arpt1ArticulosVendidos", {23, 24, 26},
     "cpoTOTALGENERAL, cpoCODIGOITEM, cpoDESCRIPCION, cpoIMPUESTOS, cpoTOTALNETO, cpoCANT, cpoExistenciaActual"},
    {"arptListadoVentasRango", {33},
     "cpoDIA, cpoSUBTOTAL, cpoDESCUENTOS, cpoNETO, cpoIMPUESTOS, cpoGRANTOTAL, cpoTOTALMOVIMIENTOS, cpoCOSTOACTUAL, "
     "cpoUTILIDAD"},
    {"arpt1SUBFlujoCajaVentas", {42},
     "cpoCODIGOVENTA, cpoFECHA, cpoNUMERODOCUMENTO, cpoMONTOVENTA, cpoESTACION, cpoMONTOEFECTIVO, cpoMONTOCHQ, "
     "cpoMONTOTDEBITO, cpoMONTOTCREDITO, cpoMONTOOTROS"},
    {"arpt1ListadoArticulosVendidos", {44},
     "cpoAGRUPAR, cpoNOMBREAGRUPAR, cpoAGRUPAR2, cpoNOMBREAGRUPAR2, cpoCODIGOITEM, cpoDETALLE_NOMBREITEMCONMARCA, "
     "cpoCANT, cpoDESGLOSETALLA, cpoLISTA"},
    {"arpt1VentasListadoDocumentos", {45},
     "cpoFECHA, cpoCLIENTERIF, cpoBASEIMPONIBLE, cpoIMPUESTOS, cpoGRANTOTAL, cpoCLIENTEDESCRIPCION, cpoDOCUMENTO, "
     "cpoANULADO, cpoANULADOCUENTA"},
    {"arpt1ListadoArticulosVendidosMontos", {47},
     "cpoAGRUPAR, cpoNOMBREAGRUPAR, cpoAGRUPAR2, cpoNOMBREAGRUPAR2, cpoCODIGOITEM, cpoDETALLE_NOMBREITEMCONMARCA, "
     "cpoCANT, cpoDESGLOSETALLA, cpoTOTALIMPORTE, cpoTOTALDESCUENTOS, cpoTOTALNETO, cpoTOTALGENERAL, cpoPRECIOUNIT, "
     "cpoLISTA, cpoUNIDAD, cpoReExpresarUnidad"},
    {"arpt1SUBVentaPorDepartamento", {57, 101},
     "cpoCANT, cpoNETO, cpoCOSTO, cpoUTILIDAD, cpoIMPUESTOS, cpoTOTALGENERAL, cpoCODIGO"},
    {"arpt1RenglonesVentaSeriales", {59},
     "cpoVENDEDOR, cpoCATEGORIARENGLON, cpoNOMBRECATEGORIARENGLON, cpoRENGLON, cpoDOCUMENTO, cpoCANT, "
     "cpoCODIGOCLIENTE, cpoNOMBRECLIENTE, cpoFECHA, cpoDESCRIPCIONITEM, cpoSERIAL, cpoV01, cpoV02"},
    {"arpt1VentasPorVendedor", {86},
     "cpo_AGRUPAR01, cpoCODIGODEPARTAMENTO, cpoSUBTOTAL, cpoDESCUENTOS, cpoNETO, cpoIMPUESTOS, cpoGRANTOTAL, cpoCANT"},
    {"arpt1VentasHistoricoCliente", {92},
     "cpoCODIGO, cpoDESCRIPCION, cpoFECHA, cpoDOCUMENTO, cpoCANT, cpoPRECIO, cpoMENOSDESCUENTO, cpoUNIDAD, "
     "cpoCODIGOVENTA"},
    {"arpt1VentasFacturadoCliente", {102},
     "cpoPEDIDO, cpoVENDEDOR, cpoCLIENTE, cpoFECHAFACTURA, cpoMONTONETO, cpoCANTIDAD, cpoNUMEROFACTURA, cpoNUMERONC, "
     "cpoITEM"},
    {"arpt1VentasFormasDePago", {104},
     "cpoAGRUPAR, cpoDescripcionFormaDePago, cpoIdItem, cpoDescripcionItem, cpoCANT, cpoTOTALIMPORTE, "
     "cpoTOTALDESCUENTOS, cpoTOTALNETO, cpoTOTALGENERAL"},
    {"artp1VentasListadoOperacionesVenta", {122},
     "cpoCODIGO, cpoCLIENTE_NOMBRE, cpoFACTURA, cpoFECHA, cpoVendedor, cpoANULADO, cpoNE, cpoPRESUPUESTO, "
     "cpoOBSERVACIONES, cpoAmbiente, cpoMesa, cpoDETALLE_IMPORTE, cpoDETALLE_CODIGOITEM, cpoDETALLE_DESCRIPCIONITEM, "
     "cpoDETALLE_CANT, cpoDETALLE_COSTOUNITARIO, cpoDETALLE_DEPOSITO, cpoDETALLE_DESCRIPCIONPATRONES, "
     "cpoDETALLE_UNIDAD, cpoSUBTOTAL, cpoDESCUENTOS, cpoIMPUESTOS, cpoGRANTOTAL"},
    {"arpt1VentasRelacionCompuesto", {126},
     "cpoIdItem, cpoDescripcionItem, cpoSumaCantidadItem, cpoUnidadAbreviatura, cpoidCompuesto, "
     "cpoDescripcionCompuesto, cpoSumaCantidadCompuesto, cpoUnidadesCombo"},
    {"arpt1Clientes", {94},
     "cpoCODIGO, cpoDESCRIPCION, cpoTELEFONOS, cpoVENDEDOR, cpoPORVENCER, cpoVENCIDO, cpoZONA, cpoDIRECCION"},
    {"arpt1RegistroEventos", {67}, "cpoCODIGO, cpoDESCRIPCION, cpoFECHA, cpoUSUARIO, cpoDETALLES"},
};

// The index is read once and must not be empty, or every lookup below would fail for the same
// cause. Inside the loop, the EXPECT checks let the remaining designs be examined, while an ASSERT
// ends the whole test.
TEST(DisenosVentas, CadaDisenoCargaEnlazaSusColumnasYRecibeLosTextosDeSusReportes) {
  QString error;
  const QList<CatalogoDisenos::Entrada> indice = CatalogoDisenos::LeerIndice(carpeta(), error);
  ASSERT_FALSE(indice.isEmpty()) << error.toStdString();
  for (const Entrada& e : kDisenos) {
    SCOPED_TRACE(e.nombre);
    const auto d = leer(e.nombre);
    // The failure is already recorded by leer, so the loop only moves on to the next design.
    if (!d) continue;
    EXPECT_TRUE(d->Validar(error)) << error.toStdString();
    EXPECT_EQ(d->nombre, QString::fromLatin1(e.nombre));

    const QStringList esperadas = lista(e.campos);
    const QSet<QString> enlazadas = columnasEnlazadas(*d);
    // Equality works both ways: it fails when the design binds a column missing from the table
    // above, and also when a listed column is no longer bound. Names are compared with their case.
    EXPECT_EQ(enlazadas, QSet<QString>(esperadas.begin(), esperadas.end()));

    // One data control in the detail, but in the frame of subreports.
    const ControlReporte* datos = d->Control(QStringLiteral("DataControl1"));
    if (e.campos[0] == '\0') {
      EXPECT_EQ(datos, nullptr);
    } else {
      // Fatal, because the next line reads through the pointer.
      ASSERT_NE(datos, nullptr);
      EXPECT_EQ(datos->tipo, TipoControl::DataControl);
    }

    // The index chooses it by its numbers.
    const auto it = std::find_if(indice.begin(), indice.end(),
                                 [&](const CatalogoDisenos::Entrada& x) { return x.nombre == d->nombre; });
    // The iterator must be checked before it is read below; a design missing from the index ends
    // the test here.
    ASSERT_NE(it, indice.end());
    // Compared as lists, so the index must give the same numbers in the same order: 8, 14, 30, 31
    // does not match 14, 8, 30, 31.
    EXPECT_EQ(it->reportes, QList<int>(e.reportes.begin(), e.reportes.end()));
    EXPECT_EQ(it->grupo, QStringLiteral("listados_ventas"));

    // The run writes its key's texts (the filter line, a subreport's title,
    // the cash summary's headings) into controls the design has.
    for (int n : e.reportes) {
      // Built anew for each report number and kept alive through the call, so that the check for
      // questions below speaks of this number alone.
      MensajesGuionados mensajes;
      ReporteGrafico r(d);
      // The lambda hands back what FijarTexto answers, which lets Establecer know whether the
      // control took the text. Only ErrorPlantilla counts as a failure here; the other results are
      // accepted.
      const auto res = CaptionsReporte::Establecer(
          QStringLiteral("REPORTES_%1").arg(n), QStringLiteral("Desde 01/03/2026"),
          [&r](const QString& c, const QString& t) { return r.FijarTexto(c, t); });
      EXPECT_NE(res, CaptionsReporte::Resultado::ErrorPlantilla) << "report " << n;
      EXPECT_TRUE(mensajes.preguntas().empty()) << "report " << n;
    }
  }
}

// ---- Rendered on fixture rows.

struct Visto {
  // Counted from 1, although the document's list of pages is indexed from 0.
  int pagina;
  QString texto;
};
// Pages and their elements are walked in stored order, so the result follows the order of the
// document. The control's name is matched without regard to case. A control that left no element
// gives an empty result, and one repeated on several pages gives one entry for each time.
std::vector<Visto> vistos(const DocumentoReporte& d, const char* control) {
  std::vector<Visto> r;
  for (int p = 0; p < d.paginas.size(); ++p)
    for (const auto& e : d.paginas[p].elementos)
      if (e.control.compare(QLatin1String(control), Qt::CaseInsensitive) == 0) r.push_back({p + 1, e.texto});
  return r;
}
// Same order as vistos, without the page. An element with an empty text still yields an entry, so
// the size of the list tells how many times the control was printed.
QStringList textos(const DocumentoReporte& d, const char* control) {
  QStringList r;
  for (const auto& v : vistos(d, control)) r << v.texto;
  return r;
}
// Reads the literals as UTF-8, so expected texts may carry accents.
QStringList L(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* s : l) r << QString::fromUtf8(s);
  return r;
}
// Takes a decimal point whatever the locale, as in "168.30", while the printed texts the tests
// compare use a decimal comma. The result is dereferenced at once, so only well-formed literals
// may be passed.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Each test runs once per engine. The order of calls is fixed: filas creates and fills the table,
// reporte loads a design and opens the rows over it, and correr executes the report, after which
// its document can be examined.
class DisenosVentasImpresos : public PruebaServiciosDB {
 protected:
  // The flag outlives the suite, so the events are registered once per process even if the suite
  // is set up again, as happens when the tests are repeated in one run.
  static void SetUpTestSuite() {
    static bool registrados = false;
    if (!registrados) EventosListadosVentas::Registrar();
    registrados = true;
  }
  // The rows of the report: a table of the design's columns.
  void filas(const char* columnas, std::initializer_list<const char*> valores) {
    // The column orden is put before those of the caller and keeps the rows in the order they are
    // written in the test. No design binds it.
    ejecutar(QStringLiteral("CREATE TABLE Filas (orden INTEGER, %1)").arg(QString::fromLatin1(columnas)));
    // Incremented before use, so orden starts at 1. Each value is the SQL text of a whole row,
    // quotes included, and must follow the order of the column list because the INSERT names no
    // columns.
    int i = 0;
    for (const char* v : valores)
      ejecutar(QStringLiteral("INSERT INTO Filas VALUES (%1, %2)").arg(++i).arg(QString::fromUtf8(v)));
  }
  // The ORDER BY is needed because SQL promises no order without it, and the groups close when
  // their column changes from one row to the next: shuffled rows would split a group and its
  // total.
  std::shared_ptr<clsRecordset> datos() {
    auto rs = std::make_shared<clsRecordset>();
    EXPECT_TRUE(dbv.AbrirRs(*rs, QStringLiteral("SELECT * FROM Filas ORDER BY orden")));
    return rs;
  }
  // Opens the rows at once, so the table Filas must exist before this call. Returns null when the
  // design did not load, which the tests check before running it.
  std::unique_ptr<ReporteGrafico> reporte(const char* nombre) {
    auto d = leer(nombre);
    if (!d) return nullptr;
    auto r = std::make_unique<ReporteGrafico>(d);
    r->FijarDatos(datos());
    return r;
  }
  // Records the report's own error text and also returns the outcome, so that a test can stop with
  // ASSERT_TRUE before it examines an incomplete document.
  static bool correr(ReporteGrafico& r) {
    QString error;
    const bool ok = r.Ejecutar(error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }
  // The name alone is not enough: the element must be an image and must hold a picture. A chart
  // control left without a picture therefore counts as no chart.
  static bool hayGrafico(const DocumentoReporte& d) {
    for (const auto& p : d.paginas)
      for (const auto& e : p.elementos)
        if (e.control == QLatin1String("vChart") && e.tipo == ElementoPagina::Tipo::Imagen && !e.imagen.isNull())
          return true;
    return false;
  }
};

// Shared by the two tests of the range listing; their rows must give the nine values in this
// order.
constexpr const char* kColumnasRango =
    "cpoDIA DATE, cpoSUBTOTAL DECIMAL(19,4), cpoDESCUENTOS DECIMAL(19,4), cpoNETO DECIMAL(19,4), "
    "cpoIMPUESTOS DECIMAL(19,4), cpoGRANTOTAL DECIMAL(19,4), cpoTOTALMOVIMIENTOS INTEGER, "
    "cpoCOSTOACTUAL DECIMAL(19,4), cpoUTILIDAD DECIMAL(19,4)";

// A column is headed by what it holds: the sales by brand or department
// show the totals with taxes, their amount and not a net; the histories of
// a customer and of an item show each line's amount (units by price), not
// a price.
TEST(DisenosVentas, CadaColumnaSeTitulaPorLoQueMuestra) {
  // The last case names a design that is not in kDisenos, so this test is the one here that loads
  // it.
  const struct {
    const char* diseno;
    const char* etiqueta;
    const char* texto;
  } casos[] = {
      {"arpt1SUBVentasPorMarca", "lblcpo_AGRUPAR01", "MARCA / DEPARTAMENTO"},
      {"arpt1SUBVentasPorMarca", "lblcpoSUMA_CANTIDAD", "CANT."},
      {"arpt1SUBVentasPorMarca", "lblcpoSUMA_NETO", "MONTO"},
      {"arpt1VentasHistoricoCliente", "lblcpoPRECIO", "Importe"},
      {"arpt1InventarioHistoricoCompraVenta", "lblcpoPRECIO", "Importe"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.diseno) + " " + c.etiqueta);
    const auto d = leer(c.diseno);
    ASSERT_TRUE(d);
    const ControlReporte* e = d->Control(QString::fromLatin1(c.etiqueta));
    // Fatal, because the label is read on the next line; a renamed label stops the test instead of
    // crashing it.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->texto, QString::fromUtf8(c.texto));
  }
}

TEST_P(DisenosVentasImpresos, ElGraficoDeVentasPorDiaVaPorElLapsoYLaFechaCompleta) {
  // Three days of sales over a month and a half: few rows, but a period of
  // 40 days, so a point a month; the 5th of March and of April do not mix.
  filas(kColumnasRango, {"'2026-03-05', 100, 0, 100, 16, 116.10, 3, 60, 40",
                         "'2026-03-20', 50, 5, 45, 7.20, 52.20, 1, 20, 25",
                         "'2026-04-13', 10, 0, 10, 1.60, 11.60, 1, 5, 5"});
  // This report is never executed: Llenar is called on it directly, so the points can be checked
  // as values before the drawn chart is looked for in a full run.
  auto r = reporte("arptListadoVentasRango");
  ASSERT_TRUE(r);
  // The arguments are names of controls, not columns. The date box keeps the name
  // txtcpoFECHAVALIDACION although the rows have no such column; in this design it shows cpoDIA.
  const QList<PuntoGrafico> p =
      GraficoVentasPorFecha::Llenar(*r, QStringLiteral("vChart"), QStringLiteral("txtcpoFECHAVALIDACION"),
                                    QStringLiteral("txtcpoGRANTOTAL"));
  ASSERT_EQ(p.size(), 2);
  EXPECT_EQ(p[0].etiqueta, QStringLiteral("mar 2026"));
  // The two March days fall into one point: 116.10 + 52.20 = 168.30. April keeps its single 11.60.
  EXPECT_EQ(p[0].valor, M("168.30"));
  EXPECT_EQ(p[1].etiqueta, QStringLiteral("abr 2026"));
  EXPECT_EQ(p[1].valor, M("11.60"));

  // The period the run was asked for decides over the rows' own span.
  r->FijarPropiedad(QString(), QStringLiteral("FechaDesde"), QDate(2026, 3, 1));
  // Two years now separate the limits, so the points become years. The three rows all fall in 2026
  // and give a single point: 168.30 + 11.60 = 179.90.
  r->FijarPropiedad(QString(), QStringLiteral("FechaHasta"), QDate(2028, 3, 1));
  const QList<PuntoGrafico> anual =
      GraficoVentasPorFecha::Llenar(*r, QStringLiteral("vChart"), QStringLiteral("txtcpoFECHAVALIDACION"),
                                    QStringLiteral("txtcpoGRANTOTAL"));
  ASSERT_EQ(anual.size(), 1);
  EXPECT_EQ(anual[0].etiqueta, QStringLiteral("2026"));
  EXPECT_EQ(anual[0].valor, M("179.90"));

  // The whole run: the listing's totals and, under them, the chart.
  auto corrida = reporte("arptListadoVentasRango");
  ASSERT_TRUE(correr(*corrida));
  const DocumentoReporte& d = corrida->Documento();
  EXPECT_EQ(textos(d, "txtcpoGRANTOTAL"), L({"116,10", "52,20", "11,60"}));
  EXPECT_EQ(textos(d, "txtcpoFECHAVALIDACION"), L({"5-mar-26", "20-mar-26", "13-abr-26"}));
  // 116.10 + 52.20 + 11.60 = 179.90, the same sum the yearly point gave. The profit below adds up
  // as 40 + 25 + 5 = 70.
  EXPECT_EQ(textos(d, "fldTotcpoGRANTOTAL"), L({"179,90"}));
  EXPECT_EQ(textos(d, "fldTotcpoUTILIDAD"), L({"70,00"}));
  EXPECT_TRUE(hayGrafico(d));
}

TEST_P(DisenosVentasImpresos, SinVentasNoHayGrafico) {
  // The table is created but gets no rows. The run must still succeed and leave one page, only
  // without the picture.
  filas(kColumnasRango, {});
  auto r = reporte("arptListadoVentasRango");
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  EXPECT_FALSE(hayGrafico(r->Documento()));
  EXPECT_EQ(r->Documento().paginas.size(), 1);
}

TEST_P(DisenosVentasImpresos, LaCantidadDeUnRenglonCuentaUnaVezAunqueSeRepitaPorSerial) {
  filas("cpoVENDEDOR VARCHAR(20), cpoCATEGORIARENGLON VARCHAR(10), cpoNOMBRECATEGORIARENGLON VARCHAR(30), "
        "cpoRENGLON INTEGER, cpoDOCUMENTO VARCHAR(10), cpoCANT DECIMAL(19,4), cpoCODIGOCLIENTE VARCHAR(10), "
        "cpoNOMBRECLIENTE VARCHAR(30), cpoFECHA DATETIME, cpoDESCRIPCIONITEM VARCHAR(30), cpoSERIAL VARCHAR(20), "
        "cpoV01 VARCHAR(10), cpoV02 VARCHAR(10)",
        {
            "'V1', 'C1', 'Teléfonos', 1, 'F-1', 2, 'CL1', 'Ana', '2026-03-05 10:00:00', 'Equipo A', 'SA1', '', ''",
            "'V1', 'C1', 'Teléfonos', 1, 'F-1', 2, 'CL1', 'Ana', '2026-03-05 10:00:00', 'Equipo A', 'SA2', '', ''",
            "'V1', 'C1', 'Teléfonos', 2, 'F-2', 1, 'CL2', 'Luis', '2026-03-05 11:00:00', 'Equipo B', 'SB1', '', ''",
            "'V1', 'C2', 'Radios', 3, 'F-2', 4, 'CL2', 'Luis', '2026-03-05 11:00:00', 'Radio', 'SR1', '', ''",
            "'V2', 'C1', 'Teléfonos', 4, 'F-3', 3, 'CL3', 'Eva', '2026-03-06 09:00:00', 'Equipo A', 'SA3', '', ''",
            "'V2', 'C1', 'Teléfonos', 4, 'F-3', 3, 'CL3', 'Eva', '2026-03-06 09:00:00', 'Equipo A', 'SA4', '', ''",
            "'V2', 'C1', 'Teléfonos', 4, 'F-3', 3, 'CL3', 'Eva', '2026-03-06 09:00:00', 'Equipo A', 'SA5', '', ''",
        });
  auto r = reporte("arpt1RenglonesVentaSeriales");
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const DocumentoReporte& d = r->Documento();
  EXPECT_EQ(textos(d, "fldTotcpoCANT_GroupHeader2"), L({"3", "4", "3"}));
  // By seller: 3 + 4 = 7 for V1 and 3 for V2, which makes the 10 of the whole report.
  EXPECT_EQ(textos(d, "fldTotcpoCANT_GroupHeader1"), L({"7", "3"}));
  EXPECT_EQ(textos(d, "fldTotcpoCANT"), L({"10"}));
  // A line prints once, each of its serials with its bar code.
  EXPECT_EQ(textos(d, "fldcpoDOCUMENTO"), L({"F-1", "F-2", "F-2", "F-3"}));
  EXPECT_EQ(textos(d, "fldcpoSERIAL").size(), 7);
  // Each comparison adds 0 or 1, so this counts the bar codes that came out as images, one for
  // each of the seven rows.
  int barras = 0;
  for (const auto& p : d.paginas)
    for (const auto& e : p.elementos) barras += e.control == QLatin1String("Barcode1") && e.tipo == ElementoPagina::Tipo::Imagen;
  EXPECT_EQ(barras, 7);
}

TEST_P(DisenosVentasImpresos, LosTotalesDeCadaVendedorYDelReporte) {
  filas("cpo_AGRUPAR01 VARCHAR(30), cpoCODIGODEPARTAMENTO VARCHAR(10), cpoSUBTOTAL DECIMAL(19,4), "
        "cpoDESCUENTOS DECIMAL(19,4), cpoNETO DECIMAL(19,4), cpoIMPUESTOS DECIMAL(19,4), cpoGRANTOTAL DECIMAL(19,4), "
        "cpoCANT DECIMAL(19,4)",
        {"'V1: Ana', 'D01', 10, 1, 9, 1.50, 10.50, 2", "'V1: Ana', 'D02', 1000, 0, 1000, 160, 1160, 1",
         "'V2: Luis', 'D01', 5, 0, 5, 0, 5, 1"});
  auto r = reporte("arpt1VentasPorVendedor");
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const DocumentoReporte& d = r->Documento();
  // V1 adds 10.50 + 1160 = 1170.50, printed with a point for thousands and a comma for decimals;
  // V2 has its single 5. Together they give the 1175.50 of the report.
  EXPECT_EQ(textos(d, "fldTotcpoGRANTOTAL_GroupHeader1"), L({"1.170,50", "5,00"}));
  EXPECT_EQ(textos(d, "fldTotcpoDESCUENTOS_GroupHeader1"), L({"1,00", "0,00"}));
  // Quantities print here without decimals, unlike the amounts: 2 + 1 = 3 for the first seller.
  EXPECT_EQ(textos(d, "fldTotcpoCANT_GroupHeader1"), L({"3", "1"}));
  EXPECT_EQ(textos(d, "fldTotcpoGRANTOTAL"), L({"1.175,50"}));
  // Two names for three rows: the seller's name is printed once for the group, not on each line.
  EXPECT_EQ(textos(d, "fldcpo_AGRUPAR01"), L({"V1: Ana", "V2: Luis"}));
}

TEST_P(DisenosVentasImpresos, LosDocumentosAnuladosSeCuentanSinSumar) {
  filas("cpoFECHA DATE, cpoCLIENTERIF VARCHAR(15), cpoBASEIMPONIBLE DECIMAL(19,4), cpoIMPUESTOS DECIMAL(19,4), "
        "cpoGRANTOTAL DECIMAL(19,4), cpoCLIENTEDESCRIPCION VARCHAR(30), cpoDOCUMENTO VARCHAR(15), "
        "cpoANULADO VARCHAR(5), cpoANULADOCUENTA INTEGER",
        {"'2026-03-02', 'J-1', 100, 16, 116, 'Ana', 'NE00001', NULL, 0",
         "'2026-03-03', '(ANULADO)', NULL, NULL, NULL, '(ANULADO)', 'NE00002', 'ANUL', 1",
         "'2026-03-04', 'V-2', 50.25, 8.04, 58.29, 'Luis', 'NE00003', NULL, 0"});
  auto r = reporte("arpt1VentasListadoDocumentos");
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const DocumentoReporte& d = r->Documento();
  // The voided row brings nulls in its amounts and they must not disturb the sums: 116 + 58.29 =
  // 174.29 here and 100 + 50.25 = 150.25 for the taxable base.
  EXPECT_EQ(textos(d, "fldTotcpoGRANTOTAL"), L({"174,29"}));
  EXPECT_EQ(textos(d, "fldTotcpoBASEIMPONIBLE"), L({"150,25"}));
  // Comes from cpoANULADOCUENTA, which holds 0, 1 and 0 in the three rows.
  EXPECT_EQ(textos(d, "fldTotAnulados"), L({"1"}));
  // A null prints as an empty text but still leaves its element, hence three entries and not one.
  EXPECT_EQ(textos(d, "fldcpoANULADO"), L({"", "ANUL", ""}));
  // The column feeds the count of voided documents, but its own control must leave nothing on the
  // page.
  EXPECT_TRUE(textos(d, "fldcpoANULADOCUENTA").isEmpty());
}

TEST_P(DisenosVentasImpresos, LasUnidadesDelArticuloSeTotalizanAlCerrarSuGrupo) {
  filas("cpoIdItem VARCHAR(10), cpoDescripcionItem VARCHAR(30), cpoSumaCantidadItem DECIMAL(19,4), "
        "cpoUnidadAbreviatura VARCHAR(10), cpoidCompuesto VARCHAR(10), cpoDescripcionCompuesto VARCHAR(30), "
        "cpoSumaCantidadCompuesto DECIMAL(19,4), cpoUnidadesCombo DECIMAL(19,4)",
        {"'PAN', 'Pan', 4, 'UND', 'C1', 'Combo 1', 4, 1", "'PAN', 'Pan', 6, 'UND', 'C2', 'Combo 2', 3, 2",
         "'REF', 'Refresco', 3, 'UND', 'C1', 'Combo 1', 3, 1"});
  auto r = reporte("arpt1VentasRelacionCompuesto");
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  // The bread is in two combos, 4 + 6 = 10, and the soft drink in one, 3. The two rows of the
  // bread are consecutive, so they close as one group.
  EXPECT_EQ(textos(r->Documento(), "fldTotcpoSumaCantidadItem_GroupHeader1"), L({"10,00", "3,00"}));
}

TEST_P(DisenosVentasImpresos, ElCodigoDelDepartamentoSaleComoEsta) {
  // A code that looks like a number is still a code: no amount picture.
  filas("cpoCANT DECIMAL(19,4), cpoNETO DECIMAL(19,4), cpoCOSTO DECIMAL(19,4), cpoUTILIDAD DECIMAL(19,4), "
        "cpoIMPUESTOS DECIMAL(19,4), cpoTOTALGENERAL DECIMAL(19,4), cpoCODIGO VARCHAR(10)",
        {"2, 100, 60, 40, 16, 116, '001'", "1, 50.50, 20, 30.50, 8.08, 58.58, 'ROPA'"});
  auto r = reporte("arpt1SUBVentaPorDepartamento");
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const DocumentoReporte& d = r->Documento();
  // The leading zeros must survive; formatted as a number, 001 would lose them.
  EXPECT_EQ(textos(d, "fldcpoCODIGO"), L({"001", "ROPA"}));
  // 116 + 58.58 = 174.58, while the quantities below add 2 + 1 = 3.
  EXPECT_EQ(textos(d, "fldTotcpoTOTALGENERAL"), L({"174,58"}));
  EXPECT_EQ(textos(d, "fldTotcpoCANT"), L({"3"}));
}

TEST_P(DisenosVentasImpresos, CadaPaginaDiceSuNumeroYElTotal) {
  // The table is built by hand because filas takes a fixed list of literals and these rows are
  // made in a loop. Its name and its orden column must stay the same, since reporte reads them.
  QByteArray columnas = "cpoCODIGO INTEGER, cpoDESCRIPCION VARCHAR(40), cpoFECHA DATETIME, cpoUSUARIO VARCHAR(20), "
                        "cpoDETALLES VARCHAR(80)";
  std::vector<QByteArray> guardadas;
  // The code is placed twice by the first argument, and the second gives the minute, with two
  // digits and wrapped at 60: row 61 gets 10:01:00. The loop starts at 1, so the code of each row
  // equals its orden.
  for (int i = 1; i <= 150; ++i)
    guardadas.push_back(QStringLiteral("%1, 'Evento %1', '2026-03-05 10:%2:00', 'ADMIN', 'Detalle'")
                            .arg(i)
                            .arg(i % 60, 2, 10, QLatin1Char('0'))
                            .toUtf8());
  ejecutar(QStringLiteral("CREATE TABLE Filas (orden INTEGER, %1)").arg(QString::fromLatin1(columnas)));
  for (size_t i = 0; i < guardadas.size(); ++i)
    ejecutar(QStringLiteral("INSERT INTO Filas VALUES (%1, %2)").arg(i + 1).arg(QString::fromUtf8(guardadas[i])));
  auto r = reporte("arpt1RegistroEventos");
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const DocumentoReporte& d = r->Documento();
  const int n = static_cast<int>(d.paginas.size());
  // With a single page, the number and the total would both be 1 and the checks below could not
  // tell one from the other.
  ASSERT_GE(n, 2);
  // Built from the pages the run really made, so a change in the layout does not break the test.
  // With 3 pages they would be 1, 2, 3 and 3, 3, 3: the first page must already show the final
  // total.
  QStringList paginas, totales;
  for (int p = 1; p <= n; ++p) {
    paginas << QString::number(p);
    totales << QString::number(n);
  }
  EXPECT_EQ(textos(d, "fldPagina"), paginas);
  EXPECT_EQ(textos(d, "fldTotalPaginas"), totales);
  for (const auto& v : vistos(d, "lblPaginaDe")) EXPECT_EQ(v.texto, QStringLiteral("de"));
  // No row may be lost or repeated at a page break, and the last one printed must be the last one
  // inserted.
  EXPECT_EQ(textos(d, "fldcpoCODIGO").size(), 150);
  EXPECT_EQ(textos(d, "fldcpoCODIGO").last(), QStringLiteral("150"));
}

TEST_P(DisenosVentasImpresos, ElResumenDiarioMuestraSusSubreportesSinDatosPropios) {
  filas("cpoIDOPERACIONCAJA VARCHAR(10), cpoDESCRIPCION_OPERACION VARCHAR(40), cpoDEBE DECIMAL(19,4), "
        "cpoHABER DECIMAL(19,4), cpoIDJORNADACAJA INTEGER",
        {"'AP', 'Apertura', 100, 0, 7", "'VE', 'Ventas', 1250.50, 0, 7", "'RE', 'Retiro', 0, 300, 7"});
  // The rows belong to this subreport alone. It is turned into a shared pointer because the host
  // report is given it as such.
  auto caja = std::shared_ptr<ReporteGrafico>(reporte("arpt1SUBResumenCaja"));
  ASSERT_TRUE(caja);
  auto host = leer("arptResumenDiario");
  ASSERT_TRUE(host);
  // Gets no FijarDatos: the host must run without a record set and print through its subreport.
  ReporteGrafico r(host);
  ASSERT_TRUE(r.FijarSubreporte(QStringLiteral("SR1"), caja));
  // The design must offer the eleven frames, SR1 to SR11. Only the first is filled here, so the
  // run also shows that empty frames do not stop it.
  for (int i = 1; i <= 11; ++i) EXPECT_TRUE(r.ExisteControl(QStringLiteral("SR%1").arg(i))) << i;
  ASSERT_TRUE(correr(r));
  const DocumentoReporte& d = r.Documento();
  // The subreport's elements are found in the host's document under their own control names, in
  // the order of their rows.
  EXPECT_EQ(textos(d, "fldcpoDESCRIPCION_OPERACION"), L({"Apertura", "Ventas", "Retiro"}));
  // 100 + 1250.50 + 0 = 1350.50 on the debit side, against the single 300 of the withdrawal on the
  // other.
  EXPECT_EQ(textos(d, "fldTotcpoDEBE"), L({"1.350,50"}));
  EXPECT_EQ(textos(d, "fldTotcpoHABER"), L({"300,00"}));
  // One heading for the three rows, so the subreport was laid out once.
  EXPECT_EQ(textos(d, "lblDebe").size(), 1);
}

TEST_P(DisenosVentasImpresos, CadaDisenoImprimeCadaColumnaDeSusFilas) {
  // One row carrying exactly the design's columns: every field of its
  // detail prints it, and the whole design lays out on its page.
  const QChar comilla = motor() == MotorPrueba::MariaDB ? QLatin1Char('`') : QLatin1Char('"');
  // Numbers the tables, since all the designs are printed in one database and each needs its own:
  // Filas1, Filas2 and so on. A design without columns takes no number.
  int tabla = 0;
  for (const Entrada& e : kDisenos) {
    SCOPED_TRACE(e.nombre);
    const QStringList columnas = lista(e.campos);
    const auto d = leer(e.nombre);
    if (!d) continue;
    ReporteGrafico r(d);
    // A design without columns gets neither table nor record set and is run as it is.
    if (!columnas.isEmpty()) {
      const QString nombre = QStringLiteral("Filas%1").arg(++tabla);
      QStringList definicion, valores;
      for (const QString& c : columnas) {
        // The names are quoted because one of them, "Forma de Pago", has spaces. Definitions and
        // values grow in the same loop, which keeps them in step for an INSERT that names no
        // columns. The value 7 is a text that also reads as a number.
        definicion << comilla + c + comilla + QStringLiteral(" VARCHAR(20)");
        valores << QStringLiteral("'7'");
      }
      ejecutar(QStringLiteral("CREATE TABLE %1 (%2)").arg(nombre, definicion.join(QStringLiteral(", "))));
      ejecutar(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(nombre, valores.join(QStringLiteral(", "))));
      auto rs = std::make_shared<clsRecordset>();
      ASSERT_TRUE(dbv.AbrirRs(*rs, QStringLiteral("SELECT * FROM ") + nombre));
      r.FijarDatos(rs);
    }
    ASSERT_TRUE(correr(r));
    ASSERT_FALSE(r.Documento().paginas.isEmpty());
    const SeccionReporte* detalle = d->SeccionDeTipo(TipoSeccion::Detail);
    ASSERT_NE(detalle, nullptr);
    for (const ControlReporte& c : detalle->controles) {
      // Boxes that are hidden or bound to no column are passed over, as are bar codes and other
      // controls, because they need not leave a text on the page.
      if (c.tipo != TipoControl::TextBox || c.campo.isEmpty() || !c.visible) continue;
      // Keeps the bytes alive while the pointer taken from them is used in the lookup and in the
      // messages.
      const QByteArray n = c.nombre.toUtf8();
      const QStringList t = textos(r.Documento(), n.constData());
      // One row must give exactly one element. The check is fatal because first() below needs a
      // list that is not empty.
      ASSERT_EQ(t.size(), 1) << n.constData();
      EXPECT_FALSE(t.first().isEmpty()) << n.constData();
    }
  }
}

// Without this, the TEST_P bodies above would be defined but never run; it creates them for each
// engine.
VELMORA_EN_CADA_MOTOR(DisenosVentasImpresos);

}  // namespace
