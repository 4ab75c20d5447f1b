#include "servicios/ServiciosNucleo.h"

#include <memory>

#include "IComplementoBaseCreada.h"
#include "IVerificadorPublicacion.h"
#include "RegistroServicios.h"
#include "actualizacion/VerificadorPublicacionNucleo.h"
#include "servicios/ServiciosAplicacionNucleo.h"
#include "servicios/ServiciosCajaNucleo.h"
#include "servicios/ServiciosMonedasNucleo.h"
#include "textocompleto/ComplementoTextoCompleto.h"

namespace {
template <class I, class Nucleo>
void retirarSiNucleo() {
  if (std::dynamic_pointer_cast<Nucleo>(RegistroServicios::instalado<I>())) RegistroServicios::Retirar<I>();
}
}  // namespace

void ServiciosNucleo::Instalar() {
  RegistroServicios::Instalar<ServiciosCaja>(std::make_shared<ServiciosCajaNucleo>());
  RegistroServicios::Instalar<ServiciosMonedas>(std::make_shared<ServiciosMonedasNucleo>());
  RegistroServicios::Instalar<ServiciosAplicacion>(std::make_shared<ServiciosAplicacionNucleo>());
  RegistroServicios::Instalar<IVerificadorPublicacion>(std::make_shared<VerificadorPublicacionNucleo>());
  RegistroServicios::Instalar<IComplementoBaseCreada>(std::make_shared<ComplementoTextoCompleto>());
}

void ServiciosNucleo::Retirar() {
  retirarSiNucleo<ServiciosCaja, ServiciosCajaNucleo>();
  retirarSiNucleo<ServiciosMonedas, ServiciosMonedasNucleo>();
  retirarSiNucleo<ServiciosAplicacion, ServiciosAplicacionNucleo>();
  retirarSiNucleo<IVerificadorPublicacion, VerificadorPublicacionNucleo>();
  retirarSiNucleo<IComplementoBaseCreada, ComplementoTextoCompleto>();
}
