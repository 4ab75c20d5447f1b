#pragma once
#include <QString>

class clsDB;

// The database's permanent identity, one GUID in the one-row table
// InstanciaDB that the web exchange and the accounting pre-entries carry,
// and the check whether this computer is the one that serves the database.
class InstanciaDB {
 public:
  InstanciaDB() = delete;

  // Makes sure the table holds an identifier; true when it does afterwards.
  // A failed insert is shown by the database object and gives false.
  static bool AsegurarInstanciaDB(clsDB& db);
  // The identifier, read from the database until it has once been read and
  // then kept for the process; empty when it cannot be read.
  static QString ObtenerInstanciaDB(clsDB& db);
  // Drops the kept identifier, for when the process moves to another
  // database.
  static void OlvidarInstanciaDB();

  // A new identifier in the form the registry and the tables keep: braces,
  // upper-case hexadecimal, 38 characters.
  static QString NuevoGUID();

  // This computer's name as the system reports it.
  static QString NombreEquipoLocal();
  // True when this computer is the database server. With Avisar a warning
  // is shown when it is not (also when the server cannot tell its name).
  static bool EsServidorBaseDatos(clsDB& db, bool Avisar);
  // The name the server gives for its machine, compared with the local one
  // after trimming and lower-casing; an empty name never matches.
  static bool MismoEquipo(const QString& nombreServidor, const QString& nombreLocal);
};
