/*
 * Turns the key and What's This events of a window's widgets into help requests. The constructor
 * installs the filter over the whole widget tree, and ChildAdded events extend it to widgets that
 * come later. eventFilter then hands F1 and What's This clicks to modHHSubclass::ProcesarAyuda
 * with the window, the receiving widget and the mouse position, and swallows them.
 */
#include "ayuda/ui/FiltroAyudaContextual.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QWhatsThis>
#include <QWidget>

#include "ayuda/AyudaContextual.h"
#include "ayuda/INotificacionesAyuda.h"
#include "ayuda/ui/modHHSubclass.h"

FiltroAyudaContextual::FiltroAyudaContextual(QWidget* ventana) : QObject(ventana), ventana_(ventana) {
  setObjectName(QStringLiteral("FiltroAyudaContextual"));
  vigilar(ventana_);
}

// Qt forgets a filter that is deleted, on every object it watched.
FiltroAyudaContextual::~FiltroAyudaContextual() = default;

void FiltroAyudaContextual::vigilar(QObject* objeto) {
  if (!objeto || !objeto->isWidgetType()) return;
  objeto->installEventFilter(this);
  // A widget may arrive with children already inside it; they announce no ChildAdded of their own
  // later, so they are taken in here.
  for (QObject* hijo : objeto->children()) vigilar(hijo);
}

bool FiltroAyudaContextual::eventFilter(QObject* objeto, QEvent* evento) {
  QWidget* receptor = objeto->isWidgetType() ? static_cast<QWidget*>(objeto) : nullptr;
  // A box opened with this window as its owner becomes one of its children,
  // but its keys and its help are its own.
  if (receptor && receptor->window() != ventana_ && evento->type() != QEvent::ChildAdded)
    return QObject::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::ChildAdded:
      vigilar(static_cast<QChildEvent*>(evento)->child());
      break;
    case QEvent::ShortcutOverride: {
      // F1 is the field's help, whatever shortcut the program gives it.
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() == Qt::Key_F1) {
        // Accepting the override makes Qt deliver F1 as a plain key press instead of firing a
        // shortcut; the KeyPress case then answers it.
        k->accept();
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() != Qt::Key_F1) break;
      // A held F1 asks once: its repeats are swallowed without a new request.
      if (k->modifiers() & Qt::ShiftModifier)
        QWhatsThis::enterWhatsThisMode();
      else if (!k->isAutoRepeat())
        modHHSubclass::ProcesarAyuda(ventana_, receptor, QCursor::pos(), true);
      return true;
    }
    // The press was swallowed, so the release is too.
    case QEvent::KeyRelease:
      if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1) return true;
      break;
    // Accepted for every watched widget of the window, so the What's This pointer shows it can
    // answer even without a Qt text of its own.
    case QEvent::QueryWhatsThis:
      evento->accept();
      return true;
    case QEvent::WhatsThis:
      modHHSubclass::ProcesarAyuda(ventana_, receptor, static_cast<QHelpEvent*>(evento)->globalPos(), false);
      evento->accept();
      return true;
    case QEvent::ContextMenu:
      // A field that handles its own right click stops the event before it gets here. Over bare
      // window area childAt gives null and the window itself is reported.
      if (objeto == ventana_) {
        if (INotificacionesAyuda* oyente = AyudaContextual::Oyente(ventana_)) {
          const QPoint p = static_cast<QContextMenuEvent*>(evento)->pos();
          QWidget* bajo = ventana_->childAt(p);
          oyente->OnContextMenu(bajo ? static_cast<QObject*>(bajo) : ventana_);
        }
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(objeto, evento);
}
