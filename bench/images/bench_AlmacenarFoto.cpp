// Storing a 4000 x 3000 photograph of an item: the store against what the
// picture work alone costs with Qt (one QImage::scaled to the stored size,
// the thumbnail from it, two QImageWriter saves). The store should stay
// within 1.5 times the reference: its own part is the row written.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

#include "clsDB.h"
#include "clsZelImagenes.h"
#include "support/BancoDosMotores.h"

namespace {

// A photograph with detail everywhere, so the encoder has work to do.
QImage foto() {
  static const QImage f = [] {
    QImage i(4000, 3000, QImage::Format_RGB32);
    QPainter p(&i);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, Qt::darkBlue);
    g.setColorAt(0.5, Qt::yellow);
    g.setColorAt(1, Qt::darkRed);
    p.fillRect(i.rect(), g);
    for (int k = 0; k < 400; ++k) {
      p.setPen(QColor::fromHsv((k * 37) % 360, 200, 200));
      p.drawEllipse((k * 97) % 4000, (k * 61) % 3000, 40 + k % 300, 30 + k % 200);
    }
    return i;
  }();
  return f;
}

struct Base {
  QTemporaryDir dir;
  clsDB db;
  Base() {
    db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    db.AbrirDB(false, true);
    db.EjecutarSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    BancoDosMotores::CrearEsquema(db);
  }
};

QByteArray guardar(const QImage& i) {
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  QImageWriter w(&b, "jpg");
  w.setQuality(95);
  w.write(i);
  return bytes;
}

void BM_ReferenciaQt(benchmark::State& state) {
  const QImage f = foto();
  for (auto _ : state) {
    const QImage escalada = f.scaled(300, 225, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage thn = escalada.scaled(90, 68, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(guardar(escalada));
    benchmark::DoNotOptimize(guardar(thn));
  }
}
BENCHMARK(BM_ReferenciaQt)->Unit(benchmark::kMillisecond);

void BM_AlmacenarFoto(benchmark::State& state) {
  Base base;
  clsZelImagenes tienda(base.db);
  tienda.Preparar(nullptr, nullptr, QStringLiteral("Velmora"), kOrigenImagenItem, eModoImagenFotografia);
  const QImage f = foto();
  for (auto _ : state) {
    tienda.EstablecerImagen(f);
    int id = 0;
    if (tienda.ActualizarImagen(QStringLiteral("ITEM1"), 0, id) != QVariant(true)) state.SkipWithError("not stored");
  }
}
BENCHMARK(BM_AlmacenarFoto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
