#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include "enumSintaxisSQL.h"

// A content database to carry to another installation: a new embedded
// (SQLite) database with the system's schema in a temporary folder of its
// own, which the caller fills, packs into a transport file (a zip holding
// "Contenido.db") and saves or sends by e-mail; and the way back, a
// transport file opened into a temporary database. The database file never
// outlives the object.
//
// A package that was made is never lost to a failed sending: the packed
// file stays where it was written and the user is told where.
class ZEL_DBCNXMANAGER_EXPORT clsNuevoMDB {
 public:
  static const QString kEntrada;  // "Contenido.db"

  clsNuevoMDB();
  ~clsNuevoMDB();
  clsNuevoMDB(const clsNuevoMDB&) = delete;
  clsNuevoMDB& operator=(const clsNuevoMDB&) = delete;

  void DatosCompania(const QString& NombreCompania, const QString& NombreProducto);
  // The connection string of a new content database; empty on failure.
  QString ConexionNuevoMDB();
  QString NombreMDB() const { return nombreMDB_; }
  enumSintaxisSQL Sintaxis() const { return esSQL_SQLite; }
  // Packs the database where the destination window says; false when
  // cancelled or when the packing or the sending failed.
  bool Finalizar();
  bool RecuperarMDB(const QString& ArchivoTransporte, QString* Conexion = nullptr);

  // A new database from the system's scripts at `ruta` (asking before it
  // replaces a file there); its connection string in `cadena`.
  static bool CrearMDBDesdePlantilla(const QString& ruta, QString& cadena, bool NoConfirmar);
  // Where the last failed sending left its package.
  const QString& PaqueteConservado() const { return conservado_; }

 private:
  bool ComprimirMDB(const QString& destino);
  bool EnUso() const;
  QString nuevaCarpeta();
  void borrarBase();

  QString carpeta_;
  QString nombreMDB_;
  QString conservado_;
};
