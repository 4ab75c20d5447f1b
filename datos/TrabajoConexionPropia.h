#pragma once
#include "VelmoraDatosExport.h"

#include <QString>

#include <functional>

class clsDB;

// Work done away from the user's thread over a connection of its own, opened
// with the settings of a database object's connection, while the calling
// thread's event loop keeps turning (painting, timers, queued signals).
class VELMORA_DATOS_EXPORT TrabajoConexionPropia {
 public:
  // The settings another connection needs to see what `db` sees; empty
  // when only `db` can (a transaction open on it, a database that lives in
  // this process's memory, no connection) or when there is no event loop to
  // turn meanwhile: the work is then done on the calling thread.
  static QString CadenaPara(clsDB& db);

  // Runs `trabajo` on a thread of its own, over a database object made on
  // the calling thread with a connection opened from `cadena` (nobody is
  // asked to reconnect it), and returns once the thread has ended. With
  // `excluirEntrada` the user's input waits meanwhile. False, with the
  // driver's text in `motivo`, when the connection could not be opened (the
  // work is not done then).
  static bool Ejecutar(const QString& cadena, const QString& nombre, const std::function<void(clsDB&)>& trabajo,
                       bool excluirEntrada, QString* motivo = nullptr);
};
