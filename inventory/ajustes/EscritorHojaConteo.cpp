/*
 * Writes a blank counting sheet as an xlsx workbook: a heading, a row of captions and one row per
 * article with its code and description. The first article row comes from LectorHojaConteo, so
 * writer and reader agree on where the data begins. The library builds the workbook in memory and
 * writes the file on closing, so failures of the disk or path show up at the end.
 */
#include "ajustes/EscritorHojaConteo.h"

#include <xlsxwriter.h>

#include "ajustes/LectorHojaConteo.h"

const QString EscritorHojaConteo::kTitulo = QStringLiteral("Toma física de inventario");

namespace {
// The longest text a cell holds.
constexpr int kLargoMaximoCelda = 32767;

// The cut is made before the conversion to UTF-8, so it cannot part the two bytes of an accented
// letter.
QByteArray celda(const QString& texto) { return texto.left(kLargoMaximoCelda).toUtf8(); }
}  // namespace

bool EscritorHojaConteo::Escribir(const QString& ruta, const Encabezado& encabezado,
                                  const QVector<Articulo>& articulos, QString* error) {
  const auto fallo = [error](const QString& e) {
    if (error) *error = e;
    return false;
  };
  const QByteArray archivo = ruta.toLocal8Bit();
  lxw_workbook* libro = workbook_new(archivo.constData());
  if (!libro) return fallo(QStringLiteral("No se pudo crear el archivo %1").arg(ruta));
  lxw_worksheet* hoja = workbook_add_worksheet(libro, "Toma");
  lxw_format* titulo = workbook_add_format(libro);
  format_set_bold(titulo);
  format_set_font_size(titulo, 14);
  lxw_format* negrita = workbook_add_format(libro);
  format_set_bold(negrita);
  format_set_bottom(negrita, LXW_BORDER_THIN);
  lxw_format* texto = workbook_add_format(libro);
  format_set_num_format(texto, "@");
  if (!hoja || !titulo || !negrita || !texto) {
    // Closing also frees the workbook, so each early exit after its creation has to do it.
    workbook_close(libro);
    return fallo(QStringLiteral("No se pudo crear el archivo %1").arg(ruta));
  }

  // Heading, rows 1 to 4 (0 to 3 for the library).
  const QString lineaEmpresa = encabezado.empresa.isEmpty() ? kTitulo : kTitulo + QStringLiteral(" - ") + encabezado.empresa;
  worksheet_write_string(hoja, 0, 0, celda(lineaEmpresa).constData(), titulo);
  worksheet_write_string(hoja, 1, 0, celda(QStringLiteral("Inventario: ") + encabezado.inventario).constData(), nullptr);
  worksheet_write_string(hoja, 2, 0, celda(QStringLiteral("Área: ") + encabezado.area).constData(), nullptr);
  const char* captions[] = {"Código", "Cantidad", "Empaques", "", "Descripción"};
  // The empty caption marks column D, the narrow spacer, which gets no heading.
  for (lxw_col_t c = 0; c < 5; ++c)
    if (*captions[c]) worksheet_write_string(hoja, 3, c, captions[c], negrita);
  // The code column is text so what a counter types there keeps its zeros.
  worksheet_set_column(hoja, 0, 0, 18, texto);
  worksheet_set_column(hoja, 1, 2, 12, nullptr);
  worksheet_set_column(hoja, 3, 3, 4, nullptr);
  worksheet_set_column(hoja, 4, 4, 50, nullptr);
  // kPrimeraFila counts from 1 and the library from 0, hence the - 1; all rows above the first
  // article stay in view.
  worksheet_freeze_panes(hoja, LectorHojaConteo::kPrimeraFila - 1, 0);

  lxw_row_t fila = LectorHojaConteo::kPrimeraFila - 1;
  for (const Articulo& a : articulos) {
    // Rows run from 0 to LXW_ROW_MAX - 1, so reaching the maximum means this article has no row
    // left.
    if (fila >= LXW_ROW_MAX) {
      workbook_close(libro);
      return fallo(QStringLiteral("Hay más artículos de los que caben en una hoja."));
    }
    // Written as a string, a code such as 00123 keeps its zeros. The columns between code and
    // description stay empty for the counter.
    worksheet_write_string(hoja, fila, 0, celda(a.codigo).constData(), texto);
    if (!a.descripcion.isEmpty()) worksheet_write_string(hoja, fila, 4, celda(a.descripcion).constData(), nullptr);
    ++fila;
  }
  const lxw_error e = workbook_close(libro);
  if (e != LXW_NO_ERROR)
    return fallo(QStringLiteral("No se pudo escribir el archivo %1: %2").arg(ruta, QString::fromUtf8(lxw_strerror(e))));
  return true;
}
