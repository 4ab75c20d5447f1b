#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QList>
#include <QString>
#include <optional>

#include "IRespaldoAutomatico.h"
#include "typeConexion.h"

// Reads a backup command file (".velcmd") into the order it gives. The
// whole file is one text, sealed with the installation key (or, in files
// of older versions, enciphered with the text cipher); opened, it holds
// fields separated by single blanks:
//
//   1 operation ("0" backup, "1" restore), enciphered again on its own
//   2 archive path, enciphered again on its own
//   3 position of the connection in the list
//   4 user name, 5 password (the archive password is both joined, lower case)
//   6 "1": report success; 7 "1": report failure
//   8 connection name, 9 catalogue, each enciphered again on its own
//
// The wizard renumbers the list, so a file with fields 8 and 9 names its
// connection by them (the position is not used); a file of seven fields,
// written before they existed, by its position.
class ZEL_DBCNXMANAGER_EXPORT ArchivoComandosRespaldo {
 public:
  // Nothing for a missing, empty, altered or malformed file, or one that
  // names no connection of the list.
  static std::optional<IRespaldoAutomatico::Orden> Leer(const QString& ruta, const QList<typeConexion>& conexiones);
  // The text of one field or of the whole file opened (possibly empty);
  // nothing when it is neither sealed here nor enciphered.
  static std::optional<QString> Abrir(const QString& texto);
};
