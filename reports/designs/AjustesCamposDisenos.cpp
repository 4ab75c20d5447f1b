/*
 * Attaches small hooks to certain report designs so that their fields print something other than
 * the plain bound value. Registrar pairs each design's name with an EventosReporte, and the report
 * calls the hook as a section is formatted or as the report starts. The blanking of zeros is
 * driven by a table, while the margin, the document and the optional description have a hook each.
 * Margen and Documento hold the value rules apart from the report, so they can be called with
 * plain values.
 */
#include "AjustesCamposDisenos.h"

#include <vector>

#include <QCoreApplication>

#include "BlanqueoCeros.h"
#include "campos/AjustesCampos.h"
#include "clsRecordset.h"
#include "componente/EventosDisenos.h"
#include "componente/ReporteGrafico.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"

namespace {
// One field to blank: the control's name in the design and the data column that feeds it.
struct Celda {
  const char* control;
  const char* columna;
};
// The blanking of one design: the section it applies to and its fields. soloSinFormato is handed
// on as it stands to BlanqueoCeros for each of them.
struct Blanqueo {
  const char* diseno;
  const char* seccion;
  bool soloSinFormato;
  std::vector<Celda> celdas;
};

// One row per design and section; Registrar makes a hook from each, so another design of this kind
// needs only a new row. The names must match the design's own controls and columns.
const std::vector<Blanqueo> kBlanqueos = {
    {"arpt1CajaResumenJornada", "Detail", false,
     {{"FMonto1", "cpoSumaMontoEfectivo"}, {"FMonto2", "cpoSumaMontoTDebitoTCredito"},
      {"FMonto3", "cpoSumaMontoOtros"}, {"FMonto4", "cpoSumaMontoVentas"}, {"FMonto5", "cpoSumaMontoAbonos"},
      {"FMonto6", "cpoSumaMontoCompras"}, {"FMonto7", "cpoSumaMontoPagos"}, {"FMonto8", "cpoNumeroVentas"},
      {"FMonto9", "cpoNumeroAbonos"}, {"FMonto10", "cpoNumeroCompras"}, {"FMonto11", "cpoNumeroPagos"}}},
    {"arpt1InventarioListadoTallas", "Detail", false,
     {{"t1", "cpoC01"}, {"t2", "cpoC02"}, {"t3", "cpoC03"}, {"t4", "cpoC04"}, {"t5", "cpoC05"}, {"t6", "cpoC06"},
      {"t7", "cpoC07"}, {"t8", "cpoC08"}, {"t9", "cpoC09"}, {"t10", "cpoC10"}, {"t11", "cpoC11"}, {"t12", "cpoC12"},
      {"t13", "cpoC13"}, {"t14", "cpoC14"}, {"t15", "cpoC15"}, {"t16", "cpoC16"}, {"t17", "cpoC17"},
      {"t18", "cpoC18"}}},
    {"arpt1ListadoInventarioComprometido", "H_cpoUNIDAD", false, {{"fldComp", "cpoComprometido"}}},
    {"arpt1DetallesServicios", "Detail", false,
     {{"txtM2", "cpoCOSTOBASEINSUMOS"}, {"txtM3", "cpoCOSTOLAB"}, {"txtM4", "cpoCostoBaseTDC"}}},
    {"arpt1DetallesServicioSoloPersonal", "Detail", false,
     {{"txtM2", "cpoCOSTOBASEINSUMOS"}, {"txtM3", "cpoCOSTOLAB"}, {"txtM4", "cpoCostoBaseTDC"}}},
    {"arpt1ServiciosActividadPersonal", "Detail", false,
     {{"txtM2", "cpoCOSTOBASEINSUMOSLAB"}, {"txtM4", "cpoFechaRecibo"}}},
    {"arpt1InventarioResumenKardex", "Detail", true,
     {{"fc01", "cpoEE"}, {"fc02", "cpoET"}, {"fc03", "cpoEV"}, {"fc07", "cpoETO"}, {"fc04", "cpoSE"},
      {"fc05", "cpoST"}, {"fc06", "cpoSV"}, {"fc08", "cpoSTO"}}},
};

QString L(const char* s) { return QString::fromLatin1(s); }

QString producto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

// Tells whether a value counts as a number and, if so, puts it in m; on false m is left alone.
// Text must read as a number in the locale-independent form. Dates and booleans are refused by
// type, because QVariant would willingly turn a boolean into 0 or 1.
bool esNumero(const QVariant& v, Monto& m) {
  if (v.isNull() || !v.isValid()) return false;
  switch (v.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
      if (const auto x = Monto::leerInvariante(v.toString().trimmed())) {
        m = *x;
        return true;
      }
      return false;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::Bool:
      return false;
    default:
      if (!v.canConvert<double>() && !v.canConvert<Monto>()) return false;
      m = clsRecordset::MontoDe(v);
      return true;
  }
}

EventosReporte blanqueo(const Blanqueo& b) {
  EventosReporte e;
  const QString seccion = L(b.seccion);
  QList<QPair<QString, QString>> celdas;
  for (const Celda& c : b.celdas) celdas.append({L(c.control), L(c.columna)});
  const bool soloSinFormato = b.soloSinFormato;
  // The hook captures copies of the names, not the table row, so it depends on nothing outside
  // itself. It is called for other sections too and must leave those alone.
  e.AlFormatear = [seccion, celdas, soloSinFormato](ReporteGrafico& r, const QString& s) {
    if (s.compare(seccion, Qt::CaseInsensitive) != 0) return;
    for (const auto& [control, columna] : celdas) BlanqueoCeros::Blanquear(r, seccion, control, columna, soloSinFormato);
  };
  return e;
}

EventosReporte margenSeriales() {
  EventosReporte e;
  e.AlFormatear = [](ReporteGrafico& r, const QString& s) {
    if (s.compare(QLatin1String("Detail"), Qt::CaseInsensitive) != 0) return;
    const QString control = BlanqueoCeros::Control(r, s, QStringLiteral("txtMargen"), QStringLiteral("PVPSalida"));
    if (control.isEmpty()) return;
    const QString t = AjustesCamposDisenos::Margen(r.Campo(QStringLiteral("PVPSalida")),
                                                   r.Campo(QStringLiteral("CostoSalida")),
                                                   AjustesCampos::regionales().sDefaultMascaraMoneda);
    // The test is for null, not for empty: Margen gives a null string when there is no figure, and
    // the bound text then stays.
    if (!t.isNull()) r.FijarTexto(control, t);
  };
  return e;
}

EventosReporte documentoHistorico() {
  EventosReporte e;
  e.AlFormatear = [](ReporteGrafico& r, const QString& s) {
    if (s.compare(QLatin1String("Detail"), Qt::CaseInsensitive) != 0) return;
    // Past the last record there is no current row to read the two columns from, so the field is
    // left as it is.
    if (r.Datos() && r.Datos()->Eof()) return;
    r.FijarTexto(QStringLiteral("fldDoc"), AjustesCamposDisenos::Documento(r.Campo(QStringLiteral("cpoDOCUMENTOENTRADA")),
                                                                          r.Campo(QStringLiteral("cpoDOCUMENTOVENTA"))));
  };
  return e;
}

// Asks once, as the report starts, and the answer holds for the whole report. No is the default
// button, and any answer but Yes hides both the column and its heading.
EventosReporte descripcionCompras() {
  EventosReporte e;
  e.AlIniciar = [](ReporteGrafico& r) {
    const int estilo = vb::YesNo | vb::Question | vb::DefaultButton2;
    if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea mostrar la decripción de la compra en el reporte?"), estilo,
                                 producto()) == vb::Yes)
      return;
    // The column and its heading.
    const QString campo = BlanqueoCeros::Control(r, QStringLiteral("Detail"), QStringLiteral("Field8"),
                                                 QStringLiteral("cpoDescripcionCompra"));
    if (!campo.isEmpty()) r.FijarVisible(campo, false);
    r.FijarVisible(QStringLiteral("lblcpoDescripcionCompra"), false);
  };
  return e;
}
}  // namespace

