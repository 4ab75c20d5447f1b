/*
 * Turns a report key into the name of the built-in design that prints it. The key is first reduced
 * to a number; a few numbers are then settled by country, column layout or a question to the user,
 * and the rest are read from a fixed table. The table holds an empty name for the numbers the
 * switch decides, so the two must be kept in step. An empty name in the result means there is no
 * design to run, whether the key was unknown, the table has none or a choice was left unanswered.
 */
#include "EleccionDisenoReporte.h"

#include <QCoreApplication>

#include "IInfoFiscalCliente.h"
#include "companias/TextosPais.h"
#include "dialogos/DialogosInstalados.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// What the delivery note's report prints, in the country's words: the
// credit note of a return (a debit note of an invoice turned into one), or
// the delivery note itself.
QString DocumentoNotaEntrega(const EleccionDisenoReporte::Datos& d) {
  // Only kinds 5 and 6 print a debit or credit note here; any other value, including the -1 of a
  // run without a document, is titled as the delivery note itself.
  if (d.TipoEmitido != 5 && d.TipoEmitido != 6) return TextosPais::TituloNotaEntrega(d.CompaniaPais);
  const bool credito = d.TipoEmitido == 6;
  const std::unique_ptr<IInfoFiscalCliente> identidad = TextosPais::Identidad(d.CompaniaPais);
  // A country without an identity object leaves the title empty, just like an identity that
  // returns an empty title, so both cases reach the fixed Spanish wording below.
  const QString titulo =
      identidad ? (credito ? identidad->TituloDocumentoNotaCredito() : identidad->TituloDocumentoNotaDebito()) : QString();
  if (!titulo.isEmpty()) return titulo;
  return credito ? QStringLiteral("Nota de Crédito") : QStringLiteral("Nota de Débito");
}

