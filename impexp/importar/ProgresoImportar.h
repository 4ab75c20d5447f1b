#pragma once
#include <QObject>
#include <QString>

// Carries a posting's progress from the thread that writes to the review
// window's thread: made on the window's thread, emitted from the posting's;
// the connection queues each text for the window's event loop.
class ProgresoImportar : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  void Avisar(const QString& sufijo) { emit Progreso(sufijo); }

 signals:
  void Progreso(const QString& sufijo);
};
