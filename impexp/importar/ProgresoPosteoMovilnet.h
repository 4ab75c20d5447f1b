#pragma once
#include <QObject>
#include <QString>

// Carries a posting's progress from its worker thread to the review
// window's thread: Avanzar() may be called on any thread, the signal is
// delivered queued on the thread this object lives on.
class ProgresoPosteoMovilnet : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  void Avanzar(int hechos, int total) { emit avance(hechos, total); }
  // " - Realizando transacción (NN%)"
  static QString Sufijo(const QString& descripcion, int hechos, int total);

 signals:
  void avance(int hechos, int total);
};
