#pragma once
#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "componente/ExportacionArchivo.h"

class EscritorHoja;
class FilasExportacion;
class IAplicacion;
class ReporteGrafico;
struct ColumnaHoja;

// The "clean" workbook of twelve built-in reports: a title block (company,
// title, filter), a header row of the report's own columns, widths and
// formats, and one row per record of the finished report, codes as text and
// amounts as numbers. Any other report is declined (Declinada); a workbook
// that cannot be written whole is Fallida, with the reason in Error(). The workbook is written
// to a temporary file beside the target and renamed over it only when all of
// it was written. No database access; runs on the caller's thread.
class clsExportarExcelSmart {
 public:
  // The company's name comes from app (a blank when none), or from the
  // function given, asked when the workbook is filled.
  explicit clsExportarExcelSmart(IAplicacion* app = nullptr);
  explicit clsExportarExcelSmart(std::function<QString()> compania);
  ~clsExportarExcelSmart();

  void ClaveReporte(const QString& clave) { clave_ = clave; }
  // True when the key has a layout; for reports 44 and 47 the user is asked
  // "Formato del Archivo XLS" first and only "Modo Limpio" accepts.
  bool CandidatoExportar();
  void NombreArchivo(const QString& ruta) { ruta_ = ruta; }

  // The finished report: its title (lblTitulo), filter (fldFiltro) and
  // records, and a totals row of the columns the design sums over the report.
  ExportacionArchivo::ResultadoHojaMapeada Exportar(ReporteGrafico& Arpt, const QString& vNombreArchivo, const QString& vClaveReporte);
  // The same over given records, title and filter; the fields named in
  // totales (any case) are summed in a last row "Totales".
  ExportacionArchivo::ResultadoHojaMapeada Exportar(FilasExportacion& filas, const QString& titulo, const QString& filtro,
                                 const QString& vNombreArchivo, const QString& vClaveReporte,
                                 const QStringList& totales = {});
  QString Error() const { return error_; }
  int HojasEscritas() const { return hojas_; }

  // The report number of a key with a layout ("REPORTES_97" gives 97,
  // compared exactly); -1 for any other key.
  static int NumeroCandidato(const QString& clave);
  // Fills the report engine's seam for a report's own workbook; compania
  // gives the current company's name when an export runs.
  static void Instalar(std::function<QString()> compania);

 private:
  bool PreguntarModoLimpio();
  void LlenarHoja(EscritorHoja& hoja, FilasExportacion& filas, const QString& titulo, const QString& filtro);
  void Encabezado(EscritorHoja& hoja, int& fila, const std::vector<ColumnaHoja>& tabla);
  void Filas(EscritorHoja& hoja, FilasExportacion& filas, int& fila, const std::vector<ColumnaHoja>& tabla);
  void EncabezadoComparativaPrecios(EscritorHoja& hoja, FilasExportacion& filas, int& fila);
  void DetalleComparativaPrecios(EscritorHoja& hoja, FilasExportacion& filas, int& fila);
  bool leer(EscritorHoja& hoja, const FilasExportacion& filas, const QString& campo, QVariant& valor);

  std::function<QString()> compania_;
  QString clave_;
  QString ruta_;
  QString error_;
  QStringList totales_;
  int hojas_ = 0;
};
