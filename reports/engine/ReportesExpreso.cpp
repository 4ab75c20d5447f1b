/*
 * Runs a group's reports for one day and hands the resulting files to the mail window as one
 * message. Enviar drives it: it empties the file list, stops if mail is not ready, settles the
 * day, runs Ejecutar in express mode, then EnviarCorreo and the deletion of the files. The list
 * archivos_ links these steps: Ejecutar adds the path of a report that succeeded, EnviarCorreo
 * attaches the list, and VaciarArchivos deletes what it names. The three function members can be
 * replaced before Enviar is called.
 */
#include "ReportesExpreso.h"

#include <QFile>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "RegistroServicios.h"
#include "ServiciosCorreoReportes.h"
#include "clsZelReportes.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"

namespace {

// Report n has its title at text 46000 + n, so report 47 reads text 46047.
constexpr qint32 kTitulosReportes = 46000;
constexpr qint32 kVentasArticulosMontos = 47;

// Express mode only while the group's reports run, also when one throws.
class ModoExpresoActivo {
 public:
  explicit ModoExpresoActivo(clsZelReportes& r) : r_(r) { r_.ModoExpreso(true); }
  ~ModoExpresoActivo() { r_.ModoExpreso(false); }
  ModoExpresoActivo(const ModoExpresoActivo&) = delete;
  ModoExpresoActivo& operator=(const ModoExpresoActivo&) = delete;

 private:
  clsZelReportes& r_;
};

}  // namespace

ReportesExpreso::ReportesExpreso(clsZelReportes& reportes) : reportes_(reportes) {
  clsZelReportes* r = &reportes;
  // The pointer is captured by value, and the destructor still uses the service to delete files,
  // so the service must outlive this object.
  CorrerReporte = [r](const QString& modulo, const QString& clave, const PeticionReporte& peticion, QString* ruta) {
    return r->ReporteModulo(modulo, clave, peticion, ruta);
  };
  MostrarCorreo = [](const CorreoReporte& correo) {
    return RegistroServicios::obtener<ServiciosCorreoReportes>()->EnviarCorreo(nullptr, correo);
  };
  CorreoListo = [] { return RegistroServicios::obtener<ServiciosCorreoReportes>()->CorreoGerencialListo(); };
}

// Whatever happened, no exported file outlives the call.
ReportesExpreso::~ReportesExpreso() { VaciarArchivos(); }

QString ReportesExpreso::TituloReporteNumero(qint32 numero) {
  const QString t = CadenasReportes::texto(kTitulosReportes + numero);
  return t.isEmpty() ? QStringLiteral("Reporte") : t;
}

QString ReportesExpreso::Asunto(const QString& nombreFiscal, const QString& fecha) {
  return QStringLiteral("Reportes diarios de ") + nombreFiscal + QStringLiteral(" al ") + fecha;
}

QString ReportesExpreso::Cuerpo(const QString& nombreFiscal, const QString& fecha) {
  return QStringLiteral("Se adjunta reportes diarios de ") + nombreFiscal + QStringLiteral(" al ") + fecha;
}

bool ReportesExpreso::Enviar(const QDateTime& fechaHoy, qint16 grupoReportes, bool forzar) {
  Q_UNUSED(forzar);
  // An exception in a report or in the mail window skips the deletion at the end of this method;
  // files left that way go now, so they are not attached to this message.
  VaciarArchivos();
  if (!CorreoListo()) return false;
  // The day the caller closed, or the server's when it gave none.
  QDateTime dia = fechaHoy;
  if (!dia.isValid() && reportes_.Aplicacion()) dia = reportes_.Aplicacion()->FechaActual(false);
  if (!dia.isValid()) dia = QDateTime::currentDateTime();
  {
    // The inner block ends express mode before the mail window opens.
    ModoExpresoActivo expreso(reportes_);
    if (grupoReportes == 0) Ejecutar(kVentasArticulosMontos, dia.date());
  }
  const bool mostrado = EnviarCorreo(dia);
  // MostrarCorreo must be finished with the attachments when it returns, because they are deleted
  // here.
  VaciarArchivos();
  return mostrado;
}

void ReportesExpreso::Ejecutar(qint32 numero, const QDate& dia) {
  PeticionReporte peticion;
  peticion.TituloR = TituloReporteNumero(numero);
  peticion.Previsualizar = true;
  // The report of that day, so its builder asks for no period.
  peticion.Parametros.Fecha(QStringLiteral("Desde"), QDateTime(dia, QTime(0, 0)));
  peticion.Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(dia.addDays(1), QTime(0, 0)));
  QString ruta;
  const bool hecho = CorrerReporte(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_") + QString::number(numero),
                                   peticion, &ruta);
  // Without a path there is no file to attach or delete, whatever the run returned.
  if (ruta.isEmpty()) return;
  if (hecho)
    archivos_.append(ruta);
  else
    Borrar(ruta);  // a run that failed after writing part of its file attaches nothing
}

bool ReportesExpreso::EnviarCorreo(const QDateTime& dia) {
  if (archivos_.isEmpty()) return false;
  IAplicacion* app = reportes_.Aplicacion();
  const QString nombre = app ? app->Compania().Descripcion : QString();
  const QString fecha = FormatoValores::formatear(dia.date(), clsZelVuzazir().sDefaultMascaraFechaCorta.toString());
  CorreoReporte correo;
  correo.tipoDestinatario = 1;
  correo.gerencial = true;
  correo.adjuntos = archivos_;
  correo.cuerpo = Cuerpo(nombre, fecha);
  correo.asunto = Asunto(nombre, fecha);
  return MostrarCorreo(correo);
}

void ReportesExpreso::VaciarArchivos() {
  for (const QString& ruta : std::as_const(archivos_)) Borrar(ruta);
  archivos_.clear();
}

void ReportesExpreso::Borrar(const QString& ruta) {
  // One that cannot go now goes with the service object.
  if (QFile::exists(ruta) && !QFile::remove(ruta)) reportes_.RegistrarArchivoTemporal(ruta);
}
