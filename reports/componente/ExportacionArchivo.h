#pragma once
#include <functional>

#include <QString>

#include "DocumentoReporte.h"

class ReporteGrafico;

// The kinds a finished report is exported to, chosen by the file's
// extension ("htm", "xls", "pdf", "tif", "txt", "rtf", compared exactly,
// lower case; "xlsx" is taken as "xls").
enum class TipoExportacion { Ninguno, HTML, Excel, PDF, Tiff, Texto, RTF };

namespace ExportacionArchivo {

TipoExportacion TipoPorExtension(const QString& extension);
// "HTML", "Excel", "PDF", "Tiff", "Text", "RTF"; empty for Ninguno.
QString NombreTipo(TipoExportacion tipo);
// The extension a kind's file is written with ("xlsx" for spreadsheets,
// which are written as Office Open XML workbooks).
QString ExtensionArchivo(TipoExportacion tipo);

// The writers. Each replaces the file whole or leaves it as it was, and
// answers false with the reason when it could not write.
// One HTML file, the pages one below the other, every text escaped.
bool EscribirHTML(const DocumentoReporte& documento, const QString& ruta, QString* error = nullptr);
// Plain text: the texts placed on a grid of characters by their position,
// pages separated by a form feed. Two texts that meet on a line are kept
// apart by separadorTexto.
bool EscribirTexto(const DocumentoReporte& documento, const QString& ruta, QString* error = nullptr,
                   const QString& separadorTexto = QStringLiteral(";"));
// Rich text: each page's texts in reading order (top to bottom, left to
// right; texts on one line separated by tabs), a page break between pages.
bool EscribirRTF(const DocumentoReporte& documento, const QString& ruta, QString* error = nullptr);
// A multi-page TIFF picture at a fixed resolution, black and white (CCITT
// group 4) or 8-bit grey.
bool EscribirTIFF(const DocumentoReporte& documento, const QString& ruta, QString* error = nullptr, int dpi = 200,
                  bool blancoYNegro = true);
// A workbook of the detail sections' texts: one row for each detail line,
// one column for each distinct left edge; numbers and dates as values where
// the layout kept the raw value.
bool EscribirHoja(const DocumentoReporte& documento, const QString& ruta, QString* error = nullptr);

// Any kind by the component's own writers.
bool Escribir(TipoExportacion tipo, const DocumentoReporte& documento, const QString& ruta,
              QString* error = nullptr);

// A report's own spreadsheet mapping (its columns, titles, widths and
// formats for that key) over the design's data. Declinada when the key has
// no mapping (or the user chose the traditional form), and then the
// component's workbook is written; Fallida, with the reason in error, when
// the mapping could not write the workbook: the path is left as it was and
// nothing else is written over it. None is installed until the spreadsheet
// mappings are.
enum class ResultadoHojaMapeada { Escrita, Declinada, Fallida };
using ExportadorHojaMapeada = std::function<ResultadoHojaMapeada(ReporteGrafico& diseno, const QString& ruta,
                                                                 const QString& claveReporte, QString& error)>;
void InstalarExportadorHojaMapeada(ExportadorHojaMapeada exportador);
const ExportadorHojaMapeada& ExportadorHojaInstalado();

// The file a name, a folder and an extension give: the name cleaned for a
// file (blanks replaced), every dot of it replaced by "_". Empty folder:
// a new temporary folder (or the system's when none can be made), written
// back to carpeta. extension comes back as the one used. Empty when the
// extension is not exported.
QString RutaExportacion(const QString& nombreArchivo, QString& extension, QString& carpeta);

}  // namespace ExportacionArchivo
