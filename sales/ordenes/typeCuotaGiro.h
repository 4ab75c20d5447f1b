#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One instalment of a financed service line, as a row of the line's
// instalment table (OrdenServiciosDetalleCuotas) keeps it. The plan fills
// the amounts and the due date; what paid it belongs to the line.
struct typeCuotaGiro {
  Monto MontoCuota;             // without tax
  Monto MontoCuotaMasImpuesto;  // with tax
  QDate FechaVencimiento;
  // The down payment paid with a card, and the card's deductible cost.
  bool AdelantoPagadoConTDC = false;
  Monto CostoDeducibleTDC;
  // The sale and the account movement that paid the instalment.
  qint32 idVenta = 0;
  qint32 idMovimientoCuenta = 0;
  // The insurer's authorisation key.
  QString ClaveAutorizacion;
};
