#pragma once
#include <QtGlobal>

class QObject;

// The check-out of the reception: charging and settling an attention and
// the sale that belongs to none. The reception works without it (its
// settle buttons then say the function is not available) and calls it
// after a registration that asks for prepayment and after moving one
// attention to be settled.
class ICobroAtencion {
 public:
  virtual ~ICobroAtencion() = default;
  virtual void FacturarAtencion(qint32 idAtencion, bool pedirPago, bool finiquitar, bool permitirSinPago,
                                QObject* dueno) = 0;
  virtual void OtraFactura(QObject* dueno) = 0;
};
