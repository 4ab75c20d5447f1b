/*
 * Exports a report or an already laid-out document to a file, returning the path only when a
 * writer reports success. Both entry points first go through prepararRuta, where an empty path
 * stops the export before anything is run or written. The report variant then runs the design if
 * it has not been run, offers an Excel export to the installed workbook exporter, and otherwise
 * hands the laid-out document to the general writer.
 */
#include "ExportarReporteArchivo.h"

#include "clsZelReportes.h"
#include "componente/ReporteGrafico.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// The path and the kind, or empty when the permissions or the extension
// leave nothing to write.
QString prepararRuta(const QString& nombreArchivo, QString& extension, QString& carpeta, bool permisoExportar,
                     bool permisoTodosFormatos, TipoExportacion& tipo) {
  using namespace ExportacionArchivo;
  // The kind is set even when the export is then refused, so callers must test the returned path
  // and not tipo.
  tipo = TipoPorExtension(extension);
  if (!permisoExportar || tipo == TipoExportacion::Ninguno) return {};
  if (tipo != TipoExportacion::PDF && !permisoTodosFormatos) return {};
  return RutaExportacion(nombreArchivo, extension, carpeta);
}
}  // namespace

QString ExportarDocumentoArchivo(const DocumentoReporte& documento, const QString& nombreArchivo,
                                 QString& extension, QString& carpeta, bool permisoExportar,
                                 bool permisoTodosFormatos, QString* error) {
  TipoExportacion tipo = TipoExportacion::Ninguno;
  const QString ruta =
      prepararRuta(nombreArchivo, extension, carpeta, permisoExportar, permisoTodosFormatos, tipo);
  if (ruta.isEmpty()) return {};
  // The error text is passed to the writer alone, so a refusal by permission or extension returns
  // empty with the caller's error untouched.
  return ExportacionArchivo::Escribir(tipo, documento, ruta, error) ? ruta : QString();
}

QString ExportarReporteArchivo(clsZelReportes& reportes, const QString& nombreArchivo, ReporteGrafico& diseno,
                               const QString& claveReporte, QString& extension, QString& carpeta) {
  TipoExportacion tipo = TipoExportacion::Ninguno;
  const QString ruta = prepararRuta(nombreArchivo, extension, carpeta, reportes.PermisoExportar(),
                                    reportes.PermisoExportarRW(), tipo);
  if (ruta.isEmpty()) return {};
  QString error;
  bool escrito = false;
  // A design that has already run is not run again; a failed run leaves its reason in error for
  // the message below.
  if (!diseno.Ejecutado() && !diseno.Ejecutar(error)) {
    escrito = false;
  } else {
    // A report's own workbook first; when it fails the component's copy is
    // not written in its place, and the user is told why.
    using ExportacionArchivo::ResultadoHojaMapeada;
    const auto& mapeado = ExportacionArchivo::ExportadorHojaInstalado();
    // Any kind other than Excel, or no exporter installed, counts as Declinada and so goes to the
    // general writer.
    const ResultadoHojaMapeada propio = tipo == TipoExportacion::Excel && mapeado
                                            ? mapeado(diseno, ruta, claveReporte, error)
                                            : ResultadoHojaMapeada::Declinada;
    if (propio == ResultadoHojaMapeada::Escrita)
      escrito = true;
    else if (propio == ResultadoHojaMapeada::Declinada)
      escrito = ExportacionArchivo::Escribir(tipo, diseno.Documento(), ruta, &error);
  }
  if (escrito) return ruta;
  // In an express run the empty result is the only sign of failure.
  if (!reportes.ModoExpreso())
    ServicioMensajes::MsgBox(error.isEmpty() ? QStringLiteral("No se pudo exportar el reporte.") : error,
                             vb::Exclamation, QStringLiteral("Exportar Reporte"));
  return {};
}
