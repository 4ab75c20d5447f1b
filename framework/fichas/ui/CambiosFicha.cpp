#include "fichas/ui/CambiosFicha.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "mensajes/ServicioMensajes.h"

namespace {
const char* const kVigilado = "velmoraCambiosVigilado";
}  // namespace

CambiosFicha::CambiosFicha(QWidget* marco, QObject* parent) : QObject(parent), marco_(marco) {}

void CambiosFicha::vigilar() {
  if (!marco_) return;
  for (QWidget* w : marco_->findChildren<QWidget*>()) {
    if (w->property(kVigilado).toBool()) continue;
    // textEdited, activated and clicked come from the user alone; a text
    // edit has no such signal, so its change counts only while it holds the
    // focus, which a load never gives it.
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
      connect(le, &QLineEdit::textEdited, this, &CambiosFicha::marcar);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
      connect(cb, qOverload<int>(&QComboBox::activated), this, &CambiosFicha::marcar);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      // A button that opens another card is no edit of this one.
      if (!b->isCheckable()) continue;
      connect(b, &QAbstractButton::clicked, this, &CambiosFicha::marcar);
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
      connect(te, &QTextEdit::textChanged, this, [this, te] {
        if (te->hasFocus() && !te->isReadOnly()) marcar();
      });
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
      connect(pe, &QPlainTextEdit::textChanged, this, [this, pe] {
        if (pe->hasFocus() && !pe->isReadOnly()) marcar();
      });
    } else {
      continue;
    }
    w->setProperty(kVigilado, true);
  }
}

QString CambiosFicha::Pregunta() { return QStringLiteral("¿Desea guardar los cambios?"); }

CambiosFicha::Respuesta CambiosFicha::Preguntar(QWidget* ventana) {
  const int r = ServicioMensajes::MsgBox(Pregunta(), vb::YesNoCancel | vb::Question,
                                         ventana ? ventana->windowTitle() : QString());
  if (r == vb::Yes) return Respuesta::Guardar;
  if (r == vb::No) return Respuesta::Descartar;
  return Respuesta::Quedarse;
}
