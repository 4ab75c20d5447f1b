/*
 * Keeps, for the whole program, the surroundings and the way of showing that the clinical record
 * uses.
 */
#include "clinica/ui/FichaClinicaQt.h"

#include "clinica/EntornoClinica.h"

namespace {
std::shared_ptr<EntornoClinica>& entornoInstalado() {
  static std::shared_ptr<EntornoClinica> e;
  return e;
}
}  // namespace

std::shared_ptr<EntornoClinica> FichaClinicaQt::Entorno() {
  // Nothing is stored here: each call gets a new object until one is set.
  if (!entornoInstalado()) return std::make_shared<EntornoClinica>();
  return entornoInstalado();
}

void FichaClinicaQt::EstablecerEntorno(std::shared_ptr<EntornoClinica> entorno) { entornoInstalado() = std::move(entorno); }

std::function<void(frmClientePacienteHistoria&)>& FichaClinicaQt::Mostrar() {
  static std::function<void(frmClientePacienteHistoria&)> m;
  return m;
}
