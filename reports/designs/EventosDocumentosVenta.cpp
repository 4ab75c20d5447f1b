#include "EventosDocumentosVenta.h"

#include <QStringList>

#include "AjustesDocumentosVenta.h"
#include "CodigoQRFactura.h"
#include "componente/DisenoReporte.h"
#include "componente/EventosDisenos.h"
#include "componente/ReporteGrafico.h"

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

// A printed sales document on letter paper: its lines' rows, and for some
// the column separators and the prompt-payment discount.
void documento(const char* nombre, bool prontoPago) {
  const QString diseno = QString::fromLatin1(nombre);
  const QStringList separadores = AjustesDocumentosVenta::SeparadoresDeLinea(diseno);
  EventosReporte e;
  e.AlFormatear = [separadores, prontoPago](ReporteGrafico& r, const QString& seccion) {
    if (!esDetalle(r, seccion)) return;
    AjustesDocumentosVenta::MostrarSoloConTexto(r, bajoLaDescripcion());
    if (prontoPago) AjustesDocumentosVenta::AjustarProntoPago(r);
    AjustesDocumentosVenta::EstirarSeparadores(r, seccion, separadores);
  };
  EventosDisenos::Agregar(diseno, std::move(e));
}

}  // namespace

void EventosDocumentosVenta::Registrar() {
  for (const char* n : {"arpt1VentasNotaDeEntrega", "arpt1VentasNotaDeEntrega02", "arpt1VentasNotaDeEntrega03",
                        "arpt1VentasNotaDeEntrega04", "arpt1VentasFacturaOficina", "arpt1VentasFacturaOficina02",
                        "arpt1VentasFacturaOficina03"})
    documento(n, true);
  documento("arpt1VentasFacturaOficina04", false);
  documento("arpt1VentasFacturasLicores", false);

  // The Mexican invoice: its lines' rows and the QR code of its stamp.
  {
    EventosReporte e;
    e.AlFormatear = [](ReporteGrafico& r, const QString& seccion) {
      if (esDetalle(r, seccion)) AjustesDocumentosVenta::MostrarSoloConTexto(r, bajoLaDescripcion());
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
