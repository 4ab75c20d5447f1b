#pragma once
#include <QString>

#include "componente/ExportacionArchivo.h"

class clsZelReportes;
class ReporteGrafico;

// Writes a finished report to a file without asking anything: the path from
// the name, the folder and the extension (see RutaExportacion), the writer by
// the extension. Needs the service's export permission; every kind but PDF
// needs the permission of every format as well. Returns the path of the file
// written (and only that one), empty when nothing was written; outside an
// express run an error is shown titled "Exportar Reporte".
QString ExportarReporteArchivo(clsZelReportes& reportes, const QString& nombreArchivo, ReporteGrafico& diseno,
                               const QString& claveReporte, QString& extension, QString& carpeta);
// The same over a laid-out document with the permissions given (the viewer,
// tests); a spreadsheet mapping needs the design, so here the component's
// workbook is written.
QString ExportarDocumentoArchivo(const DocumentoReporte& documento, const QString& nombreArchivo,
                                 QString& extension, QString& carpeta, bool permisoExportar,
                                 bool permisoTodosFormatos, QString* error = nullptr);
