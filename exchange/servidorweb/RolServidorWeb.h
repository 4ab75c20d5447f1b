#pragma once
#include <QString>

class clsDB;

// Whether this database is the web shop's server, and which of its two
// server duties it takes: distributing goods entries to the points and
// processing the virtual shop's orders. Each is a row of table Valores
// whose presence alone counts ("VWEB", "VWEBS01", "VWEBS02"); the options
// window switches them here instead of someone writing the rows by hand.
// The program reads them once at start-up, so a change applies on the next
// start.
class RolServidorWeb {
 public:
  // Configuring the server's connections to its points is the right that
  // also governs which installation is the server.
  static constexpr qint32 kPermiso = 26151;

  struct Rol {
    bool servidor = false;
    bool distribuyeEntradas = false;
    bool procesaPedidos = false;
    bool operator==(const Rol&) const = default;
  };

  // False when the rows could not be read.
  static bool Leer(clsDB& db, Rol& rol);
  // Writes the rows of `rol` in one transaction: every row there or none.
  // Distribution only means something on the server, so it is not kept
  // without it. `motivo` says why when it fails.
  static bool Guardar(clsDB& db, const Rol& rol, QString& motivo);
};
