/*
 * Shared ground for tests of the fiscal reports: it loads a design from the program's own folder,
 * searches a document already laid out, and keeps a table that pairs each design with its report
 * numbers and the columns its record set must carry. The searches work on the finished pages, by
 * the name of a control or by a printed text, and change nothing in them. The functions are
 * inline, so several test sources can include the header, and the two pieces of state, the
 * registration flag and the table, exist once for the whole program.
 */
#pragma once
// The fiscal designs as the program finds them beside itself, what a laid-out
// document shows of a control, and the columns each design binds as the
// catalogue gives them to the data builders.
#include <memory>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "designs/CatalogoDisenos.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/DocumentoReporte.h"
#include "designs/EventosFiscales.h"

namespace disenos_fiscales {

// The name is resolved against the default folder of the catalogue, so a test reads the same file
// the program would. error goes straight to Leer, and the pointer that Leer gives back is returned
// as it is; check it before use.
inline std::shared_ptr<DisenoReporte> cargar(const QString& nombre, QString& error) {
  return ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(CatalogoDisenos::CarpetaPredeterminada(), nombre), error);
}

// The designs' code, once for the whole test program (hooks chain).
inline void registrarEventos() {
  // A static inside an inline function is a single object for the whole program, whichever test
  // source calls first. Without the flag, each further call would chain the same hooks once more
  // and the designs' code would run repeatedly.
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  EventosFiscales::Registrar();
}

// The texts a control shows, page after page; page 0 means every page.
inline QStringList textos(const DocumentoReporte& d, const QString& control, int pagina = 0) {
  // A control that was not printed adds nothing, while one printed with no text adds an empty
  // string, so the size of the list tells the two apart. Control names are compared without regard
  // to case.
  QStringList r;
  for (int p = 0; p < d.paginas.size(); ++p) {
    // pagina counts from 1 and p from 0: pagina 2 lets through just p = 1. A page beyond the last
    // gives an empty list, not an error.
    if (pagina && p + 1 != pagina) continue;
    for (const auto& e : d.paginas[p].elementos)
      if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << e.texto;
  }
  return r;
}
// Same search as textos, for tests that need the box or the style and not just the text. The
// pointers lead into d itself, so they hold only while that document lives and its pages are left
// unchanged; do not pass a temporary.
inline QList<const ElementoPagina*> elementos(const DocumentoReporte& d, const QString& control, int pagina = 0) {
  QList<const ElementoPagina*> r;
  for (int p = 0; p < d.paginas.size(); ++p) {
    if (pagina && p + 1 != pagina) continue;
    for (const auto& e : d.paginas[p].elementos)
      if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << &e;
  }
  return r;
}
// Looks for the text in any control of any page. The whole text has to match, capitals included:
// "Total" does not find "Total:".
inline bool muestra(const DocumentoReporte& d, const QString& texto) {
  for (const auto& p : d.paginas)
    for (const auto& e : p.elementos)
      if (e.texto == texto) return true;
  return false;
}

struct Entrada {
  const char* diseno;
  // A number does not identify a design: four of the sales book entries below carry 38, each with
  // columns of its own.
  QList<int> reportes;
  const char* campos;  // space separated, as the record set must carry them
};

