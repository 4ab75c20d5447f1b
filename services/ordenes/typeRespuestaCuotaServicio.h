#pragma once
#include <QtGlobal>

#include "ordenes/typeDatosServicio.h"
#include "renglones/typeLineaServicio.h"

// The instalment the picker chose: the order as the picker loaded it, the
// instalment's index in the line's plan (0 the initial or single payment)
// and the line. An order number of 0 means nothing was chosen.
struct typeRespuestaCuotaServicio {
  typeDatosServicio DatosServicio;
  qint32 IndiceCuota = 0;
  typeLineaServicio LineaServicio;

  bool Elegida() const { return DatosServicio.idOrden > 0; }
};
