#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;
struct EncabezadoVenta;

// Turning a web-shop order into a waiting sale: an order yields one sale.
// The sale's posting runs, inside its own transaction and before its
// commit, the order's claim (marked processed by this user at the server's
// clock, only while it is not processed yet) and the link between order
// and sale: the sale, the link and the mark are stored together or not at
// all, and of two stations generating the same order one sale stands.
class VentaDesdePedidoVWEB {
 public:
  // The writes of the claim, in their order.
  enum class Paso { Reclamo, Enlace };

  // The refusal of an order that already has its sale.
  static QString MotivoProcesado(qint32 idPedido);

  // Whether the order is processed, read before anything is asked. False
  // when the query failed; a missing order reads as processed (nothing to
  // generate).
  static bool PedidoProcesado(clsDB& db, qint32 idPedido, bool& procesado);

  // In the caller's transaction: claims the order for the sale and links
  // them. False with the reason when the order was processed meanwhile (or
  // is gone) or a statement failed: the caller rolls back.
  static bool RegistrarVentaDelPedido(clsDB& db, qint32 idPedido, qint32 idVenta, const QString& usuario,
                                      QString& motivo, const std::function<bool(Paso)>& alPaso = {});

  // The companion step of the sale's posting for the order (run again
  // with the posting after the server undid it).
  using Companero = std::function<bool(clsDB& db, const EncabezadoVenta& guardado, QString& motivo)>;
  static Companero CompaneroPosteo(qint32 idPedido, const QString& usuario,
                                   const std::function<bool(Paso)>& alPaso = {});
};
