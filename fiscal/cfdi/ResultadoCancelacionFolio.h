#pragma once
#include <QString>

// The provider's answer for one folio of a cancellation.
struct ResultadoCancelacionFolio {
  bool cancelado = false;
  qint32 codigoEstado = 0;
  QString texto;
};
