/*
 * Copies a report grid cell by cell into an .xlsx file and hands that file to the desktop.
 * Exportar refuses an empty grid, gets a free path from CarpetaExportaciones, has EscribirLibro
 * fill the workbook and then asks the installed opener to show it. EscribirLibro works through a
 * LibroXlsx that owns the library's handles. The first write error ends the loops and travels to
 * LibroXlsx::Cerrar, which decides whether the file stays.
 */
#include "reportes/ExportadorExcel.h"

#include <xlsxwriter.h>

#include <QFile>
#include <algorithm>
#include <vector>

#include "cambios/UsuarioActual.h"
#include "mensajes/ServicioMensajes.h"
#include "reportes/CarpetaExportaciones.h"
#include "reportes/IAbridorDocumentos.h"
#include "reportes/LibroXlsx.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "reportes/ValorCeldaExcel.h"
#include "seguridad/Seguridad.h"
#include "reportes/FechaCeldaXlsx.h"

const QString ExportadorExcel::kNombrePorDefecto = QStringLiteral("Libro Exportado");
const QString ExportadorExcel::kTextoListaVacia =
    QStringLiteral("La lista seleccionada está vacia. No se puede exportar.");

namespace {
// The longest text a cell holds.
constexpr int kLargoMaximoCelda = 32767;
// Column widths in characters.
constexpr int kAnchoMinimo = 6;
constexpr int kAnchoMaximo = 80;

}  // namespace

QString ExportadorExcel::NombreHojaValido(const QString& hoja) {
  QString r;
  for (const QChar c : hoja)
    if (!QStringLiteral("[]:*?/\\").contains(c) && c.category() != QChar::Other_Control) r += c;
  r = r.trimmed();
  while (r.startsWith(u'\'')) r.remove(0, 1);
  while (r.endsWith(u'\'')) r.chop(1);
  constexpr int kLargoMaximoHoja = 31;
  // Cutting can bring an apostrophe from the middle of the name to its end, so the end is cleaned
  // again afterwards.
  if (r.size() > kLargoMaximoHoja) r.truncate(kLargoMaximoHoja);
  while (r.endsWith(u'\'')) r.chop(1);
  r = r.trimmed();
  return r.isEmpty() ? kNombrePorDefecto : r;
}

