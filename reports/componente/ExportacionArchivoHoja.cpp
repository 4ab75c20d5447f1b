// The spreadsheet export: a report as rows of a workbook, its title block,
// its column headings, its lines and its totals.
#include <xlsxwriter.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <vector>

#include "ExportacionArchivo.h"
#include "GuardadoArchivo.h"
#include "numeros/Monto.h"
#include "reportes/FechaCeldaXlsx.h"

namespace {

// Left edges and tops closer than this are one column, one row.
constexpr double kTolerancia = 45;
// The most characters Excel takes in a cell. The library refuses a longer string with an error,
// which would end the whole export, so textoCelda cuts the text first.
constexpr int kLargoMaximoCelda = 32767;

// The kind the layout recorded, or else a guess from the section's name. An empty answer means
// unknown: enLaHoja keeps such a text on every page, and EscribirHoja does not count it as a sign
// of sections.
QString tipoDe(const ElementoPagina& e) {
  if (!e.tipoSeccion.isEmpty()) return e.tipoSeccion;
  return e.seccion.startsWith(QLatin1String("Detail"), Qt::CaseInsensitive) ? QStringLiteral("Detail") : QString();
}

// The page numbers of a header or footer say nothing in a sheet.
bool esNumeroDePagina(const ElementoPagina& e) {
  static const QStringList controles = {QStringLiteral("lbNumeracionPaginas"), QStringLiteral("lbNPDesde"),
                                        QStringLiteral("lbNPHasta"), QStringLiteral("lblPaginaNumero"),
                                        QStringLiteral("fldPagina"), QStringLiteral("lblPaginaDe"),
                                        QStringLiteral("fldTotalPaginas")};
  if (controles.contains(e.control, Qt::CaseInsensitive)) return true;
  // Catches page numbers by their text, whatever the control is called: "Página 3" and "Página 3
  // de 10" match, while a longer sentence that holds them does not.
  static const QRegularExpression pagina(QStringLiteral("^P\\x{e1}gina \\d+( de \\d+)?$"));
  return pagina.match(e.texto.trimmed()).hasMatch();
}

// What the sheet takes of a page: the report's title block, the column
// headings once (the first page's header), the lines, the group headings and
// the totals; never the page footers or a header repeated on later pages.
// A document that says nothing of its sections gives all its texts.
bool enLaHoja(const ElementoPagina& e, int pagina, bool conSecciones) {
  if (e.tipo != ElementoPagina::Tipo::Texto || esNumeroDePagina(e)) return false;
  if (!conSecciones) return true;
  const QString tipo = tipoDe(e);
  if (tipo.compare(QLatin1String("PageFooter"), Qt::CaseInsensitive) == 0) return false;
  // pagina counts from 0, so this keeps the first page's header.
  if (tipo.compare(QLatin1String("PageHeader"), Qt::CaseInsensitive) == 0) return pagina == 0;
  return true;
}

// Representatives of positions within the tolerance, in order.
std::vector<double> agrupar(std::vector<double> v) {
  // The distance is measured from a group's first member, not from its neighbour, so a chain of
  // close values cannot stretch a group. With 100, 130 and 150, 130 joins 100 (30 away) and 150
  // starts a new group (50 away).
  std::sort(v.begin(), v.end());
  std::vector<double> r;
  for (double x : v)
    if (r.empty() || x - r.back() > kTolerancia) r.push_back(x);
  return r;
}

// grupos must come from agrupar over values that include x. With groups 100 and 150, x = 130 finds
// 150 as the first one beyond it and gives index 0.
int indiceEn(const std::vector<double>& grupos, double x) {
  // Each group's representative is its smallest member: the last one not
  // beyond x.
  auto it = std::upper_bound(grupos.begin(), grupos.end(), x);
  return it == grupos.begin() ? 0 : int(it - grupos.begin()) - 1;
}

QByteArray textoCelda(const QString& t) { return t.left(kLargoMaximoCelda).toUtf8(); }

}  // namespace

