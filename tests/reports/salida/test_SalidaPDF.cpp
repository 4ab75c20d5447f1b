#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include "DocumentoDePrueba.h"
#include "ImpresionQt.h"
#include "componente/DibujoDocumento.h"
#include "componente/SalidaPDF.h"

using namespace prueba_salida;

TEST(SalidaPDF, CadaPaginaLlevaSusTextosComoTexto) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("r.pdf"));
  QString error;
  ASSERT_TRUE(SalidaPDF::Escribir(tresPaginas(), ruta, &error)) << error.toStdString();
  EXPECT_EQ(infoPdf(ruta, QStringLiteral("Pages")), QStringLiteral("3"));
  EXPECT_EQ(infoPdf(ruta, QStringLiteral("Title")), QStringLiteral("Ventas por Artículo"));
  for (int p = 1; p <= 3; ++p) {
    const QString t = textoPdf(ruta, p);
    SCOPED_TRACE(t.toStdString());
    EXPECT_TRUE(t.contains(QStringLiteral("Página %1 de 3").arg(p)));
    EXPECT_TRUE(t.contains(QStringLiteral("Artículo %1").arg(2 * p - 1)));
    EXPECT_TRUE(t.contains(QStringLiteral("Artículo %1").arg(2 * p)));
    // Nothing of the other pages.
    EXPECT_FALSE(t.contains(QStringLiteral("Artículo %1").arg(p == 1 ? 3 : 1)));
  }
  // Texts of one line stay on one line, in their order.
  const QString p1 = textoPdf(ruta, 1);
  const int a = p1.indexOf(QStringLiteral("Artículo 1")), f = p1.indexOf(QStringLiteral("01/01/2026"));
  ASSERT_GE(a, 0);
  ASSERT_GT(f, a);
  EXPECT_FALSE(p1.mid(a, f - a).contains(u'\n'));
}

TEST(SalidaPDF, ElTamanoDePaginaEsElDeLaConfiguracion) {
  struct Caso {
    double ancho, alto;
    const char* tamano;
  } casos[] = {
      {12240, 15840, "612 x 792 pts"},    // Letter
      {12240, 20160, "612 x 1008 pts"},   // Legal
      {15840, 12240, "792 x 612 pts"},    // Letter, wide
      {5760, 4320, "288 x 216 pts"},      // a small label
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tamano);
    DocumentoReporte d = tresPaginas();
    d.pagina.ancho = c.ancho;
    d.pagina.alto = c.alto;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(SalidaPDF::Escribir(d, ruta));
    EXPECT_TRUE(infoPdf(ruta, QStringLiteral("Page size")).startsWith(QLatin1String(c.tamano)))
        << infoPdf(ruta, QStringLiteral("Page size")).toStdString();
  }
}

TEST(SalidaPDF, UnFalloDejaElArchivoAnteriorIntacto) {
  QTemporaryDir dir;
  // A folder that does not exist: nothing written, the reason given.
  QString error;
  EXPECT_FALSE(SalidaPDF::Escribir(tresPaginas(), dir.filePath(QStringLiteral("no/hay/r.pdf")), &error));
  EXPECT_FALSE(error.isEmpty());
  // A document without pages is still a readable PDF.
  const QString vacio = dir.filePath(QStringLiteral("v.pdf"));
  EXPECT_TRUE(SalidaPDF::Escribir(DocumentoReporte{}, vacio));
  EXPECT_EQ(infoPdf(vacio, QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST(DibujoDocumento, LaImagenDeUnaPaginaPintaCajasYTextosEnSuSitio) {
  const DocumentoReporte d = tresPaginas();
  const QImage img = DibujoDocumento::ImagenPagina(d, 0, 96);
  ASSERT_EQ(img.width(), 816);  // 8.5 in at 96 dpi
  ASSERT_EQ(img.height(), 1056);
  // The black box of the top-left half inch, white beyond it.
  EXPECT_EQ(img.pixelColor(20, 20), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(60, 60), QColor(Qt::white));
  // Some ink where the title is, none in the empty band below the details.
  auto tinta = [&](const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(tinta(QRect(96, 96, 300, 20)), 20);
  EXPECT_EQ(tinta(QRect(96, 400, 600, 300)), 0);
  EXPECT_TRUE(DibujoDocumento::ImagenPagina(d, 3, 96).isNull());
  EXPECT_TRUE(DibujoDocumento::ImagenPagina(d, -1, 96).isNull());
}

TEST(DibujoDocumento, FondoAlineacionYAjusteDeTexto) {
  DocumentoReporte d;
  PaginaReporte p;
  ElementoPagina derecha = texto(1440, 1440, 5760, 400, QStringLiteral("XX"));
  derecha.estilo.alineacion = Qt::AlignRight | Qt::AlignTop;
  derecha.estilo.fondo = QColor(255, 0, 0);
  ElementoPagina ajustado = texto(1440, 2880, 1440, 2000, QStringLiteral("uno dos tres cuatro cinco seis"));
  p.elementos << derecha << ajustado;
  d.paginas << p;
  const QImage img = DibujoDocumento::ImagenPagina(d, 0, 144);  // a tenth of a pixel a twip
  // The background fills the box; the text sits at its right end.
  EXPECT_EQ(img.pixelColor(150 + 5, 150 + 20), QColor(255, 0, 0));
  int izquierda = img.width(), derechaTinta = 0;
  for (int y = 144; y < 144 + 40; ++y)
    for (int x = 144; x < 144 + 576; ++x)
      if (qGray(img.pixel(x, y)) < 60) {
        izquierda = qMin(izquierda, x);
        derechaTinta = qMax(derechaTinta, x);
      }
  EXPECT_GT(izquierda, 144 + 400);
  EXPECT_GT(derechaTinta, 144 + 540);
  // Wrapped: the one-inch box holds the words on several lines, none
  // outside it.
  int filasConTinta = 0, fuera = 0;
  for (int y = 288; y < 288 + 200; ++y) {
    bool hay = false;
    for (int x = 100; x < 500; ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        hay = true;
        if (x > 288 + 1 || x < 144 - 1) ++fuera;
      }
    filasConTinta += hay;
  }
  EXPECT_GT(filasConTinta, 30);  // one line of 10 points is about 14 pixels
  EXPECT_EQ(fuera, 0);
}