// The design of each report number; "" for the reports chosen by a rule
// below and for those with no built-in design (they run from a template
// or in text mode only).
constexpr const char* kDisenos[132] = {
    "arpt1NotaES",                               // 0
    "",                                          // 1 by country
    "",                                          // 2 asks
    "",                                          // 3 asks
    "arpt1SubTotalVentas",                       // 4
    "arptResumenDiario",                         // 5
    "arpt1SUBResumenCaja",                       // 6
    "arpt1SUBFormaDePago",                       // 7
    "arptSUBVentasPorVendedor",                  // 8
    "arpt1SUBVentasPorMarca",                    // 9
    "arpt1SubTotalDevoluciones",                 // 10
    "arptDetallesVenta",                         // 11
    "arpt1NotaAjuste",                           // 12
    "arpt1NotaES",                               // 13
    "arptSUBVentasPorVendedor",                  // 14
    "arpt1SUBVentasPorMarca",                    // 15
    "arpt1ListaPreciosUsuario",                  // 16
    "",                                          // 17 asks
    "",                                          // 18 by columns
    "",                                          // 19 by country and columns
    "",                                          // 20 by columns
    "arpt1ComprobanteCaja",                      // 21
    "arpt1VentasListadoDeVentas",                // 22
    "arpt1ArticulosVendidos",                    // 23
    "arpt1ArticulosVendidos",                    // 24
    "arpt1MovimientoInventarioArticulo",         // 25
    "arpt1ArticulosVendidos",                    // 26
    "arpt1ListadoComisiones",                    // 27
    "arpt1NotaTraslado",                         // 28
    "arpt1Devoluciones_POS_01",                  // 29
    "arptSUBVentasPorVendedor",                  // 30
    "arptSUBVentasPorVendedor",                  // 31
    "arpt1EstadoDeCuenta1",                      // 32
    "arptListadoVentasRango",                    // 33
    "artp1CuentasPlanificacionCobranzas",        // 34
    "arpt1ListadoInventarioCostos",              // 35
    "arpt1ListadoInventarioPrecios2",            // 36
    "arpt1FiscalLibroDeComprasComprobanteImportacion",  // 37
    "",                                          // 38 asks
    "arpt1ListadoESInventario",                  // 39
    "arpt1ListadoESInventario",                  // 40
    "arpt1ListadoAjustesInventario",             // 41
    "arpt1SUBFlujoCajaVentas",                   // 42
    "arpt1FiscalRelacionDiariaVentas",           // 43
    "arpt1ListadoArticulosVendidos",             // 44
    "arpt1VentasListadoDocumentos",              // 45
    "arpt1EstadoDeCuenta1R",                     // 46
    "arpt1ListadoArticulosVendidosMontos",       // 47
    "arpt1SUBResumenFiscalVentas",               // 48
    "arpt1NCND",                                 // 49
    "",                                          // 50 none
    "",                                          // 51 none
    "",                                          // 52 asks
    "arpt1SerialesCategorias",                   // 53
    "arpt1ListadoInventarioSeriales",            // 54
    "arpt1NotaAjuste",                           // 55
    "arpt1ListadoInventarioSeriales",            // 56
    "arpt1SUBVentaPorDepartamento",              // 57
    "arpt1PagosCuenta",                          // 58
    "arpt1RenglonesVentaSeriales",               // 59
    "arpt1SUBPagosCuenta",                       // 60
    "arpt1TomaInventario",                       // 61
    "arpt1FiscalVentasZ",                        // 62
    "arpt1InventarioResumenKardex",              // 63
    "arpt1TextoPlano02Columnas",                 // 64
    "arpt1ListadoInventario_01_Fecha",           // 65
    "arpt1InventarioResumenKardexFiscal",        // 66
    "arpt1RegistroEventos",                      // 67
    "arpt1ListadoCompras",                       // 68
    "arpt1SubMovimientosBancarios",              // 69
    "arpt1ComprobantePago",                      // 70
    "arpt1SUBCuentasPago",                       // 71
    "arpt1SUBCuentasPagosCaja",                  // 72
    "arpt1FiscalListadoIM",                      // 73
    "arpt1BancosEstadoDeCuenta",                 // 74
    "",                                          // 75 asks
    "arpt1TextoPlano02Columnas",                 // 76
    "arpt1SUBCuentasPagoAdelantosUsados",        // 77
    "arpt1ServiciosHoja",                        // 78
    "arpt1ServiciosHoja",                        // 79
    "arpt1SUBServiciosServicios",                // 80
    "arpt1SUBServiciosInsumos",                  // 81
    "arpt1SUBServiciosServicios",                // 82
    "",                                          // 83 none
    "arpt1ServiciosActividadPersonal",           // 84
    "arpt1ItemsCompuestos",                      // 85
    "arpt1VentasPorVendedor",                    // 86
    "arpt1InventarioMovimientoSeriales",         // 87
    "arpt1InventarioMovimientoSeriales",         // 88
    "arpt1InventarioMovimientoSeriales",         // 89
    "arpt1InventarioMovimientoSeriales",         // 90
    "",                                          // 91 asks
    "arpt1VentasHistoricoCliente",               // 92
    "arpt1InventarioHistoricoCompraVenta",       // 93
    "arpt1Clientes",                             // 94
    "arpt1VentasComanda01",                      // 95
    "arpt1ServiciosListadoGeneral",              // 96
    "arpt1TablaPrecios",                         // 97
    "arpt1PagosCuenta",                          // 98
    "arpt1ComprobanteRetencionIVAProv2",         // 99
    "arpt1ListadoInventarioProveedores",         // 100
    "arpt1SUBVentaPorDepartamento",              // 101
    "arpt1VentasFacturadoCliente",               // 102
    "arpt1FiscalKardexArticulo",                 // 103
    "arpt1VentasFormasDePago",                   // 104
    "arpt1ComprobanteRetencionISLR",             // 105
    "arpt1ServiciosRelacionInsumos",             // 106
    "arpt1PagoComision",                         // 107
    "arpt1SUBPagoComisionesServicios",           // 108
    "arpt1SubPagoBonificaciones",                // 109
    "arpt1ArticulosTrasladados",                 // 110
    "arpt1TextoPlano02Columnas",                 // 111
    "arpt1ListadoPlantillasServicios",           // 112
    "arpt1TextoPlano02Columnas",                 // 113
    "arpt1ServicioHojaTendel",                   // 114
    "",                                          // 115 asks
    "arpt1HistorialAsistenciaPacientes",         // 116
    "arpt1ListaPreciosTag",                      // 117
    "arpt1InventarioBarcodes",                   // 118
    "arpt1SUBCuentasPagosRetenciones",           // 119
    "",                                          // 120 none
    "arpt1ServiciosHojaVisita",                  // 121
    "artp1VentasListadoOperacionesVenta",        // 122
    "arpt1DeclaracionIVAPeriodo",                // 123
    "arpt1CajaResumenJornada",                   // 124
    "",                                          // 125 none
    "arpt1VentasRelacionCompuesto",              // 126
    "arpt1InventarioListadoTallas",              // 127
    "arpt1ListadoInventarioComprometido",        // 128
    "arpt1SUBOdontograma",                       // 129
    "arpt1HistoriaClinica01",                    // 130
    "arpt1FiscalLibroLicores",                   // 131
};

