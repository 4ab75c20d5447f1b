#include "intercambio/EntornoSincronizacionCliente.h"

#include "intercambio/clsVWEBCapacidadesCliente.h"

EntornoSincronizacionCliente::EntornoSincronizacionCliente(clsDB& db, const ContextoConexionVWEB& contexto)
    : db_(db), contexto_(contexto) {}

EntornoSincronizacionCliente::~EntornoSincronizacionCliente() = default;

VersionPrograma EntornoSincronizacionCliente::VersionEnEjecucion() const {
  return VersionPrograma{contexto_.major, contexto_.minor, contexto_.revision};
}

bool EntornoSincronizacionCliente::RefrescarCapacidades(const QString& compania, const QString& sede) {
  capacidades_ = std::make_unique<clsVWEBCapacidadesCliente>();
  bool encontrado = false;
  return capacidades_->Refrescar(db_, compania, sede, encontrado) && encontrado;
}
