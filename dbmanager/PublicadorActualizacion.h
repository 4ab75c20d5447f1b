#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

class clsSQLSyntaxEngine;

// Publishes a program installer into table BinariosAct of one database, so
// that every workstation of the installation updates itself from there.
//
// The installer travels with the publisher's detached signature beside it
// ("<installer>.sig", base64 or the 64 bytes); it is checked before
// anything is written and stored in BinariosAct.Firma, which the update
// engine of every workstation verifies before it runs the installer.
//
// The version check, the removal of the product's old row and the new row
// are one transaction: a failure at any point keeps the old installer, and
// two workstations publishing at the same moment leave one row.
class ZEL_DBCNXMANAGER_EXPORT PublicadorActualizacion {
 public:
  enum class Resultado {
    Publicado,
    NoEsNueva,       // the published version is the same or higher
    ArchivoInvalido, // missing, or not an installer (".exe"/".tmp")
    SinFirma,
    FirmaRechazada,
    SinConexion,
    Fallo,           // the database refused the row: the old one stays
  };

  static Resultado Publicar(const QString& cadena, const QString& catalogo, const QString& producto,
                            const QString& rutaInstalador, int Major, int Minor, int Revision, QString* error = nullptr);

  // True when nothing is published for the product or the given version is
  // higher than the published one (major, minor, then revision).
  static bool VersionPorPublicarEsNueva(QSqlDatabase& db, const clsSQLSyntaxEngine& sql, const QString& producto,
                                        int Major, int Minor, int Revision, bool bloquear = false);
  // The file's MD5 digest as the readers of BinariosAct compare it,
  // enciphered with the text cipher when asked; empty when unreadable.
  static QString HashArchivo(const QString& ruta, bool cifrar);
  static QString RutaFirma(const QString& rutaInstalador) { return rutaInstalador + QStringLiteral(".sig"); }
};
