#pragma once
#include "ordenes/ICoberturaCuotaServicio.h"

// The order windows' instalment coverage filled by the clinic: the
// patient's authorisations window in assign mode.
class CoberturaCuotaQt : public ICoberturaCuotaServicio {
 public:
  static void Instalar();
  static void Retirar();

  bool AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, QWidget* dueno,
                               qint32 idOrdenServicioDetalle, qint32 numeroCuota, const Monto& montoCuota) override;
};
