#pragma once
#include <QString>

// How the connection string of an external database is kept in DBExterna.
// It carries the other server's password, so it is sealed with this
// installation's key. Rows written by the older form (the system's
// reversible cipher) are still read, so external databases set up before
// keep working until their card saves them again.
class CadenaDBExterna {
 public:
  // The form to store.
  static QString Sellar(const QString& cadena);
  // The connection string of a stored value in either form; empty when it
  // opens in neither (altered, sealed by another installation, empty).
  static QString Abrir(const QString& guardada);

  // The string names one of the two engines this program connects to (the
  // embedded database or a MariaDB server); an older OLE DB text does not.
  static bool EsDeEsteSistema(const QString& cadena);
  // What the user is told of a stored text of another kind of connection.
  static QString MensajeCadenaAjena();
};
