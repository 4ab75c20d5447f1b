#pragma once
#include <QString>

#include "caja/typeOperacionCaja.h"
#include "numeros/Monto.h"

// What the cashier gives for one movement of money in or out of the
// register: the kind of operation, the supplier's document, who receives
// it, the supplier, the details and the amount as typed (always above 0;
// the direction comes from the operation). Only what the operation asks
// for is kept with the movement.
struct DatosMovimientoCaja {
  enum class Campo { Ninguno, Documento, Detalles, Monto };

  QString idOperacionCaja;
  QString Documento;
  QString Beneficiario;
  QString idProveedor;
  QString Detalles;
  ::Monto Monto;

  // The first field the operation needs and is missing, in the order the
  // card tests them; Ninguno when everything is there.
  Campo Faltante(const typeOperacionCaja& op) const {
    if (op.RequiereDocumento && Documento.trimmed().isEmpty()) return Campo::Documento;
    if (op.RequiereInfo && Detalles.trimmed().isEmpty()) return Campo::Detalles;
    if (!(::Monto() < Monto)) return Campo::Monto;
    return Campo::Ninguno;
  }
  // The texts as they are stored: trimmed, upper case, and empty where the
  // operation does not ask for them.
  static QString Normalizado(bool requerido, const QString& t) {
    return requerido ? t.trimmed().toUpper() : QString();
  }
};