// The title for questions that bring none of their own. The fixed name covers a program that never
// set its application name.
QString producto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

// Shortens the option prompt for the questions below: numero is how many options are offered and
// predeterminada the one preselected, counted from 1. Questions with two options leave o3 and o4
// empty. The result is the number of the chosen option, which callers compare with 1 to 4.
qint32 opciones(qint32 numero, qint32 predeterminada, const QString& titulo, const QString& o1, const QString& o2,
                const QString& o3 = {}, const QString& o4 = {}) {
  return DialogosInstalados::PromptOpciones(false, numero, predeterminada, titulo, o1, o2, o3, o4);
}

// The design of the option answered; none when no option was chosen (a
// cancelled choice, or nobody there to choose): the report then shows
// nothing.
QString entre(qint32 respuesta, const QString& primera, const QString& segunda) {
  // Both names are already computed when this runs, so the answer only picks between them.
  // Anything other than 1 or 2 gives an empty name rather than the default option.
  return respuesta == 1 ? primera : respuesta == 2 ? segunda : QString();
}

// Asks a Yes/No question and reports true only for an explicit Yes, so any other result of the
// message box counts as No. siPredeterminado moves only the preselected button; it does not change
// what an unanswered question returns.
bool preguntaSiNo(const QString& texto, int icono, bool siPredeterminado, const QString& titulo) {
  const int estilo = vb::YesNo | icono | (siPredeterminado ? vb::DefaultButton1 : vb::DefaultButton2);
  return ServicioMensajes::MsgBox(texto, estilo, titulo.isEmpty() ? producto() : titulo) == vb::Yes;
}
}  // namespace

// Accepts exactly one spelling per report, so two different keys can never lead to the same
// number. "REPORTES_38" gives 38, while "reportes_38", "REPORTES_038" and "REPORTES_+38" all give
// -1.
qint32 EleccionDisenoReporte::NumeroDeClave(const QString& claveReporte) {
  static const QString prefijo = QStringLiteral("REPORTES_");
  if (!claveReporte.startsWith(prefijo)) return -1;
  const QStringView resto = QStringView(claveReporte).mid(prefijo.size());
  // Three digits are enough for the highest number, 131, and the limit also keeps the conversion
  // below far from overflow.
  if (resto.isEmpty() || resto.size() > 3) return -1;
  // Compares with the plain digits 0 to 9, so signs, spaces and the digits of other scripts are
  // refused before the conversion sees them.
  for (QChar c : resto)
    if (c < u'0' || c > u'9') return -1;
  // The size test lets the single "0" through, since report 0 is valid, while "00" and "07" are
  // refused.
  if (resto.size() > 1 && resto.front() == u'0') return -1;
  const qint32 n = resto.toInt();
  // 131 is the last index of kDisenos, so "REPORTES_132" is rejected here. Adding a report means
  // raising this limit together with the table size and the check in DisenoFijo.
  return n <= 131 ? n : -1;
}

