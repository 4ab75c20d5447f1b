/*
 * Builds the requests for the clinic's two reports and hands them to the report service. The
 * Solicitud functions only fill in data, so they work without a service; both printing functions
 * go through Imprimir, which checks that one is available.
 */
#include "ReportesClinica.h"

#include <QList>

#include "RegistroServicios.h"
#include "ServicioVecino.h"

namespace {
IServicioReportes::Solicitud Solicitud(qint16 numero, const QString& titulo) {
  IServicioReportes::Solicitud s;
  s.Numero = numero;
  s.Titulo = titulo;
  // Set for both reports, since both requests start here.
  s.VistaPrevia = true;
  return s;
}

// Through the report service; while none is installed the user is told
// the report is not available here.
bool Imprimir(const IServicioReportes::Solicitud& s, const QString& queNoEsta) {
  // The result is used without a null test: this relies on obtener giving an object even with no
  // service installed, whose absence is read from Disponible().
  const auto reportes = RegistroServicios::obtener<IServicioReportes>();
  if (!reportes->Disponible()) {
    ServicioVecino::avisarNoDisponible(queNoEsta);
    return false;
  }
  // A false from here is the service's own answer; the notice above is shown only when no service
  // is available.
  return reportes->Reporte(s);
}
}  // namespace

IServicioReportes::Solicitud ReportesClinica::SolicitudOdontograma(qint32 idOdontograma) {
  IServicioReportes::Solicitud s = Solicitud(kOdontograma, QStringLiteral("Odontograma"));
  // The parameter is a list, so the single version travels as a list of one.
  s.Parametros.ListaEnteros(QStringLiteral("Odontogramas"), QList<qint64>{idOdontograma});
  return s;
}

IServicioReportes::Solicitud ReportesClinica::SolicitudHistoriaClinica(const QString& idCliente,
                                                                      const QString& idPaciente) {
  IServicioReportes::Solicitud s = Solicitud(kHistoriaClinica, QStringLiteral("Historia clínica"));
  // The patient is identified by both codes together, the client's and the patient's.
  s.Parametros.Codigo(QStringLiteral("idCliente"), idCliente);
  s.Parametros.Codigo(QStringLiteral("idPaciente"), idPaciente);
  return s;
}

bool ReportesClinica::ImprimirOdontograma(qint32 idOdontograma) {
  return Imprimir(SolicitudOdontograma(idOdontograma), QStringLiteral("El reporte del odontograma"));
}

bool ReportesClinica::ImprimirHistoriaClinica(const QString& idCliente, const QString& idPaciente) {
  return Imprimir(SolicitudHistoriaClinica(idCliente, idPaciente), QStringLiteral("El reporte \"Historia clínica\""));
}
