/*
 * Ties the page's logic to its window: the logic supplies the elements and handles presses by
 * index, while the window lends itself as owner and opens the modal cleaning dialog on request.
 */
#include "ui/backstage/frmBSBaseDeDatos.h"

#include "mantenimiento/ui/frmLimpiarDB.h"
#include "ServicioVecino.h"

frmBSBaseDeDatos::frmBSBaseDeDatos(const ContextoBackstage& contexto, QWidget* parent)
    : frmPaginaBackstage(PaginaBaseDeDatos::titulo(), parent), ctx_(contexto), logica_(contexto) {
  setObjectName(QStringLiteral("frmBSBaseDeDatos"));
  logica_.propietario = this;
  logica_.ventanaPropietaria = this;
  logica_.abrirLimpieza = [this] {
    // Both pointers are dereferenced below, so either one missing ends in the notice.
    if (!ctx_.db || !ctx_.zel) {
      ServicioVecino::avisarNoDisponible(QStringLiteral("La limpieza de la base de datos"));
      return;
    }
    frmLimpiarDB ventana(*ctx_.db, *ctx_.zel, this);
    ventana.exec();
  };
  construirBotones(logica_.elementos(),
                   [this](int i) { logica_.pulsar(static_cast<PaginaBaseDeDatos::Boton>(i)); });
}
