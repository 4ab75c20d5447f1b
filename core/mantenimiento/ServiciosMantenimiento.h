#pragma once
#include <QDateTime>
#include <QString>

#include <memory>

class clsDB;
class IRelojServidor;

// What the maintenance windows share: the server clock and the title of
// their messages. The spreadsheet export they offer is the installed
// IExportadorListas (Servicio<IExportadorListas>).
//
// The server clock is the IRelojServidor the security subsystem installs
// for the session; until then the database is asked for its current time.
class ServiciosMantenimiento {
 public:
  // The installed clock, else the one that asks the database. Never null.
  static std::shared_ptr<IRelojServidor> RelojServidor();

  // The database server's date and time through the installed clock; the
  // default reads it from the server and falls back to this machine's clock
  // when the query fails.
  static QDateTime FechaHoraServidor(clsDB& db);

  // The title of the services' own messages.
  static QString TituloMensajes();
};
