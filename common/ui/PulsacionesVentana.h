#pragma once
#include "ZelVuzazirExport.h"

#include <QObject>
#include <QSet>

class QKeyEvent;
class QWidget;

// The keys a window acts on when they are released act only for a press the
// window itself received. A key pressed in another window and released over
// this one (the Enter that answered a message box, the function key that
// closed a prompt) does nothing here.
class ZEL_VUZAZIR_EXPORT PulsacionesVentana : public QObject {
  Q_OBJECT

 public:
  // Owned by the window; it watches the keys of the whole application.
  explicit PulsacionesVentana(QWidget* ventana);
  ~PulsacionesVentana() override;

  // The release of a key whose press went to a control of the window. The
  // press is spent: one press acts once, however far its release travels.
  bool soltadaAqui(const QKeyEvent* soltada);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* ventana_;
  QSet<int> pulsadas_;
};
