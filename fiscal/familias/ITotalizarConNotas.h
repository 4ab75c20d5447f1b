#pragma once
#include <QString>
#include <QtGlobal>

#include "impresora/TiposImpresoraFiscal.h"
#include "numeros/Monto.h"

// Drivers of the older families whose closing also prints the foot notes
// and takes the discount amount beside its percentage. A driver without it
// is closed through the contract's Totalizar (no notes).
class ITotalizarConNotas {
 public:
  virtual ~ITotalizarConNotas() = default;
  virtual bool TotalizarConNotas(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                                 const Monto& PorcentajeDescuentoGlobal, const QString& Notas,
                                 const Monto& MontoDescuentoGlobal) = 0;
};
