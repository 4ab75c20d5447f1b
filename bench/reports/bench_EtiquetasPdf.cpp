// 500 graphic labels to PDF through the label engine's page loop and
// PintarEtiqueta (the text fitting, the word-wrapped title, the zint
// symbols), against QPainter drawing the same texts and zint symbols
// directly into the same kind of PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <zint.h>

#include <memory>

#include "labels/DispositivoPaginasEtiquetas.h"
#include "labels/ImpresionGraficaEtiquetas.h"
#include "labels/LabelSurface.h"
#include "labels/clsEtiquetas.h"

namespace {

// Fonts need a graphical application; one for the whole run, made on the
// first measure.
void aplicacion() {
  // QGuiApplication keeps references to argc and argv for its whole life, so all three are static
  // instead of locals that would end with this call.
  static int argc = 1;
  static char nombre[] = "bench_EtiquetasPdf";
  static char* argv[] = {nombre, nullptr};
  // The static initializer runs on the first call alone; later calls find the application made. It
  // is not deleted, so it lasts until the process ends.
  static QGuiApplication* app = [] {
    // The platform is chosen while the application is constructed, so the variable has to be set
    // before that. A value given by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

constexpr int kRegistros = 100;
constexpr int kCopias = 5;
constexpr double kTwipsMm = 56.7;

// 5 columns × 10 rows of 38 × 25 mm labels on A4.
typeModoImpresionEtiquetas definicion() {
  // Sizes are in hundredths of a millimetre: 3800 is 38 mm. The grid fits the sheet: across, 500 +
  // 5 × 3800 + 4 × 200 = 20300, or 203 of 210 mm; down, 500 + 10 × 2500 + 9 × 300 = 28200, or 282
  // of 297 mm.
  typeModoImpresionEtiquetas d;
  d.MaxColumnasPorPagina = 5;
  d.MaxFilasPorPagina = 10;
  d.vOffSetX = d.vOffSetY = 500;
  d.SeparacionHorizontal = 200;
  d.SeparacionVertical = 300;
  d.AnchoImpresion = 3800;
  d.AlturaImpresion = 2500;
  d.Papel_Tamano = 9;
  return d;
}

// Zero-padded to a fixed length of ten digits, so the symbols have a like amount of data:
// codigo(7) is 7591200007.
QString codigo(int i) { return QStringLiteral("75912%1").arg(i, 5, 10, QLatin1Char('0')); }
QString titulo(int i) { return QStringLiteral("MRC Camisa de algodon manga larga %1").arg(i); }

// A surface on a PDF writer whose new page opens at the first drawing on it.
class SuperficiePdf : public LabelSurface {
 public:
  explicit SuperficiePdf(QPdfWriter* pdf) : LabelSurface(pdf), pdf_(pdf) {}
  // Only notes the request and returns the cursor to the corner. Several requests before the next
  // drawing make one page, and a request after the last label leaves no blank page.
  void PedirPagina() {
    pendiente_ = true;
    CurrentX(0);
    CurrentY(0);
  }

 protected:
  // Drawing that asks for the painter here makes the pending page first. The flag is cleared at
  // once, so later drawing stays on that page.
  QPainter* Pintor() override {
    QPainter* p = LabelSurface::Pintor();
    if (pendiente_) {
      pdf_->newPage();
      pendiente_ = false;
    }
    return p;
  }

 private:
  QPdfWriter* pdf_;
  bool pendiente_ = false;
};

class DispositivoPdf : public DispositivoPaginasEtiquetas {
 public:
  // Resolution and page size are set before the surface is built on the writer, and both equal
  // those of the baseline.
  explicit DispositivoPdf(QIODevice* salida) : pdf_(salida) {
    pdf_.setResolution(1200);
    pdf_.setPageSize(QPageSize(QPageSize::A4));
    superficie_ = std::make_unique<SuperficiePdf>(&pdf_);
  }
  bool UbicarImpresora(const QString&) override { return true; }
  void Preparar(const typeModoImpresionEtiquetas&, const QSizeF&) override {}
  LabelSurface& Superficie() override { return *superficie_; }
  // The layout's height in points times 20 gives twips: 800 points would be 16000.
  double AltoImprimible() override { return pdf_.pageLayout().paintRect(QPageLayout::Point).height() * 20; }
  void NuevaPagina() override { superficie_->PedirPagina(); }
  void NuevoTrabajo() override { superficie_->PedirPagina(); }
  bool Terminar() override {
    superficie_->Terminar();
    return true;
  }

 private:
  // Declared before superficie_, which holds a pointer to it; members are destroyed in reverse, so
  // the surface goes first.
  QPdfWriter pdf_;
  std::unique_ptr<SuperficiePdf> superficie_;
};

void BM_EtiquetasPaginaGrafica(benchmark::State& state) {
  aplicacion();
  QTemporaryDir dir;
  clsEtiquetas motor(nullptr, dir.path());
  for (int i = 0; i < kRegistros; ++i) {
    typeEtiquetasAImprimir r;
    r.idItem = QStringLiteral("ITEM%1").arg(i);
    r.idMarca = QStringLiteral("MRC");
    // Drops the leading "MRC ", four characters, because the brand travels apart in idMarca; the
    // baseline draws the whole title.
    r.Descripcion = titulo(i).mid(4);
    r.Barcode = codigo(i);
    r.Repetir = kCopias;
    r.PrecioConImpuesto = *Monto::leerInvariante(QStringLiteral("1234.50"));
    r.PrecioConImpuestoC = QStringLiteral("1.234,50");
    motor.Cola_AgregarEtiqueta(r);
  }
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    {
      // The inner block destroys the device and its PDF writer before the size of bytes is read.
      DispositivoPdf d(&b);
      if (!ImpresionGraficaEtiquetas(motor).ImprimirModoGrafico(d, definicion())) state.SkipWithError("no impreso");
    }
    benchmark::DoNotOptimize(bytes.size());
  }
  state.counters["etiquetas"] = kRegistros * kCopias;
}
BENCHMARK(BM_EtiquetasPaginaGrafica)->Unit(benchmark::kMillisecond);

// The same grid, texts and symbols straight onto the PDF writer: the title
// in its box, the code and the price, the bars of each zint symbol.
void BM_EtiquetasQPainterDirecto(benchmark::State& state) {
  aplicacion();
  // The engine's own conversion is reused, so both measures lay out the same grid in the same
  // units.
  const typeModoImpresionEtiquetas t = ImpresionGraficaEtiquetas::ConvertirMedidasATwips(definicion());
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&b);
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    // Maps twips to device dots: 1440 twips, one inch, become 1200 dots. All later coordinates and
    // the font's 180, which is 9 points, are therefore in twips.
    p.scale(1200.0 / 1440, 1200.0 / 1440);
    QFont f(QStringLiteral("Carlito"));
    f.setPixelSize(180);
    p.setFont(f);
    const double h = QFontMetricsF(f).height();
    const double W = t.AnchoImpresion, H = t.AlturaImpresion;
    int fila = 0;
    for (int i = 0; i < kRegistros; ++i) {
      const QByteArray datos = codigo(i).toLatin1();
      for (int c = 0; c < kCopias; ++c) {
        // One record fills one row, its five copies being the five columns, and fila grows only
        // after them, so a break can fall only before the first copy. Records 0 to 9 share page
        // one, record 10 opens page two, and 100 records take ten pages.
        if (fila == t.MaxFilasPorPagina) {
          pdf.newPage();
          fila = 0;
        }
        const double X = t.vOffSetX + c * (W + t.SeparacionHorizontal);
        const double Y = t.vOffSetY + fila * (H + t.SeparacionVertical);
        p.drawText(QRectF(X, Y, W, 2.5 * h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, titulo(i));
        p.drawText(QRectF(X, Y + H - h, W, h), Qt::AlignLeft | Qt::AlignTop, codigo(i));
        p.drawText(QRectF(X, Y + H - h, W, h), Qt::AlignRight | Qt::AlignTop, QStringLiteral(" 1.234,50"));
        std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> s(ZBarcode_Create(), &ZBarcode_Delete);
        s->symbology = BARCODE_CODE128;
        // Turns off zint's own readable text; the code has already been drawn by drawText.
        s->show_hrt = 0;
        // zint numbers its warnings below ZINT_ERROR, so a symbol with a warning is still drawn
        // and one that failed is left out.
        if (ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(datos.constData()),
                                              int(datos.size()), 0) < ZINT_ERROR) {
          // Leaves 140 twips free at each side. The height is what remains after two title lines,
          // a gap of 30 and the bottom line, so the bars end at Y + H - h at the lowest, where the
          // code's text begins; 500 is the cap.
          const double bw = W - 280, bh = std::min(H - 3 * h - 30, 500.0);
          const double bx = X + 140, by = Y + 2 * h + 30;
          // The two axes are scaled apart, so the symbol fills the box whatever its own
          // proportions.
          const double ex = bw / s->vector->width, ey = bh / s->vector->height;
          // Text is drawn with the pen, so the pen and brush must be restored, or the next label's
          // texts would vanish.
          p.save();
          p.setPen(Qt::NoPen);
          p.setBrush(Qt::black);
          for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
            p.drawRect(QRectF(bx + r->x * ex, by + r->y * ey, r->width * ex, r->height * ey));
          p.restore();
        }
      }
      ++fila;
    }
    // Ends the document so that its closing part is in the buffer before the size is read.
    p.end();
    benchmark::DoNotOptimize(bytes.size());
  }
  state.counters["etiquetas"] = kRegistros * kCopias;
}
BENCHMARK(BM_EtiquetasQPainterDirecto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
