#include "EtiquetasReportes.h"

#include "ServiciosEtiquetas.h"

std::shared_ptr<ServiciosEtiquetas> EtiquetasReportes::Servicios() const {
  return RegistroServicios::obtener<ServiciosEtiquetas>();
}
