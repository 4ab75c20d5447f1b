#pragma once
#include <QByteArray>
#include <QString>

#include "ColeccionConfiguraciones.h"

class EstadoReportes;

// The file that keeps the report configurations the user changed from one
// run of the program to the next: an XML document with a root "Reportes"
// and one "Reporte" element a configuration that is not a subreport, last
// entry first. It is written whole into a new file that replaces the old
// one, under a lock file beside it, so two programs never mix their writes
// and a reader never sees half a file.
class ArchivoConfiguracionReportes {
 public:
  struct Lectura {
    bool leido = false;      // the file was there and parsed
    int registradas = 0;     // configurations taken from it
    QString error;           // why (part of) it was not taken; empty when all was
  };

  // "Zel_Reportes.dat" in the common data folder.
  static QString RutaPredeterminada();
  // The version the root carries: major "." minor of the library.
  static QString Version();

  // Reads the file over the collection: each element replaces the entry of
  // its key and goes first. A missing file gives nothing; a file that does
  // not parse gives nothing and is logged; an element with a wrong value is
  // left out and logged, the others are taken. The subreport mark, the
  // fixed design and the default template of an entry already stored are
  // kept.
  static Lectura Leer(const QString& ruta, ColeccionConfiguraciones& coleccion);
  // The same over the bytes of a file.
  static Lectura LeerContenido(const QByteArray& contenido, ColeccionConfiguraciones& coleccion);

  // The document for the collection.
  static QByteArray Componer(const ColeccionConfiguraciones& coleccion);
  // Writes the document under the lock, replacing the file in one step.
  // False with the reason in *error when the lock was not had within
  // esperaMs or the file could not be written; the old file is then intact.
  static bool Escribir(const QString& ruta, const ColeccionConfiguraciones& coleccion, QString* error = nullptr,
                       int esperaMs = 10000);

  // What a service object does as it ends: when the configuration was
  // modified, writes the file and clears the mark; a failure is told to the
  // user ("Error al intentar guardar las opciones del reporte.") with the
  // path. True when nothing had to be written or it was written.
  static bool GuardarConfiguracionReportes(EstadoReportes& estado, const QString& ruta, const QString& tituloProducto);
};
