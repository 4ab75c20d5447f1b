#pragma once
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>

#include "DocumentoReporte.h"

class QPainter;

// Draws the pages of a laid-out report on any painter: the preview, the
// printer, PDF and the pictures of the TIFF export. The scale is device
// units per twip (a 96 dpi screen at 100 % is 96 / 1440); the page's
// top-left corner goes to the origin, in device units. The painter's state
// is left as it was found.
class DibujoDocumento {
 public:
  static void DibujarPagina(QPainter& p, const PaginaReporte& pagina, double escala, QPointF origen = {});
  static void DibujarElemento(QPainter& p, const ElementoPagina& e);  // in twips, on a painter already scaled

  // The page's size in device units at that scale.
  static QSizeF TamanoPagina(const ConfiguracionPagina& pagina, double escala);
  // A page as a picture at a resolution (dots per inch), on white; an
  // index outside the document gives a null image.
  static QImage ImagenPagina(const DocumentoReporte& documento, int indice, double dpi,
                             QImage::Format formato = QImage::Format_RGB32);
  // The font of a text style, sized in twips (the unit of a painter scaled
  // to twips).
  static QFont FuenteEnTwips(const EstiloTexto& estilo);
  // A device of 1440 dots an inch, whose pixels are twips: text measured on
  // it (QFontMetricsF) comes in twips, as the layout needs.
  static QPaintDevice* DispositivoTwips();
};
