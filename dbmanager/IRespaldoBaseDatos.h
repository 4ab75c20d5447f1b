#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <memory>

#include "RegistroServicios.h"

// A complete copy of a database in an archive, and the way back to it: the
// safety copy an upgrade takes of a server database before its first
// statement (a MariaDB server commits each DDL statement at once, so a
// transaction cannot undo an upgrade there), and the full backup of the
// scheduled maintenance. The backup manager installs the real one; until
// it does, nothing can be backed up, server databases are not upgraded and
// the maintenance's backup step fails.
//
// What answers unless a test installs another is the backup manager itself
// (clsManejadorRespaldo), unattended, with the archive password kept in
// this computer's settings.
class ZEL_DBCNXMANAGER_EXPORT IRespaldoBaseDatos {
 public:
  virtual ~IRespaldoBaseDatos();

  // A complete copy of the database of the connection string (and
  // catalogue) in a new archive at destino (empty: a dated name in the
  // manager's own backup folder); true with its path in archivo.
  virtual bool Respaldar(const QString& cadenaConexion, const QString& catalogo, const QString& destino,
                         QString& archivo, QString& error) = 0;
  // The database becomes exactly what the archive holds: tables made after
  // the copy are gone as well.
  virtual bool Restaurar(const QString& cadenaConexion, const QString& catalogo, const QString& archivo,
                         QString& error) = 0;

  static std::shared_ptr<IRespaldoBaseDatos> CrearRespaldo();
};
