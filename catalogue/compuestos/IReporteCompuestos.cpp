/*
 * Sends the composite items report to the report service as a preview, for one item or for all of
 * them, and tells the user when that service is not available.
 */
#include "compuestos/IReporteCompuestos.h"

#include "IServicioReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "ServicioVecino.h"

const QString IReporteCompuestos::kNombre = QStringLiteral("Inventario - Items Compuestos");

namespace {

class ReporteCompuestosMotor : public IReporteCompuestos {
 public:
  bool Emitir(const QString& idItem, const QString& titulo) override {
    const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
    if (!reportes->Disponible()) {
      // kNombre goes into the message as the report's name; the caller gets false and need not
      // explain it again.
      ServicioMensajes::MsgBox(ServicioVecino::textoNoDisponible(QStringLiteral("El reporte \"%1\"").arg(kNombre)),
                               vb::Information, titulo);
      return false;
    }
    IServicioReportes::Solicitud p;
    p.Numero = kReporte;
    p.Titulo = titulo;
    p.VistaPrevia = true;
    // Every composite when no item is given.
    if (!idItem.isEmpty()) p.Parametros.Codigo(QStringLiteral("idItem"), idItem);
    return reportes->Reporte(p);
  }
};

}  // namespace

// The implementing class is local to this source, so other code obtains it here, through the
// interface.
std::shared_ptr<IReporteCompuestos> IReporteCompuestos::CrearRespaldo() {
  return std::make_shared<ReporteCompuestosMotor>();
}
