#pragma once
#include <QDateTime>
#include <QtGlobal>
#include <vector>

#include "numeros/Monto.h"
#include "renglones/typeCuotaServicio.h"

// The instalment plan of a service line: an initial payment (Cuotas[0])
// and the instalments after it in due order.
struct typeFinanciamientoServicio {
  bool Exento = false;
  qint32 ClaseI = 0;
  // The line's amount with tax that the plan finances.
  Monto MontoTotal;
  // The line's cost, proposed as the least initial payment.
  Monto CostoTotal;
  Monto MontoInicial;
  Monto MontoRestante;
  Monto MontoCuotaFija;
  QDateTime FechaInicial;
  bool TieneCuotasPagadas = false;
  std::vector<typeCuotaServicio> Cuotas;

  // The highest instalment number: 0 the initial payment only, -1 no plan.
  qint32 NumeroCuotas() const { return static_cast<qint32>(Cuotas.size()) - 1; }
  bool operator==(const typeFinanciamientoServicio&) const = default;
};
