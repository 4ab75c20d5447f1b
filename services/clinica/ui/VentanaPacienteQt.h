#pragma once
#include <functional>
#include <memory>

#include "ordenes/IVentanaPaciente.h"

class EntornoClinica;
class frmPaciente;

// The service windows' patient field filled by the clinic's patient card.
class VentanaPacienteQt : public IVentanaPaciente {
 public:
  explicit VentanaPacienteQt(std::shared_ptr<EntornoClinica> entorno = nullptr);

  static void Instalar();
  static void Retirar();

  bool Registrar(const QString& idCliente, const QString& nombrePropuesto, QString& idPaciente,
                 QObject* dueno) override;

  // How the card is shown (modally by default); tests script it.
  std::function<void(frmPaciente&)> mostrar;

 private:
  std::shared_ptr<EntornoClinica> entorno_;
};
