/*
 * Connects the security page's logic to its window, the recycle bin dialog and an adapter over the
 * ribbon, which the window owns and the logic only points to.
 */
#include "ui/backstage/frmBSSeguridad.h"

#include "mantenimiento/ui/frmRecycle.h"
#include "ui/backstage/CintaActivableBarra.h"
#include "ServicioVecino.h"

frmBSSeguridad::frmBSSeguridad(const ContextoBackstage& contexto, QWidget* parent)
    : frmPaginaBackstage(PaginaSeguridad::titulo(), parent), ctx_(contexto), logica_(contexto.producto()) {
  setObjectName(QStringLiteral("frmBSSeguridad"));
  logica_.propietario = this;
  logica_.abrirPapelera = [this] {
    if (!ctx_.db || !ctx_.zel) {
      ServicioVecino::avisarNoDisponible(QStringLiteral("La papelera de reciclaje"));
      return;
    }
    frmRecycle ventana(*ctx_.db, *ctx_.zel, this);
    ventana.exec();
  };
  construirBotones(logica_.elementos(),
                   [this](int i) { logica_.pulsar(static_cast<PaginaSeguridad::Boton>(i)); });
}

// Members go in reverse order, cinta_ before logica_, so the logic lets go of the adapter first.
frmBSSeguridad::~frmBSSeguridad() { logica_.EstablecerCommandBar(nullptr); }

void frmBSSeguridad::EstablecerCommandBar(BarraCinta* barra) {
  // This destroys the former adapter; the logic needs the new pointer straight after.
  cinta_ = barra ? std::make_unique<CintaActivableBarra>(barra) : nullptr;
  logica_.EstablecerCommandBar(cinta_.get());
}
