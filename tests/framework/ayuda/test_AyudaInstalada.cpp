// The help that ships with the program: every context number the windows
// use has its page, the pages' links lead somewhere, and the popup file
// reads.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "ayuda/AyudaAplicacion.h"
#include "ayuda/HTMLHelp.h"
#include "ayuda/LibroAyuda.h"

namespace {
LibroAyuda libroInstalado() {
  HTMLHelp h;
  return LibroAyuda(LibroAyuda::CarpetaAyuda() + QLatin1Char('/') +
                    h.HHSetHelpFile(1, AyudaAplicacion::kArchivoAyudaPrograma));
}
}  // namespace

TEST(AyudaInstalada, EveryContextNumberOfTheWindowsHasItsPage) {
  const LibroAyuda libro = libroInstalado();
  ASSERT_TRUE(libro.Existe()) << libro.Carpeta().toStdString();
  for (qint32 contexto : {103, 117, 1008, 1014, 1016, 1017, 1023, 1024, 1045, 1058})
    EXPECT_FALSE(libro.PaginaDeContexto(contexto).isEmpty()) << contexto;
  EXPECT_FALSE(libro.PaginaIndice().isEmpty());
}

TEST(AyudaInstalada, EveryLinkOfThePagesLeadsToAPageOfTheHelp) {
  const LibroAyuda libro = libroInstalado();
  const QRegularExpression enlace(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
  int paginas = 0;
  QDirIterator it(libro.Carpeta(), {QStringLiteral("*.html")}, QDir::Files);
  while (it.hasNext()) {
    const QString ruta = it.next();
    ++paginas;
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << ruta.toStdString();
    auto m = enlace.globalMatch(html);
    while (m.hasNext()) {
      const QString destino = m.next().captured(1);
      if (destino.isEmpty()) continue;
      EXPECT_FALSE(libro.Pagina(destino).isEmpty()) << ruta.toStdString() << " -> " << destino.toStdString();
    }
  }
  EXPECT_GT(paginas, 1);
}

TEST(AyudaInstalada, ThePopupFileReads) {
  const LibroAyuda libro = libroInstalado();
  HTMLHelp h;
  bool hay = false;
  EXPECT_FALSE(libro.TextoEmergente(h.HHSetHelpFile(2, AyudaAplicacion::kArchivoAyudaPrograma), 1, hay).isEmpty());
  EXPECT_TRUE(hay);
}
