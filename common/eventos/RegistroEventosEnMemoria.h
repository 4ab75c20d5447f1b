#pragma once
#include "ZelVuzazirExport.h"
#include "eventos/IRegistroEventos.h"

#include <vector>

// Keeps the entries it is handed instead of writing them anywhere; installs
// itself as the process's event log for its lifetime. Tests read what the
// programs would have logged, and can make it refuse entries.
class ZEL_VUZAZIR_EXPORT RegistroEventosEnMemoria : public IRegistroEventos {
 public:
  RegistroEventosEnMemoria();
  ~RegistroEventosEnMemoria() override;
  RegistroEventosEnMemoria(const RegistroEventosEnMemoria&) = delete;
  RegistroEventosEnMemoria& operator=(const RegistroEventosEnMemoria&) = delete;

  bool registrar(const EntradaEvento& entrada) override;

  // While set, every entry is refused (and not kept).
  void rechazar(bool rechazar) { rechazar_ = rechazar; }

  const std::vector<EntradaEvento>& entradas() const { return entradas_; }
  void limpiar() { entradas_.clear(); }

 private:
  std::vector<EntradaEvento> entradas_;
  bool rechazar_ = false;
};
