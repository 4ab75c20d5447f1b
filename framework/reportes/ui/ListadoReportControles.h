#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;
class ReportGrid;
class clsDB;

// The grid helpers that act on widgets: the stored lists in a combo or list
// box, and the spreadsheet export run with the grid's window disabled.
class ListadoReportControles {
 public:
  // Fills a QComboBox or QListWidget with the entries of stored list
  // `numero` (table ListadosDetalle), clearing it first; the first entry
  // selected when asked. db: the application's when null.
  static bool LlenarListado(qint32 numero, QWidget* control, bool seleccionarPrimero, clsDB* db = nullptr);

  // ListadoReport::ExportarExcel with the grid's window disabled and the
  // busy pointer shown, both restored whatever happens.
  static bool ExportarExcel(ReportGrid* grid, const QString& titulo = {}, const QString& hoja = {});
};
