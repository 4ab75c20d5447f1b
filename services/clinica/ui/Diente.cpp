/*
 * Draws one tooth and turns left clicks into face selections. The data lives in estado_: the
 * setters change it and ask for a repaint where needed, and paintEvent draws the entries it lists,
 * with paths that Camino parses and keeps. A click goes the other way, from CaraEn to the
 * selection in the state and then to ClickPieza. Painting and clicking both start from AreaDibujo,
 * which keeps the two in step.
 */
#include "clinica/ui/Diente.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>

#include "clinica/TrazoPieza.h"
#include "nucleo/Core.h"

namespace {

// Title band and drawing area of the control, in twips (15 a pixel).
constexpr double kAltoTitulo = 255.0, kArribaDibujo = 300.0, kTwipsPixel = 15.0;

QColor color(const QString& t) {
  const QColor c = QColor::fromString(t);
  return c.isValid() ? c : QColor();
}

}  // namespace

Diente::Diente(QWidget* parent) : QWidget(parent) {
  setFixedSize(kAncho, kAlto);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // The default prompt swaps the order: a PedirTexto takes the title first, Core::PedirDescripcion
  // the text.
  pedir_ = [this](const QString& titulo, const QString& texto) {
    return Core::PedirDescripcion(texto, titulo, 0, nullptr);
  };
}

bool Diente::EstablecerEstado(int seccion, const QString& estado, const QString& color, const QString& borde,
                              const QString& trazo) {
  const int antes = estado_.Seleccion();
  if (!estado_.EstablecerEstado(seccion, estado, color, borde, trazo)) return false;
  // A state that leaves the selection alone is not repainted from here; Refrescar asks for that.
  if (antes != estado_.Seleccion()) update();
  return true;
}

void Diente::ModoPieza(bool v) { estado_.ModoPieza(v); }

void Diente::Numero(qint16 numero) {
  estado_.Numero(numero);
  update();
}

void Diente::EstablecerSana() {
  estado_.Limpiar();
  ClearSeleccionado();
}

void Diente::Reiniciar() {
  estado_.Reiniciar();
  update();
}

bool Diente::EstablecerAnotacion(int seccion, const QString& nuevaAnotacion) {
  // Checked before asking, so a section out of range does not open the prompt.
  if (!PiezaDental::SeccionValida(seccion)) return false;
  QString texto = nuevaAnotacion;
  if (texto.isEmpty() && pedir_)
    texto = pedir_(QStringLiteral("Anotación para ") + estado_.TituloSeleccionado(seccion), estado_.Anotacion(seccion));
  return estado_.EstablecerAnotacion(seccion, texto);
}

void Diente::EstablecerSeleccion(int cara) {
  if (estado_.EstablecerSeleccion(cara)) update();
}

QRectF Diente::AreaDibujo() const {
  // The 4 added to the divisor leaves two design pixels free on each side; at the designed height
  // the square starts at 300 / 15 = 20 pixels.
  const double escala = width() / (PiezaDental::kAreaDibujo / kTwipsPixel + 4.0);
  const double lado = PiezaDental::kAreaDibujo / kTwipsPixel * escala;
  const double arriba = kArribaDibujo / kTwipsPixel * (height() / double(kAlto));
  return {(width() - lado) / 2.0, arriba, lado, lado};
}

int Diente::CaraEn(const QPoint& punto) const {
  const QRectF a = AreaDibujo();
  if (a.width() <= 0) return -1;
  const double twips = PiezaDental::kAreaDibujo / a.width();
  return PiezaDental::UbicarPieza((punto.x() - a.left()) * twips, (punto.y() - a.top()) * twips);
}

const QPainterPath& Diente::Camino(int seccion, const QString& datos, const QPainterPath** contorno) const {
  const auto i = static_cast<size_t>(seccion);
  // The text is the cache key: the same text skips the parsing, a changed one replaces path,
  // outline and open flag together.
  if (textoCamino_[i] != datos) {
    QPainterPath p, c;
    int abiertas = 0;
    // A path that cannot be read is drawn as nothing.
    if (!TrazoPieza::Interpretar(datos, p, nullptr, &abiertas, &c)) p = c = QPainterPath();
    camino_[i] = p;
    contorno_[i] = c;
    abierto_[i] = abiertas > 0;
    textoCamino_[i] = datos;
  }
  *contorno = &contorno_[i];
  return camino_[i];
}

void Diente::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF titulo(0, 0, width(), kAltoTitulo / kTwipsPixel * (height() / double(kAlto)));
  g.setPen(palette().color(QPalette::WindowText));
  g.drawText(titulo, Qt::AlignCenter, PiezaDental::NumeroTexto(estado_.Numero()));
  const QRectF a = AreaDibujo();
  // The canvas is drawn at one unit a pixel of the designed size, centred.
  const double escala = a.width() / (PiezaDental::kAreaDibujo / kTwipsPixel);
  g.translate(a.center());
  g.scale(escala, escala);
  // These apply to a point from the last call up: the canvas centre goes to the origin, is scaled,
  // then lands on the area's centre.
  g.translate(-PiezaDental::kLienzo / 2.0, -PiezaDental::kLienzo / 2.0);
  for (const EstadoDiente::Trazo& t : estado_.Dibujo()) {
    const QPainterPath* c = nullptr;
    const QPainterPath& p = Camino(t.seccion, t.datos, &c);
    if (p.isEmpty()) continue;
    const QColor relleno = color(t.relleno);
    if (!t.relleno.isEmpty() && relleno.isValid()) g.fillPath(p, relleno);
    const QColor contorno = color(t.contorno);
    if (contorno.isValid()) {
      QPen lapiz(contorno, t.grosor);
      lapiz.setJoinStyle(Qt::MiterJoin);
      // An open figure ends with flat ends, not a join.
      lapiz.setCapStyle(abierto_[static_cast<size_t>(t.seccion)] ? Qt::FlatCap : Qt::SquareCap);
      g.strokePath(*c, lapiz);
    }
  }
}

void Diente::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(e);
    return;
  }
  // A click off the faces passes -1, which leaves nothing selected and ends without a signal.
  EstablecerSeleccion(CaraEn(e->position().toPoint()));
  if (!estado_.PiezaSeleccionada()) return;
  const int cara = estado_.Seleccion();
  emit ClickPieza(cara, estado_.TituloSeleccionado(cara));
  // update() only schedules the painting, so the highlight shows if the handler runs an event
  // loop, as a modal dialog does. The tooth must still exist when the handler returns.
  ClearSeleccionado();
}
