#pragma once
// The program's own source files under a root, read as UTF-8 and handed
// over whole as lines with their path from the root: the build trees, the
// tests, the benchmarks, the fuzz targets and the repository's folder are
// no sources of the program.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <functional>

inline void RecorrerFuentesDelPrograma(const QString& raiz, const QStringList& filtros,
                                       const std::function<void(const QString& rel, const QStringList& lineas)>& ver) {
  static const QStringList kFuera = {QStringLiteral("build"), QStringLiteral("tests"), QStringLiteral("bench"),
                                     QStringLiteral("fuzz"), QStringLiteral(".git")};
  QDirIterator it(raiz, filtros, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    const QString rel = ruta.mid(raiz.size() + 1);
    if (kFuera.contains(rel.section(QLatin1Char('/'), 0, 0)) || rel.contains(QLatin1String("/build"))) continue;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) continue;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QStringList lineas;
    while (!in.atEnd()) lineas << in.readLine();
    ver(rel, lineas);
  }
}
