#include "PasoSedePrincipal.h"

#include "sedes/SedesCliente.h"

bool PasoSedePrincipal::Asegurar(clsDB& db, const QString& idCliente, QString* error) {
  // The card shows the error once its own transaction has ended.
  SedesCliente sedes(db);
  if (sedes.AsegurarSedePrincipalCliente(idCliente, false, false)) return true;
  if (error) *error = sedes.UltimoError().text();
  return false;
}
