/*
 * Edits a movement's withholdings in a modal dialog and registers itself as the
 * IEditorRetencionesCuenta service.
 */
#include "cuentas/ui/EditorRetencionesCuentaAplicacion.h"

#include "RegistroServicios.h"
#include "taxes/ui/frmEditarRetencionIVA.h"

bool EditorRetencionesCuentaAplicacion::Editar(clsDB& db, qint32 idMovimientoCuenta, QString& motivo) {
  motivo.clear();
  frmEditarRetencionIVA f(&db, dueno_);
  f.idCuenta(idMovimientoCuenta);
  // A dialog that is not ready is never shown: the result is false with motivo empty, just as when
  // the user does not accept.
  if (!f.Listo()) return false;
  f.exec();
  return f.SeAcepto();
}

void EditorRetencionesCuentaAplicacion::Instalar() {
  RegistroServicios::Instalar<IEditorRetencionesCuenta>(std::make_shared<EditorRetencionesCuentaAplicacion>());
}
