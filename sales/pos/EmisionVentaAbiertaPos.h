#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class IRutasEmisionFactura;
class clsDB;
class clsRegistroVenta;

// Issues the document of the stored sale the keyboard point of sale
// shows: on the fiscal printer when the workstation has one enabled, else
// the delivery note in a Mexican company and the invoice everywhere else.
// A user who may not issue the sale's document to the walk-in customer is
// first given the customer card, so that a real customer can be named; the
// issue itself still refuses a document it may not print. Everything runs
// outside any transaction.
class EmisionVentaAbiertaPos {
 public:
  static constexpr qint32 kNotaEntrega = 1;

  // rutas: null for the installed ones. esMexico: the current company's
  // country, the installed company's when not given.
  EmisionVentaAbiertaPos(clsDB& db, std::shared_ptr<IRutasEmisionFactura> rutas = nullptr,
                         std::function<bool()> esMexico = {});

  // venta: the shown stored sale; idCliente: the customer box's code;
  // abrirCliente: opens the customer card when its button is enabled (may
  // be empty; a customer named there may read the sale again). True when
  // the document was issued.
  bool Emitir(clsRegistroVenta& venta, const QString& idCliente, const std::function<void()>& abrirCliente);

 private:
  clsDB& db_;
  std::shared_ptr<IRutasEmisionFactura> rutas_;
  std::function<bool()> esMexico_;
};
