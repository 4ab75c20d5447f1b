/*
 * Ties eleven page classes to the window's page factory, each under the number its own class
 * declares. One template makes every entry, so adding a page here takes its include and one more
 * call in the list.
 */
#include "opciones/ui/PaginasOpcionesGenerales.h"

#include "opciones/ui/PaginaActivarFunciones.h"
#include "opciones/ui/PaginaAlicuotaIVA.h"
#include "opciones/ui/PaginaApariencia.h"
#include "opciones/ui/PaginaCuentaAdministrativa.h"
#include "opciones/ui/PaginaEmisionDocumentos.h"
#include "opciones/ui/PaginaEnvioEmail.h"
#include "opciones/ui/PaginaEquipoDedicado.h"
#include "opciones/ui/PaginaImagenEmpresa.h"
#include "opciones/ui/PaginaPuntoDeVenta.h"
#include "opciones/ui/PaginaRenglones.h"
#include "opciones/ui/PaginaServicios.h"

namespace {
template <class Pagina>
void registrar() {
  // The lambda captures nothing and only creates the page when the factory asks for it, so
  // registering builds no widgets. The class must offer kPagina and a constructor that takes a
  // parent.
  FabricaPaginasOpciones::registrar(Pagina::kPagina, [](QWidget* parent) -> PaginaOpciones* { return new Pagina(parent); });
}
}  // namespace

void RegistrarPaginasOpcionesGenerales() {
  registrar<PaginaApariencia>();
  registrar<PaginaPuntoDeVenta>();
  registrar<PaginaRenglones>();
  registrar<PaginaActivarFunciones>();
  registrar<PaginaEquipoDedicado>();
  registrar<PaginaServicios>();
  registrar<PaginaEmisionDocumentos>();
  registrar<PaginaCuentaAdministrativa>();
  registrar<PaginaAlicuotaIVA>();
  registrar<PaginaImagenEmpresa>();
  registrar<PaginaEnvioEmail>();
}
