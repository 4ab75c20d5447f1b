#pragma once
#include <QString>

#include "fichas/EstadoAutocompletar.h"

class QWidget;
class clsDB;

// Type-ahead of a text box from the values of a table column: the typed
// beginning is completed with a matching value and the completed part is
// left selected, so that typing along it keeps it.
class Autocompletado {
 public:
  // Completes the box (a line edit or an editable combo) with the
  // estado.Indice-th value that begins with the typed text (the text left of
  // the selection, or all of it). Beeps when there is nothing to complete.
  static void AutocompletarKeyDown(QWidget* caja, const QString& Tabla, const QString& Campo,
                                   EstadoAutocompletar& estado, clsDB* db = nullptr);
  // A typed character equal to the first selected one (in any case) moves
  // over it instead: KeyAscii becomes 0.
  static void AutocompletarKeyPress(QWidget* caja, int& KeyAscii);
};
