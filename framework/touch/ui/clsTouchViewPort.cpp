/*
 * Moves a panel inside its container in answer to bar clicks and pointer drags, leaving the
 * arithmetic to GeometriaViewPort. EstablecerControles binds the widgets, and ReAcomodar then lays
 * them out and refreshes desborde_, which decides both the bars' states and whether a drag may
 * start. A change in the panel's size therefore needs ReAcomodar or EstablecerOverFlow again.
 */
#include "touch/ui/clsTouchViewPort.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWidget>

clsTouchViewPort::clsTouchViewPort(QObject* parent) : QObject(parent) {}

clsTouchViewPort::~clsTouchViewPort() {
  if (interno_) interno_->removeEventFilter(this);
  if (contenedor_) contenedor_->removeEventFilter(this);
}

// The pointers turn null when the host deletes a widget, which makes the layout and scroll calls
// do nothing. Missing bars do not count.
bool clsTouchViewPort::enlazado() const { return marco_ && contenedor_ && interno_; }

void clsTouchViewPort::EstablecerControles(QWidget* pbViewPort, QWidget* pbViewPortContenedor,
                                           const Botones& bViewPortScroll, QWidget* interno) {
  if (interno_) interno_->removeEventFilter(this);
  if (contenedor_) contenedor_->removeEventFilter(this);
  // Without this, a bar bound twice would scroll two steps per click.
  for (auto& b : botones_)
    if (b) disconnect(b, nullptr, this, nullptr);
  marco_ = pbViewPort;
  contenedor_ = pbViewPortContenedor;
  interno_ = interno;
  for (int i = 0; i < GeometriaViewPort::kCantidadBotones; ++i) {
    botones_[i] = bViewPortScroll[i];
    if (!bViewPortScroll[i]) continue;
    // A bar never takes the focus from the window's fields.
    bViewPortScroll[i]->setFocusPolicy(Qt::NoFocus);
    connect(bViewPortScroll[i], &QAbstractButton::clicked, this, [this, i] { BotonScroll(static_cast<qint16>(i)); });
  }
  if (contenedor_) contenedor_->installEventFilter(this);
  if (interno_) interno_->installEventFilter(this);
}

void clsTouchViewPort::ReAcomodar() {
  if (!enlazado()) return;
  const QSize marco = marco_->size();
  const auto rects = GeometriaViewPort::Botones(marco);
  for (int i = 0; i < GeometriaViewPort::kCantidadBotones; ++i)
    if (botones_[i]) botones_[i]->setGeometry(rects[i]);
  // The container needs its new size before EstablecerOverFlow compares it with the panel's.
  contenedor_->setGeometry(GeometriaViewPort::Contenedor(marco));
  moverA(QPoint(0, 0));
  EstablecerOverFlow();
}

void clsTouchViewPort::EstablecerOverFlow() {
  if (!enlazado()) return;
  desborde_ = GeometriaViewPort::Desbordes(contenedor_->size(), interno_->size());
  for (int i = 0; i < GeometriaViewPort::kCantidadBotones; ++i)
    if (botones_[i]) botones_[i]->setEnabled(GeometriaViewPort::BotonHabilitado(i, desborde_));
}

void clsTouchViewPort::BotonScroll(qint16 indice) {
  if (!enlazado()) return;
  moverA(GeometriaViewPort::PosicionTrasBoton(indice, interno_->pos(), contenedor_->size(), interno_->size()));
}

void clsTouchViewPort::AcomodarScrollPequeno() { acotarYMover(QPoint(0, 0)); }

void clsTouchViewPort::InternoMouseDown(const QPoint& punteroGlobal) {
  if (!enlazado() || !desborde_.alguno()) return;
  arrastrando_ = true;
  inicioPuntero_ = punteroGlobal;
  // Moves are measured from this start, not from the previous event: with the panel at x -50, a
  // pointer going from 300 to 280 puts it at -70.
  inicioPanel_ = interno_->pos();
}

void clsTouchViewPort::InternoMouseUp() {
  arrastrando_ = false;
  // Runs without a drag too, so a plain click also brings the panel within bounds.
  if (interno_) acotarYMover(interno_->pos());
}

void clsTouchViewPort::moverA(const QPoint& p) {
  if (interno_) interno_->move(p);
}

void clsTouchViewPort::acotarYMover(const QPoint& p) {
  if (interno_) moverA(GeometriaViewPort::Acotar(p, interno_->size()));
}

bool clsTouchViewPort::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != interno_ && objeto != contenedor_) return false;
  switch (evento->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(evento);
      // Screen coordinates are used because the panel moves under the pointer, which would shift
      // local ones.
      if (e->button() == Qt::LeftButton) InternoMouseDown(e->globalPosition().toPoint());
      break;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(evento);
      // Free while held, as a window being moved: the bounds apply on the
      // release.
      if (arrastrando_) moverA(inicioPanel_ + (e->globalPosition().toPoint() - inicioPuntero_));
      break;
    }
    case QEvent::MouseButtonRelease:
      InternoMouseUp();
      break;
    default:
      break;
  }
  // Presses and moves still reach the panel's and container's own handlers.
  return false;
}
