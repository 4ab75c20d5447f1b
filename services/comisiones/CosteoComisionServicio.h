#pragma once
#include <functional>

#include "servicios/IComisionesServicio.h"

// The sale's costing of the service instalments it invoices: the
// commission engine generating each instalment's commission with the
// sale, in the sale's transaction.
class CosteoComisionServicio : public IComisionesServicio {
 public:
  // Handed to every engine it runs (tests of a failure at each step).
  std::function<bool(const char*)> Fallar;

  bool Costear(clsDB& db, const InfoCuotaServicio& info, qint32 idVenta, bool ventaEsSalida, bool huboPagoTDC,
               CostosComisionServicio& costos, QString& razon) override;
};
