#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <memory>

#include "RegistroServicios.h"

// The safety copy an upgrade takes of a server database before its first
// statement, and the way back to it when the upgrade breaks half-way (a
// MariaDB server commits each DDL statement at once, so a transaction
// cannot undo an upgrade there). The backup manager installs the real one;
// until it does, nothing can be backed up and server databases are not
// upgraded.
class ZEL_DBCNXMANAGER_EXPORT IRespaldoActualizacion {
 public:
  virtual ~IRespaldoActualizacion();

  // A complete copy of the database of the connection string (and
  // catalogue) in a new archive; true with its path in archivo.
  virtual bool Respaldar(const QString& cadenaConexion, const QString& catalogo, QString& archivo,
                         QString& error) = 0;
  // The database becomes exactly what the archive holds: tables made after
  // the copy are gone as well.
  virtual bool Restaurar(const QString& cadenaConexion, const QString& catalogo, const QString& archivo,
                         QString& error) = 0;

  static std::shared_ptr<IRespaldoActualizacion> CrearRespaldo();
};
