#include "precios/IReportePrecios.h"

#include "IServicioReportes.h"
#include "mensajes/ServicioMensajes.h"

const QString IReportePrecios::kTitulo = QStringLiteral("Precios");

namespace {

class ReportePreciosMotor : public IReportePrecios {
 public:
  bool Emitir(const QString& consulta, const QString& filtro, const QString& titulo) override {
    const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
    if (!reportes->Disponible()) {
      ServicioMensajes::MsgBox(QStringLiteral("El reporte \"") + kTitulo +
                                   QStringLiteral("\" no está disponible en esta instalación."),
                               vb::Information, titulo);
      return false;
    }
    IServicioReportes::Solicitud p;
    p.Numero = kReporte;
    p.Titulo = kTitulo;
    p.VistaPrevia = true;
    p.ids[0] = consulta;
    p.ids[1] = filtro;
    return reportes->Reporte(p);
  }
};

}  // namespace

std::shared_ptr<IReportePrecios> IReportePrecios::CrearRespaldo() { return std::make_shared<ReportePreciosMotor>(); }
