/*
 * Bridges the steps of charging a sale to the windows that carry them out. The methods keep no
 * state here: they take what they need from their arguments and from the application's database
 * and session.
 */
#include "cobros/ui/CobrosVentaVentanas.h"

#include "caja/SesionCaja.h"
#include "cobros/LanzadorFormaDePago.h"
#include "preguntas/PreguntasDocumento.h"
#include "comunes/PreguntasVenta.h"
#include "nucleo/Core.h"
#include "taxes/ui/frmDesgloseImpuesto.h"
#include "taxes/ui/frmEditarRetencionIVA.h"

bool CobrosVentaVentanas::EditarRetencionIVA(qint32 idVenta) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  frmEditarRetencionIVA f(db);
  // Built anew at each call, PreguntasVenta takes the session the application has at that moment.
  f.asignarComprobante = [db](qint32 id) { PreguntasVenta(*db, SesionCaja::DeLaAplicacion()).MostrarComprobanteRetencionVenta(id); };
  f.idVenta(idVenta);
  // Asked after the sale is set; a false ends here without showing the window.
  if (!f.Listo()) return false;
  f.exec();
  return f.SeAcepto();
}

void CobrosVentaVentanas::MostrarDesgloseImpuesto(clsImpuesto* motor, const Monto&, bool permitirCambiarImpuesto) {
  if (!motor) return;
  frmDesgloseImpuesto::FormularioDesgloseImpuestoGlobal(*motor, true, permitirCambiarImpuesto,
                                                        Core::BaseDatosAplicacion());
}

bool CobrosVentaVentanas::PedirMonto(const QString& texto, Monto& monto) {
  bool porcentaje = false;
  bool total = false;
  Monto pedido;
  // The answer is collected in `pedido` and copied over `monto` only on success.
  if (!PreguntasDocumento().PedirMonto(pedido, monto, texto, porcentaje, total, false)) return false;
  monto = pedido;
  return true;
}

bool CobrosVentaVentanas::SolicitarFormaDePago(IVentanaVenta* ventana, PagosVenta& pagos, const Monto& monto,
                                               qint32 origen, qint32 idVenta) {
  QString beneficiario;
  return LanzadorFormaDePago::SolicitarFormaDePago(ventana, pagos, monto, origen, false, idVenta, false, beneficiario);
}
