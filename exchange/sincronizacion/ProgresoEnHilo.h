#pragma once
#include <QString>

#include <functional>

class IProgresoProceso;
class clsDB;
struct ContextoProceso;

// Runs a question-free process body on a thread of its own, over a
// connection of its own: its reports reach the process's progress on the
// window's thread (through ProgresoEntreHilos), and the window keeps
// turning its events meanwhile.
class ProgresoEnHilo {
 public:
  // The work of a question-free body: the connection and the progress it
  // reports to. Its result is the process's.
  using Trabajo = std::function<bool(clsDB& db, IProgresoProceso& progreso)>;

  // Runs trabajo over a connection of its own to the context's database,
  // opened with its settings, on a thread named nombre; on the calling
  // thread over the context's own connection when no other connection can
  // see what it sees (a database in this process's memory, a transaction
  // open). The worker's statements show no message: a failure is reported
  // through the log. False, with a log line, when the connection could not
  // be opened.
  static bool Ejecutar(ContextoProceso& contexto, const QString& nombre, const Trabajo& trabajo);
};