QString EleccionDisenoReporte::DisenoFijo(qint32 numero) {
  // The method is public and may be called with a number that did not come from NumeroDeClave, so
  // the range is checked again before indexing the array.
  if (numero < 0 || numero > 131) return {};
  // Reports decided in Elegir have an empty entry, so a caller that must not raise a question can
  // use this method and treat an empty answer as undecided.
  return QString::fromLatin1(kDisenos[numero]);
}

// Layouts 1 to 3 map to the designs numbered one higher, so layout 2 gives
// arpt1VentasFacturaOficina03, and layout 4 has a design of its own. The default of 0 and every
// unknown value use the plain office invoice.
QString EleccionDisenoReporte::DisenoFacturaPorColumnas(qint32 columnas) {
  switch (columnas) {
    case 1: return QStringLiteral("arpt1VentasFacturaOficina02");
    case 2: return QStringLiteral("arpt1VentasFacturaOficina03");
    case 3: return QStringLiteral("arpt1VentasFacturaOficina04");
    case 4: return QStringLiteral("arpt1VentasFacturasLicores");
    default: return QStringLiteral("arpt1VentasFacturaOficina");
  }
}

// Follows the invoice numbering for layouts 1 to 3 but has no case for 4, so a company on layout 4
// gets the plain delivery note.
QString EleccionDisenoReporte::DisenoNotaEntregaPorColumnas(qint32 columnas) {
  switch (columnas) {
    case 1: return QStringLiteral("arpt1VentasNotaDeEntrega02");
    case 2: return QStringLiteral("arpt1VentasNotaDeEntrega03");
    case 3: return QStringLiteral("arpt1VentasNotaDeEntrega04");
    default: return QStringLiteral("arpt1VentasNotaDeEntrega");
  }
}

bool EleccionDisenoReporte::CompaniaEsMexico(const QString& pais) {
  return pais.compare(QLatin1String("mx"), Qt::CaseInsensitive) == 0;
}