// With price "12.50" and cost "8.00" it formats 4.50 with the given mask; a cost above the price
// gives a negative margin. If either value is no number, the result is a null string, which
// margenSeriales tells apart from a text.
QString AjustesCamposDisenos::Margen(const QVariant& precio, const QVariant& costo, const QString& mascara) {
  Monto p, c;
  if (!esNumero(precio, p) || !esNumero(costo, c)) return {};
  return FormatoValores::formatear(p - c, mascara);
}

QString AjustesCamposDisenos::Documento(const QVariant& entrada, const QVariant& venta) {
  const QVariant& v = entrada.isNull() || !entrada.isValid() ? venta : entrada;
  // Empty but not null, unlike the result of Margen: documentoHistorico writes it in any case, so
  // a movement without a document clears the field.
  if (v.isNull() || !v.isValid()) return QStringLiteral("");
  return clsRecordset::TextoDe(v);
}

// Adds the hooks under each design's name; a design's name here must be the one the report is
// opened with, or its hook is not found.
void AjustesCamposDisenos::Registrar() {
  for (const Blanqueo& b : kBlanqueos) EventosDisenos::Agregar(L(b.diseno), blanqueo(b));
  EventosDisenos::Agregar(QStringLiteral("arpt1SerialesCategorias"), margenSeriales());
  EventosDisenos::Agregar(QStringLiteral("arpt1InventarioHistoricoCompraVenta"), documentoHistorico());
  EventosDisenos::Agregar(QStringLiteral("arpt1ListadoCompras"), descripcionCompras());
}
