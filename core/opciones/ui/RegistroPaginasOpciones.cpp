/*
 * Fills the page factory once per process, with five pages registered here and the general group
 * after them.
 */
#include "opciones/ui/RegistroPaginasOpciones.h"

#include "opciones/ui/PaginaBalanza.h"
#include "opciones/ui/PaginaColectorDatos.h"
#include "opciones/ui/PaginaConfiguracionOPOS.h"
#include "opciones/ui/PaginaGavetasDisplays.h"
#include "opciones/ui/PaginaServidorCloud.h"
#include "opciones/ui/PaginasOpcionesGenerales.h"

namespace {
// Reads kNumero, while the template for the general pages reads kPagina.
template <typename P>
void registrar() {
  FabricaPaginasOpciones::registrar(P::kNumero, [](QWidget* parent) -> PaginaOpciones* { return new P(parent); });
}
}  // namespace

void RegistrarPaginasOpciones() {
  // A static local is initialised on the first call alone, so later calls skip the lambda.
  static const bool hecho = [] {
    registrar<PaginaGavetasDisplays>();
    registrar<PaginaColectorDatos>();
    registrar<PaginaServidorCloud>();
    registrar<PaginaConfiguracionOPOS>();
    registrar<PaginaBalanza>();
    RegistrarPaginasOpcionesGenerales();
    return true;
  }();
  (void)hecho;
}
