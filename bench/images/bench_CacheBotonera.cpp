// The local cache of the touch panel's 200 button pictures, as a panel
// makes it at start and after each edit: the store's cache against its
// natural floor, one SELECT of the same rows writing each picture's bytes to
// a file of a new folder. The cache should stay within 1.5 times of it.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "clsDB.h"
#include "clsZelImagenes.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kBotones = 200;

// A button picture with some detail, at the large panel size.
QByteArray jpegBoton(int k) {
  QImage i(104, 64, QImage::Format_RGB32);
  i.fill(QColor::fromHsv((k * 37) % 360, 160, 230));
  QPainter p(&i);
  p.setPen(Qt::black);
  for (int n = 0; n < 12; ++n) p.drawEllipse((k + n * 11) % 90, (k * 3 + n * 7) % 50, 10 + n, 8 + n);
  p.end();
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  i.save(&b, "JPG", 90);
  return bytes;
}

// 200 panel pictures and as many item photographs, which the cache leaves.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  QSqlQuery q(db.Conexion());
  q.prepare(QStringLiteral("INSERT INTO Imagenes (Modulo, Origen, idOrigen, idOrigenN, Imagen, Comprimida, THN, "
                           "Formato, FormatoTHN, TieneTHN, Fecha) VALUES ('VELMORA', ?, ?, ?, ?, 1, ?, 'jpg', 'jpg', "
                           "1, ?)"));
  const QDateTime hoy(QDate::currentDate(), QTime(0, 0));
  for (int k = 0; k < 2 * kBotones; ++k) {
    const bool panel = k % 2 == 0;
    const QByteArray bytes = jpegBoton(k);
    for (const QVariant& v : QVariantList{panel ? 300 : 1, panel ? QStringLiteral("300") : QStringLiteral("IT%1").arg(k),
                                          panel ? 300 : 0, bytes, bytes, hoy})
      q.addBindValue(v);
    if (!q.exec()) BancoDosMotores::Abortar("the filling", db);
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

void BM_SelectAArchivos(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    QTemporaryDir carpeta;
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT idImagen, Imagen, Formato FROM Imagenes WHERE Origen = ? AND idOrigenN = ?"));
    q.addBindValue(300);
    q.addBindValue(300);
    if (!q.exec()) BancoDosMotores::Abortar("the selection", *db);
    int n = 0;
    while (q.next()) {
      QFile f(carpeta.filePath(q.value(0).toString() + u'.' + q.value(2).toString()));
      if (!f.open(QIODevice::WriteOnly) || f.write(q.value(1).toByteArray()) < 0) state.SkipWithError("not written");
      ++n;
    }
    if (n != kBotones) state.SkipWithError("wrong row count");
  }
}

void BM_CacheBotonera(benchmark::State& state, clsDB* db) {
  clsZelImagenes tienda(*db);
  tienda.Preparar(nullptr, nullptr, QStringLiteral("VELMORA"), eOrigenImagenBotonera, eModoImagenBotonera48);
  for (auto _ : state) {
    // Each call drops the previous cache, as the next edit does.
    if (!tienda.PrepararImagenCache(300, 300)) state.SkipWithError("no cache");
  }
  if (tienda.NombreArchivoCache(1).isEmpty()) state.SkipWithError("first picture not cached");
}

void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(1.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_CacheBotonera", llenar);
    bases.Registrar("BM_SelectAArchivos", BM_SelectAArchivos, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_CacheBotonera", BM_CacheBotonera, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
