#pragma once
#include <functional>
#include <memory>

#include <QString>

#include "IServicioReportes.h"
#include "clsZelReportes.h"

class IConectorModulos;

// The report service the program's windows and services reach through
// IServicioReportes: each request is checked against what its report takes
// (DeclaracionesReportes), then run by a report service object created for
// it over a new connector to the program, and released after.
class ServicioReportesZel : public IServicioReportes {
 public:
  using FabricaConector = std::function<std::shared_ptr<IConectorModulos>()>;
  // Runs one checked request; the default creates a clsZelReportes over
  // the connector and calls its Reporte.
  using Corrida = std::function<bool(qint16 numero, const PeticionReporte& peticion)>;

  explicit ServicioReportesZel(FabricaConector fabrica, Corrida corrida = {});

  bool Disponible() const override { return true; }
  // False, with the reason told to the user and nothing run, when the
  // number is not a report's or a value is one the report does not take.
  bool Reporte(const Solicitud& solicitud) override;

  // Whether the report takes the request's values; the reason when not.
  static bool Admite(const Solicitud& solicitud, QString& motivo);
  // The run's request as the report service object takes it.
  static PeticionReporte Peticion(const Solicitud& solicitud);

  static constexpr qint16 kUltimoReporte = 131;

 private:
  FabricaConector fabrica_;
  Corrida corrida_;
};
