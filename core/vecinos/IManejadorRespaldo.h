#pragma once
#include <QString>

#include <functional>
#include <memory>

// The connection manager's backup manager (clsManejadorRespaldo): the backup
// and restore window of one connection. The connection manager installs a
// factory for it; until then there is none and whoever asks tells the user
// that backups are not available.
class IManejadorRespaldo {
 public:
  using Fabrica = std::function<std::unique_ptr<IManejadorRespaldo>()>;

  virtual ~IManejadorRespaldo();

  // The company and product names its windows show.
  virtual void DatosCompania(const QString& compania, const QString& producto) = 0;
  // Stores the connection and tests it.
  virtual void SetCadenaConexion(const QString& cadena, const QString& origenDatos) = 0;
  // Whether a simple backup exists for this connection (it warns itself
  // when not).
  virtual bool Implementado() = 0;
  // Whether the backup must run at the next start of the program.
  virtual bool RequiereReiniciarParaBackup() const = 0;
  // Limits its window to the granted operations.
  virtual void SetPermisos(bool respaldar, bool restaurar) = 0;
  // Shows the backup and restore window; false when nothing was done.
  virtual bool VentanaRespaldoDB(const QString& texto) = 0;

  // A new manager, or nullptr when none is installed.
  static std::unique_ptr<IManejadorRespaldo> crear();
  // An empty factory goes back to none.
  static void establecerFabrica(Fabrica fabrica);
};
