#pragma once
#include <functional>

#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/EntornoSincronizacionCliente.h"
#include "intercambio/ProcesadorRespuestaVWEB.h"

class clsDB;
class SincronizacionXML;

// The exchange client's own answer processing: every answer a request of
// the client loads is applied by a new answer processor on the client's
// connection, for the point the request was made for, with the handlers the
// program registered for the client (ManejadoresRespuestaCliente), and its
// results go back to the request. No window: the answer window, when there
// is one, follows the processor through its signals.
class ProcesadorRespuestaCliente : public ProcesadorRespuestaVWEB {
 public:
  // Called with each new processor once it is set up, before it takes the
  // answer (the client forwards its download signals from here).
  using AlPreparar = std::function<void(SincronizacionXML&)>;

  ProcesadorRespuestaCliente(clsDB& db, const ContextoConexionVWEB& contexto);

  ResultadoRespuestaVWEB Procesar(const SolicitudRespuestaVWEB& solicitud) override;

  void EstablecerAlPreparar(AlPreparar f) { alPreparar_ = std::move(f); }

  // True on this thread while it applies an answer the service sent over
  // TLS to a request of the client (what the service may order then, a code
  // rename for one, nobody else may).
  static bool AplicandoRespuestaEnLinea();
  EntornoSincronizacionCliente& Entorno() { return entorno_; }

 private:
  clsDB& db_;
  EntornoSincronizacionCliente entorno_;
  AlPreparar alPreparar_;
};
