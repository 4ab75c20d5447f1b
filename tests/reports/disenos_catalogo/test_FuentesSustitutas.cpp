// The families the designs name are drawn with their metric-compatible free
// families, on the page pictures and in PDF.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>

#include "componente/DibujoDocumento.h"
#include "componente/FuentesSustitutas.h"
#include "componente/SalidaPDF.h"

namespace {

// Checks the change from a design's font family to the one drawn, first by name and through the
// font built for drawing, then in the bytes of a written PDF. Case and outer blanks are ignored,
// and a name with no substitute comes back unchanged: "Arial Black" is not treated as Arial.
TEST(FuentesSustitutas, FamiliasDeLosDisenosYLasQueSeDibujan) {
  const std::pair<const char*, const char*> casos[] = {
      {"Arial", "Liberation Sans"},     {"arial", "Liberation Sans"},       {" Arial ", "Liberation Sans"},
      {"Courier New", "Liberation Mono"}, {"Calibri", "Carlito"},           {"Times New Roman", "Liberation Serif"},
      {"Liberation Sans", "Liberation Sans"}, {"DejaVu Sans", "DejaVu Sans"}, {"Arial Black", "Arial Black"},
      {"", ""},
  };
  for (const auto& [diseno, dibujo] : casos)
    EXPECT_EQ(FuentesSustitutas::Familia(QString::fromLatin1(diseno)), QString::fromLatin1(dibujo)) << diseno;
  EstiloTexto calibri;
  calibri.familia = QStringLiteral("Calibri");
  EXPECT_EQ(DibujoDocumento::FuenteEnTwips(calibri).family(), QStringLiteral("Carlito"));
}

TEST(FuentesSustitutas, ElPDFLlevaLasFamiliasLibres) {
  DocumentoReporte d;
  d.nombre = QStringLiteral("fuentes");
  d.paginas.append(PaginaReporte{});
  const char* familias[] = {"Arial", "Courier New", "Calibri"};
  double y = 1440;
  for (const char* f : familias) {
    ElementoPagina e;
    e.caja = QRectF(1440, y, 6000, 400);
    e.texto = QStringLiteral("Página 1 de 1");
    // The element keeps the design's own family name, so the change has to happen while the PDF is
    // written.
    e.estilo.familia = QString::fromLatin1(f);
    d.paginas[0].elementos << e;
    y += 600;
  }
  QByteArray pdf;
  QBuffer b(&pdf);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  QString error;
  ASSERT_TRUE(SalidaPDF::Escribir(d, b, &error)) << error.toStdString();
  // The names are searched for without spaces, as fonts are named inside a PDF, where the leading
  // slash below marks a name.
  for (const char* f : {"LiberationSans", "LiberationMono", "Carlito"}) EXPECT_TRUE(pdf.contains(f)) << f;
  EXPECT_FALSE(pdf.contains("/Arial"));
}

}  // namespace
