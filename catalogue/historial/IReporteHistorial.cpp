/*
 * Sends one item's history report to the report engine as a preview request. The engine is looked
 * up in each Emitir, not when CrearRespaldo builds the fallback, which therefore holds no state.
 */
#include "historial/IReporteHistorial.h"

#include "IServicioReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "ServicioVecino.h"

const QString IReporteHistorial::kTitulo = QStringLiteral("Histórico Ingresos y Ventas del Item");

namespace {

class ReporteHistorialMotor : public IReporteHistorial {
 public:
  bool Emitir(const QString& idItem) override {
    const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
    // Without an engine the user gets a message and the caller gets false, before a request is
    // built.
    if (!reportes->Disponible()) {
      ServicioMensajes::MsgBox(ServicioVecino::textoNoDisponible(QStringLiteral("El reporte \"%1\"").arg(kTitulo)),
                               vb::Information, kTitulo);
      return false;
    }
    IServicioReportes::Solicitud p;
    p.Numero = kReporte;
    p.Titulo = kTitulo;
    p.VistaPrevia = true;
    p.Parametros.Codigo(QStringLiteral("idItem"), idItem);
    return reportes->Reporte(p);
  }
};

}  // namespace

std::shared_ptr<IReporteHistorial> IReporteHistorial::CrearRespaldo() {
  return std::make_shared<ReporteHistorialMotor>();
}