// The designs of the fiscal group with the columns their builders select.
inline const QList<Entrada>& entradas() {
  // Built on the first call and shared from then on, so the reference stays valid for the rest of
  // the run. The long column lists are adjacent literals that the compiler joins, so each piece
  // but the last must end in a space; without it "cpoNUMEROFACTURA" and "cpoALICUOTA" would become
  // one name.
  static const QList<Entrada> e = {
      {"arpt1FiscalLibroDeComprasComprobanteImportacion",
       {37},
       "cpoFECHA cpoPROVEEDORRIF cpoBASEIMPONIBLE cpoIMPUESTO cpoGRANTOTAL cpoPROVEEDORDESCRIPCION cpoNUMEROFACTURA "
       "cpoALICUOTA cpoSDCF cpoMONTORETENCIONGENERAL cpoNUMEROND cpoNUMERONC cpoABREVIATURADOCUMENTO "
       "cpoNUMEROCONTROL cpoTIPOTRANSACCION cpoNUMEROFACTURAAFECTADA cpoTIPOFISCALPROVEEDOR cpoPLANILLAIMPORTACION "
       "cpoNUMERONE cpoCOMPROBANTERETENCIONIVA cpoDESCUENTO"},
      {"arpt1FiscalLibroDeVentas",
       {38},
       "cpoFECHA cpoCLIENTERIF cpoBASEIMPONIBLE cpoIMPUESTO cpoGRANTOTAL cpoCLIENTEDESCRIPCION cpoNUMEROFACTURA "
       "cpoALICUOTA cpoEXENTO cpoMONTORETENCION cpoNUMEROND cpoNUMERONC cpoABREVIATURADOCUMENTO cpoNUMEROCONTROL "
       "cpoTIPOTRANSACCION cpoNUMEROFACTURAAFECTADA"},
      {"arpt1FiscalLibroDeVentas2",
       {38},
       "cpoSERIALIF cpoZ AgruparNC cpoTipoDOC cpoALICUOTA cpoFECHA cpoCLIENTERIF cpoBASEIMPONIBLE cpoIMPUESTO "
       "cpoGRANTOTAL cpoCLIENTEDESCRIPCION cpoNUMEROFACTURA cpoEXENTO cpoMONTORETENCION cpoNUMEROND cpoNUMERONC "
       "cpoNUMEROCONTROL cpoTIPOTRANSACCION cpoNUMEROFACTURAAFECTADA"},
      {"arpt1FiscalLibroDeVentas1_2",
       {38},
       "cpoFECHA cpoCLIENTERIF cpoBASEIMPONIBLEcn cpoIMPUESTOcn cpoGRANTOTAL cpoCLIENTEDESCRIPCION cpoNUMEROFACTURA "
       "cpoALICUOTAcn cpoEXENTO cpoMONTORETENCION cpoNUMEROND cpoNUMERONC cpoABREVIATURADOCUMENTO "
       "cpoNUMEROCONTROL cpoTIPOTRANSACCION cpoNUMEROFACTURAAFECTADA cpoBASEIMPONIBLEnc cpoIMPUESTOnc cpoALICUOTAnc "
       "cpoZ"},
      {"arpt1FiscalLibroDeVentas2_2",
       {38},
       "cpoSERIALIF cpoZ AgruparNC cpoTipoDOC cpoALICUOTA cpoFECHA cpoCLIENTERIF cpoBASEIMPONIBLEcn cpoIMPUESTOcn "
       "cpoGRANTOTAL cpoCLIENTEDESCRIPCION cpoNUMEROFACTURA cpoEXENTO cpoMONTORETENCION cpoNUMEROND cpoNUMERONC "
       "cpoNUMEROCONTROL cpoTIPOTRANSACCION cpoNUMEROFACTURAAFECTADA cpoBASEIMPONIBLEnc cpoIMPUESTOnc"},
      {"arpt1FiscalRelacionDiariaVentas",
       {43},
       "cpoDIA cpoNETO cpoIMPUESTOS cpoGRANTOTAL cpoNUMERO_DESDE cpoTOTALMOVIMIENTOS cpoNUMERO_HASTA "
       "cpoCREDITO_DESDE cpoCREDITO_HASTA cpoTOTALCREDITOS cpoSUBTOTAL cpoDESCUENTOS cpoTOTALANULADAS"},
      {"arpt1SUBResumenFiscalVentas", {48}, "cpoALICUOTADESC cpoBASEIMPONIBLE cpoIMPUESTO cpoMONTORETENCION cpoEXENTO"},
      {"arpt1FiscalVentasZ",
       {62},
       "cpoDIA cpoNUMERO_DESDE cpoZ cpoNUMERO_HASTA cpoSERIALIMPRESORAFISCAL cpoBASEIMPONIBLEnc cpoIMPUESTOnc "
       "cpoGRANTOTAL cpoEXENTO cpoNC_DESDE cpoNC_HASTA cpoALICUOTAIMPUESTO cpoBASEIMPONIBLEcn cpoIMPUESTOcn"},
      {"arpt1InventarioResumenKardexFiscal",
       {66},
       "cpoAGRUPAR cpoNOMBREAGRUPAR cpoCODIGOITEM cpoDETALLE_NOMBREITEMCONMARCA cpoETO cpoSTO cpoENTRADACOSTO "
       "cpoSALIDACOSTO cpoRA cpoUNIDAD cpoINICIAL"},
      {"arpt1FiscalListadoIM", {73}, "cpoCODIGO cpoNETO cpoALICUOTA cpoIMPUESTO cpoDESCRIPCION"},
      {"arpt1ComprobanteRetencionIVAProv2",
       {99},
       "cpoCOMPROBANTENUMERO cpoCOMPANIANOMBRE cpoPROVEEDORRIF cpoPROVEEDORDESCRIPCION cpoCOMPROBANTENUMEROTITULO "
       "cpoCOMPANIARIF cpoCOMPANIADIRECCION cpoFECHACOMPROBANTE cpoFECHACREACION cpoFECHA cpoBASEIMPONIBLE "
       "cpoIMPUESTO cpoGRANTOTAL cpoNUMEROFACTURA cpoALICUOTA cpoSDCF cpoMONTORETENCION cpoNUMEROND cpoNUMERONC "
       "cpoDOCUMENTO cpoNUMEROCONTROL cpoTIPOTRANSACCION cpoNUMEROFACTURAAFECTADA cpoNUMERONE cpoDEALER"},
      {"arpt1FiscalKardexArticulo",
       {103},
       "cpoITEMCODIGO cpoEncabezadoItem cpoUNIDADCODIGO cpoEncabezadoUnidad cpoFECHA cpoClienteProv "
       "cpoNUMERODOCUMENTO cpoEntrada_Cantidad cpoABREVIATURADOCUMENTO cpoUNIDADABREVIATURA "
       "cpoEntrada_MontoUnitario cpoSalida_Cantidad cpoSalida_MontoUnitario cpoEsInterno cpoEntrada_MontoTotal "
       "cpoSalida_MontoTotal cpoSALDOCANTIDAD cpoSALDOCOSTOTOTAL"},
      {"arpt1ComprobanteRetencionISLR",
       {105},
       "cpoCODIGOCOMPROBANTE cpoCOMPANIANOMBRE cpoPROVEEDORRIF cpoPROVEEDORDESCRIPCION cpoCOMPROBANTENUMERO "
       "cpoCOMPANIARIF cpoCOMPANIADIRECCION cpoFECHA cpoPROVEEDORDIRECCION cpoCODIGOXML cpoCONCEPTO "
       "cpoFECHAFACTURA cpoBASEIMPONIBLE cpoIMPUESTORETENIDO cpoNUMEROFACTURA cpoALICUOTA cpoNUMEROCONTROL "
       "cpoSUSTRAENDO"},
      {"arpt1DeclaracionIVAPeriodo",
       {123},
       "cpoTotalVentasInternasExentas cpoTotalVentasExportacion diBI_General diBI_Lujo diBI_Reducida diI_General "
       "diI_Lujo diI_Reducida cpoTotalVentasParaDeterminacion cpoTotalDebitoFiscalParaDeterminacion "
       "cpoCreditoFiscalTotalmenteDeducible cpoAjusteCreditosFiscalesPeriodosAnteriores cpoTotalComprasExentasOSDCF "
       "ceBI_General ceBI_Lujo ceBI_Reducida ceI_General ceI_Lujo ceI_Reducida ciBI_General ciBI_Lujo "
       "ciBI_Reducida ciI_General ciI_Lujo ciI_Reducida cpoTotalComprasParaDeterminacion "
       "cpoTotalCreditoFiscalParaDeterminacion cpoCreditoFiscalDeducibleProrrateo cpoTotalDebitosFiscales "
       "cpoTotalAjusteDebitoPeriodoAnterior cpoTotalCreditosFiscalesDeducibles cpoTotalCreditosFiscales "
       "cpoExcedenteCreditosFiscalesMesAnterior cpoReintegroSolicitadoSoloExportadores21 "
       "cpoReintegroSolicitadoServiciosAEntesExonesados81 cpoCertificadosDebitosExonerados "
       "cpoTotalCuotaTributaria cpoExcedenteCreditoFiscalMesSiguiente cpoRetencionesAcumuladasPorDescontar "
       "cpoRetencionesDelPeriodo cpoTotalRetenciones cpoRetencionesSoportadasYDescontadas "
       "cpoSaldoRetencionesNoAplicado cpoTotalImpuestoAPagar"},
      {"arpt1FiscalLibroLicores",
       {131},
       "cpoEncabezado1 cpoEncabezado2 cpoNumeroDocumento cpoFechaFactura cpoProveedorDescripcion "
       "cpoLicoresProcedencia cpoGrados cpoClaseLicor cpoLitrosNacional cpoFechaIngreso cpoLitrosImportado "
       "cpoTotalLitros"},
  };
  return e;
}

// split keeps empty parts, so the names must be separated by exactly one space, with none at
// either end: "a  b" would give three names, the middle one empty. The entry for report 73 gives
// five, from cpoCODIGO to cpoDESCRIPCION, in the order written.
inline QStringList campos(const Entrada& e) { return QString::fromLatin1(e.campos).split(QLatin1Char(' ')); }

}  // namespace disenos_fiscales
