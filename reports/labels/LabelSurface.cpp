/*
 * Draws text, boxes and bars on a paint device while keeping a current position in twips. The
 * painter opens at the first drawing call and stays open until CerrarPintor, so a derived class
 * can tell an untouched page. Font and metrics are built when needed and dropped when family or
 * size changes; a second set of fields remembers what the open painter already has.
 */
#include "LabelSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

constexpr double kTwipsPorPunto = 20.0;

// Family names of fonts that lie on this system under a metric twin.
struct Gemela {
  // Must be in lower case, since FamiliaPara lowers the requested name before comparing.
  const char* nombre;
  const char* familia;
};
constexpr Gemela kGemelas[] = {
    {"calibri", "Carlito"},
};

}  // namespace

LabelSurface::LabelSurface(QPaintDevice* dispositivo) : dispositivo_(dispositivo) {
  nombre_ = QStringLiteral("Calibri");
  familia_ = FamiliaPara(nombre_);
  if (dispositivo_) {
    const int dx = dispositivo_->logicalDpiX(), dy = dispositivo_->logicalDpiY();
    conResolucion_ = dx > 0 && dy > 0;
    if (conResolucion_) {
      dpiX_ = dx;
      dpiY_ = dy;
    }
  } else {
    conResolucion_ = false;
  }
}

// Ends a painter still open, so the device must outlive the surface.
LabelSurface::~LabelSurface() { CerrarPintor(); }

// At 1440 twips an inch, a 200 dpi device gives 7.2. Without a usable resolution both outputs are
// left untouched.
bool LabelSurface::TwipsPorPixel(double& tpx, double& tpy) const {
  if (!conResolucion_) return false;
  tpx = kTwipsPorPulgada / dpiX_;
  tpy = kTwipsPorPulgada / dpiY_;
  return true;
}

QString LabelSurface::FamiliaPara(const QString& nombre) {
  const QString n = nombre.trimmed().toLower();
  for (const Gemela& g : kGemelas)
    if (n == QLatin1String(g.nombre)) return QString::fromLatin1(g.familia);
  return nombre.trimmed();
}

bool LabelSurface::NombreFuente(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) return false;
  nombre_ = nombre;
  const QString familia = FamiliaPara(nombre);
  if (familia != familia_) {
    familia_ = familia;
    fuente_.reset();
    metricas_.reset();
  }
  return true;
}

bool LabelSurface::TamanoFuente(double puntos) {
  // Sizes past a few inches are refused, as a printer refuses them.
  if (!(puntos > 0) || puntos > 1600) return false;
  // 9.53 points are 190.6 twips, kept as 191, so TamanoFuente() then returns 9.55. Tiny sizes are
  // raised to 1 because a font's pixel size must be positive.
  const int twips = std::max(1, int(std::lround(puntos * kTwipsPorPunto)));
  if (twips != twips_) {
    twips_ = twips;
    fuente_.reset();
    metricas_.reset();
  }
  return true;
}

double LabelSurface::TamanoFuente() const { return twips_ / kTwipsPorPunto; }

// The font measured and drawn in twips: its pixel size is the size in
// twips, so the painter's transform brings it to the device's scale.
const QFont& LabelSurface::fuenteTwips() const {
  if (!fuente_) {
    QFont f(familia_);
    f.setPixelSize(twips_);
    f.setHintingPreference(QFont::PreferNoHinting);
    fuente_ = f;
  }
  return *fuente_;
}

const QFontMetricsF& LabelSurface::metricas() const {
  if (!metricas_) metricas_.emplace(fuenteTwips());
  return *metricas_;
}

double LabelSurface::AnchoTexto(const QString& texto) const {
  if (texto.isEmpty()) return 0;
  return metricas().horizontalAdvance(texto);
}

double LabelSurface::AltoTexto(const QString&) const { return metricas().height(); }

void LabelSurface::prepararPintor(QPainter& p, bool conFuente) {
  // Scale and font are set only when they differ from what the painter has.
  if (!pintorConTransformacion_ || pintorEnTwips_ != escalaTwips_) {
    p.resetTransform();
    if (escalaTwips_) p.scale(dpiX_ / kTwipsPorPulgada, dpiY_ / kTwipsPorPulgada);
    pintorEnTwips_ = escalaTwips_;
    pintorConTransformacion_ = true;
  }
  if (conFuente && (twipsPintor_ != twips_ || familiaPintor_ != familia_)) {
    p.setFont(fuenteTwips());
    twipsPintor_ = twips_;
    familiaPintor_ = familia_;
  }
}

QPainter* LabelSurface::Pintor() {
  if (!dispositivo_) return nullptr;
  if (!pintor_) {
    pintor_ = std::make_unique<QPainter>();
    if (!pintor_->begin(dispositivo_)) {
      pintor_.reset();
      return nullptr;
    }
  }
  return pintor_.get();
}

void LabelSurface::CerrarPintor() {
  if (pintor_) {
    if (pintor_->isActive()) pintor_->end();
    pintor_.reset();
  }
  // A new painter starts with no scale and a default font, so these records must be forgotten with
  // the old one.
  pintorConTransformacion_ = false;
  twipsPintor_ = 0;
  familiaPintor_.clear();
}

void LabelSurface::Terminar() { CerrarPintor(); }

bool LabelSurface::Imprimir(const QString& texto) {
  QPainter* p = Pintor();
  const double alto = AltoTexto(texto);
  if (p && !texto.isEmpty()) {
    prepararPintor(*p, true);
    p->setPen(Qt::black);
    // drawText places the baseline, while y_ is the top of the line, hence the ascent.
    p->drawText(QPointF(x_, y_ + metricas().ascent()), texto);
  }
  x_ = 0;
  // Moves on even for empty text or without a painter.
  y_ += alto;
  return p != nullptr;
}

void LabelSurface::Caja(double x1, double y1, double x2, double y2) {
  if (QPainter* p = Pintor()) {
    prepararPintor(*p, false);
    QPen pen(Qt::black);
    pen.setWidthF(0);  // one device pixel whatever the scale
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  }
  x_ = x2;
  y_ = y2;
}

// The bars come in device pixels, so the twips scale is lifted while they are drawn. save and
// restore bring it back, which keeps prepararPintor's records true. The current position does not
// move.
void LabelSurface::PintarBarras(const QString&, const QRectF&, const QList<QRectF>& barras) {
  QPainter* p = Pintor();
  if (!p) return;
  p->save();
  p->resetTransform();
  p->setPen(Qt::NoPen);
  p->setBrush(Qt::black);
  p->setRenderHint(QPainter::Antialiasing, false);
  for (const QRectF& b : barras) p->drawRect(b);
  p->restore();
}
