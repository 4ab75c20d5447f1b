#pragma once
#include <QString>

class clsDB;

// What the start-up asks the program update engine, behind this interface
// so that the engine plugs in without the start-up knowing it. The defaults
// are those of an installation with nothing to update: no credentials are
// copied, start-up goes on, nothing is installed; an installation that
// cannot reach its database gets the checklist without the connection test.
//
// The engine finds the command line and the pending database update script
// of this run in EstadoAplicacion.
class IActualizacionArranque {
 public:
  virtual ~IActualizacionArranque();

  // Copies the administrator credentials the database keeps to where the
  // updater reads them; the result is not used by the start-up.
  virtual void ObtenerCredencialesAdministrador(clsDB& db);
  // True when start-up may go on; otherwise instalar tells whether an
  // update was found that must be installed.
  virtual bool VerificarVersion(clsDB& db, bool& instalar);
  // Installs the update found by VerificarVersion (start-up stops after it).
  virtual void InstalarActualizacion(clsDB& db);
  // The checklist shown once when an installation that was already used
  // cannot open its database, with its connection test. True when the test
  // connected: the start-up then opens the database again and goes on.
  virtual bool AvisarSinAccesoServidor(const QString& cadenaConexion);

  // The instance the start-up uses when none is given.
  static IActualizacionArranque& ninguna();
};
