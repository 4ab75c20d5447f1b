#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ayuda/LibroAyuda.h"

// A small help folder: the book AyudaVelmora with a first page, one topic
// page, context 10 mapped to it, a keyword and two popup texts. The
// program's help folder points at it for the fixture's lifetime.
class CarpetaAyudaDePrueba {
 public:
  CarpetaAyudaDePrueba() {
    QDir(dir.path()).mkpath(QStringLiteral("AyudaVelmora/archivos_hh"));
    escribir(QStringLiteral("AyudaVelmora/index.html"), "<html><title>Contenido</title></html>");
    escribir(QStringLiteral("AyudaVelmora/tema.html"), "<html><title>Tema</title></html>");
    escribir(QStringLiteral("AyudaVelmora/contextos.tsv"), "# contexto\tpagina\n10\ttema.html\n11\tno_existe.html\n");
    escribir(QStringLiteral("AyudaVelmora/claves.tsv"), "Clientes\ttema.html#alta\n");
    escribir(QStringLiteral("AyudaVelmora/archivos_hh/Velmora.txt"),
             ".topic 5\nCódigo del cliente.\n\n.topic 6\nPrimera línea\nsegunda línea\n");
    LibroAyuda::EstablecerCarpetaAyuda(dir.path());
  }
  ~CarpetaAyudaDePrueba() { LibroAyuda::EstablecerCarpetaAyuda(QString()); }

  QString ruta(const QString& relativa = QString()) const {
    return relativa.isEmpty() ? dir.path() : dir.filePath(relativa);
  }
  void escribir(const QString& relativa, const QByteArray& contenido) {
    QFile f(dir.filePath(relativa));
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
  }

  QTemporaryDir dir;
};
