/*
 * Supplies the fallback exporter, which ignores the list and both titles and only shows an
 * information message, so a caller can use it like any other IExportadorListas but gets no
 * workbook.
 */
#include "mantenimiento/IExportadorListas.h"

#include "mantenimiento/ServiciosMantenimiento.h"
#include "mensajes/ServicioMensajes.h"

namespace {
class ExportacionNoDisponible : public IExportadorListas {
 public:
  void ExportarListView(const QAbstractItemModel&, const QString&, const QString&) override {
    ServicioMensajes::MsgBox(QStringLiteral("La exportación a hoja de cálculo no está disponible en esta "
                                            "instalación."),
                             vb::Information, ServiciosMantenimiento::TituloMensajes());
  }
};
}  // namespace

std::shared_ptr<IExportadorListas> IExportadorListas::CrearRespaldo() {
  return std::make_shared<ExportacionNoDisponible>();
}
