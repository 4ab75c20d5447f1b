#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One purchase tax row with an amount withheld, as the voucher list shows
// it: what is stored, and the number it would get.
struct RenglonRetencionIVA {
  enum class Estado {
    SinNumero,  // no number stored: one is proposed
    EnOrden,    // issued, or its stored number stands
    Irregular,  // a stored number that no longer fits the purchase: replaced
  };

  qint32 idCompra = 0;
  QString sede;
  bool corte = false;  // the next purchase starts a voucher of its own
  QDate fecha;  // registration of the purchase
  bool emitido = false;
  QDate fechaDocumento;
  QString idProveedor;
  QString proveedor;
  QString documento;
  Monto montoCompra;
  QString idImpuesto;
  Monto retenido;
  QString guardado;   // stored voucher number
  QString propuesto;  // the number to write; empty when nothing is written
  Estado estado = Estado::SinNumero;

  bool EnOrden() const { return estado == Estado::EnOrden; }
};
