/*
 * Turns a report key into a design in two steps: DatosDe collects the template path, country,
 * column layout and sale kind, and Crear uses them to load the template or build an integrated
 * design. The values come from an installed source function if there is one, otherwise from the
 * library state and the current run. Either kind of design gets the country's words before Crear
 * returns true. The source is shared by the whole process behind a mutex, while the name of the
 * last design belongs to each creator object.
 */
#include "CreadorDisenoReporte.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include "AlcanceCompania.h"
#include "PalabrasPaisDiseno.h"
#include "CadenasReportes.h"
#include "CarpetasPlantillasReportes.h"
#include "DisenosIntegrados.h"
#include "ContextoCorridaReporte.h"
#include "EleccionDisenoReporte.h"
#include "EstadoReportes.h"
#include "IAplicacion.h"
#include "componente/ReporteGrafico.h"
#include "clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {
QMutex g_mutex;
// Read and replaced only with g_mutex held.
CreadorDisenoReporte::Fuente g_fuente;

const QString kModuloReportes = QStringLiteral("REPORTES");
}  // namespace

void CreadorDisenoReporte::InstalarFuente(Fuente fuente) {
  QMutexLocker bloqueo(&g_mutex);
  g_fuente = std::move(fuente);
}

DatosDisenoReporte CreadorDisenoReporte::DatosDe(clsZelReportes& reportes, const QString& claveReporte) {
  Fuente f;
  {
    // The source is copied under the lock and called after its release, so a slow source blocks
    // nobody and one that calls InstalarFuente does not deadlock on the mutex.
    QMutexLocker bloqueo(&g_mutex);
    f = g_fuente;
  }
  if (f) return f(reportes, claveReporte);
  // The library's own state: the key's stored template, the invoice column
  // layout, and the country of the run's company scope (else the library's
  // default scope, else the program's company).
  DatosDisenoReporte d;
  const std::shared_ptr<EstadoReportes> estado = EstadoReportes::Actual();
  if (estado) {
    if (const auto t = estado->Configuraciones().Buscar(claveReporte)) d.RutaPlantilla_Windows = t->RutaPlantilla_Windows;
    d.DocColumnasFactura = estado->Documentos().DocColumnasFactura;
  }
  const ContextoCorridaReporte* c = reportes.CorridaActual();
  if (c && c->Alcance) d.CompaniaPais = c->Alcance->CompaniaPais;
  // The -1 default stands for a run that carries no TipoEmitido, the same value the struct starts
  // with.
  if (c) d.TipoEmitido = static_cast<qint32>(c->Parametros.LeerEntero(QStringLiteral("TipoEmitido"), -1));
  if (d.CompaniaPais.isEmpty() && estado) d.CompaniaPais = estado->AlcancePredeterminado().CompaniaPais;
  if (d.CompaniaPais.isEmpty())
    if (const IAplicacion* app = reportes.Aplicacion()) d.CompaniaPais = app->Compania_Pais();
  return d;
}

CreadorDisenoReporte::CreadorDisenoReporte(clsZelReportes& reportes) : reportes_(reportes) {}

bool CreadorDisenoReporte::Crear(const QString& modulo, const QString& claveReporte,
                                 std::unique_ptr<ReporteGrafico>& diseno, bool soloDisenoInterno) {
  return Crear(modulo, claveReporte, DatosDe(reportes_, claveReporte), diseno, soloDisenoInterno);
}

