#pragma once
#include "ServiciosMantenimientoInventario.h"

// The stock maintenance runs in the synchronisation window: the full
// serial check leaves the window open for the user to read (code 8); the
// batch repair (10) and the one after a transfer (12, only the items that
// are flagged) close it by themselves; the minimum stock (20002). Without an
// owner and nobody at the screen they run without a window.
class ServiciosMantenimientoSincronizacion : public ServiciosMantenimientoInventario {
 public:
  bool RepararCantidades(ReparacionCantidades variante, bool modoExpreso, QObject* propietario) override;
  bool RecalcularMinimos(QObject* propietario) override;

  static qint32 Codigo(ReparacionCantidades variante);
};
