#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "numeros/Monto.h"

// One supplier of an item in one inventory, as the item's suppliers list
// shows it: the unit, the supplier's own reference, and the cost, lot and
// date of the last goods entry from that supplier (none before the first).
struct EnlaceProveedorItem {
  QString idProveedor;
  QString NombreProveedor;
  QString idUnidad;
  QString Referencia;
  QString ItemCapaCodigo;
  std::optional<Monto> CostoActual;
  qint32 UltimaEntrada = 0;
  QDateTime FechaEntrada;  // invalid when there is no entry

  // "NAME (CODE)", the list's supplier column.
  QString Proveedor() const { return NombreProveedor + QStringLiteral(" (") + idProveedor + u')'; }
};