bool ExportadorExcel::EscribirLibro(const ModeloReport& grid, const QString& ruta, const QString& titulo,
                                    const QString& hoja, QString* error) {
  LibroXlsx libro;
  if (!libro.Abrir(ruta, titulo.isEmpty() ? kNombrePorDefecto : titulo, UsuarioActual::nombre(), NombreHojaValido(hoja),
                   error))
    return false;
  // The sheet and the formats belong to the workbook and are gone once Cerrar has run.
  lxw_worksheet* h = libro.Hoja();
  lxw_format* negrita = libro.Negrita();
  lxw_format* formatoFecha = workbook_add_format(libro.Libro());
  format_set_num_format(formatoFecha, "dd/mm/yyyy");
  lxw_format* formatoFechaHora = workbook_add_format(libro.Libro());
  format_set_num_format(formatoFechaHora, "dd/mm/yyyy hh:mm:ss");

  const int columnas = grid.CantidadColumnas();
  // Widest content per column, counted in characters while the cells are written, because the
  // widths are set only at the end.
  std::vector<int> anchos(static_cast<size_t>(columnas), kAnchoMinimo);
  // Two characters of margin are added: the caption "Importe" asks for 9, while "Cant" asks for 6,
  // which is also the minimum.
  auto medir = [&anchos](int c, int largo) {
    anchos[static_cast<size_t>(c)] = std::max(anchos[static_cast<size_t>(c)], largo + 2);
  };
  // Each loop below tests this, so after a failed write nothing more is written and the first
  // error is the one reported.
  lxw_error e = LXW_NO_ERROR;
  for (int c = 0; c < columnas && e == LXW_NO_ERROR; ++c) {
    const QString caption = grid.Columna(c).caption.left(kLargoMaximoCelda);
    e = worksheet_write_string(h, 0, static_cast<lxw_col_t>(c), caption.toUtf8().constData(), negrita);
    medir(c, static_cast<int>(caption.size()));
  }
  // Read once, so all cells are classified with the same settings even if they are replaced
  // meanwhile.
  const AjustesCampos ajustes = ListadoReport::Ajustes();
  for (int r = 0; r < grid.CantidadRegistros() && e == LXW_NO_ERROR; ++r) {
    const RegistroReport& registro = grid.Registro(r);
    // Row 0 holds the captions, so record 0 goes to row 1 of the library's count from zero.
    const auto fila = static_cast<lxw_row_t>(r + 1);
    for (int c = 0; c < columnas && e == LXW_NO_ERROR; ++c) {
      // The item is looked up by the column's indice, not by its position on the sheet; a record
      // without that item leaves the cell empty.
      const ItemReport* item = registro.ItemEn(grid.Columna(c).indice);
      if (!item) continue;
      const ValorCeldaExcel v = ValorCeldaExcel::Clasificar(*item, ajustes);
      const auto col = static_cast<lxw_col_t>(c);
      switch (v.tipo) {
        case ValorCeldaExcel::Tipo::Vacia:
          break;
        case ValorCeldaExcel::Tipo::Numero:
          e = worksheet_write_number(h, fila, col, v.numero, nullptr);
          medir(c, static_cast<int>(QString::number(v.numero, 'g', 15).size()));
          break;
        case ValorCeldaExcel::Tipo::Texto: {
          const QString t = v.texto.left(kLargoMaximoCelda);
          e = worksheet_write_string(h, fila, col, t.toUtf8().constData(), nullptr);
          medir(c, static_cast<int>(t.size()));
          break;
        }
        case ValorCeldaExcel::Tipo::Fecha:
        case ValorCeldaExcel::Tipo::FechaHora: {
          const bool conHora = v.tipo == ValorCeldaExcel::Tipo::FechaHora;
          lxw_datetime d = FechaCeldaXlsx(v.fecha);
          e = worksheet_write_datetime(h, fila, col, &d, conHora ? formatoFechaHora : formatoFecha);
          // The lengths of "dd/mm/yyyy hh:mm:ss" and "dd/mm/yyyy".
          medir(c, conHora ? 19 : 10);
          break;
        }
      }
    }
  }
  // A long text does not stretch its column without end: 100 characters measure 102 and are held
  // to 80.
  for (int c = 0; c < columnas && e == LXW_NO_ERROR; ++c)
    e = worksheet_set_column(h, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             std::min(anchos[static_cast<size_t>(c)], kAnchoMaximo), nullptr);
  return libro.Cerrar(e, error);
}

bool ExportadorExcel::Exportar(const ModeloReport& grid, const QString& titulo, const QString& hoja) {
  const QString producto = Seguridad::NombreProducto();
  if (grid.CantidadRegistros() == 0) {
    ServicioMensajes::MsgBox(kTextoListaVacia, vb::Information, producto);
    return false;
  }
  const QString nombre = titulo.isEmpty() ? kNombrePorDefecto : titulo;
  const QString ruta = CarpetaExportaciones::RutaArchivoNuevo(nombre, QStringLiteral("xlsx"));
  QString error;
  if (ruta.isEmpty()) error = QStringLiteral("no hay una carpeta temporal disponible");
  // With no path the writing is skipped and the message shows the reason set above.
  if (ruta.isEmpty() || !EscribirLibro(grid, ruta, titulo, hoja, &error)) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo crear el libro exportado: ") + error, vb::Exclamation,
                             producto);
    return false;
  }
  // The workbook stays on disk when it cannot be opened, and the message gives its path so the
  // user can open it by hand. An opener that refuses because the instance is unattended ends here
  // too.
  if (!Servicio<IAbridorDocumentos>()->Abrir(ruta)) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo abrir el libro exportado con el programa de hojas de "
                                            "cálculo del escritorio.\n\nEl archivo está en: ") +
                                 ruta,
                             vb::Exclamation, producto);
    return false;
  }
  return true;
}
