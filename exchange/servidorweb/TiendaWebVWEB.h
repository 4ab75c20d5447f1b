#pragma once
#include <memory>

#include "web/ITiendaWeb.h"

// The web shop's orders as the exchange with the web service keeps them
// (ecPedidos and ecPagosPedidos): a sale linked to an order reads its
// sequence, its amount and what the customer paid online there. Paying the
// sale with that credit is the accounts' business, installed before.
class TiendaWebVWEB : public ITiendaWeb {
 public:
  explicit TiendaWebVWEB(std::shared_ptr<ITiendaWeb> anterior) : anterior_(std::move(anterior)) {}

  // Over the web shop installed so far.
  static void Instalar();

  // The order idPedido while it is valid; its paid total is the sum of its
  // valid payments (0 without any).
  Lectura LeerPedido(clsDB& db, const QString& idPedido, PedidoTiendaWeb& pedido, QString& motivo) override;
  ResultadoPasoVenta AplicarPagosPedido(clsDB& db, const EncabezadoVenta& venta, qint32 idCredito,
                                        const QString& cobrador) override;

 private:
  std::shared_ptr<ITiendaWeb> anterior_;
};
