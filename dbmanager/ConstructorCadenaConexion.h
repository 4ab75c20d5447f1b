#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include "DatosServidorSQL.h"

// The connection strings the connections file keeps, in its own grammar
// (CadenaConexion: "key=value" pairs, values with ";" or quotes quoted):
//
//   Provider=QSQLITE;Data Source=/ruta/Velmora.db
//   Provider=QMYSQL;Server=caja1;Port=3306;Database=velmora;User ID=velmora;Password=...
//
// Everything that goes in is checked first, so a host, login or database
// name typed by a person never becomes something else: host names are plain
// names or addresses, logins and database names plain identifiers. Nothing
// is ever filled in by default: no "root", no "sa", no empty password.
class ZEL_DBCNXMANAGER_EXPORT ConstructorCadenaConexion {
 public:
  static constexpr quint16 kPuertoPredeterminado = 3306;

  // The embedded database in that file.
  static QString Embebida(const QString& archivo);

  // A server connection; false with the reason in *error when a value is
  // refused (an empty login or password among them).
  static bool Servidor(const DatosServidorSQL& datos, QString& cadena, QString* error = nullptr);

  // The same connection string working on another database (the name is
  // checked as a plain identifier; false and *error otherwise).
  static bool ConCatalogo(const QString& cadena, const QString& baseDatos, QString& resultado,
                          QString* error = nullptr);

  // What a server connection string holds (the password too: memory only).
  static DatosServidorSQL LeerServidor(const QString& cadena);
  static bool EsEmbebida(const QString& cadena);

  // "host", "host:puerto", "[v6]:puerto" or a bare IPv6 address as a
  // person types it; false with *error for anything else.
  static bool LeerDireccion(const QString& texto, QString& host, quint16& puerto, QString* error = nullptr);
  // "host" or "host:puerto" (the port only when it is not the default).
  static QString TextoDireccion(const QString& host, quint16 puerto);

  static bool EsHostValido(const QString& host);
  // Letters, digits, "_", "." and "-", at most 80: what MariaDB takes as a
  // user name and a statement can carry safely once quoted.
  static bool EsLoginValido(const QString& login);
  // A database name: letters, digits, "_" and "$" (as the connection
  // definitions name databases), at most 64.
  static bool EsNombreBaseValido(const QString& nombre);
};
