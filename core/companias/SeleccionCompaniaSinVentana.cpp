/*
 * Fills the shared company list for the current session's user, handing both filters on as they
 * came.
 */
#include "companias/SeleccionCompaniaSinVentana.h"

#include "cambios/UsuarioActual.h"

bool SeleccionCompaniaSinVentana::Local_LlenarForm(clsDB& db, const QString& filtroCompania,
                                                   const QString& filtroInventario) {
  return lista_.Llenar(db, UsuarioActual::nombre(), filtroCompania, filtroInventario);
}
