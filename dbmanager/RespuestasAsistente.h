#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include "enumSintaxisSQL.h"

// The connection wizard's answers and the connection it is defining. They
// outlive the window (a second wizard in the same process starts from
// them) and are read by the routines that prepare the target database. One
// set per thread that uses the library.
//
// No administrator login or password is ever among them: a workstation
// works with the daily login only, and this computer's own server is
// looked after by the operating-system account of the person who set it
// up (unix_socket), never by a stored server password.
class ZEL_DBCNXMANAGER_EXPORT RespuestasAsistente {
 public:
  static RespuestasAsistente& actual();

  // How this computer works with the program.
  enum Entorno {
    kEmbebida = 0,   // this computer alone, on the embedded database
    kServidor = 1,   // this computer serves the database to the others
    kEstacion = 2,   // an additional workstation on a server
  };
  // What becomes of the database on this computer's server.
  enum Accion { kCrear = 0, kEnlazar = 1, kRestaurar = 2 };

  // 0 step by step, 1 the connection string typed in.
  int UsoAsistente = 0;
  int EntornoEquipo = kEmbebida;
  int AccionBaseDatos = kCrear;
  // The server as typed or chosen: host or host:port.
  QString ServidorSQL;
  // The daily login and its password (memory only; saved sealed inside
  // the connection string).
  QString LoginUsuario;
  QString ClaveUsuario;
  // The backup archive to restore; only meaningful while AccionBaseDatos
  // is kRestaurar.
  QString ArchivoRespaldo;
  bool NombreDBDePlantilla = false;

  QString CadenaConexionActual;
  QString NombreDBActual;
  QString NombreConexionActual;
  enumSintaxisSQL SintaxisActual = esSQL_SQLite;

  // Where step 1 starts: a computer whose person already said it joins a
  // server starts on the additional workstation.
  int EntornoPropuesto = kEmbebida;

  // The answers of step 1, back to their start.
  void ReiniciarInicio() {
    UsoAsistente = 0;
    EntornoEquipo = EntornoPropuesto;
  }

  // Sets the action; anything but a restore forgets the backup archive
  // chosen before, so going back from "restore" to "create" or "link"
  // never restores it after all.
  void EstablecerAccion(int accion);
  // The backup archive to restore, when the action still is a restore.
  QString RespaldoARestaurar() const { return AccionBaseDatos == kRestaurar ? ArchivoRespaldo : QString(); }

  // The defined connection becomes the only one of the list, and the
  // connections file is written (its password sealed). False when the file
  // could not be written (already reported).
  bool GuardarConexion() const;
};
