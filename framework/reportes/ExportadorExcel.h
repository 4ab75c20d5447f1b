#pragma once
#include <QString>

class ModeloReport;

// A report grid copied into a new workbook (.xlsx) in the private export
// folder and opened with the desktop's spreadsheet program: row 1 the
// column captions in bold, then one row per record in the order of the
// record collection (whatever the grid's filter or sort shows), every
// column in order, hidden ones included. Each cell is written as what it is
// (ValorCeldaExcel): numbers, texts and real dates.
class ExportadorExcel {
 public:
  static const QString kNombrePorDefecto;  // "Libro Exportado"
  static const QString kTextoListaVacia;   // "La lista seleccionada está vacia. No se puede exportar."

  // The whole export as the list windows offer it. The user is told when
  // the grid is empty (nothing else happens), and when the workbook cannot
  // be written or opened. True once the workbook was handed to the desktop.
  static bool Exportar(const ModeloReport& grid, const QString& titulo, const QString& hoja);

  // Writes the workbook at `ruta`; false and *error when it cannot.
  static bool EscribirLibro(const ModeloReport& grid, const QString& ruta, const QString& titulo, const QString& hoja,
                            QString* error = nullptr);

  // A sheet name the spreadsheet accepts: no []:*?/\, no apostrophe at
  // either end, at most 31 characters; kNombrePorDefecto when empty.
  static QString NombreHojaValido(const QString& hoja);
};
