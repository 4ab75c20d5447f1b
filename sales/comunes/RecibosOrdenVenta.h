#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "numeros/Monto.h"

class clsDB;
struct LineaVenta;

// The receipts on account with which a customer paid, in advance, the
// instalments of the service-order lines that a sale now invoices whole:
// money already given for that very work, which the invoice applies by the
// instalments' own link to their receipts and never through the
// customer's general balance. It is how an order of the final consumer
// paid by receipts in an older database is billed once, its receipts
// spent on its own invoice and on nothing else.
class RecibosOrdenVenta {
 public:
  struct Recibo {
    qint32 idMovimientoCuenta = 0;
    // What is still open of it (Monto + Cancelado), above 0.
    Monto abierto;
  };

  explicit RecibosOrdenVenta(clsDB& db) : db_(db) {}

  // The order lines (idOrdenServicioDetalle) the sale's lines invoice
  // whole; none for a sale without them.
  static std::vector<qint32> LineasCompletas(const std::vector<LineaVenta>& lineas);

  // The open receipts of customer `idCliente` linked to an instalment of
  // those order lines, oldest first; nothing when a query failed. Read on
  // the caller's connection, inside its transaction when it holds one.
  std::optional<std::vector<Recibo>> Abiertos(const QString& idCliente, const std::vector<qint32>& lineasOrden);

  static Monto Total(const std::vector<Recibo>& recibos);
  static std::vector<qint32> Movimientos(const std::vector<Recibo>& recibos);

  // What the cashier is told before the rest is asked: `aplicado` of the
  // receipts pays the invoice, `restante` is left to pay.
  static QString TextoAplicados(const Monto& aplicado, const Monto& restante);
  // Why the sale was not saved: the receipts no longer cover what was told.
  static QString TextoYaNoAlcanzan();

 private:
  clsDB& db_;
};
