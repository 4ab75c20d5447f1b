/*
 * Records entries in memory; destruction puts the system log back, whatever log was set before
 * this object was made.
 */
#include "eventos/RegistroEventosEnMemoria.h"

#include "eventos/RegistroEventos.h"

RegistroEventosEnMemoria::RegistroEventosEnMemoria() { RegistroEventos::establecer(this); }

RegistroEventosEnMemoria::~RegistroEventosEnMemoria() { RegistroEventos::establecer(nullptr); }

bool RegistroEventosEnMemoria::registrar(const EntradaEvento& entrada) {
  if (rechazar_) return false;
  entradas_.push_back(entrada);
  return true;
}
