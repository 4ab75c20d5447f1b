#pragma once
#include <QString>

// The trace file of a synchronisation run: in the user's documents folder,
// named after the product ("<product>Trace.txt"), holding the whole log of
// the last run that asked for it.
class TrazaSincronizacion {
 public:
  static QString Ruta();
  // Replaces the file's content with the text; false when it could not be
  // written.
  static bool Guardar(const QString& texto);
  // Adds a piece at the end (the batch run writes each line as it comes);
  // `nuevo` starts the file afresh.
  static bool Agregar(const QString& pieza, bool nuevo);
  // The message that tells where the trace went.
  static QString Aviso(const QString& ruta) {
    return QStringLiteral("Los detalles de esta operación han sido guardados en el siguiente archivo \n\n") + ruta;
  }
};
