#pragma once
// The program's own source files (every .cpp and .h under the checkout but
// the tests', benchmarks', fuzz targets', build and cmake folders), each as
// its path from the checkout and its text, for the checks that read them.
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <utility>
#include <vector>

inline std::vector<std::pair<QString, QString>> FuentesDelPrograma(const QString& raiz) {
  std::vector<std::pair<QString, QString>> r;
  QDirIterator it(raiz, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    const QString rel = ruta.mid(raiz.size() + 1);
    if (rel.startsWith(QStringLiteral("tests/")) || rel.startsWith(QStringLiteral("bench/")) ||
        rel.startsWith(QStringLiteral("fuzz/")) || rel.startsWith(QStringLiteral("build")) ||
        rel.startsWith(QStringLiteral("cmake/")) || rel.startsWith(u'.'))
      continue;
    QFile f(ruta);
    if (f.open(QIODevice::ReadOnly)) r.emplace_back(rel, QString::fromUtf8(f.readAll()));
  }
  return r;
}
