#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// A staff bonus as the commission payment window lists it.
struct BonificacionPagoComision {
  qint32 id = 0;           // cpoID
  QDateTime Fecha;         // cpoFecha
  qint32 idTipo = 0;       // cpoConcepto
  QString Descripcion;     // cpoDescripcion, the concept's
  QString Detalles;        // cpoDetalles
  Monto MontoUnitario;     // cpoMonto
  qint32 Cant = 0;         // cpoCant
  Monto Total;             // cpoTotal: MontoUnitario x Cant
  QString Concepto;        // cpoConcepto as stored (a code); idTipo is its number, 0 when it is none
};