bool CreadorDisenoReporte::CargarPlantilla(const QString& ruta, std::unique_ptr<ReporteGrafico>& diseno) {
  // Each pass resolves and loads the same path again, so a file repaired while the options window
  // was open is picked up. The loop ends when a template loads, the path is refused, the user
  // lacks the configuration permission or answers anything but Yes.
  for (;;) {
    QString resuelta, motivo, error;
    const auto estado = CarpetasPlantillasReportes::Resolver(ruta, resuelta, &motivo);
    // A refused path ends the call at once, without the offer to open the options, even for a user
    // with the configuration permission.
    if (estado == CarpetasPlantillasReportes::Estado::Rechazada) {
      qWarning().noquote() << "reportes: plantilla rechazada" << ruta << "-" << motivo;
      ServicioMensajes::MsgBox(CarpetasPlantillasReportes::MensajeRechazo(ruta), vb::OKOnly | vb::Exclamation,
                               reportes_.NombreProducto());
      return false;
    }
    if (estado == CarpetasPlantillasReportes::Estado::Admitida) {
      if (std::unique_ptr<ReporteGrafico> r = ReporteGrafico::DesdeArchivo(resuelta, error)) {
        diseno = std::move(r);
        // Keeps the resolved path, not the configured one, as the name UltimoDiseno reports.
        ultimo_ = resuelta;
        return true;
      }
    } else {
      error = motivo;
    }
    qWarning().noquote() << "reportes: no se pudo cargar la plantilla" << ruta << "-" << error;
    const QString cabeza = CadenasReportes::texto(45212) + u'\n' + ruta + u'\n';
    if (!reportes_.PermisoConfigReportes()) {
      ServicioMensajes::MsgBox(cabeza + CadenasReportes::texto(45213), vb::OKOnly | vb::Critical, reportes_.NombreProducto());
      return false;
    }
    if (ServicioMensajes::MsgBox(cabeza + CadenasReportes::texto(45214), vb::YesNo | vb::Exclamation, reportes_.NombreProducto()) !=
        vb::Yes)
      return false;
    reportes_.VentanaOpcionesReporte(-1, QString(), true);
  }
}

bool CreadorDisenoReporte::Crear(const QString& modulo, const QString& claveReporte, const DatosDisenoReporte& datos,
                                 std::unique_ptr<ReporteGrafico>& diseno, bool soloDisenoInterno) {
  // Cleared before any check, so each failing exit below leaves UltimoDiseno empty.
  ultimo_.clear();
  if (!datos.encontrada) {
    ServicioMensajes::MsgBox(QStringLiteral("El reporte ") + claveReporte +
                                 QStringLiteral(" no tiene configuración en esta instalación."),
                             vb::OKOnly | vb::Critical, QStringLiteral("Error"));
    return false;
  }
  // A configured template that fails to load ends the call; it does not fall back to the
  // integrated design. With soloDisenoInterno the template is not even tried.
  if (!datos.RutaPlantilla_Windows.isEmpty() && !soloDisenoInterno) {
    if (!CargarPlantilla(datos.RutaPlantilla_Windows, diseno)) return false;
    PalabrasPaisDiseno::Aplicar(*diseno, PalabrasPaisDiseno::DePais(datos.CompaniaPais));
    return true;
  }

  // Integrated designs exist only for this module, so a key of another module needs a template and
  // fails here without one.
  if (modulo != kModuloReportes) {
    ServicioMensajes::MsgBox(QStringLiteral("Cargar Reporte desde Extensiones"), vb::OKOnly, QString());
    return false;
  }
  const EleccionDisenoReporte::Resultado r =
      EleccionDisenoReporte::Elegir(claveReporte, {datos.DocColumnasFactura, datos.CompaniaPais, reportes_.NombreProducto(),
                                                    datos.TipoEmitido});
  // Passed to the service before the name is checked, so the grouping is set even if no design
  // comes out of this call.
  if (r.tocaLibroAgrupado) reportes_.LibroFiscalAgrupado(r.libroAgrupado);
  if (r.nombre.isEmpty()) return false;
  // Built in a local pointer so that the caller's diseno is replaced only once nothing can fail
  // any more.
  std::unique_ptr<ReporteGrafico> hecho = DisenosIntegrados::Crear(r.nombre);
  if (!hecho) {
    ServicioMensajes::MsgBox(QStringLiteral("El diseño ") + r.nombre +
                                 QStringLiteral(" no está disponible en esta instalación."),
                             vb::OKOnly | vb::Exclamation, reportes_.NombreProducto());
    return false;
  }
  // Subreports too (the sales book's summary) speak the country's words.
  PalabrasPaisDiseno::Aplicar(*hecho, PalabrasPaisDiseno::DePais(datos.CompaniaPais));
  diseno = std::move(hecho);
  ultimo_ = r.nombre;
  return true;
}

// The creator lasts only for this call; a caller that needs UltimoDiseno must keep its own.
bool CrearDisenoReporte(clsZelReportes& reportes, const QString& modulo, const QString& claveReporte,
                        std::unique_ptr<ReporteGrafico>& diseno, bool soloDisenoInterno) {
  return CreadorDisenoReporte(reportes).Crear(modulo, claveReporte, diseno, soloDisenoInterno);
}
