#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The header of a counting document (an adjustment or a stock check) as its
// window fills it. The posting works on a copy: the totals, the stored
// number and the realised mark reach this record only after the commit.
struct EncabezadoConteo {
  qint32 idDocumento = 0;
  QString RealizadoPor;
  Monto TotalCantidadFisica;
  Monto TotalCantidadInventario;
  Monto TotalCostoFisico;
  Monto TotalCostoInventario;
  bool Realizado = false;
  // The window puts the server's time; an empty date takes it at posting.
  QDateTime Fecha;
  QString Motivo;
  // Stock check only: the warehouse checked.
  QString idDeposito;
};
