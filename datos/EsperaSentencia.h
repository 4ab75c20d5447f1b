#pragma once
#include "VelmoraDatosExport.h"

#include <QString>

#include <functional>

// A statement to a database server sent from the windows' thread travels
// on a thread of its own while the windows' thread waits for it. When
// another station or program holds what it needs, the server makes it wait
// (a bounded time, ConfiguracionConexion), and meanwhile the windows stay
// painted and, past a moment, a notice says what the station waits for.
//
// Nothing else of the program runs in the middle of the statement: the
// person's keys and clicks are dropped, a window is not closed, the
// program's timers and sockets wait for their next turn, and whatever else
// comes (a queued call) waits until the statement has ended. Only what
// paints and lays out the windows goes on.
//
// Everywhere else (another thread, a program without windows, unattended
// runs, an embedded database) the work is simply done where it is asked.
class VELMORA_DATOS_EXPORT EsperaSentencia {
 public:
  static const QString kTextoAviso;
  // How long the windows' thread waits before it paints, and before the
  // notice shows.
  static constexpr int kMomentoMs = 150;
  static constexpr int kAvisoMs = 800;

  // Runs `trabajo`, which uses the connection named `conexion` (its Qt
  // name) and nothing of the windows; `servidor` for a server connection.
  // Two works on the same connection never overlap.
  static void Ejecutar(const QString& conexion, bool servidor, const std::function<void()>& trabajo);

  // True while the windows' thread waits for a statement.
  static bool EnEspera();
};
