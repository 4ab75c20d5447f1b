#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

// One insurer authorisation as the lists show it: the fee-schedule code it
// covers and, once executed, the instalment and service line that took it.
struct FilaClaveAseguradora {
  qint32 idClave = 0;
  QString idAseguradora;
  QString idPlan;
  QString CodigoBaremo;
  QString DescripcionBaremo;
  QString Clave;
  QString CreadoPor;
  QString idPaciente;
  QDateTime FechaCreacion;
  // The amount recorded for the authorisation; none while it has none.
  std::optional<Monto> MontoClave;

  // --- Executed only: the instalment that consumed it.
  QString CodigoServicio;
  QString DescripcionServicio;
  qint32 NumeroCuota = 0;
  Monto MontoDeLaCuota;
  // The sale that invoiced the instalment, 0 when none.
  qint32 CodigoVenta = 0;
  // The service order of the line.
  qint32 NumeroServicio = 0;
};
