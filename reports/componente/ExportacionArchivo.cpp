/*
 * Turns file extensions into export kinds and back, hands a laid-out document to the writer of its
 * kind, and builds the path an export goes to. RutaExportacion settles the folder and the
 * extension, and its path is what a writer then takes. The mapped spreadsheet exporter sits in a
 * single static slot; Escribir does not consult it, so trying it first is left to the caller.
 */
#include "ExportacionArchivo.h"

#include "archivos/FileTool.h"
#include "SalidaPDF.h"

namespace {
ExportacionArchivo::ExportadorHojaMapeada& exportadorMapeado() {
  static ExportacionArchivo::ExportadorHojaMapeada e;
  return e;
}
}  // namespace

namespace ExportacionArchivo {

// An extension in capitals, with its dot, or spelled "html" or "tiff" gives Ninguno, which
// RutaExportacion answers with an empty path.
TipoExportacion TipoPorExtension(const QString& extension) {
  if (extension == QLatin1String("htm")) return TipoExportacion::HTML;
  if (extension == QLatin1String("xls") || extension == QLatin1String("xlsx")) return TipoExportacion::Excel;
  if (extension == QLatin1String("pdf")) return TipoExportacion::PDF;
  if (extension == QLatin1String("tif")) return TipoExportacion::Tiff;
  if (extension == QLatin1String("txt")) return TipoExportacion::Texto;
  if (extension == QLatin1String("rtf")) return TipoExportacion::RTF;
  return TipoExportacion::Ninguno;
}

QString NombreTipo(TipoExportacion tipo) {
  switch (tipo) {
    case TipoExportacion::HTML: return QStringLiteral("HTML");
    case TipoExportacion::Excel: return QStringLiteral("Excel");
    case TipoExportacion::PDF: return QStringLiteral("PDF");
    case TipoExportacion::Tiff: return QStringLiteral("Tiff");
    case TipoExportacion::Texto: return QStringLiteral("Text");
    case TipoExportacion::RTF: return QStringLiteral("RTF");
    case TipoExportacion::Ninguno: break;
  }
  return {};
}

QString ExtensionArchivo(TipoExportacion tipo) {
  switch (tipo) {
    case TipoExportacion::HTML: return QStringLiteral("htm");
    case TipoExportacion::Excel: return QStringLiteral("xlsx");
    case TipoExportacion::PDF: return QStringLiteral("pdf");
    case TipoExportacion::Tiff: return QStringLiteral("tif");
    case TipoExportacion::Texto: return QStringLiteral("txt");
    case TipoExportacion::RTF: return QStringLiteral("rtf");
    case TipoExportacion::Ninguno: break;
  }
  return {};
}

bool Escribir(TipoExportacion tipo, const DocumentoReporte& documento, const QString& ruta, QString* error) {
  switch (tipo) {
    case TipoExportacion::HTML: return EscribirHTML(documento, ruta, error);
    case TipoExportacion::Excel: return EscribirHoja(documento, ruta, error);
    case TipoExportacion::PDF: return SalidaPDF::Escribir(documento, ruta, error);
    case TipoExportacion::Tiff: return EscribirTIFF(documento, ruta, error);
    case TipoExportacion::Texto: return EscribirTexto(documento, ruta, error);
    case TipoExportacion::RTF: return EscribirRTF(documento, ruta, error);
    case TipoExportacion::Ninguno: break;
  }
  // Reached with Ninguno or a value outside the enum; no file has been touched.
  if (error) *error = QStringLiteral("Formato de exportación desconocido.");
  return false;
}

// Replaces the exporter installed before; an empty function removes it. ExportadorHojaInstalado
// gives a reference to this same slot, so test it for empty before calling: an empty std::function
// throws.
void InstalarExportadorHojaMapeada(ExportadorHojaMapeada exportador) { exportadorMapeado() = std::move(exportador); }
const ExportadorHojaMapeada& ExportadorHojaInstalado() { return exportadorMapeado(); }

QString RutaExportacion(const QString& nombreArchivo, QString& extension, QString& carpeta) {
  // Nothing, not even a temporary folder, for an extension that is not exported.
  if (TipoPorExtension(extension) == TipoExportacion::Ninguno) return {};
  const FileTool ft;
  // Blanks replaced, dots kept for now: they go below, after the extension
  // has been split off.
  QString limpio = ft.LimpiarNombreArchivo(nombreArchivo, true, true);
  // Nor control characters (a title may carry a line break).
  limpio.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  if (limpio.isEmpty()) limpio = QStringLiteral("Reporte");
  if (carpeta.trimmed().isEmpty()) {
    QString nueva;
    // The caller sees this folder through carpeta even when the path comes back empty further
    // down.
    carpeta = ft.NombreNuevaRutaTemporal(nueva) ? nueva : ft.RutaTemporal();
  }
  // The path is joined and then split again, so the kind and the folder are judged on the final
  // path and not on the pieces passed in.
  const QString ruta = ft.Ruta_CalificarRuta(carpeta) + limpio + u'.' + extension;
  QString base = ft.Ruta_ObtenerNombreArchivo(ruta, false);
  const QString ext = ft.Ruta_ObtenerExtension(ruta, true);
  const QString dir = ft.Ruta_ExtraerRuta(ruta);
  const TipoExportacion tipo = TipoPorExtension(ext);
  if (tipo == TipoExportacion::Ninguno || dir.isEmpty()) return {};
  // Done on the base alone, so the dot before the extension survives: "Ventas.Norte" with "xls"
  // becomes "Ventas_Norte" and the file is "Ventas_Norte.xlsx".
  base.replace(u'.', u'_');
  if (base.isEmpty()) base = QStringLiteral("Reporte");
  // Spreadsheets are Office Open XML workbooks: the name says so.
  extension = ExtensionArchivo(tipo);
  return dir + base + u'.' + extension;
}

}  // namespace ExportacionArchivo
