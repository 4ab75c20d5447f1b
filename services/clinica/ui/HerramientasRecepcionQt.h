#pragma once
#include <memory>

#include "clinica/HerramientasRecepcion.h"

// The reception's desk tools with the clinic's own windows: the patient's
// insurer authorisations open modally over the reception.
class HerramientasRecepcionQt : public HerramientasRecepcion {
 public:
  HerramientasRecepcionQt(std::shared_ptr<EntornoClinicaServicios> servicios = nullptr,
                          std::shared_ptr<EntornoClinica> clinica = nullptr)
      : HerramientasRecepcion(std::move(servicios), std::move(clinica)) {}

  void MostrarClavesPaciente(const QString& idCliente, const QString& idPaciente, QObject* dueno) override;
};
