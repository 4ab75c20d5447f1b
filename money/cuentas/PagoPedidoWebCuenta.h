#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "caja/SesionCaja.h"
#include "web/ITiendaWeb.h"

// The accounts' side of a web order that carried its payments: inside the
// sale's own transaction, never asking and never showing a window, the
// sale's receivable is paid with the credit those payments became, as far
// as that credit goes. The rest of the web store is whatever was installed
// before.
class PagoPedidoWebCuenta : public ITiendaWeb {
 public:
  // `sesion`: none for the running program's at each payment.
  explicit PagoPedidoWebCuenta(std::shared_ptr<ITiendaWeb> anterior, std::optional<SesionCaja> sesion = std::nullopt);

  Lectura LeerPedido(clsDB& db, const QString& idPedido, PedidoTiendaWeb& pedido, QString& motivo) override;
  ResultadoPasoVenta AplicarPagosPedido(clsDB& db, const EncabezadoVenta& venta, qint32 idCredito,
                                        const QString& cobrador) override;

  // The receivable of the sale in the session's company and branch; 0 when
  // it has none, below 0 when it could not be read.
  static qint32 CuentaPorCobrarVenta(clsDB& db, const SesionCaja& sesion, qint32 idVenta);

 private:
  std::shared_ptr<ITiendaWeb> anterior_;
  std::optional<SesionCaja> sesion_;
};
