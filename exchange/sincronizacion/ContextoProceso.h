#pragma once
#include <QString>

#include <functional>

class IProgresoProceso;
class clsDB;

// What the frame hands to a process body: this database, the destination
// one when the process has one, the destination inventory (asked the first
// time a body reads it, once a run), the progress and the express mode;
// the body leaves its outcome in it.
struct ContextoProceso {
  clsDB& Local;
  // Null for a process on this database alone.
  clsDB* Destino = nullptr;
  IProgresoProceso& Progreso;
  std::function<QString()> InvExterna;
  bool ModoExpreso = false;
  // What a body that tells its outcomes apart sets for its caller: an
  // outcome of its own (0: none) and why it failed.
  qint32 Desenlace = 0;
  QString Motivo{};
};
