#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

#include "TraductorSQL.h"
#include "enumSintaxisSQL.h"

// Cuts the text of a script file into the statements to run, translated for
// the target database.
//
// Statements end at a separator: "/*_VelSep_*/", or a line that holds nothing
// but GO. A piece "/*_____NNN*/" marks the version the statements before it
// bring the database to; it becomes the marker statement "/*___*/ NNN",
// which is never sent to the database. Text after the last separator is not
// a statement.
class ZEL_DBCNXMANAGER_EXPORT DivisorScript {
 public:
  static const QString kSeparador;       // "/*_VelSep_*/"
  static const QString kMarcaVersion;    // "/*_____" that opens a version marker in a file
  static const QString kMarcaSentencia;  // "/*___*/" that opens a marker statement

  struct Resultado {
    bool exito = false;
    QStringList sentencias;
    // Version of the last marker in the part that runs; unchanged without one.
    int version = -1;
    // A statement the target cannot take (and why): the split fails.
    QString error;
  };

  // With version above -1 only the text after that version's marker is
  // used; without the marker there is nothing to run.
  static Resultado DividirScript(const QString& texto, enumSintaxisSQL destino, int version = -1,
                                 enumSintaxisSQL origen = esSQL_MS);

  static QString MarcarSeparadoresGO(const QString& texto);
  static QString QuitarBlancos(const QString& texto);
  // "/*_____007*/" for 7; numbers above 999 as they are.
  static QString MarcadorVersion(int version);
  static bool EsMarcador(const QString& sentencia) { return sentencia.startsWith(kMarcaSentencia); }
  static int VersionDeMarcador(const QString& sentencia);
};
