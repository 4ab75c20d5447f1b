#pragma once
#include <functional>
#include <memory>

#include "ordenes/IHistoriaPaciente.h"

class EntornoClinica;
class frmNuevaHistoria;

// The sales module's history request filled by the clinic: where this
// workstation files clinical histories, the history dialog for the
// customer and patient given, shown unless the patient may not be changed
// and exactly one open history checks out; elsewhere the request is
// accepted at once with no history.
class HistoriaPacienteQt : public IHistoriaPaciente {
 public:
  explicit HistoriaPacienteQt(std::shared_ptr<EntornoClinica> entorno = nullptr);

  static void Instalar();
  static void Retirar();

  bool Solicitar(Historia& historia, bool puedeCambiarPaciente, bool mostrarCerrarHistoria) override;

  // How the dialog is shown (modally by default); tests script it.
  std::function<void(frmNuevaHistoria&)> mostrar;

 private:
  std::shared_ptr<EntornoClinica> entorno_;
};
