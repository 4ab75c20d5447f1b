#pragma once
#include <QVariantMap>
#include <QtGlobal>

#include "lineas/InfoCuotaServicio.h"

// What the service-order window sends to a selling window: a whole order,
// or one instalment of one of its lines.
struct ServicioCuotaSolicitud {
  // The order header part (idOrden, idCliente, idPaciente).
  InfoCuotaServicio Orden;
  bool TodaLaOrden = false;
  // 1-based number of the order line, and the instalment of it (0 the down
  // payment), when not the whole order.
  qint32 NumeroLinea = 0;
  qint32 NumeroCuota = 0;

  // As it travels to the selling card (its third additional value), and
  // back; a map without an order gives idOrden 0.
  QVariantMap AMapa() const;
  static ServicioCuotaSolicitud DesdeMapa(const QVariantMap& m);
};
