// The sales book (38) of 100,000 documents exported as a clean workbook,
// against its natural baseline: libxlsxwriter writing the same typed cells
// (texts, numbers in the money format, the same looks) straight from values
// ready in memory, both in constant-memory mode. Goal: within 1.3 times the
// baseline.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QDate>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <QVector>

#include "export/FilasExportacion.h"
#include "export/clsExportarExcelSmart.h"

namespace {

constexpr int kDocumentos = 100000;

// The order is a contract: the constructor of LibroEnMemoria fills each row by these positions,
// and the direct measure reads them by number, with the amounts at 10 to 15.
const QStringList& campos() {
  static const QStringList c{
      QStringLiteral("cpoFECHA"),         QStringLiteral("cpoCLIENTERIF"),       QStringLiteral("cpoCLIENTEDESCRIPCION"),
      QStringLiteral("cpoNUMEROFACTURA"), QStringLiteral("cpoNUMEROND"),         QStringLiteral("cpoNUMERONC"),
      QStringLiteral("cpoNUMEROCONTROL"), QStringLiteral("cpoZ"),                QStringLiteral("cpoTIPOTRANSACCION"),
      QStringLiteral("cpoNUMEROFACTURAAFECTADA"), QStringLiteral("cpoGRANTOTAL"), QStringLiteral("cpoEXENTO"),
      QStringLiteral("cpoBASEIMPONIBLE"), QStringLiteral("cpoALICUOTA"),         QStringLiteral("cpoIMPUESTO"),
      QStringLiteral("cpoMONTORETENCION")};
  return c;
}

// The book's rows as a recordset holds them: typed values by position,
// fields found by name.
class LibroEnMemoria : public FilasExportacion {
 public:
  LibroEnMemoria() {
    for (int i = 0; i < campos().size(); ++i) indice_.insert(campos()[i], i);
    filas_.reserve(kDocumentos);
    for (int d = 0; d < kDocumentos; ++d) {
      // Runs from 100 to 1096 and then repeats, so amounts vary from row to row while every run
      // sees the same data.
      const double base = 100.0 + d % 997;
      // One value per name in campos(), in that order. Dates cycle through 1 to 28 March and
      // clients through 5,000, so document 5000 is again client 0. The QVariant() entries are
      // empty fields, such as the debit and credit note numbers and the withheld amount.
      filas_.append({QDate(2026, 3, 1 + d % 28), QStringLiteral("J-%1-0").arg(d % 5000, 8, 10, QLatin1Char('0')),
                     QStringLiteral("CLIENTE %1").arg(d % 5000), QStringLiteral("%1").arg(d, 8, 10, QLatin1Char('0')),
                     QVariant(), QVariant(), QStringLiteral("00-%1").arg(d, 8, 10, QLatin1Char('0')),
                     QString::number(d / 500), QStringLiteral("01-reg"), QVariant(), base * 1.16, 0.0, base, 0.16,
                     base * 0.16, QVariant()});
    }
  }
  void MoveFirst() override { pos_ = 0; }
  void MoveNext() override { ++pos_; }
  bool Eof() const override { return pos_ >= filas_.size(); }
  // False means the field is unknown; an empty field returns true with a null value. Precondition:
  // Eof() is false, since the row is taken at pos_ with no check of its own.
  bool Leer(const QString& campo, QVariant& valor) const override {
    const auto i = indice_.constFind(campo);
    if (i == indice_.constEnd()) return false;
    valor = filas_[pos_][*i];
    return true;
  }
  const QVector<QVector<QVariant>>& filas() const { return filas_; }

