/*
 * Creates the label engine on first use and keeps it for the life of the owning object. A label
 * kind chosen earlier is remembered and handed over at creation; later changes go straight to the
 * engine.
 */
#include "EtiquetasReportes.h"

#include "ServiciosEtiquetas.h"
#include "labels/clsEtiquetas.h"

namespace {
EtiquetasReportes::Instalador& instalador() {
  static EtiquetasReportes::Instalador f;
  return f;
}
}  // namespace

void EtiquetasReportes::EstablecerInstalador(Instalador f) { instalador() = std::move(f); }

EtiquetasReportes::EtiquetasReportes() = default;
EtiquetasReportes::~EtiquetasReportes() = default;

void EtiquetasReportes::NaturalezaEtiqueta(Naturaleza v) {
  naturaleza_ = v;
  if (motor_) motor_->NaturalezaEtiqueta(static_cast<clsEtiquetas::eNaturalezaEtiqueta>(v));
}

// The arguments count only on the call that creates the engine; later calls return the existing
// one.
clsEtiquetas& EtiquetasReportes::Motor(IAplicacion* aplicacion, const QString& carpetaDatosComun) {
  if (!motor_) {
    motor_ = std::make_unique<clsEtiquetas>(aplicacion, carpetaDatosComun);
    motor_->NaturalezaEtiqueta(static_cast<clsEtiquetas::eNaturalezaEtiqueta>(naturaleza_));
    // Runs once per engine, after its label kind is set; an installer established later does not
    // reach an engine already made.
    if (instalador()) instalador()(*motor_);
  }
  return *motor_;
}

std::shared_ptr<ServiciosEtiquetas> EtiquetasReportes::Servicios() const {
  return RegistroServicios::obtener<ServiciosEtiquetas>();
}
