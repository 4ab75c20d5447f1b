#pragma once
#include "cinta/DefinicionCinta.h"
#include "cinta/EntornoCinta.h"

// Which tabs, groups and buttons of the ribbon a session sees, and which of
// them it may use. No widget is involved, so the rules can be checked alone.
class ReglasCinta {
 public:
  // The whole ribbon and backstage for the session. Entries whose country,
  // server or environment condition fails are left out; buttons whose right
  // is refused stay, with their available flag cleared.
  static CintaCompleta construir(const EntornoCinta& entorno);

  // The right of the session user for a command of the main module, asked
  // without an authorisation prompt and without a message.
  static bool permisoDeSeguridad(const QString& usuario, qint32 comando);
  // The caption of a command's ribbon button, as the ribbon shows it
  // without a session's marks; empty for a number the ribbon does not have.
  static QString TituloComando(qint32 comando);
  // The string table's text with the product name in place of "%1".
  static QString textoDeTabla(qint32 numero);
};
