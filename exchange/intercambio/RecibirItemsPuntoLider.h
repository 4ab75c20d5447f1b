#pragma once

class SincronizacionXML;

// The answer "Recibir Items del Punto Líder": the items of the organisation's
// leading point, as the answer's initial data with the maintenance
// statements; the point's own prices of those items are kept.
class RecibirItemsPuntoLider {
 public:
  RecibirItemsPuntoLider() = delete;

  static bool Ejecutar(SincronizacionXML& r);
  static void Registrar(SincronizacionXML& r);
};
