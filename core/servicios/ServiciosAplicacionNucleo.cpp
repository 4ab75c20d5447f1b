/*
 * Matches the current user's name ignoring case: "def" counts as DEF.
 */
#include "servicios/ServiciosAplicacionNucleo.h"

#include "cambios/UsuarioActual.h"

bool ServiciosAplicacionNucleo::EsUsuarioDEF(bool) {
  return UsuarioActual::nombre().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0;
}
