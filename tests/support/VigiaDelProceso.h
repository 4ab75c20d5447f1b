#pragma once
#include <QString>

#include <sys/types.h>

// What a test program leaves on the machine goes when the program ends,
// however it ends: a crash, an abort, a sanitizer's finding or SIGKILL leave
// no private server running and no temporary folder behind.
//
// With the first thing to watch a small watcher starts: a shell of its own
// session, outside the program's tree of processes (a run that kills the
// whole tree of a test that hung does not reach it), holding one end of a
// socket whose other end only this program (and the children it forks
// without a new program) holds. The system closes that end at any death;
// the watcher then kills the processes still named and removes the folders
// still named, in that order. What the program ends or removes itself it
// forgets first.
class VigiaDelProceso {
 public:
  // A folder removed with everything in it. A path with a line break is not
  // watched.
  static void VigilarCarpeta(const QString& ruta);
  static void OlvidarCarpeta(const QString& ruta);
  // A process of this program (a private server) killed with SIGKILL, only
  // if the process of that number is still the one that was started then.
  static void VigilarProceso(pid_t pid);
  static void OlvidarProceso(pid_t pid);

  // The moment the process started (clock ticks since boot), which tells a
  // process from a later one with the same number; empty when there is no
  // such process or it has ended.
  static QString InicioDelProceso(pid_t pid);
};
