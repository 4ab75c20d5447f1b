#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <optional>

class ListaConexiones;

// A backup command file (".velcmd"): opened with the program, it backs up
// one connection's database into one archive, or restores it from one.
// The file holds one line enciphered with the system's text cipher, of
// fields separated by a blank:
//
//   1 operation, "0" backup or "1" restore (enciphered on its own)
//   2 archive path (enciphered on its own)
//   3 the connection's position in the connection list
//   4 user name, 5 password (lower case, without blanks): together the
//     archive password
//   6, 7 "1"/"0": tell when it went well / when it did not
//   8 the connection's name, 9 its catalogue (each enciphered on its own)
//
// Files of earlier versions end at field 7 and name the connection by its
// position only; the position of a newer file is never used, since the
// connection wizard renumbers the list. The file is readable and writable
// by its owner alone: it carries the archive password.
class ZEL_DBCNXMANAGER_EXPORT ArchivoComandoRespaldo {
 public:
  int tipo = 0;  // 0 backup, 1 restore
  QString archivo;
  int posicion = 0;
  QString nombreConexion;
  QString catalogo;
  QString usuario;
  QString password;
  bool avisarOK = true;
  bool avisarError = true;
  // Read from a file of an earlier version (the position names the
  // connection).
  bool formatoAntiguo = false;

  // The file's whole content.
  QString Componer() const;
  static std::optional<ArchivoComandoRespaldo> Interpretar(const QString& contenido, QString* error = nullptr);
  // Replaces the file at ruta (mode 0600 from the start).
  bool Escribir(const QString& ruta, QString* error = nullptr) const;
  static std::optional<ArchivoComandoRespaldo> Leer(const QString& ruta, QString* error = nullptr);

  // The archive password: user name and password run together.
  QString PasswordArchivo() const { return usuario + password; }
  // 1-based position of the connection in the list; 0 when none matches.
  int PosicionEn(const ListaConexiones& lista) const;

  // Runs the file: the connection it names from the library's list, its
  // operation with the archive password, unattended. A restore needs
  // puedeRestaurar and a Yes to the same question as the window's restore
  // button (an unattended instance answers No). The real outcome; the
  // reason in *error.
  static bool Ejecutar(const QString& ruta, bool puedeRespaldar, bool puedeRestaurar, QString* error = nullptr);
};
