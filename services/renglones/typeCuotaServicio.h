#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One instalment of a line's plan (0 is the initial payment). Paid when a
// sale invoiced it or an advance paid it; covered when an insurer's
// authorisation names it.
struct typeCuotaServicio {
  Monto MontoCuota;
  Monto MontoCuotaMasImpuesto;
  QDateTime FechaVencimiento;
  qint32 idVenta = 0;
  qint32 idMovimientoCuenta = 0;
  qint32 idClave = 0;
  QString Clave;
  bool AdelantoPagadoConTDC = false;
  Monto CostoDeducibleTDC;
  // Key of its stored row (what insurer authorisations name), 0 while it
  // has none; given by the database, never by the program.
  qint32 idFila = 0;

  bool Pagada() const { return idVenta != 0 || idMovimientoCuenta != 0; }
  bool Cubierta() const { return idClave != 0; }
  bool operator==(const typeCuotaServicio&) const = default;
};