namespace ExportacionArchivo {

// Works in passes: find out whether the document names its sections, collect the texts to keep,
// derive the columns, then write page after page into a temporary workbook. ruta is touched at the
// very end, so a failure before that leaves an existing file alone.
bool EscribirHoja(const DocumentoReporte& documento, const QString& ruta, QString* error) {
  std::vector<std::vector<const ElementoPagina*>> porPagina(documento.paginas.size());
  bool conSecciones = false;
  for (const PaginaReporte& p : documento.paginas)
    for (const ElementoPagina& e : p.elementos)
      if (e.tipo == ElementoPagina::Tipo::Texto && !tipoDe(e).isEmpty()) conSecciones = true;
  std::vector<double> izquierdas;
  for (int i = 0; i < documento.paginas.size(); ++i)
    for (const ElementoPagina& e : documento.paginas.at(i).elementos)
      if (enLaHoja(e, i, conSecciones) && !e.texto.trimmed().isEmpty()) {
        // Points into documento, which stays unchanged for the whole call.
        porPagina[i].push_back(&e);
        izquierdas.push_back(e.caja.left());
      }
  // Columns are shared by all pages, so a left edge lands in the same column throughout; rows are
  // worked out page by page below.
  const std::vector<double> columnas = agrupar(izquierdas);

  // The library writes to a path of its own, so the book is built here; the folder is deleted with
  // this object on every return.
  QTemporaryDir temporal;
  if (!temporal.isValid()) {
    if (error) *error = temporal.errorString();
    return false;
  }
  const QString rutaTemporal = temporal.filePath(QStringLiteral("libro.xlsx"));
  lxw_workbook* libro = workbook_new(QFile::encodeName(rutaTemporal).constData());
  if (!libro) {
    if (error) *error = QStringLiteral("No se pudo crear el libro.");
    return false;
  }
  lxw_doc_properties propiedades{};
  const QByteArray titulo = documento.nombre.toUtf8();
  propiedades.title = const_cast<char*>(titulo.constData());
  workbook_set_properties(libro, &propiedades);
  QString hoja = documento.nombre;
  // Excel refuses these characters in a sheet name and allows 31 at most. The second trim removes
  // a blank the cut may leave at the end.
  for (const QChar c : QStringLiteral("[]:*?/\\'")) hoja.remove(c);
  hoja = hoja.trimmed().left(31).trimmed();
  const QByteArray nombreHoja = (hoja.isEmpty() ? QStringLiteral("Reporte") : hoja).toUtf8();
  lxw_worksheet* h = workbook_add_worksheet(libro, nombreHoja.constData());
  // A null name makes the library choose its default one, so a refused name does not stop the
  // export.
  if (!h) h = workbook_add_worksheet(libro, nullptr);
  lxw_format* formatoFecha = workbook_add_format(libro);
  format_set_num_format(formatoFecha, "dd/mm/yyyy");
  lxw_format* formatoFechaHora = workbook_add_format(libro);
  format_set_num_format(formatoFechaHora, "dd/mm/yyyy hh:mm");
  lxw_format* formatoMonto = workbook_add_format(libro);
  format_set_num_format(formatoMonto, "#,##0.00");

  std::vector<int> anchos(columnas.size(), 0);
  lxw_row_t fila = 0;
  lxw_error fallo = LXW_NO_ERROR;
  for (auto& textos : porPagina) {
    std::vector<double> tops;
    for (const ElementoPagina* e : textos) tops.push_back(e->caja.top());
    const std::vector<double> filas = agrupar(tops);
    // Later texts of one cell are joined to it.
    std::map<std::pair<int, int>, const ElementoPagina*> celdas;
    std::map<std::pair<int, int>, QString> unidos;
    for (const ElementoPagina* e : textos) {
      const auto clave = std::make_pair(indiceEn(filas, e->caja.top()), indiceEn(columnas, e->caja.left()));
      auto [it, nuevo] = celdas.emplace(clave, e);
      if (nuevo)
        unidos[clave] = e->texto;
      else
        unidos[clave] += u' ' + e->texto;
      // The null drops the raw value, so a joined cell is written as text and not as the first
      // text's number or date.
      if (!nuevo) it->second = nullptr;  // joined texts are text
    }
    for (const auto& [clave, e] : celdas) {
      const lxw_row_t r = fila + static_cast<lxw_row_t>(clave.first);
      const lxw_col_t c = static_cast<lxw_col_t>(clave.second);
      const QString& texto = unidos[clave];
      // Counted in characters and capped at 80, so one long text does not stretch its column.
      anchos[clave.second] = qMax(anchos[clave.second], int(qMin<qsizetype>(texto.size(), 80)));
      const QVariant v = e ? e->valor : QVariant();
      const int tipo = v.metaType().id();
      if (tipo == qMetaTypeId<Monto>()) {
        // Goes through the amount's decimal text, as the sheet stores a double.
        fallo = worksheet_write_number(h, r, c, v.value<Monto>().toString().toDouble(), formatoMonto);
      } else if (tipo == QMetaType::Int || tipo == QMetaType::UInt || tipo == QMetaType::LongLong ||
                 tipo == QMetaType::ULongLong || tipo == QMetaType::Double || tipo == QMetaType::Float ||
                 tipo == QMetaType::Short || tipo == QMetaType::UShort) {
        // No format is given, so the sheet shows the plain number and not the report's own
        // picture.
        fallo = worksheet_write_number(h, r, c, v.toDouble(), nullptr);
      } else if (tipo == QMetaType::QDate && v.toDate().isValid()) {
        lxw_datetime d = FechaCeldaXlsx(v.toDate().startOfDay());
        fallo = worksheet_write_datetime(h, r, c, &d, formatoFecha);
      } else if (tipo == QMetaType::QDateTime && v.toDateTime().isValid()) {
        const QDateTime dt = v.toDateTime();
        lxw_datetime d = FechaCeldaXlsx(dt);
        // A time of exactly midnight is taken as a date without time.
        fallo = worksheet_write_datetime(h, r, c, &d, dt.time() == QTime(0, 0) ? formatoFecha : formatoFechaHora);
      } else if (!texto.isEmpty()) {
        fallo = worksheet_write_string(h, r, c, textoCelda(texto).constData(), nullptr);
      }
      // Stops at once, or the next good write would overwrite the error.
      if (fallo != LXW_NO_ERROR) break;
    }
    if (fallo != LXW_NO_ERROR) break;
    // The next page goes on directly below, without a gap; a page with no kept texts adds no rows.
    fila += static_cast<lxw_row_t>(filas.size());
  }
  // Two characters of room, within 8 and 82: a longest text of 3 gives 5 and so 8, one of 200 was
  // capped at 80 and gives 82.
  for (size_t c = 0; c < anchos.size(); ++c)
    worksheet_set_column(h, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), qBound(8, anchos[c] + 2, 82),
                         nullptr);
  // Runs after a failed write too, since closing is what frees the workbook and its formats. The
  // earlier error takes precedence over the one from closing.
  const lxw_error cierre = workbook_close(libro);
  if (fallo == LXW_NO_ERROR) fallo = cierre;
  if (fallo != LXW_NO_ERROR) {
    if (error) *error = QString::fromUtf8(lxw_strerror(fallo));
    return false;
  }
  QFile hecho(rutaTemporal);
  if (!hecho.open(QIODevice::ReadOnly)) {
    if (error) *error = hecho.errorString();
    return false;
  }
  return GuardarArchivoEntero(ruta, hecho.readAll(), error);
}

}  // namespace ExportacionArchivo
