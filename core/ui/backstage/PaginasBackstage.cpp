#include "ui/backstage/PaginasBackstage.h"

#include <QPointer>

#include "ui/backstage/frmBSBaseDeDatos.h"
#include "ui/backstage/frmBSSeguridad.h"
#include "ui/cinta/BarraCinta.h"
#include "ui/cinta/DefinicionCinta.h"
#include "ui/cinta/VistaBackstage.h"

void PaginasBackstage::instalar(BarraCinta& barra, const ContextoBackstage& contexto) {
  QPointer<BarraCinta> cinta(&barra);
  barra.backstage()->establecerFabricaPagina(kPaginaSeguridad, [cinta, contexto]() -> QWidget* {
    auto* pagina = new frmBSSeguridad(contexto);
    pagina->EstablecerCommandBar(cinta.data());
    return pagina;
  });
  barra.backstage()->establecerFabricaPagina(kPaginaBaseDeDatos,
                                             [contexto]() -> QWidget* { return new frmBSBaseDeDatos(contexto); });
}
