/*
 * Draws a laid-out report into a PDF, one PDF page for each document page. The version that takes
 * a path opens a save file and hands it to the version that takes a device, which sets resolution,
 * title and page layout before the painter begins. Either one returns false on failure and fills
 * error when the caller passed one.
 */
#include "SalidaPDF.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "DibujoDocumento.h"

namespace {
// One device unit a twip: the document's own coordinates.
constexpr int kResolucion = 1440;

// Sizes come in twips, 20 to a point, and a side of zero or less falls back to 12240 by 15840. For
// 15840 by 12240, apaisada is true, the upright size is 612 by 792 points, and Landscape turns it
// back to 792 wide.
QPageLayout disposicion(const ConfiguracionPagina& c) {
  const double ancho = c.ancho > 0 ? c.ancho : 12240, alto = c.alto > 0 ? c.alto : 15840;
  // A page size is kept upright; a wide page is an upright one turned.
  const bool apaisada = ancho > alto;
  const QSizeF derecho = apaisada ? QSizeF(alto / 20.0, ancho / 20.0) : QSizeF(ancho / 20.0, alto / 20.0);
  return QPageLayout(QPageSize(derecho, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     apaisada ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Point);
}
}  // namespace

bool SalidaPDF::Escribir(const DocumentoReporte& documento, QIODevice& destino, QString* error) {
  QPdfWriter pdf(&destino);
  pdf.setResolution(kResolucion);
  pdf.setTitle(documento.nombre);
  pdf.setCreator(QStringLiteral("Velmora"));
  pdf.setPageLayout(disposicion(documento.pagina));
  QPainter p;
  if (!p.begin(&pdf)) {
    if (error) *error = QStringLiteral("No se pudo iniciar el documento PDF.");
    return false;
  }
  const double escala = pdf.resolution() / 1440.0;
  for (int i = 0; i < documento.paginas.size(); ++i) {
    // Beginning the painter already opened the first page, so a new one is asked for only from the
    // second on.
    if (i > 0 && !pdf.newPage()) {
      if (error) *error = QStringLiteral("No se pudo agregar una página al documento PDF.");
      p.end();
      return false;
    }
    DibujoDocumento::DibujarPagina(p, documento.paginas.at(i), escala);
  }
  // A document without pages is still a valid PDF of one blank page.
  if (!p.end()) {
    if (error) *error = QStringLiteral("No se pudo terminar el documento PDF.");
    return false;
  }
  return true;
}

bool SalidaPDF::Escribir(const DocumentoReporte& documento, const QString& ruta, QString* error) {
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) {
    if (error) *error = archivo.errorString();
    return false;
  }
  // Cancelling makes the save file drop what was written, so an earlier file at ruta stays as it
  // was.
  if (!Escribir(documento, archivo, error)) {
    archivo.cancelWriting();
    return false;
  }
  if (!archivo.commit()) {
    if (error) *error = archivo.errorString();
    return false;
  }
  return true;
}
