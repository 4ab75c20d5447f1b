/*
 * Issues a sale through the report service. Elegir, which touches no state, settles the kind and
 * the report; Imprimir then checks rights, has the caller number the document, fills the
 * parameters and asks for the report. The order matters: a document refused by a right is not
 * numbered, but a failure after numbering returns false with the numbering already done.
 */
#include "comunes/ReporteFacturaVenta.h"

#include "IServicioReportes.h"
#include "ImpresionesReporte.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "comunes/PermisosDocumentoVenta.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"

namespace {
constexpr qint16 kReporteFacturaCaja = 1;
constexpr qint16 kReporteNotaEntrega = 17;
constexpr qint16 kReportePresupuesto = 18;
constexpr qint16 kReporteFacturaVenta = 19;
constexpr qint16 kReportePedido = 20;
}  // namespace

ReporteFacturaVenta::Eleccion ReporteFacturaVenta::Elegir(qint32 tipoPedido, bool esDevolucion, bool esNota,
                                                          bool companiaVenezolana, bool comoNotaDeEntrega,
                                                          bool esPuntoDeVenta, bool notaPorFactura) {
  Eleccion e;
  e.Imprime = true;
  e.TipoEmitido = tipoPedido;
  const qint16 factura = esPuntoDeVenta ? kReporteFacturaCaja : kReporteFacturaVenta;
  switch (tipoPedido) {
    case 0:
      if (esDevolucion) {
        e.TipoEmitido = 6;
        e.Reporte = factura;
      } else {
        if (esNota) e.TipoEmitido = 5;
        // Report 17 needs both flags. The kind stays 0 or 5, so rights and numbering still treat
        // the paper as an invoice or a debit note.
        e.Reporte = companiaVenezolana && comoNotaDeEntrega ? kReporteNotaEntrega : factura;
      }
      break;
    case 1:
      // A return is no delivery: it takes back what the sale's note
      // charged, so it is that note's credit note.
      if (esDevolucion && notaPorFactura) e.TipoEmitido = 6;
      e.Reporte = kReporteNotaEntrega;
      break;
    case 2:
      e.Reporte = kReportePresupuesto;
      break;
    case 4:
      e.Reporte = kReportePedido;
      break;
    default:
      // Resets what was filled in before the switch, so that Imprime is false again.
      e = Eleccion{};
      break;
  }
  return e;
}

bool ReporteFacturaVenta::Imprimir(const Venta& venta, qint32& tipo, bool enMonedaExtranjera, bool esPuntoDeVenta,
                                   bool comoNotaDeEntrega, const Numerar& numerar, const Completar& completar,
                                   bool* impreso) {
  if (impreso) *impreso = false;
  const Eleccion e =
      Elegir(tipo, venta.EsDevolucion, venta.EsNota, venta.CompaniaVenezolana, comoNotaDeEntrega, esPuntoDeVenta,
             venta.NotaPorFactura);
  if (!e.Imprime) return false;
  PermisosDocumentoVenta permisos(db_);
  // The right follows the kind issued, not the one asked: a delivery note turned into a credit
  // note gets 0 here and is checked as kind 6 further down.
  if (const qint32 p = PermisosDocumentoVenta::PermisoImpresion(e.TipoEmitido); p != 0) {
    if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false)) {
      ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(37136), vb::Exclamation,
                               Seguridad::NombreProducto());
      return false;
    }
  }
  // A note without its affected invoice stops before the issuing right is asked, so no refusal is
  // shown for it.
  if ((e.TipoEmitido == 5 || e.TipoEmitido == 6) && !venta.TieneVentaAfectada) return false;
  if ((e.TipoEmitido == 0 || e.TipoEmitido == 5 || e.TipoEmitido == 6) &&
      !permisos.PermisoEmitirFactura(e.TipoEmitido, venta.idVenta))
    return false;
  // numerar is required, and an empty one stops the printing; completar may be left empty.
  if (!numerar || !numerar(e.TipoEmitido)) return false;
  // Set once the numbering succeeded: a caller refused earlier keeps the kind it asked for, while
  // a later failure returns false with tipo already changed.
  tipo = e.TipoEmitido;

  IServicioReportes::Solicitud s;
  s.Numero = e.Reporte;
  s.Titulo = venta.Titulo;
  s.VistaPrevia = true;
  s.Parametros.Entero(QStringLiteral("idVenta"), venta.idVenta);
  s.Parametros.Indicador(QStringLiteral("MonedaExtranjera"), enMonedaExtranjera);
  s.Parametros.Entero(QStringLiteral("TipoEmitido"), e.TipoEmitido);
  if (completar && !completar(e.TipoEmitido, s.Parametros)) return false;
  // The count is taken just before the report because hecho alone does not tell a preview from a
  // print: 7 before and 8 after sets impreso, 7 and 7 does not.
  const quint64 antes = ImpresionesReporte::Cuenta();
  const bool hecho = Servicio<IServicioReportes>()->Reporte(s);
  if (impreso) *impreso = hecho && ImpresionesReporte::Cuenta() > antes;
  return hecho;
}
