#pragma once
#include <QDateTime>
#include <QString>

class clsDB;
class IExportadorListas;
class IRelojServidor;

// Where the maintenance windows reach the services of subsystems that plug
// in later: permission checks, spreadsheet export, reports and the server
// clock. Each is installed once at start-up (not owned; nullptr goes back to
// the default).
//
// Until a permission checker is installed every check is denied: an action
// guarded by a right must never run just because security is not there.
// Export and reports say that they are not available. The server clock
// asks the database for its current time.
class ServiciosMantenimiento {
 public:

  static void EstablecerExportadorListas(IExportadorListas* exportador);
  static IExportadorListas& ExportadorListas();


  static void EstablecerRelojServidor(IRelojServidor* reloj);
  static IRelojServidor& RelojServidor();

  // The database server's date and time through the installed clock; the
  // default reads it from the server and falls back to this machine's clock
  // when the query fails.
  static QDateTime FechaHoraServidor(clsDB& db);

  // The title of the services' own messages.
  static QString TituloMensajes();
};
