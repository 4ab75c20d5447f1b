#include "asientos/ui/ClasificacionContableAplicacion.h"

#include <QWidget>

#include "RegistroServicios.h"
#include "asientos/ui/frmClasificacion.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

ClasificacionContableAplicacion::ClasificacionContableAplicacion(std::function<clsDB*()> base)
    : CatalogoHechoEconomico(std::move(base)) {}

std::optional<std::pair<QString, QString>> ClasificacionContableAplicacion::Elegir(QWidget* dueno,
                                                                                   const QStringList& codigos,
                                                                                   bool noCancelar, const QString& tipo,
                                                                                   const QString& subtipo) {
  // The types are read once, by the picker that offers them.
  frmClasificacion f(*this, dueno);
  for (const QString& c : codigos) f.AgregarInfoTipo(c);
  if (!f.HayTipos()) {
    // Asked by itself after a save, it stays quiet: the document is
    // classified later, once the types are there.
    if (!noCancelar)
      ServicioMensajes::MsgBox(
          IClasificacionContable::TextoNoDisponible(), vb::Exclamation,
          dueno && !dueno->windowTitle().isEmpty() ? dueno->windowTitle() : Seguridad::NombreProducto());
    return std::nullopt;
  }
  f.PrepararForm(tipo, subtipo);
  f.NoCancelar(noCancelar);
  return f.Elegir();
}

void ClasificacionContableAplicacion::Instalar() {
  RegistroServicios::Instalar<IClasificacionContable>(
      std::make_shared<ClasificacionContableAplicacion>([] { return Core::BaseDatosAplicacion(); }));
}
