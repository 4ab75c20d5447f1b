// A list of 40,000 rows and six columns (a code, an amount, a long code, a
// date with its time, a name, a quantity) exported as a workbook, against
// its natural baseline: libxlsxwriter writing the same typed cells and the
// same column widths straight from texts and numbers ready in memory. The
// export reads each text from the list, types it under the regional
// separators and measures it. Goal: within 1.5 times the baseline.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QStandardItemModel>
#include <QTemporaryDir>
#include <vector>

#include "enlinea/ExportarListViewExcel.h"

namespace {

constexpr int kFilas = 40000;
constexpr int kColumnas = 6;

// These separators have to match the way lista writes its amounts, such as "1050,50"; otherwise
// the amount column would be typed differently from what the benchmark intends.
AjustesCampos Venezolanos() {
  AjustesCampos a;
  a.sSepDecimal = QStringLiteral(",");
  a.sSepMillar = QStringLiteral(".");
  return a;
}

// The model is built on the first call and shared by both benchmarks, so they work from the same
// cells. Each asks for it before its timed loop, which keeps the building out of the measured
// time.
const QStandardItemModel& lista() {
  static QStandardItemModel* m = [] {
    auto* l = new QStandardItemModel(kFilas, kColumnas);
    l->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Monto"), QStringLiteral("RIF"),
                                  QStringLiteral("Fecha"), QStringLiteral("Nombre"), QStringLiteral("Cantidad")});
    // The remainders vary the values while keeping them valid. Row 9050 gives code "009050",
    // amount "1050,50" (1000 + 50, then 9050 % 100), day 1 + 9050 % 28 = 07, customer 4050 and
    // quantity 10. The day stays between 1 and 28, so it exists in any month.
    for (int r = 0; r < kFilas; ++r) {
      // setItem passes ownership of the item to the model.
      l->setItem(r, 0, new QStandardItem(QStringLiteral("%1").arg(r, 6, 10, QLatin1Char('0'))));
      l->setItem(r, 1, new QStandardItem(QStringLiteral("%1,%2").arg(1000 + r % 9000).arg(r % 100, 2, 10, QLatin1Char('0'))));
      l->setItem(r, 2, new QStandardItem(QStringLiteral("%1").arg(r, 12, 10, QLatin1Char('0'))));
      l->setItem(r, 3, new QStandardItem(QStringLiteral("%1/03/2024 10:15:00").arg(1 + r % 28, 2, 10, QLatin1Char('0'))));
      l->setItem(r, 4, new QStandardItem(QStringLiteral("Cliente número %1").arg(r % 5000)));
      l->setItem(r, 5, new QStandardItem(QString::number(r % 40)));
    }
    return l;
  }();
  return *m;
}

void BM_ExportarListView(benchmark::State& state) {
  // The directory and the workbook in it are removed when the function ends; all passes write to
  // the same path.
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("lista.xlsx"));
  const AjustesCampos ajustes = Venezolanos();
  const QStandardItemModel& l = lista();
  for (auto _ : state) {
    if (!ExportarListViewExcel::EscribirLibro(l, ruta, QStringLiteral("Lista"), QStringLiteral("Hoja"), ajustes))
      state.SkipWithError("the export failed");
  }
  // The rate counts data rows, not cells and not the header, and the baseline counts the same way
  // so that the two figures compare.
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_ExportarListView)->Unit(benchmark::kMillisecond);

// The same cells, typed beforehand: texts as UTF-8, numbers as doubles.
void BM_LibxlsxwriterDirecto(benchmark::State& state) {
  QTemporaryDir carpeta;
  // Either numero or texto is meaningful, as esNumero says; the other keeps its default.
  struct Celda {
    QByteArray texto;
    double numero = 0;
    bool esNumero = false;
  };
  const AjustesCampos ajustes = Venezolanos();
  const QStandardItemModel& l = lista();
  std::vector<Celda> celdas;
  celdas.reserve(static_cast<size_t>(kFilas) * kColumnas);
  std::vector<double> anchos(kColumnas, 4);
  // Cells are stored row by row, which is the order in which the timed loop reads them back with a
  // single running index.
  for (int r = 0; r < kFilas; ++r)
    for (int c = 0; c < kColumnas; ++c) {
      const QString t = l.data(l.index(r, c)).toString();
      Celda x;
      const auto v = ExportarListViewExcel::Clasificar(t, ajustes);
      // Uses the export's own classifier so that the baseline writes the same types. Column 0 is
      // kept as text whatever the classifier says: as a number, "000042" would lose its leading
      // zeros.
      if (c > 0 && v.tipo == ExportarListViewExcel::Celda::Tipo::Numero) {
        x.esNumero = true;
        x.numero = v.numero;
      } else {
        x.texto = (c == 0 ? t : v.texto).toUtf8();
      }
      // The width is the longest text in the column plus 2, and at least 4. The codes in column 0
      // have six characters, so that column ends at 8.
      anchos[static_cast<size_t>(c)] = std::max<double>(anchos[static_cast<size_t>(c)], (c == 0 ? t : v.texto).size() + 2);
      celdas.push_back(x);
    }
  std::vector<QByteArray> encabezados;
  for (int c = 0; c < kColumnas; ++c) encabezados.push_back(l.headerData(c, Qt::Horizontal).toString().toUtf8());
  // Kept in a variable because workbook_new receives a bare pointer into it on every pass.
  const QByteArray ruta = carpeta.filePath(QStringLiteral("directo.xlsx")).toUtf8();
  for (auto _ : state) {
    lxw_workbook* wb = workbook_new(ruta.constData());
    // Writable arrays, since the title and author fields of lxw_doc_properties are plain char
    // pointers and a string literal does not convert to those.
    char titulo[] = "Lista";
    char autor[] = "Quenvar 2";
    lxw_doc_properties p{};
    p.title = titulo;
    p.author = autor;
    workbook_set_properties(wb, &p);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Hoja");
    lxw_format* negrita = workbook_add_format(wb);
    format_set_bold(negrita);
    for (int c = 0; c < kColumnas; ++c)
      worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), encabezados[static_cast<size_t>(c)].constData(), negrita);
    size_t i = 0;
    // Row 0 holds the headers, so data runs from 1 to kFilas inclusive. The index i advances with
    // each cell: row 1 starts at 0 and row 2 at 6.
    for (lxw_row_t r = 1; r <= kFilas; ++r)
      for (lxw_col_t c = 0; c < kColumnas; ++c, ++i) {
        const Celda& x = celdas[i];
        if (x.esNumero)
          worksheet_write_number(ws, r, c, x.numero, nullptr);
        else
          worksheet_write_string(ws, r, c, x.texto.constData(), nullptr);
      }
    for (lxw_col_t c = 0; c < kColumnas; ++c) worksheet_set_column(ws, c, c, anchos[c], nullptr);
    // Closing is what assembles and writes the file, so it has to stay inside the timed loop. It
    // also frees the workbook with its sheet and format, and none of those pointers may be used
    // afterwards.
    if (workbook_close(wb) != LXW_NO_ERROR) state.SkipWithError("the workbook failed");
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_LibxlsxwriterDirecto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
