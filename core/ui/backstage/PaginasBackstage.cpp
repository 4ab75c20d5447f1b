/*
 * Turns a page number into a newly made window, with no parent set here, and gives the ribbon bar
 * to the security page alone.
 */
#include "ui/backstage/PaginasBackstage.h"


#include "ui/backstage/frmBSBaseDeDatos.h"
#include "ui/backstage/frmBSSeguridad.h"
#include "cinta/DefinicionCinta.h"

QWidget* PaginasBackstage::crear(qint32 pagina, BarraCinta* barra, const ContextoBackstage& contexto) {
  if (pagina == kPaginaSeguridad) {
    auto* seguridad = new frmBSSeguridad(contexto);
    seguridad->EstablecerCommandBar(barra);
    return seguridad;
  }
  if (pagina == kPaginaBaseDeDatos) return new frmBSBaseDeDatos(contexto);
  return nullptr;
}
