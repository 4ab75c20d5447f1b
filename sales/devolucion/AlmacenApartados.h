#pragma once
#include <QString>

#include <vector>

#include "lineas/LineaVenta.h"

class clsDB;
class clsRenglonFactura;

// A customer's layaway: sale lines kept as ledger rows under the customer's
// code (idCliente, no sale) until a later sale of that customer takes them.
// The writers run inside the caller's transaction, never ask anything and
// return false with the reason, shown by the caller after its rollback.
class AlmacenApartados {
 public:
  explicit AlmacenApartados(clsDB& db) : db_(db) {}

  // Whether the customer has layaway rows; false when the query failed.
  bool ClienteTieneApartado(const QString& idCliente, bool& tiene);
  // The customer's layaway rows as lines (each with its row's key in
  // idApartado), leaving out those already in `lineas`.
  bool LeerApartado(const QString& idCliente, const clsRenglonFactura& lineas, std::vector<LineaVenta>& renglones);
  // Offers the customer's layaway and, when accepted, appends its rows to
  // the lines already entered. True when rows were loaded.
  bool CargarApartado(const QString& idCliente, clsRenglonFactura& lineas);

  // Stores the live lines as the customer's layaway. The rows the lines
  // were loaded from are replaced, not added to; false when another
  // station took one of them meanwhile.
  bool GuardarApartado(const QString& idCliente, const clsRenglonFactura& lineas, QString& motivo);
  // The sale took its layaway lines: each row loaded into it gives up what
  // its lines sell (never more than it holds); an emptied row goes. The
  // rows never loaded stay. False when a row changed or went meanwhile.
  bool ConsumirApartado(const clsRenglonFactura& lineas, QString& motivo);

  static QString MensajeApartadoCambiado() {
    return QString::fromUtf8(
        "Los artículos apartados de este cliente fueron modificados en otra estación. Vuelva a cargar la venta.");
  }

 private:
  clsDB& db_;
};