// Fills the result step by step and returns from within each case. hayPregunta is set before the
// prompt opens, so a caller can tell an abandoned choice (true with an empty name) from a report
// without a design (false with an empty name).
EleccionDisenoReporte::Resultado EleccionDisenoReporte::Elegir(const QString& claveReporte, const Datos& datos) {
  Resultado r;
  const qint32 n = NumeroDeClave(claveReporte);
  // An unrecognised key leaves with the untouched result: empty name, no question asked.
  if (n < 0) return r;
  const QString mexicana = QStringLiteral("arpt1_MX_Ventas_FacturaOficina01");
  switch (n) {
    // Looks at the country alone; the column layout is not consulted, unlike in report 19.
    case 1:
      r.nombre = CompaniaEsMexico(datos.CompaniaPais) ? mexicana : QStringLiteral("arpt1VentasFacturaOficina");
      return r;
    // The country wins over the layout: with layout 3, "MX" still gives the Mexican invoice, while
    // another country gives arpt1VentasFacturaOficina04.
    case 19:
      r.nombre = CompaniaEsMexico(datos.CompaniaPais) ? mexicana : DisenoFacturaPorColumnas(datos.DocColumnasFactura);
      return r;
    // These two delivery notes share one rule and ignore the country.
    case 18:
    case 20:
      r.nombre = DisenoNotaEntregaPorColumnas(datos.DocColumnasFactura);
      return r;
    // The second option leads to arpt1ListadoInventarioCostos, the design report 35 uses without
    // asking.
    case 2:
      r.hayPregunta = true;
      r.nombre = entre(opciones(2, 1, QStringLiteral("Seleccionar Formato"), QStringLiteral("Costo Actual"),
                                QStringLiteral("Costo promedio")),
                       QStringLiteral("arpt1ListadoInventario_01"), QStringLiteral("arpt1ListadoInventarioCostos"));
      return r;
    // Yes is the preselected button, yet a question left unanswered still gives the design without
    // the customer's name.
    case 3:
      r.hayPregunta = true;
      r.nombre = preguntaSiNo(QStringLiteral("¿Incluir nombre del cliente?"), vb::Question, true, datos.Titulo)
                     ? QStringLiteral("arpt1MovimientoCaja_02")
                     : QStringLiteral("arpt1MovimientoCaja_01");
      return r;
    // The question names the document really printed, so a return reads as a credit note. The
    // column layout applies to both answers: with layout 2, the complete format gives
    // arpt1VentasNotaDeEntrega03 and the free form gives arpt1VentasFacturaOficina03.
    case 17:
      r.hayPregunta = true;
      r.nombre = entre(opciones(2, 1, QStringLiteral("Formato de ") + DocumentoNotaEntrega(datos), QStringLiteral("Completo"),
                                QStringLiteral("Forma Libre")),
                       DisenoNotaEntregaPorColumnas(datos.DocColumnasFactura),
                       DisenoFacturaPorColumnas(datos.DocColumnasFactura));
      return r;
    case 38: {
      r.hayPregunta = true;
      // Marks that this run decides the grouped setting, which lets a caller leave its own value
      // alone for the other reports.
      r.tocaLibroAgrupado = true;
      r.libroAgrupado = false;
      const qint32 a = opciones(4, 2, QStringLiteral("Seleccionar tipo de libro fiscal"),
                                QStringLiteral("Sin agrupar, letras grandes"),
                                QStringLiteral("Sin agrupar, letras pequeñas"), QStringLiteral("Agrupado, letras grandes"),
                                QStringLiteral("Agrupado, letras pequeñas"));
      // Answers 1 and 2 are the ungrouped books and 3 and 4 the grouped ones, large print before
      // small in each pair. Small ungrouped print, option 2, is the preselected one.
      switch (a) {
        case 1: r.nombre = QStringLiteral("arpt1FiscalLibroDeVentas"); break;
        case 2: r.nombre = QStringLiteral("arpt1FiscalLibroDeVentas1_2"); break;
        case 3: r.nombre = QStringLiteral("arpt1FiscalLibroDeVentas2"); break;
        case 4: r.nombre = QStringLiteral("arpt1FiscalLibroDeVentas2_2"); break;
        // Without a valid option the name stays empty and libroAgrupado ends false, although
        // tocaLibroAgrupado is already true.
        default: break;
      }
      r.libroAgrupado = a == 3 || a == 4;
      return r;
    }
    // No is preselected here, so both a quick confirmation and a missing answer give the price
    // list without stock.
    case 52:
      r.hayPregunta = true;
      r.nombre = preguntaSiNo(QStringLiteral("¿Desea incluir la existencia?"), vb::Exclamation, false, datos.Titulo)
                     ? QStringLiteral("arpt1ListadoPreciosExistencias")
                     : QStringLiteral("arptListadoPrecios");
      return r;
    case 75:
      r.hayPregunta = true;
      r.nombre = entre(opciones(2, 1, QStringLiteral("Formato de Comprobante"), QStringLiteral("Formato Básico"),
                                QStringLiteral("Formato Detallado")),
                       QStringLiteral("arpt1BancosComprobanteCheque"),
                       QStringLiteral("arpt1BancosComprobanteChequeRetenciones"));
      return r;
    // Here too the preselected No matches the unanswered case: the design limited to the staff's
    // part.
    case 91:
      r.hayPregunta = true;
      r.nombre = preguntaSiNo(QStringLiteral("¿Desea incluir comisión de la empresa?"), vb::Question, false, datos.Titulo)
                     ? QStringLiteral("arpt1DetallesServicios")
                     : QStringLiteral("arpt1DetallesServicioSoloPersonal");
      return r;
    // The summary option maps to the design whose name ends in 2 and the detailed one to the name
    // without it; keep the order of the arguments.
    case 115:
      r.hayPregunta = true;
      r.nombre = entre(opciones(2, 1, QStringLiteral("Seleccionar Formato"), QStringLiteral("Formato Resumido"),
                                QStringLiteral("Formato detallado")),
                       QStringLiteral("arpt1SubServiciosServiciosTendel2"),
                       QStringLiteral("arpt1SubServiciosServiciosTendel"));
      return r;
    // Covers the numbers with a fixed design and those with none, whose empty entry passes through
    // unchanged.
    default:
      r.nombre = DisenoFijo(n);
      return r;
  }
}
