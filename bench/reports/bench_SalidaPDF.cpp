// A 100-page report to PDF through the report output, against QPdfWriter
// drawing the same texts directly in the same boxes and fonts.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "componente/DibujoDocumento.h"
#include "componente/SalidaPDF.h"

namespace {

// Builds one document in memory and times two ways of writing it as PDF into a fresh memory
// buffer, so no disk is involved. Both benchmarks take it from documento(), which builds it on its
// first call and then returns the same constant object. Boxes are in twips, 1,440 to the inch, and
// the direct writer is set to that resolution so they can be used unscaled.
DocumentoReporte cienPaginas() {
  DocumentoReporte d;
  d.nombre = QStringLiteral("Listado de Artículos");
  int n = 0;
  for (int p = 0; p < 100; ++p) {
    PaginaReporte pag;
    for (int r = 0; r < 50; ++r) {
      for (int c = 0; c < 4; ++c) {
        ElementoPagina e;
        e.caja = QRectF(1440 + c * 2400, 1440 + r * 260, 2300, 250);
        // Only the first column advances n, so the other three derive from their row's number: row
        // 1 shows 2.50, 3.75 and 5.00.
        e.texto = c == 0 ? QStringLiteral("Artículo número %1").arg(++n) : QString::number(n * (c + 1) * 1.25, 'f', 2);
        e.estilo.alineacion = c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter);
        pag.elementos << e;
      }
    }
    d.paginas << pag;
  }
  return d;
}

const DocumentoReporte& documento() {
  static const DocumentoReporte d = cienPaginas();
  return d;
}

void BM_SalidaPDF(benchmark::State& state) {
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    if (!SalidaPDF::Escribir(documento(), b)) state.SkipWithError("no se escribió");
    benchmark::DoNotOptimize(bytes.size());
  }
}
BENCHMARK(BM_SalidaPDF)->Unit(benchmark::kMillisecond);

// The same texts, boxes and fonts straight onto QPdfWriter.
void BM_QPdfWriterDirecto(benchmark::State& state) {
  const DocumentoReporte& d = documento();
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&b);
    // Resolution, page size and margins are set before the painter begins, so the first page
    // already has them.
    pdf.setResolution(1440);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pdf);
    const QFont f = DibujoDocumento::FuenteEnTwips(EstiloTexto{});
    p.setFont(f);
    for (int i = 0; i < d.paginas.size(); ++i) {
      // The writer already starts on a page; calling newPage for the first one would leave a blank
      // sheet.
      if (i > 0) pdf.newPage();
      for (const ElementoPagina& e : d.paginas.at(i).elementos)
        p.drawText(e.caja, e.estilo.alineacion | Qt::TextWordWrap, e.texto);
    }
    // Ending the painter completes the PDF, so the size read next is that of the finished file.
    p.end();
    benchmark::DoNotOptimize(bytes.size());
  }
}
BENCHMARK(BM_QPdfWriterDirecto)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Platform plugins are chosen when QGuiApplication is built, so this must come first; a value
  // set by the user is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
