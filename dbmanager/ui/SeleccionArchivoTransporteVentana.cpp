#include "ui/SeleccionArchivoTransporteVentana.h"

#include <QApplication>
#include <QFileDialog>

#include "mensajes/ServicioMensajes.h"

namespace {
const bool registrado = [] {
  RegistroServicios::Instalar<ISeleccionArchivoTransporte>(std::make_shared<SeleccionArchivoTransporteVentana>());
  return true;
}();
}  // namespace

QString SeleccionArchivoTransporteVentana::Seleccionar() {
  (void)registrado;
  // Batch runs and programs without windows pick nothing.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || ServicioMensajes::desatendido()) return {};
  return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Seleccionar archivo de transporte"), QString(),
                                      QStringLiteral("Archivo Transporte Velmora (*.velpak)"));
}
