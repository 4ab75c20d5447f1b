#pragma once
#include <QString>

// Where the database object leaves the connection it opened, so the next
// start-up and the other programs of the installation find it: the option
// store implements it. The database layer knows only this interface.
//
// The connection string carries a password: the store seals what it keeps
// and writes it at once.
class IDestinoOpcionesConexion {
 public:
  // Numbers of the system options that receive them.
  static constexpr int kOpcionCadenaConexion = 0;
  static constexpr int kOpcionCatalogo = 44;

  virtual ~IDestinoOpcionesConexion() = default;
  virtual void GuardarOpcionConexion(int numeroOpcion, const QString& valor) = 0;
};
