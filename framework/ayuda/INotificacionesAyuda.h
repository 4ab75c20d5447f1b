#pragma once
#include <QString>
#include <QtGlobal>

class QObject;

// What a window hooked for context help hears from the help: the help
// window was created or went to a page, the user moved through its contents
// or a training card spoke, and the user asked for the window's context
// menu. Every member does nothing unless the window overrides it.
class INotificacionesAyuda {
 public:
  virtual ~INotificacionesAyuda();
  virtual void OnNavComplete(const QString& direccion);
  virtual void OnTCard(qintptr wParam, qintptr lParam);
  virtual void OnTrack(const QString& direccion);
  virtual void OnWindowCreate(qintptr ventanaAyuda);
  // elemento: what was right-clicked (the window itself or one of its fields).
  virtual void OnContextMenu(QObject* elemento);
};