 private:
  QHash<QString, int> indice_;
  QVector<QVector<QVariant>> filas_;
  // The only state that changes after construction, so a copy of the book is an independent cursor
  // over the same rows.
  int pos_ = 0;
};

// Built on the first call and shared by both measures, which make that call before their timed
// loops.
const LibroEnMemoria& libro() {
  static const LibroEnMemoria l;
  return l;
}

void BM_ExportarLibroVentas(benchmark::State& state) {
  QTemporaryDir carpeta;
  // Copied because moving the cursor needs a non-const object. Qt's containers share their data
  // until written, so the copy does not duplicate the rows. The cursor stays where an export
  // leaves it, so the next one needs MoveFirst to see rows again.
  LibroEnMemoria filas = libro();
  for (auto _ : state) {
    clsExportarExcelSmart e;
    const auto r = e.Exportar(filas, QStringLiteral("Fiscal - Listado Fiscal de Ventas "), QStringLiteral("Marzo "),
                              carpeta.filePath(QStringLiteral("libro.xlsx")), QStringLiteral("REPORTES_38"));
    // Any result other than Escrita counts as a failure.
    if (r != ExportacionArchivo::ResultadoHojaMapeada::Escrita) state.SkipWithError("the export failed");
  }
  state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_ExportarLibroVentas)->Unit(benchmark::kMillisecond);

// The same cells written straight, from texts and numbers already made.
void BM_LibxlsxwriterDirecto(benchmark::State& state) {
  QTemporaryDir carpeta;
  // Per row the texts of columns 0 to 11 and the six amounts.
  struct Fila {
    // The index is the sheet's column. Position 4 stays empty and column 4 gets a heading but no
    // data.
    QByteArray textos[12];
    double numeros[6];
    bool hay[6];
  };
  std::vector<Fila> listas;
  listas.reserve(kDocumentos);
  int n = 1;
  for (const auto& f : libro().filas()) {
    Fila r;
    r.textos[0] = QByteArray::number(n++);
    r.textos[1] = f[0].toDate().toString(QStringLiteral("dd/MM/yyyy")).toUtf8();
    r.textos[2] = f[1].toString().toUtf8();
    r.textos[3] = f[2].toString().toUtf8();
    // Columns 5 to 11 take fields 3 to 9: column 5 is f[3], the invoice number, and column 11 is
    // f[9], the affected invoice.
    for (int c = 5; c <= 11; ++c) r.textos[c] = f[c - 2].toString().toUtf8();
    for (int i = 0; i < 6; ++i) {
      r.hay[i] = !f[10 + i].isNull();
      r.numeros[i] = f[10 + i].toDouble() * (i == 3 ? 100 : 1);
    }
    listas.push_back(r);
  }
  // Kept in a variable because workbook_new_opt is given a bare pointer into it on each iteration.
  const QByteArray ruta = carpeta.filePath(QStringLiteral("directo.xlsx")).toUtf8();
  for (auto _ : state) {
    lxw_workbook_options o{};
    // In this mode a row is flushed once a later one is begun, so rows have to be written from top
    // to bottom, as the code below does.
    o.constant_memory = LXW_TRUE;
    lxw_workbook* wb = workbook_new_opt(ruta.constData(), &o);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Hoja");
    // Formats belong to their workbook and are freed by workbook_close, so they are made anew in
    // each iteration.
    lxw_format* negrita = workbook_add_format(wb);
    format_set_bold(negrita);
    lxw_format* encabezado = workbook_add_format(wb);
    format_set_align(encabezado, LXW_ALIGN_CENTER);
    format_set_align(encabezado, LXW_ALIGN_VERTICAL_CENTER);
    format_set_font_size(encabezado, 8);
    format_set_bold(encabezado);
    format_set_text_wrap(encabezado);
    format_set_border(encabezado, LXW_BORDER_THIN);
    lxw_format* derecha = workbook_add_format(wb);
    format_set_align(derecha, LXW_ALIGN_RIGHT);
    lxw_format* centro = workbook_add_format(wb);
    format_set_align(centro, LXW_ALIGN_CENTER);
    lxw_format* moneda = workbook_add_format(wb);
    format_set_num_format(moneda, "#,##0.00");
    for (lxw_col_t c = 0; c < 18; ++c) worksheet_set_column_pixels(ws, c, c, 106, nullptr);
    worksheet_write_string(ws, 0, 0, "Compania ", negrita);
    worksheet_write_string(ws, 1, 0, "Fiscal - Listado Fiscal de Ventas ", negrita);
    worksheet_write_string(ws, 2, 0, "Marzo ", nullptr);
    for (lxw_col_t c = 0; c < 18; ++c) worksheet_write_string(ws, 4, c, "TITULO", encabezado);
    // The titles use rows 0 to 2, row 3 stays blank and row 4 holds the headings, so data starts
    // at 5.
    lxw_row_t fila = 5;
    for (const Fila& r : listas) {
      worksheet_write_string(ws, fila, 0, r.textos[0].constData(), derecha);
      worksheet_write_string(ws, fila, 1, r.textos[1].constData(), centro);
      worksheet_write_string(ws, fila, 2, r.textos[2].constData(), nullptr);
      worksheet_write_string(ws, fila, 3, r.textos[3].constData(), nullptr);
      // An empty text with a format is written by libxlsxwriter as a formatted blank cell, so the
      // empty fields still cost a cell here.
      for (lxw_col_t c = 5; c <= 11; ++c) worksheet_write_string(ws, fila, c, r.textos[c].constData(), centro);
      for (int i = 0; i < 6; ++i)
        if (r.hay[i]) worksheet_write_number(ws, fila, static_cast<lxw_col_t>(12 + i), r.numeros[i], moneda);
      ++fila;
    }
    // Assembles and packs the file and frees the workbook, so it has to stay inside the timed
    // loop; leaving it out would drop much of the work.
    if (workbook_close(wb) != LXW_NO_ERROR) state.SkipWithError("the workbook failed");
  }
  state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_LibxlsxwriterDirecto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
