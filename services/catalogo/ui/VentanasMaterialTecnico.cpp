/*
 * Opens the technical library modally once the user's right is confirmed, and passes the call to
 * the base class when there is no database. Instalar puts this object in the registry on top of
 * the service found there.
 */
#include "catalogo/ui/VentanasMaterialTecnico.h"

#include "RegistroServicios.h"
#include "catalogo/EntornoMaterialTecnico.h"
#include "catalogo/ui/frmMaterialTecnico.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

QString VentanasMaterialTecnico::TextoSinPermiso() {
  return QStringLiteral("No tiene permiso para consultar la Biblioteca de Información Técnica.");
}

void VentanasMaterialTecnico::MostrarMaterialTecnico(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    ServiciosVentanasModulosDelegados::MostrarMaterialTecnico(dueno);
    return;
  }
  std::shared_ptr<EntornoMaterialTecnico> entorno = entorno_ ? entorno_ : std::make_shared<EntornoMaterialTecnico>();
  // The command's right, on every way in and not only the ribbon's.
  if (!entorno->Permiso(EntornoMaterialTecnico::kPermisoConsultar)) {
    ServicioMensajes::MsgBox(TextoSinPermiso(), vb::Exclamation, entorno->NombreProducto());
    return;
  }
  frmMaterialTecnico f(*db, entorno, dueno);
  f.exec();
}

std::shared_ptr<VentanasMaterialTecnico> VentanasMaterialTecnico::Instalar() {
  std::shared_ptr<ServiciosVentanasModulos> anterior = RegistroServicios::instalado<ServiciosVentanasModulos>();
  // The base class gets a bare pointer, so anterior_ has to hold the earlier service; otherwise
  // replacing it in the registry could destroy it while it is still needed.
  auto v = std::make_shared<VentanasMaterialTecnico>(anterior.get());
  v->anterior_ = std::move(anterior);
  RegistroServicios::Instalar<ServiciosVentanasModulos>(v);
  return v;
}
