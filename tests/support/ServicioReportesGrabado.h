#pragma once

#include <vector>

#include "IServicioReportes.h"

// The report service: records what it is asked to print, and prints it.
class ServicioReportesGrabado : public IServicioReportes {
 public:
  std::vector<Solicitud> corridos;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    corridos.push_back(s);
    return true;
  }
};
