#include "EventosDocumentosVenta.h"

#include <QStringList>

#include "AjustesDocumentosVenta.h"
#include "CodigoQRFactura.h"
#include "IInfoFiscalCliente.h"
#include "LogoEmpresa.h"
#include "componente/DisenoReporte.h"
#include "componente/EventosDisenos.h"
#include "componente/ReporteGrafico.h"
#include "companias/TextosPais.h"

namespace {

// The rows under a document line's description.
const QStringList& bajoLaDescripcion() {
  static const QStringList c = {QStringLiteral("fldcpoDETALLE_DESCRIPCIONTALLA"),
                                QStringLiteral("fldcpoDETALLE_CRDESC"), QStringLiteral("fldcpoDETALLE_SERIALES")};
  return c;
}

bool esDetalle(const ReporteGrafico& r, const QString& seccion) {
  const SeccionReporte* s = r.Diseno().Seccion(seccion);
  return s && s->tipo == TipoSeccion::Detail;
}

// The delivery notes' header: the current company's logo, when it has one,
// where its fiscal name and tax id stand (the top left corner of the page's
// printable area), and those two labels hidden.
void logoEmpresa(ReporteGrafico& r) {
  LogoEmpresa::DibujarLogoEmpresa(r, QStringLiteral("imgLogo"), QStringLiteral("lblCompaniaFiscal"), 0, 0,
                                  QStringLiteral("lblRIFCompania"));
}

// The issuer's block of an invoice, unless the company country's invoice
// forms carry it already.
void emisor(ReporteGrafico& r, const QString& seccion) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = TextosPais::Identidad();
  AjustesDocumentosVenta::BloqueEmisor(r, seccion, !identidad || !identidad->FacturaConEmisorPreimpreso());
}

bool esEncabezado(const ReporteGrafico& r, const QString& seccion) {
  const SeccionReporte* s = r.Diseno().Seccion(seccion);
  return s && s->tipo == TipoSeccion::ReportHeader;
}

// A printed sales document on letter paper: its lines' rows, and for some
// the column separators, the prompt-payment discount and the logo (the
// delivery notes) or the issuer's block (the invoices).
void documento(const char* nombre, bool prontoPago, bool conLogo) {
  const QString diseno = QString::fromLatin1(nombre);
  const QStringList separadores = AjustesDocumentosVenta::SeparadoresDeLinea(diseno);
  EventosReporte e;
  e.AlFormatear = [separadores, prontoPago, conLogo](ReporteGrafico& r, const QString& seccion) {
    if (esEncabezado(r, seccion)) {
      if (conLogo)
        logoEmpresa(r);
      else
        emisor(r, seccion);
    }
    if (!esDetalle(r, seccion)) return;
    AjustesDocumentosVenta::MostrarSoloConTexto(r, bajoLaDescripcion());
    AjustesDocumentosVenta::AjustarExento(r);
    if (prontoPago) AjustesDocumentosVenta::AjustarProntoPago(r);
    AjustesDocumentosVenta::EstirarSeparadores(r, seccion, separadores);
  };
  EventosDisenos::Agregar(diseno, std::move(e));
}

}  // namespace

void EventosDocumentosVenta::Registrar() {
  // Delivery notes, quotations and orders.
  for (const char* n : {"arpt1VentasNotaDeEntrega", "arpt1VentasNotaDeEntrega02", "arpt1VentasNotaDeEntrega03",
                        "arpt1VentasNotaDeEntrega04"})
    documento(n, true, true);
  // The office invoices.
  for (const char* n : {"arpt1VentasFacturaOficina", "arpt1VentasFacturaOficina02", "arpt1VentasFacturaOficina03"})
    documento(n, true, false);
  documento("arpt1VentasFacturaOficina04", false, false);
  documento("arpt1VentasFacturasLicores", false, false);

  // The Mexican invoice: its lines' rows and the QR code of its stamp.
  {
    EventosReporte e;
    e.AlFormatear = [](ReporteGrafico& r, const QString& seccion) {
      if (esEncabezado(r, seccion)) emisor(r, seccion);
      if (!esDetalle(r, seccion)) return;
      AjustesDocumentosVenta::MostrarSoloConTexto(r, bajoLaDescripcion());
      AjustesDocumentosVenta::AjustarExento(r);
    };
    e.AlIniciarPagina = &CodigoQRFactura::AlIniciarPagina;
    EventosDisenos::Agregar(QStringLiteral("arpt1_MX_Ventas_FacturaOficina01"), std::move(e));
  }

  // The kitchen ticket: variants and options only where a line has them,
  // and its total written with a point.
  {
    EventosReporte e;
    e.AlFormatear = [](ReporteGrafico& r, const QString& seccion) {
      const SeccionReporte* s = r.Diseno().Seccion(seccion);
      if (!s) return;
      if (s->tipo == TipoSeccion::Detail) {
        AjustesDocumentosVenta::MostrarSoloConTexto(
            r, {QStringLiteral("fldcpoVARIANTES"), QStringLiteral("fldcpoOPCIONESCOMPUESTO")});
      } else if (s->tipo == TipoSeccion::ReportFooter) {
        r.FijarTexto(QStringLiteral("tTotal"),
                     AjustesDocumentosVenta::TotalComanda(r.Campo(QStringLiteral("cpoSUMAPRECIOFULL"))));
      }
    };
    EventosDisenos::Agregar(QStringLiteral("arpt1VentasComanda01"), std::move(e));
  }
}
