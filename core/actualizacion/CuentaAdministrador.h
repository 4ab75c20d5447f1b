#pragma once
#include <QString>

// What the window for the administrator account of the computer says. The
// system keeps no such account: whenever a step needs administrator rights
// (installing an update on a workstation), the operating system asks for an
// administrator's password at that moment through pkexec. Nothing is
// stored in the database, the registry or anywhere else.
class CuentaAdministrador {
 public:
  static constexpr int kTituloVentana = 26043;  // "Cuenta de Administrador de Windows"

  static QString TituloVentana();
  static QString TextoNota(const QString& producto);
  // Whether the system's password request (pkexec) is installed here.
  static bool ElevacionDisponible();
  static QString TextoEstadoElevacion(bool disponible);

  // Only the user DEF may open the window; anyone else is told so.
  static bool PuedeAbrir(const QString& producto);
};
