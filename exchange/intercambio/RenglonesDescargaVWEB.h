#pragma once
#include <QString>

#include <pugixml.hpp>

class clsRenglonESInventario;
class SincronizacionXML;

// The lines of a document the service sent down (an order or a sale) put
// into the goods-entry collection the request handed over: one line per
// child of `Renglones`, in document order, each from fresh defaults, in
// fixed point (the line total is the unit price times the quantity; the
// whole-number quantity rounds half to even). Item codes are taken as they
// stand: the answer's code aliases do not apply to these lines.
class RenglonesDescargaVWEB {
 public:
  RenglonesDescargaVWEB() = delete;

  // The element names of one kind of document.
  struct Campos {
    const char* cantidad;
    const char* precio;
    // nullptr: the lines carry no discount.
    const char* descuento;
    // The lines name their warehouse (idDeposito); otherwise every line
    // goes to the one given.
    bool depositoDeLaLinea;
    // The size patterns and serials of `Patrones` and `Seriales` apply.
    bool patronesYSeriales;
  };
  static const Campos& Pedido();
  static const Campos& Venta();

  // Empties the collection and adds the lines, logging "Agregando: " and
  // the item code for each. False when `Renglones` has no child or a line
  // was refused (the collection may then hold the lines before it).
  static bool Llenar(SincronizacionXML& r, clsRenglonESInventario& c, const Campos& campos,
                     const QString& deposito = {});

  // The last 24 characters of a prefix followed by a number.
  static QString NumeroConPrefijo(const QString& prefijo, const QString& numero);
};
