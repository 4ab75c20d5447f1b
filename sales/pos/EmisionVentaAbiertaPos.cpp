#include "pos/EmisionVentaAbiertaPos.h"

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "comunes/PermisosDocumentoVenta.h"
#include "documentos/EmisionFacturaVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "documentos/SolicitudDocumentoVenta.h"
#include "precios/PreciosVenta.h"
#include "venta/clsRegistroVenta.h"

EmisionVentaAbiertaPos::EmisionVentaAbiertaPos(clsDB& db, std::shared_ptr<IRutasEmisionFactura> rutas,
                                               std::function<bool()> esMexico)
    : db_(db), rutas_(rutas ? std::move(rutas) : RegistroServicios::obtener<IRutasEmisionFactura>()),
      esMexico_(std::move(esMexico)) {
  if (!esMexico_)
    esMexico_ = [] {
      return RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().idPais.compare(
                 QStringLiteral("mx"), Qt::CaseInsensitive) == 0;
    };
}

bool EmisionVentaAbiertaPos::Emitir(clsRegistroVenta& venta, const QString& idCliente,
                                    const std::function<void()>& abrirCliente) {
  const qint32 idVenta = venta.Encabezado().idVenta;
  if (idVenta <= 0) return false;
  // Asked silently: the card is only a chance to name the customer; the
  // issue below refuses what the user may not print.
  if (!PermisosDocumentoVenta(db_).PermisoEmitirDocumentoVenta(SolicitudDocumentoVenta::Factura, idVenta) &&
      idCliente.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0 && abrirCliente)
    abrirCliente();
  PreciosVenta(venta.Renglones(), db_).CompletarInfoTodosLosRenglones();
  // The keyboard point of sale confirms as its options say and prints the
  // delivery note in its own layout.
  if (!rutas_->ImpresoraFiscalHabilitada() && esMexico_())
    return rutas_->ImprimirDocumentoReporte(idVenta, kNotaEntrega,
                                            {.EsPuntoDeVenta = true, .Confirmar = true, .ComoNotaDeEntrega = true});
  return EmisionFacturaVenta(db_, rutas_).EmitirFacturaVenta(idVenta, nullptr, false, false, true);
}
