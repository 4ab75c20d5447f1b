#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The service parameters of an item or of its department, as the user sees
// them: the settlement amount is a percentage in mode 0 (12.5 for twelve and
// a half per cent) and money in mode 1; the card-fee share is a percentage.
struct ParametrosServicio {
  qint32 Modo = 0;  // 0 % of the gross profit, 1 fixed maximum, 2 company and one server
  Monto MontoModo;
  Monto DeducirTDC;
  qint32 MaximoServidores = 1;
  bool RequiereFechaInicio = false;
  bool RequiereFechaFin = false;
  bool RequiereInsumos = false;
  bool RequiereFinanciamiento = false;
  bool EsCambioDeItems = false;
  QString Mascara;  // empty: no descriptor mask
  // Both or neither: a server without a role is no default.
  QString Servidor;
  QString Rol;

  bool operator==(const ParametrosServicio&) const = default;
};
