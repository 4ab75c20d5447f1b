#pragma once
#include <QString>
#include <QtGlobal>

#include "lineas/InfoCuotaServicio.h"
#include "servicios/CostosComisionServicio.h"

class clsDB;

// The service commission engine. Until it is installed it refuses every
// line, so a sale with service instalments is not saved without its cost.
class IComisionesServicio {
 public:
  virtual ~IComisionesServicio() = default;

  static QString NoDisponible();

  // Applies the commission of the instalment (or whole service line) `info`
  // invoiced by sale idVenta, in the caller's transaction, and gives the
  // line's unit cost. ventaEsSalida: the line comes from the sale's own
  // service lines. False with the reason when the order or its line is
  // missing or the commission cannot be applied.
  virtual bool Costear(clsDB& db, const InfoCuotaServicio& info, qint32 idVenta, bool ventaEsSalida,
                       bool huboPagoTDC, CostosComisionServicio& costos, QString& razon);
};
