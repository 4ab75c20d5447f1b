#pragma once
#include <QString>

// Where the database object leaves the connection it opened, so the next
// start-up and the other programs of the installation find it: the option
// store implements it. The database layer knows only this interface.
//
// The values arrive sealed with SecretosInstalacion (the connection string
// carries a password), ready to be stored as they are and written at once.
class IDestinoOpcionesConexion {
 public:
  // Numbers of the system options that receive them.
  static constexpr int eCadenaConexionDatabase = 0;
  static constexpr int eDatabaseDataSource = 44;

  virtual ~IDestinoOpcionesConexion() = default;
  virtual void GuardarOpcionConexion(int numeroOpcion, const QString& valorSellado) = 0;
};
