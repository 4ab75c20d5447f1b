/*
 * Renders labels into greyscale page images for a preview instead of a printer. Preparar sizes one
 * working image, the surface draws on it, and each page with something drawn is copied to a list
 * when it is closed. Documento turns that list into a report of full-page pictures, so Terminar
 * must come first or the last page is missing.
 */
#include "DispositivoVistaEtiquetas.h"

#include <QPageSize>

#include <cmath>


namespace {

constexpr int kPapelPropio = 256;
constexpr double kTwipsPorPulgada = 1440;
constexpr double kMetrosPorPulgada = 0.0254;

}  // namespace

DispositivoVistaEtiquetas::DispositivoVistaEtiquetas() = default;

DispositivoVistaEtiquetas::~DispositivoVistaEtiquetas() = default;

void DispositivoVistaEtiquetas::Preparar(const typeModoImpresionEtiquetas& d, const QSizeF& tamanoPropio) {
  // The paper of the definition: the grid's own, a known paper code, or a
  // letter sheet.
  if (d.Papel_Tamano == kPapelPropio && tamanoPropio.width() > 0 && tamanoPropio.height() > 0) {
    tamano_ = tamanoPropio;
  } else if (d.Papel_Tamano > 0 && QPageSize::id(d.Papel_Tamano) != QPageSize::Custom) {
    const QSizeF puntos = QPageSize(QPageSize::id(d.Papel_Tamano)).size(QPageSize::Point);
    // A point is 20 twips: a letter sheet of 612 by 792 points gives 12240 by 15840. If neither
    // case applies, tamano_ keeps its value.
    tamano_ = QSizeF(puntos.width() * 20, puntos.height() * 20);
  }
  // The surface holds a pointer to imagen_, so it goes before the image is replaced; Superficie
  // builds a new one on demand.
  superficie_.reset();
  const int ancho = std::max(1, static_cast<int>(std::ceil(tamano_.width() / kTwipsPorPulgada * kPuntosPorPulgada)));
  const int alto = std::max(1, static_cast<int>(std::ceil(tamano_.height() / kTwipsPorPulgada * kPuntosPorPulgada)));
  imagen_ = QImage(ancho, alto, QImage::Format_Grayscale8);
  const int porMetro = static_cast<int>(std::lround(kPuntosPorPulgada / kMetrosPorPulgada));
  imagen_.setDotsPerMeterX(porMetro);
  imagen_.setDotsPerMeterY(porMetro);
  imagen_.fill(Qt::white);
}

LabelSurface& DispositivoVistaEtiquetas::Superficie() {
  if (imagen_.isNull()) Preparar(typeModoImpresionEtiquetas(), {});
  if (!superficie_) superficie_ = std::make_unique<Superficie_>(&imagen_);
  return *superficie_;
}

void DispositivoVistaEtiquetas::cerrarPagina() {
  // A page without drawing is not stored, so ending right after a page break adds no blank sheet.
  if (!superficie_ || !superficie_->Dibujada()) return;
  superficie_->Terminar();
  // The copy has its own pixels, which lets the working image be cleared and reused for the next
  // page.
  paginas_ << imagen_.copy();
  imagen_.fill(Qt::white);
}

void DispositivoVistaEtiquetas::NuevaPagina() {
  Superficie();
  cerrarPagina();
  superficie_->CurrentX(0);
  superficie_->CurrentY(0);
}

bool DispositivoVistaEtiquetas::Terminar() {
  cerrarPagina();
  return true;
}

DocumentoReporte DispositivoVistaEtiquetas::Documento(const QString& nombre) const {
  DocumentoReporte d;
  d.nombre = nombre;
  d.pagina.ancho = tamano_.width();
  d.pagina.alto = tamano_.height();
  d.pagina.margenIzquierdo = d.pagina.margenDerecho = d.pagina.margenSuperior = d.pagina.margenInferior = 0;
  // Orientation is 2 when the sheet is wider than high, and 1 otherwise, a square one included.
  d.pagina.orientacion = tamano_.width() > tamano_.height() ? 2 : 1;
  for (const QImage& i : paginas_) {
    ElementoPagina e;
    e.tipo = ElementoPagina::Tipo::Imagen;
    e.caja = QRectF(QPointF(0, 0), tamano_);
    e.imagen = i;
    e.control = QStringLiteral("Etiquetas");
    PaginaReporte p;
    p.elementos << e;
    d.paginas << p;
  }
  return d;
}
