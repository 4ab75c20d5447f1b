#pragma once
#include "ILecturaAsincrona.h"

// The reads that must not freeze the windows, behind frmAbrirRsFetch
// (basRSAsync) on a connection of their own like the caller's; a batch run
// shows no window and reads on the caller's connection. A query that fails
// behind the window is told in a message. Installed for the
// whole program by InstalacionSincronizacion.
class LecturaAsincronaVentana : public ILecturaAsincrona {
 public:
  bool Leer(clsDB& db, const QString& sql, Resultado& resultado) override;
};
