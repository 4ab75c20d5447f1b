#pragma once
#include <QDate>
#include <QtGlobal>

#include <vector>

#include "numeros/Monto.h"
#include "ordenes/typeCuotaGiro.h"

// The instalment plan of a service line sold on credit: a down payment
// (element 0 of Cuotas) and monthly instalments after it (1 to n), by a
// number of instalments or by a fixed instalment amount.
struct typeGiros {
  static constexpr qint32 kPorNumeroDeCuotas = 0;
  static constexpr qint32 kGirosFijos = 1;

  bool Exento = false;
  // The item's tax class, for the current rate of the class.
  qint32 ClaseImpuesto = 0;
  Monto MontoTotal;  // tax included
  Monto CuotaInicialMinima;
  Monto CuotaInicial;
  Monto Restante;  // left for the instalments
  qint32 ModoGiros = kPorNumeroDeCuotas;
  qint32 NumeroCuotas = 1;
  Monto MontoGiro;  // each instalment, tax included
  // Due date of the down payment; the instalments fall due monthly after it.
  QDate FechaPrimeraCuota;
  // Kept for the caller; the plan never reads or writes them.
  qint32 idOrdenServicioDetalle = 0;
  qint32 idCuotaReferencia = 0;
  std::vector<typeCuotaGiro> Cuotas;
};
