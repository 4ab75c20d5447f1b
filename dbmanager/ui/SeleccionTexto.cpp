#include "ui/SeleccionTexto.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class FiltroSeleccion : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      // After the focus change has settled, or a mouse click would place
      // the cursor over the selection again.
      auto* w = qobject_cast<QWidget*>(o);
      QTimer::singleShot(0, w, [w] { SeleccionTexto::SeleccionarTexto(w); });
    }
    return false;
  }
};

}  // namespace

void SeleccionTexto::SeleccionarTexto(QWidget* control) {
  if (auto* l = qobject_cast<QLineEdit*>(control)) {
    l->selectAll();
  } else if (auto* c = qobject_cast<QComboBox*>(control)) {
    if (c->lineEdit()) c->lineEdit()->selectAll();
  }
}

void SeleccionTexto::SeleccionarAlEntrar(QWidget* control) {
  if (!control) return;
  QWidget* destino = control;
  if (auto* c = qobject_cast<QComboBox*>(control); c && c->lineEdit()) destino = c->lineEdit();
  destino->installEventFilter(new FiltroSeleccion(destino));
}
