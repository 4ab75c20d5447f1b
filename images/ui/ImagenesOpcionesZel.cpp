#include "ui/ImagenesOpcionesZel.h"

#include "ServicioVecino.h"
#include "IVentanaConImagen.h"

bool ImagenesOpcionesZel::Preparar(QWidget* ventana, QWidget* cuadroImagen, const QString& modulo, int origen,
                                   int modo) {
  ventana_ = ventana;
  cuadro_ = cuadroImagen ? std::make_unique<CuadroImagenWidget>(cuadroImagen) : nullptr;
  // A window that offers nothing of what the store asks allows nothing.
  tienda_.Preparar(dynamic_cast<IVentanaConImagen*>(ventana), cuadro_.get(), modulo, origen, modo);
  return true;
}

void ImagenesOpcionesZel::CargarImagenEnFicha(const QString& Clave, int idImagen) {
  tienda_.CargarImagenEnFicha(Clave, idImagen);
}

bool ImagenesOpcionesZel::ActualizarImagen(const QString& Clave, int idOrigenNumerico, int idImagen, bool Comprimir) {
  const QVariant r = tienda_.ActualizarImagen(Clave, idOrigenNumerico, idImagen, Comprimir);
  return r.typeId() == QMetaType::Bool && r.toBool();
}

bool ImagenesOpcionesZel::EliminarImagen(const QString& Clave, int idImagen) {
  // No key names no record: nothing of anyone's is removed.
  if (Clave.isEmpty() && idImagen == 0) return true;
  return tienda_.EliminarImagen(Clave, 0, idImagen);
}

void ImagenesOpcionesZel::EventoPBFicha_Click() {
  ServicioVecino::avisarFuncionNoDisponible(QStringLiteral("Establecer Logo de la Empresa"));
}
