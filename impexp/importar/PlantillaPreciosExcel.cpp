/*
 * Builds the price-list workbook with libxlsxwriter and puts it at the path the caller gives.
 * Escribir makes the whole book inside a temporary folder, headings first and then one row per
 * item, and copies the bytes over the destination only after the library has closed the book
 * without error. The small cell writers return the library's error codes and Escribir keeps the
 * first one, so a failed cell prevents the copy but not the building of the rest.
 */
#include "importar/PlantillaPreciosExcel.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

#include <xlsxwriter.h>

const QString PlantillaPreciosExcel::kNombrePlantilla = QStringLiteral("FormatoMigracion001.xlsx");

namespace {
// Row 4's headings, by column (7 and 12 are not read).
const char* const kTitulos[] = {"Código",        "Descripción",          "Marca",
                                "Departamento",  "Costo",                "Precio (con impuesto)",
                                "",              "Unidad alterna",       "Multiplicador",
                                "Costo unidad alterna", "Precio unidad alterna (con impuesto)", "",
                                "Cantidad inicial (sólo nuevos)"};
// Column widths, in step with kTitulos: both need 13 entries, because Escribir reads them with one
// index from 0 to 12.
const double kAnchos[] = {16, 45, 12, 14, 14, 18, 4, 14, 13, 18, 22, 4, 18};

// An empty text leaves the cell unwritten and counts as success, so the two blank headings, or an
// item without a brand, make no cell.
lxw_error texto(lxw_worksheet* h, int fila, int col, const QString& t, lxw_format* f = nullptr) {
  if (t.isEmpty()) return LXW_NO_ERROR;
  return worksheet_write_string(h, static_cast<lxw_row_t>(fila), static_cast<lxw_col_t>(col), t.toUtf8().constData(), f);
}

lxw_error numero(lxw_worksheet* h, int fila, int col, const Monto& m, lxw_format* f) {
  // The cell holds a double, as every workbook number does; four decimals
  // are exact well within its digits.
  return worksheet_write_number(h, static_cast<lxw_row_t>(fila), static_cast<lxw_col_t>(col),
                                m.toString().toDouble(), f);
}
}  // namespace

bool PlantillaPreciosExcel::Escribir(const QString& ruta, const QVector<Fila>& filas, QString* error) {
  auto fallo = [error](const QString& e) {
    if (error) *error = e;
    return false;
  };
  // Written beside its place and moved there once complete: a failure
  // leaves the previous file, never half of one.
  QTemporaryDir trabajo;
  if (!trabajo.isValid()) return fallo(QStringLiteral("no se pudo crear la carpeta temporal"));
  const QString temporal = trabajo.filePath(QStringLiteral("libro.xlsx"));
  const QByteArray archivo = QFile::encodeName(temporal);
  const QByteArray carpeta = QFile::encodeName(trabajo.path());
  lxw_workbook_options opciones{};
  // The library's working files go to this folder too, so they disappear with `trabajo` when the
  // method returns, whether it worked or not.
  opciones.tmpdir = const_cast<char*>(carpeta.constData());
  lxw_workbook* libro = workbook_new_opt(archivo.constData(), &opciones);
  if (!libro) return fallo(QStringLiteral("no se pudo crear el archivo"));
  lxw_worksheet* h = workbook_add_worksheet(libro, "Precios");
  lxw_format* negrita = workbook_add_format(libro);
  format_set_bold(negrita);
  lxw_format* titulo = workbook_add_format(libro);
  format_set_bold(titulo);
  format_set_font_size(titulo, 14);
  lxw_format* dinero = workbook_add_format(libro);
  format_set_num_format(dinero, "#,##0.00");
  lxw_format* codigo = workbook_add_format(libro);
  format_set_num_format(codigo, "@");

  lxw_error e = LXW_NO_ERROR;
  // Keeps the first error; later calls still run, but their results cannot replace it.
  auto anotar = [&e](lxw_error r) {
    if (e == LXW_NO_ERROR) e = r;
  };
  anotar(texto(h, 0, 0, QStringLiteral("Velmora - Lista de precios para importar"), titulo));
  anotar(texto(h, 1, 0,
               QStringLiteral("Una fila por artículo desde la fila 5; la primera fila sin código termina la lista. "
                              "Los precios incluyen el impuesto."),
               nullptr));
  anotar(texto(h, 2, 0,
               QStringLiteral("Código, marca, departamento y unidad alterna: hasta 14, 12, 12 y 12 caracteres. "
                              "La cantidad inicial sólo se aplica a artículos nuevos."),
               nullptr));
  for (int c = 0; c < 13; ++c) {
    anotar(texto(h, 3, c, QString::fromUtf8(kTitulos[c]), negrita));
    // Columns A to D and H get the text format for cells not yet written, so a code such as 00123
    // typed in later keeps its zeros.
    anotar(worksheet_set_column(h, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), kAnchos[c],
                                c < 4 || c == 7 ? codigo : nullptr));
  }
  worksheet_freeze_panes(h, 4, 0);
  // Rows count from 0 here, so 4 is the sheet's row 5, just under the four frozen ones.
  int fila = 4;
  for (const Fila& f : filas) {
    // Codes are texts: a code of digits keeps its leading zeros.
    anotar(texto(h, fila, 0, f.idItem, codigo));
    anotar(texto(h, fila, 1, f.Descripcion, codigo));
    anotar(texto(h, fila, 2, f.idMarca, codigo));
    anotar(texto(h, fila, 3, f.idDepartamento, codigo));
    anotar(numero(h, fila, 4, f.CostoActual, dinero));
    // An item without a price leaves the cell empty instead of showing 0.00.
    if (f.hayPrecio) anotar(numero(h, fila, 5, f.PrecioConImpuesto, dinero));
    ++fila;
  }
  // Closing writes the file and frees the book with its sheet and formats, so it must run even
  // after a cell error, and `h` cannot be used below it.
  const lxw_error cierre = workbook_close(libro);
  if (e == LXW_NO_ERROR) e = cierre;
  if (e != LXW_NO_ERROR) return fallo(QString::fromUtf8(lxw_strerror(e)));

  QFile hecho(temporal);
  if (!hecho.open(QIODevice::ReadOnly)) return fallo(hecho.errorString());
  QSaveFile destino(ruta);
  // The destination changes only at the commit; if opening, writing or committing fails, the
  // earlier workbook stays as it was.
  if (!destino.open(QIODevice::WriteOnly) || destino.write(hecho.readAll()) < 0 || !destino.commit())
    return fallo(destino.errorString());
  return true;
}
