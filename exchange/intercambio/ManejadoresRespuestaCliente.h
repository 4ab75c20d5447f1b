#pragma once
#include <QString>
#include <QStringList>

#include "intercambio/SincronizacionXML.h"

// The answer handlers that subsystems of the program add to the exchange
// client's own: one process-wide list of action names and handlers, given
// to every answer processor the client makes, after the handlers the
// processor registers itself (so a name registered here replaces the
// processor's own). Registrations may come from any thread.
class ManejadoresRespuestaCliente {
 public:
  ManejadoresRespuestaCliente() = delete;

  // A later registration of the same action replaces the earlier one.
  static void Registrar(const QString& accion, SincronizacionXML::Manejador manejador);
  // The action's preparation (SincronizacionXML::RegistrarPreparacion).
  static void RegistrarPreparacion(const QString& accion, SincronizacionXML::Manejador preparacion);
  // Removes the action's handler and its preparation.
  static void Quitar(const QString& accion);
  static QStringList Acciones();
  // Registers every handler of the list on the processor.
  static void AplicarA(SincronizacionXML& procesador);
};
