#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

class clsDB;

// What the orders window reads of the web shop's orders: the orders with
// their point, an order's cart lines priced from the current branch's
// inventory, its customer, its reported payments and the sales made from
// it. Every read is False when its query failed (the database has told the
// user) and leaves its list empty.
class PedidosVWEB {
 public:
  // The order list's filters: the "Procesado" and "Finiquitado" boxes and
  // a point (empty: every point).
  struct Filtro {
    bool Procesado = false;
    bool Finiquitado = false;
    QString idPunto;
  };
  struct Pedido {
    qint32 idPedido = 0;
    qint32 idUsuarioWEB = 0;
    QString idPunto;
    QString DescripcionPunto;
    QDateTime Fecha;
    Monto MontoAPagar;
    bool Procesado = false;
  };
  // A cart line; ConPrecio false when its item has no price row for its
  // list and unit in the inventory read.
  struct Renglon {
    qint32 idCarrito = 0;
    QString idItem;
    QString Descripcion;
    QString idUnidad;
    QString idLista;
    Monto Cantidad;
    bool RequiereSeriales = false;
    QString idDepartamento;
    bool Exento = false;
    bool ConPrecio = false;
    Monto Precio;
    Monto Importe() const { return Precio * Cantidad; }
    // "item - description (unit, list)", as a missing price names it.
    QString Nombre() const;
  };
  struct Contenido {
    QList<Renglon> Renglones;
    // The priced lines: their count and the sum of price x quantity.
    qint32 RenglonesConPrecio = 0;
    Monto Total;
    // "item - description (unit, list)" of each line without a price.
    QStringList SinPrecio() const;
  };
  struct Cliente {
    QString idCliente = QStringLiteral("DEF");
    QString idSede = QStringLiteral("DEF");
    bool Encontrado() const { return idCliente != QStringLiteral("DEF"); }
  };
  struct Pago {
    qint32 idPago = 0;
    qint32 idPedido = 0;
    QString Referencia;
    QDateTime Fecha;
    Monto MontoPago;
    bool Confirmado = false;
  };
  struct Venta {
    qint32 idVenta = 0;
    QDateTime Fecha;
    Monto GranTotal;
    bool Valida = false;
  };

  // The point codes that have orders, sorted.
  static bool PuntosConPedidos(clsDB& db, QStringList& puntos);
  // The orders not annulled whose processed and settled marks equal the
  // filter's boxes, each once (an order whose web user belongs to several
  // points shows the first of them by code), in order number.
  static bool CargarPedidos(clsDB& db, const Filtro& filtro, QList<Pedido>& pedidos);
  // The order's cart lines in line order, priced from the inventory's
  // price rows of the default cost layer.
  static bool ContenidoPedido(clsDB& db, qint32 idPedido, const QString& inventario, Contenido& contenido);
  // The customer and customer branch of the order's point (the first point
  // by code); "DEF" for both when the web user has no point or the point
  // no customer.
  static bool ClienteDelPedido(clsDB& db, qint32 idPedido, Cliente& cliente);
  // The active payments reported for the order, in payment order, and
  // their total (confirmed or not).
  static bool PagosPedido(clsDB& db, qint32 idPedido, QList<Pago>& pagos, Monto& total);
  // The sales made from the order and their total (valid or not).
  static bool VentasPedido(clsDB& db, qint32 idPedido, QList<Venta>& ventas, Monto& total);
  // The payment is active and not confirmed (Null counts as not
  // confirmed); false also when the query failed.
  static bool PagoPendiente(clsDB& db, qint32 idPago);
  // The payment's row; nullopt when it is missing or the query failed.
  static std::optional<Pago> DatosPago(clsDB& db, qint32 idPago);

  // The current branch's inventory, whose prices the orders are sold at.
  static QString InventarioSesion();
};
