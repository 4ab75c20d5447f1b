#pragma once
#include <QString>

#include "sincronizacion/ParametrosConexionExterna.h"

// The connection strings of the external databases: built only in the form
// the connections file keeps (the embedded database's file, or a MariaDB
// server, port, database, login and password), never from typed text, and
// stored sealed with this installation's key.
class ConexionDBExterna {
 public:
  // How a stored value opened.
  enum class Estado {
    Vacia,    // nothing stored yet
    Abierta,  // a connection string of this program
    Ajena,    // a text of another kind of connection (an older OLE DB one)
    Cerrada,  // sealed with another installation's key, or altered
  };

  // The connection string of those parameters; false with the reason in
  // *error when a value is refused (an empty file, host, login, password).
  static bool Construir(const ParametrosConexionExterna& p, QString& cadena, QString* error = nullptr);
  // The parameters a connection string of this program holds.
  static ParametrosConexionExterna Leer(const QString& cadena);
  // The string names one of the two engines this program connects to.
  static bool EsPropia(const QString& cadena);

  // The value to store for a connection string of this program (empty when
  // the string is not one, or the key is not available).
  static QString Guardar(const QString& cadena);
  // The connection string of a stored value, in *cadena only when Abierta.
  static Estado Abrir(const QString& guardada, QString& cadena);

  // Opens the connection once and closes it: true when it answered; the
  // reason in *error otherwise.
  static bool Probar(const QString& cadena, QString* error = nullptr);

  // What the user is told of a stored text of another kind of connection.
  static QString MensajeCadenaAjena();
  // What the user is told of a value that does not open with this
  // installation's key.
  static QString MensajeCadenaCerrada();
};
