/*
 * Raises the notice and ignores the user and the three flags, so no credential changes.
 */
#include "ServiciosCredenciales.h"

#include "ServicioVecino.h"

void ServiciosCredenciales::EditarCredencialesUsuario(QWidget*, const QString&, bool, bool, bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La ventana de credenciales del usuario"));
}
