/*
 * Answers the library's questions from the program's security service and current user, and
 * creates the desktop opener on demand.
 */
#include "catalogo/EntornoMaterialTecnico.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "catalogo/AbridorEscritorio.h"
#include "seguridad/Seguridad.h"

EntornoMaterialTecnico::EntornoMaterialTecnico() = default;
EntornoMaterialTecnico::~EntornoMaterialTecnico() = default;

bool EntornoMaterialTecnico::Permiso(qint32 permiso) {
  // The leading :: reaches the global UsuarioActual, which the member function of that name hides
  // here.
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, ::UsuarioActual::nombre(), QString(), false, false);
}

QString EntornoMaterialTecnico::UsuarioActual() {
  const QString u = ::UsuarioActual::nombre();
  return u.isEmpty() ? QStringLiteral("DEF") : u;
}

QString EntornoMaterialTecnico::NombreProducto() { return Seguridad::NombreProducto(); }

IAbridorArchivos& EntornoMaterialTecnico::Abridor() {
  // Made once and owned here, so the returned reference lasts as long as this object.
  if (!abridor_) abridor_ = std::make_unique<AbridorEscritorio>();
  return *abridor_;
}
