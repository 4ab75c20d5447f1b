#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>

#include "touch/GeometriaViewPort.h"

class QAbstractButton;
class QWidget;

// Scrolls a panel that is larger than the room its touch window gives it:
// the panel sits in a clipping container inside an outer frame, with eight
// large scroll bars around the container, and can be dragged with a finger
// or the mouse while it overflows. The host owns every control; the view
// port places the bars and the container, enables the bars that make sense
// for the panel's size, moves the panel and keeps it within bounds.
//
// The drag is the view port's own: while the pointer is held the panel
// follows it freely, and on the release its position goes through the
// bounds. Once bound, the view port listens to the bars' clicks and to the
// pointer over the panel and the container itself, so the host routes
// nothing; the public operations stay available to hosts that drive it.
class clsTouchViewPort : public QObject {
  Q_OBJECT
 public:
  using Botones = std::array<QAbstractButton*, GeometriaViewPort::kCantidadBotones>;

  explicit clsTouchViewPort(QObject* parent = nullptr);
  ~clsTouchViewPort() override;

  // Binds the outer frame, the container (a child of the frame), the eight
  // bars (children of the frame, in index order) and the panel (a child of
  // the container). Moves nothing.
  void EstablecerControles(QWidget* pbViewPort, QWidget* pbViewPortContenedor, const Botones& bViewPortScroll,
                           QWidget* interno);
  // Lays out the bars and the container in the frame's current size, puts
  // the panel back at 0, 0 and sets the bars' states.
  void ReAcomodar();
  // Works out the overflows from the current sizes and enables the bars.
  void EstablecerOverFlow();
  void BotonScroll(qint16 indice);
  // Back to 0, 0, through the bounds.
  void AcomodarScrollPequeno();
  // Starts a drag with the pointer at that screen position, when the panel
  // overflows either way; otherwise nothing happens.
  void InternoMouseDown(const QPoint& punteroGlobal);
  // Ends a drag (if any) and brings the panel back within bounds.
  void InternoMouseUp();

  bool DesbordeHorizontal() const { return desborde_.horizontal; }
  bool DesbordeVertical() const { return desborde_.vertical; }
  bool Arrastrando() const { return arrastrando_; }
  int Paso() const { return GeometriaViewPort::kPaso; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void moverA(const QPoint& p);
  void acotarYMover(const QPoint& p);
  bool enlazado() const;

  QPointer<QWidget> marco_;
  QPointer<QWidget> contenedor_;
  std::array<QPointer<QAbstractButton>, GeometriaViewPort::kCantidadBotones> botones_;
  QPointer<QWidget> interno_;
  GeometriaViewPort::Desborde desborde_;
  bool arrastrando_ = false;
  QPoint inicioPuntero_;
  QPoint inicioPanel_;
};
