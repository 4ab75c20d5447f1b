#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "PeticionPrecio.h"
#include "servidorweb/PedidosVWEB.h"
#include "servidorweb/VentaDesdePedidoVWEB.h"

class EntornoVenta;
class IVentanaVenta;
class clsDB;
class clsRegistroVenta;

// A web-shop order turned into a waiting sale of the back office, in two
// stages with the user's answers between them. Componer reads the order and
// prices its lines with the program's price rules (the price locator may
// show its own choice window then: nothing is written yet). Guardar saves
// the sale through the sale's posting, whose transaction also claims the
// order and links it to the sale: the sale, the claim and the link are
// stored together or not at all, and an order claimed meanwhile by another
// station leaves nothing behind.
class GeneracionVentaPedidoVWEB {
 public:
  enum class Estado {
    // The sale is composed with at least one line.
    Lista,
    // The order already has its sale (or is gone): MotivoProcesado.
    Procesado,
    // No line could be priced: nothing to save, nothing to tell.
    SinRenglones,
    // A query failed (the database told the user).
    Error
  };

  // The price look-up of one line; unset: the program's price locator.
  using Ubicador = std::function<bool(clsDB& db, PeticionPrecio& peticion)>;

  // db: the connection the order is read and the sale saved on. entorno:
  // rights, options and workstation of the sale (the installed one when
  // null).
  explicit GeneracionVentaPedidoVWEB(clsDB& db, std::shared_ptr<EntornoVenta> entorno = nullptr,
                                     Ubicador ubicador = {});
  ~GeneracionVentaPedidoVWEB();
  GeneracionVentaPedidoVWEB(const GeneracionVentaPedidoVWEB&) = delete;
  GeneracionVentaPedidoVWEB& operator=(const GeneracionVentaPedidoVWEB&) = delete;

  // Reads the order idPedido and composes its sale for the customer and
  // customer branch of the order's point ("DEF" for both without one):
  // salesperson "DEF", a draft made by `usuario` (in upper case), the
  // order number as its purchase document, one line a cart line priced in
  // the line's own list at the branch inventory `inventario`. A cart line
  // without a price row, or that the locator leaves without a price, stays
  // out of the sale and is named in SinPrecio.
  Estado Componer(qint32 idPedido, const QString& inventario, const QString& usuario);

  // After Componer: the lines left out, as "item - description (unit,
  // list)", and the lines of the sale.
  const QStringList& SinPrecio() const { return sinPrecio_; }
  qint32 Renglones() const;
  qint32 idPedido() const { return idPedido_; }
  const PedidosVWEB::Cliente& Cliente() const { return cliente_; }
  // The composed sale (its header and lines).
  clsRegistroVenta& Venta() { return *venta_; }

  // Saves the composed sale as a waiting sale of the back office, with the
  // order's claim and link in its transaction. True once committed:
  // idVenta holds the new sale. False when nothing was stored: the posting
  // has told the user why (the order processed meanwhile included).
  // ventana: the owner of the posting's messages (null: none).
  bool Guardar(IVentanaVenta* ventana, qint32& idVenta);

  // "Se creó una nueva venta en espera bajo el número: <idVenta>" and its
  // title.
  static QString MensajeGenerada(qint32 idVenta);
  static QString TituloGenerada();
  // The question before the generation.
  static QString PreguntaGenerar();
  // The question when lines are left out for want of a price, naming them.
  static QString PreguntaSinPrecio(const QStringList& sinPrecio);

  // Called as each write of the claim begins (tests); false fails it.
  std::function<bool(VentaDesdePedidoVWEB::Paso)> AlPaso;

 private:
  clsDB& db_;
  std::shared_ptr<EntornoVenta> entorno_;
  Ubicador ubicador_;
  std::unique_ptr<clsRegistroVenta> venta_;
  PedidosVWEB::Cliente cliente_;
  QStringList sinPrecio_;
  qint32 idPedido_ = 0;
  QString usuario_;
};
