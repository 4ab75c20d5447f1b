#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class SincronizacionXML;

// Answer type "1003", "Procesar lista de solicitudes aprobadas de
// traslado": each transfer of `TrasladosAprobados` that has no goods exit
// recording it as its origin yet becomes one, posted by the stock core
// without a window. Each posting is a document of its own and commits on
// its own, outside the answer's transaction (so it runs as the answer's
// preparation): a transfer that fails is logged " ...ERROR" and the list
// goes on; the answer succeeds whatever the results, and a list sent again
// finds the transfers done before already processed.
class ProcesarTrasladosAprobados {
 public:
  ProcesarTrasladosAprobados() = delete;

  // The generation of one transfer's exit; true when it was posted, else
  // false with the reason when there is one. Unset: the stock core's
  // (IngresoDesdeTraslado). Tests hand a stand-in.
  using Generar = std::function<bool(SincronizacionXML& r, qint32 idTraslado, QString& error)>;
  static void EstablecerGenerar(Generar g);

  static bool Preparar(SincronizacionXML& r);
  static void Registrar(SincronizacionXML& r);
};
