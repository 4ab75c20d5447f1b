#pragma once
#include <QString>

// The connection manager's backup manager (clsManejadorRespaldo): the
// simple backup and restore window of one connection. Each use creates its
// own through the installed FabricaManejadorRespaldo. Until the connection
// manager installs its own, Implementado says plainly that the simple
// backup is not available and answers false, so nothing is recorded or
// started.
class IManejadorRespaldo {
 public:
  virtual ~IManejadorRespaldo();

  // basConexionManager.PasarDatosCompania: the names that title its windows
  // and locate its settings.
  virtual void DatosCompania(const QString& compania, const QString& producto) = 0;
  // Stores the connection and tests it; false when it cannot be reached.
  virtual bool SetCadenaConexion(const QString& cadena, const QString& fuente) = 0;
  // Whether a simple backup is available for this connection; when not, the
  // manager has shown its own warning.
  virtual bool Implementado() = 0;
  // True when the backup must run at the next start of the program.
  virtual bool RequiereReiniciarParaBackup() = 0;
  // Limits its window to the granted operations.
  virtual void SetPermisos(bool respaldo, bool restauracion) = 0;
  // Shows the backup and restore window modally; alIniciar when the start-up
  // carries out a pending request. True when an operation was done.
  virtual bool VentanaRespaldoDB(const QString& texto, bool alIniciar) = 0;
};
