/*
 * Paints laid-out report pages through QPainter and renders them to images. ImagenPagina turns a
 * resolution into a scale, prepares a white image and passes it to DibujarPagina, which moves and
 * scales the painter and hands each element to DibujarElemento. Since the painter carries the
 * scale, boxes, line widths and font sizes are all given in twips. Text measured on
 * DispositivoTwips with a font from FuenteEnTwips is in that same unit.
 */
#include "DibujoDocumento.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

#include "FuentesSustitutas.h"

namespace {
constexpr double kTwipsPorPulgada = 1440.0;
constexpr double kTwipsPorPunto = 20.0;
}  // namespace

QPaintDevice* DibujoDocumento::DispositivoTwips() {
  // Built on the first call and kept until the program ends; callers share this one image and must
  // not delete it.
  static QImage img = [] {
    QImage i(1, 1, QImage::Format_ARGB32);
    // Qt stores resolution in dots per metre: 1440 / 0.0254 = 56692.9, rounded to 56693.
    const int dpm = qRound(1440.0 / 0.0254);
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return &img;
}

// A 10-point style gives a pixel size of 200. The floor of 1 matters because Qt refuses a pixel
// size of zero or less.
QFont DibujoDocumento::FuenteEnTwips(const EstiloTexto& estilo) {
  QFont f(FuentesSustitutas::Familia(estilo.familia));
  // Pixel sizes are whole numbers; in twips a tenth of a point is still
  // exact enough (2 twips).
  f.setPixelSize(qMax(1, qRound(estilo.puntos * kTwipsPorPunto)));
  f.setBold(estilo.negrita);
  f.setItalic(estilo.cursiva);
  f.setUnderline(estilo.subrayado);
  // The same line breaks on the screen, the printer and PDF: no hinting to
  // a device's pixel grid.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::ForceOutline);
  return f;
}

void DibujoDocumento::DibujarElemento(QPainter& p, const ElementoPagina& e) {
  switch (e.tipo) {
    case ElementoPagina::Tipo::Texto: {
      if (e.estilo.fondo.isValid() && e.estilo.fondo.alpha() > 0) p.fillRect(e.caja, e.estilo.fondo);
      if (e.texto.isEmpty()) break;
      p.setFont(FuenteEnTwips(e.estilo));
      p.setPen(e.estilo.color.isValid() ? e.estilo.color : QColor(Qt::black));
      int banderas = e.estilo.alineacion;
      if (e.estilo.ajustar) banderas |= Qt::TextWordWrap;
      // Kept inside its box: drawText clips to the rectangle it is given.
      p.drawText(e.caja, banderas, e.texto);
      break;
    }
    case ElementoPagina::Tipo::Linea: {
      QPen pluma(e.colorLinea.isValid() ? e.colorLinea : QColor(Qt::black));
      // At least one twip: Qt treats a pen of width 0 as cosmetic, one device pixel wide at any
      // scale.
      pluma.setWidthF(qMax(1.0, e.grosor));
      pluma.setCapStyle(Qt::FlatCap);
      p.setPen(pluma);
      p.setBrush(Qt::NoBrush);
      p.drawLine(e.caja.topLeft(), e.caja.bottomRight());
      break;
    }
    case ElementoPagina::Tipo::Rectangulo: {
      if (e.estilo.fondo.isValid() && e.estilo.fondo.alpha() > 0) p.fillRect(e.caja, e.estilo.fondo);
      // Here a thickness of 0 means no border, while a line is still drawn one twip wide.
      if (e.grosor > 0) {
        QPen pluma(e.colorLinea.isValid() ? e.colorLinea : QColor(Qt::black));
        pluma.setWidthF(e.grosor);
        pluma.setJoinStyle(Qt::MiterJoin);
        p.setPen(pluma);
        p.setBrush(Qt::NoBrush);
        p.drawRect(e.caja);
      }
      break;
    }
    case ElementoPagina::Tipo::Imagen:
      if (!e.imagen.isNull()) p.drawImage(e.caja, e.imagen);
      break;
  }
}

void DibujoDocumento::DibujarPagina(QPainter& p, const PaginaReporte& pagina, double escala, QPointF origen) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // Moved before scaling, so origen counts in device units; in the other order it would be
  // multiplied by escala.
  p.translate(origen);
  p.scale(escala, escala);
  for (const ElementoPagina& e : pagina.elementos) DibujarElemento(p, e);
  p.restore();
}

QSizeF DibujoDocumento::TamanoPagina(const ConfiguracionPagina& pagina, double escala) {
  return {pagina.ancho * escala, pagina.alto * escala};
}

QImage DibujoDocumento::ImagenPagina(const DocumentoReporte& documento, int indice, double dpi,
                                     QImage::Format formato) {
  if (indice < 0 || indice >= documento.paginas.size() || dpi <= 0) return {};
  // At 96 dpi the scale is 96 / 1440, so a page 12240 twips wide becomes 816 pixels.
  const double escala = dpi / kTwipsPorPulgada;
  const QSizeF tam = TamanoPagina(documento.pagina, escala);
  // Nothing for a page no picture can hold (or a size that is not a number).
  constexpr double kLadoMaximo = 32767;
  if (!(tam.width() > 0 && tam.width() <= kLadoMaximo && tam.height() > 0 && tam.height() <= kLadoMaximo)) return {};
  // Rounded up so that a fraction of a pixel at the right or bottom edge is not cut off.
  QImage img(qMax(1, qCeil(tam.width())), qMax(1, qCeil(tam.height())), formato);
  if (img.isNull()) return {};
  const int dpm = qRound(dpi / 0.0254);
  img.setDotsPerMeterX(dpm);
  img.setDotsPerMeterY(dpm);
  // A new QImage holds uninitialised pixels, so it must be filled before anything is drawn.
  img.fill(Qt::white);
  QPainter p(&img);
  DibujarPagina(p, documento.paginas.at(indice), escala);
  p.end();
  return img;
}
