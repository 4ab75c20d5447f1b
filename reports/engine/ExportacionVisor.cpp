/*
 * Works out where and in what format the viewer's report is written. Resolver drives it: FileTool
 * splits the path, TipoPorExtension classifies the extension, the right to every format is
 * checked, and Extension supplies the final spelling for the rebuilt path. No state is kept
 * between calls. A Destino starts with tipo Ninguno and gets a real kind only after every check
 * has passed, so callers can test tipo alone.
 */
#include "ExportacionVisor.h"

#include "archivos/FileTool.h"
#include "formato/FormatoValores.h"

TipoExportacionVisor ExportacionVisor::TipoPorExtension(const QString& extension) {
  // The match is on exact spellings: "html" or "tiff" falls through to Ninguno, which Resolver
  // turns into RTF or a refusal.
  if (extension == QLatin1String("htm")) return TipoExportacionVisor::HTML;
  // Workbooks are written as .xlsx; a name typed with the old extension
  // still means a workbook.
  if (extension == QLatin1String("xlsx") || extension == QLatin1String("xls")) return TipoExportacionVisor::Excel;
  if (extension == QLatin1String("pdf")) return TipoExportacionVisor::PDF;
  if (extension == QLatin1String("tif")) return TipoExportacionVisor::TIFF;
  if (extension == QLatin1String("txt")) return TipoExportacionVisor::Texto;
  if (extension == QLatin1String("rtf")) return TipoExportacionVisor::RTF;
  return TipoExportacionVisor::Ninguno;
}

// Not a strict inverse of TipoPorExtension: "xls" maps to Excel and comes back as "xlsx", which is
// how Resolver renames an old-style target.
QString ExportacionVisor::Extension(TipoExportacionVisor tipo) {
  switch (tipo) {
    case TipoExportacionVisor::HTML: return QStringLiteral("htm");
    case TipoExportacionVisor::Excel: return QStringLiteral("xlsx");
    case TipoExportacionVisor::PDF: return QStringLiteral("pdf");
    case TipoExportacionVisor::TIFF: return QStringLiteral("tif");
    case TipoExportacionVisor::Texto: return QStringLiteral("txt");
    case TipoExportacionVisor::RTF: return QStringLiteral("rtf");
    case TipoExportacionVisor::Ninguno: break;
  }
  return {};
}

QString ExportacionVisor::NombrePredeterminado(const QString& nombreReporte, const QDateTime& ahora) {
  if (nombreReporte.trimmed().isEmpty()) return QStringLiteral("Reporte");
  const QString nombre = nombreReporte + QLatin1Char(' ') + FormatoValores::formatear(ahora, QStringLiteral("dd-mmm-yy Hh:Nn"));
  // Cleaning comes after the date is added because the time brings in a colon, which Windows does
  // not accept in file names.
  return FileTool().LimpiarNombreArchivo(nombre, false, true);
}

QString ExportacionVisor::FiltroDialogo(bool todosFormatos) {
  if (todosFormatos)
    return QStringLiteral(
        "Archivo RTF (*.rtf);;Archivo HTML (*.htm);;Hoja de Excel (*.xlsx);;Adobe PDF (*.pdf);;Imagen TIFF (*.tif);;"
        "Archivo de Texto (*.txt)");
  return QStringLiteral("Adobe PDF (*.pdf)");
}

ExportacionVisor::Destino ExportacionVisor::Resolver(const QString& ruta, bool conDialogo, bool todosFormatos) {
  const FileTool ft;
  Destino d;
  d.base = ft.Ruta_ObtenerNombreArchivo(ruta, false);
  d.extension = ft.Ruta_ObtenerExtension(ruta, true);
  d.carpeta = ft.Ruta_ExtraerRuta(ruta);
  TipoExportacionVisor tipo = TipoPorExtension(d.extension);
  if (tipo == TipoExportacionVisor::Ninguno) {
    if (!conDialogo) {
      d.rechazo = QStringLiteral("No se puede exportar el reporte como archivo \"%1\": los tipos admitidos son %2.")
                      .arg(d.extension.isEmpty() ? QStringLiteral("sin extensión") : d.extension,
                           todosFormatos ? QStringLiteral("pdf, rtf, htm, xlsx, tif y txt") : QStringLiteral("pdf"));
      return d;
    }
    // The substitute kind goes on through the permission check below: a user limited to PDF who
    // types "informe.doc" in the dialog is refused, with "rtf" named in the message.
    tipo = TipoExportacionVisor::RTF;
    d.extension = QStringLiteral("rtf");
  }
  // Without a folder or a name there is no target, and rechazo stays empty so that nothing is
  // reported.
  if (d.carpeta.isEmpty() || d.base.isEmpty()) return d;
  if (tipo != TipoExportacionVisor::PDF && !todosFormatos) {
    d.rechazo = QStringLiteral("No tiene permiso para exportar reportes como archivo \"%1\"; sólo puede exportarlos "
                               "como Adobe PDF (*.pdf).")
                    .arg(d.extension);
    return d;
  }
  d.tipo = tipo;
  d.extension = Extension(tipo);
  // Only the base name has its dots replaced, never the folder: "ventas.2024.pdf" becomes
  // "ventas_2024.pdf", leaving a single dot before the extension.
  d.ruta = d.carpeta + QString(d.base).replace(QLatin1Char('.'), QLatin1Char('_')) + QLatin1Char('.') + d.extension;
  return d;
}
