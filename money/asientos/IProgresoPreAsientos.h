#pragma once
#include <QString>
#include <QtGlobal>

// Where a generation step reports how far it got: the window's progress of
// the current operation, reached from the run's thread. This default shows
// nothing.
class IProgresoPreAsientos {
 public:
  virtual ~IProgresoPreAsientos() = default;
  // A message and the bar: on with `limite` as its maximum, at `progreso`.
  virtual void NotificarProgreso(bool /*TieneProgreso*/, qint32 /*limite*/, qint32 /*progreso*/,
                                 const QString& /*Mensaje*/) {}
  virtual void ApagarProgreso() {}
};
