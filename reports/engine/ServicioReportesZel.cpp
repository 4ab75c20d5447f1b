/*
 * Checks a report request and, if it passes, runs it through corrida_. Reporte calls Admite first
 * and stops there on a refusal; otherwise it converts the request with Peticion and hands over
 * number and converted request. No service object is kept between requests: the default run makes
 * a connector and a clsZelReportes for the one request and drops them on return.
 */
#include "ServicioReportesZel.h"

#include <QDebug>

#include "DeclaracionesReportes.h"
#include "IConectorModulos.h"
#include "mensajes/ServicioMensajes.h"

ServicioReportesZel::ServicioReportesZel(FabricaConector fabrica, Corrida corrida)
    : fabrica_(std::move(fabrica)), corrida_(std::move(corrida)) {
  // The default run captures this to reach fabrica_, so it is valid only while this object stays
  // alive and in place.
  if (!corrida_)
    corrida_ = [this](qint16 numero, const PeticionReporte& peticion) {
      std::shared_ptr<IConectorModulos> conector = fabrica_ ? fabrica_() : nullptr;
      if (!conector || !conector->Aplicacion()) return false;
      clsZelReportes reportes(std::move(conector));
      return reportes.Reporte(numero, peticion);
    };
}

bool ServicioReportesZel::Admite(const Solicitud& solicitud, QString& motivo) {
  motivo.clear();
  // Checked before De is asked, so the declarations are looked up only for 0 to 131; -1 or 132
  // ends here.
  if (solicitud.Numero < 0 || solicitud.Numero > kUltimoReporte) {
    motivo = QStringLiteral("El reporte número %1 no existe.").arg(solicitud.Numero);
    return false;
  }
  QString porque;
  if (DeclaracionesReportes::De(solicitud.Numero).Admite(solicitud.Parametros, porque)) return true;
  motivo = QStringLiteral("El reporte número %1 no admite los valores recibidos (%2).").arg(solicitud.Numero).arg(porque);
  return false;
}

PeticionReporte ServicioReportesZel::Peticion(const Solicitud& s) {
  PeticionReporte p;
  // An empty title leaves TituloR as PeticionReporte initialises it.
  if (!s.Titulo.isEmpty()) p.TituloR = s.Titulo;
  p.NombreCompania = s.NombreCompania;
  p.DireccionCompania = s.DireccionCompania;
  p.TelefonosCompania = s.TelefonosCompania;
  p.RIFCompania = s.RifCompania;
  p.Previsualizar = s.VistaPrevia;
  p.Parametros = s.Parametros;
  p.ForzarImpresora = s.ImpresoraForzada;
  p.EnviarEmailGerencial = s.EmailGerencial;
  p.ForzarPlantillaDOS = s.PlantillaTextoForzada;
  p.ForzarPlantillaWindows = s.PlantillaGraficaForzada;
  return p;
}

bool ServicioReportesZel::Reporte(const Solicitud& solicitud) {
  QString motivo;
  if (!Admite(solicitud, motivo)) {
    // A caller's fault, never the user's: said once and logged, nothing run.
    qWarning().noquote() << motivo;
    ServicioMensajes::MsgBox(motivo, vb::OKOnly | vb::Exclamation);
    return false;
  }
  return corrida_(solicitud.Numero, Peticion(solicitud));
}
