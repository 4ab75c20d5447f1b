/*
 * Writes the page-number text into a label from the texts of two other controls, whenever a band
 * holding all three is formatted. AlFormatear is the hook; it checks the band's controls on each
 * call, so it can be attached to a design that lacks them. SeccionDeEtiqueta answers the same
 * question for a whole design without changing it, and Disenos supplies names for EventosComunes
 * to attach the hook to.
 */
#include "EtiquetaPaginas.h"

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

namespace {
const QString kEtiqueta = QStringLiteral("lbNumeracionPaginas");
const QString kDesde = QStringLiteral("lbNPDesde");
const QString kHasta = QStringLiteral("lbNPHasta");

// Ignores case, so a control named LBNPDESDE in a design still matches lbNPDesde.
bool tiene(const SeccionReporte& s, const QString& nombre) {
  for (const ControlReporte& c : s.controles)
    if (c.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return true;
  return false;
}
}  // namespace

// Joins the texts as they stand, without reading them as numbers: "3" and "12" give "Página 3 de
// 12", and an empty total gives "Página 3 de " with nothing after it.
QString EtiquetaPaginas::Texto(const QString& actual, const QString& total) {
  return QStringLiteral("Página ") + actual + QStringLiteral(" de ") + total;
}

QString EtiquetaPaginas::SeccionDeEtiqueta(const ReporteGrafico& reporte) {
  // The first band with the label decides. If that band lacks either field the result is empty,
  // and later bands are not searched.
  for (const SeccionReporte& s : reporte.Diseno().secciones)
    if (tiene(s, kEtiqueta)) return tiene(s, kDesde) && tiene(s, kHasta) ? s.nombre : QString();
  return {};
}

void EtiquetaPaginas::AlFormatear(ReporteGrafico& reporte, const QString& seccion) {
  const SeccionReporte* s = reporte.Diseno().Seccion(seccion);
  // All three controls must be in this band before anything is written, so a design with the label
  // in one band and the fields in another is left untouched. A band name the design does not know
  // also ends here.
  if (!s || !tiene(*s, kEtiqueta) || !tiene(*s, kDesde) || !tiene(*s, kHasta)) return;
  // The two fields are read at this moment, not remembered. When a band is laid out again after
  // lbNPHasta has gone from "1" to "12", the label is rewritten from "Página 1 de 1" to "Página 1
  // de 12".
  reporte.FijarTexto(kEtiqueta, Texto(reporte.Texto(kDesde), reporte.Texto(kHasta)));
}

const QStringList& EtiquetaPaginas::Disenos() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A name that also appears among the integrated designs does no harm, because
  // EventosComunes adds the hook once for each name.
  static const QStringList r = {
      // The label in the page header.
      QStringLiteral("arpt1ArticulosTrasladados"), QStringLiteral("arpt1ArticulosVendidos"),
      QStringLiteral("arpt1CajaResumenJornada"), QStringLiteral("arpt1Clientes"), QStringLiteral("arpt1EstadoDeCuenta1"),
      QStringLiteral("arpt1EstadoDeCuenta1R"), QStringLiteral("arpt1FiscalKardexArticulo"),
      QStringLiteral("arpt1FiscalLibroLicores"), QStringLiteral("arpt1FiscalListadoIM"),
      QStringLiteral("arpt1FiscalRelacionDiariaVentas"), QStringLiteral("arpt1HistoriaClinica01"),
      QStringLiteral("arpt1HistorialAsistenciaPacientes"), QStringLiteral("arpt1InventarioBarcodes"),
      QStringLiteral("arpt1InventarioListadoTallas"), QStringLiteral("arpt1InventarioMovimientoSeriales"),
      QStringLiteral("arpt1ItemsCompuestos"), QStringLiteral("arpt1ListaPreciosTag"),
      QStringLiteral("arpt1ListaPreciosUsuario"), QStringLiteral("arpt1ListadoArticulosVendidosMontos"),
      QStringLiteral("arpt1ListadoCompras"), QStringLiteral("arpt1ListadoInventarioComprometido"),
      QStringLiteral("arpt1ListadoInventarioCostos"), QStringLiteral("arpt1ListadoInventarioPrecios2"),
      QStringLiteral("arpt1ListadoInventarioProveedores"), QStringLiteral("arpt1ListadoInventario_01"),
      QStringLiteral("arpt1ListadoInventario_01_Fecha"), QStringLiteral("arpt1ListadoPlantillasServicios"),
      QStringLiteral("arpt1ListadoPreciosExistencias"), QStringLiteral("arpt1MovimientoCaja_01"),
      QStringLiteral("arpt1MovimientoCaja_02"), QStringLiteral("arpt1NotaES"), QStringLiteral("arpt1NotaTraslado"),
      QStringLiteral("arpt1PagosCuenta"), QStringLiteral("arpt1VentasFacturadoCliente"),
      QStringLiteral("arpt1VentasFormasDePago"), QStringLiteral("arpt1VentasListadoDeVentas"),
      QStringLiteral("arpt1VentasRelacionCompuesto"), QStringLiteral("arptDetallesVenta"),
      QStringLiteral("arptListadoPrecios"), QStringLiteral("arptListadoVentasRango"),
      QStringLiteral("arptResumenDiario"), QStringLiteral("artp1VentasListadoOperacionesVenta"),
      // The label in the page footer.
      QStringLiteral("arpt1ComprobantePago"), QStringLiteral("arpt1DetallesServicioSoloPersonal"),
      QStringLiteral("arpt1DetallesServicios"), QStringLiteral("arpt1FiscalLibroDeComprasComprobanteImportacion"),
      QStringLiteral("arpt1InventarioResumenKardexFiscal"), QStringLiteral("arpt1MovimientoInventarioArticulo"),
      QStringLiteral("arpt1PagoComision"), QStringLiteral("arpt1RenglonesVentaSeriales"),
      QStringLiteral("arpt1ServiciosActividadPersonal"), QStringLiteral("arpt1ServiciosHoja"),
      QStringLiteral("arpt1ServiciosRelacionInsumos"), QStringLiteral("arpt1TextoPlano02Columnas"),
      QStringLiteral("arpt1VentasNotaDeEntrega"), QStringLiteral("arpt1VentasNotaDeEntrega02"),
      QStringLiteral("arpt1VentasNotaDeEntrega03"), QStringLiteral("arpt1VentasNotaDeEntrega04"),
      QStringLiteral("artp1CuentasPlanificacionCobranzas"),
      // These two carry the controls too: without the text the label
      // would print nothing.
      QStringLiteral("arpt1ServiciosListadoGeneral"), QStringLiteral("arpt1DeclaracionIVAPeriodo"),
  };
  return r;
}
