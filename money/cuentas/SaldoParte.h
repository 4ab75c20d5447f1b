#pragma once
#include <QDate>

#include "numeros/Monto.h"

// The cached balance of one party in one company and branch (a row of
// SaldosClientes, SaldosProveedores or SaldosPersonal): what is still to be
// settled, positive while the party has to settle it. Pendiente is not yet
// due, Vencido is overdue and is Vencido30 + Vencido60 + Vencido90 (the
// last band holds everything past 60 days). UltimoPago is the latest
// payment date of the open movements, invalid when none has one.
struct SaldoParte {
  Monto Pendiente;
  Monto Vencido;
  Monto Vencido30;
  Monto Vencido60;
  Monto Vencido90;
  QDate UltimoPago;

  Monto Total() const { return Pendiente + Vencido; }
  bool operator==(const SaldoParte&) const = default;
};
