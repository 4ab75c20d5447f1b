#include "items/ui/RegistroFichasItems.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "IImpuesto.h"
#include "fichas/FabricaFichas.h"
#include "items/ui/frmItems.h"

void RegistrarFichasItems() {
  FabricaFichas::Registrar(frmItems::kFicha, [](qint32) -> FichaRegistro* {
    // The card remembers its after-save prompts and skipped fields in the
    // program's option store, which exists once the session has started.
    if (Aplicacion* app = AplicacionActual::get()) frmItems::EstablecerOpciones(app->clsOpcionManager());
    // The purchase exemption names the company's own tax ("Exento de ITBIS").
    frmItems::EstablecerSiglasImpuesto([] {
      if (Aplicacion* app = AplicacionActual::get())
        if (IImpuesto* i = app->clsImpuesto()) return i->SiglasPredeterminadas();
      return QString();
    });
    return new frmItems;
  });
}
