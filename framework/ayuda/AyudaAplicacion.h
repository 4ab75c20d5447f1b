#pragma once
#include <QString>

class HTMLHelp;

// The program's help-file setting and the application-wide help object
// that the main window and the search window show their help with.
class AyudaAplicacion {
 public:
  // The help file and, after "::", the fields' popup file inside it.
  static const QString kArchivoAyudaPrograma;  // "AyudaVelmora.chm::archivos_hh/Velmora.txt"

  // Once at start, before the help object is first used: windows hook
  // themselves for context help (outside the development environment) and
  // the setting becomes the program's.
  static void EstablecerArchivoAyuda();
  // The setting; empty until it is established.
  static QString ArchivoAyuda();
  static void EstablecerArchivoAyuda(const QString& ajuste);

  // The application-wide object: the setting's help and popup files, its
  // help kept above the calling window. Made on first use.
  static HTMLHelp& Objeto();
  // Releases it (when the application ends); the next use makes a new one.
  static void Liberar();
};
