#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "registro/DatosFicha.h"

// The table of card numbers 0 to 97: each number's window class, title and
// look-up kind. Fichas and the card registry read it; nothing else keeps
// its own copy of these numbers.
class TablaFichas {
 public:
  static constexpr qint32 kNumeroFichas = 98;
  static constexpr const char* kClaseFichaTipo2 = "frmFichasTipo2";

  // The row of a number, or nullptr outside 0 to 97.
  static const DatosFicha* Buscar(qint32 ficha);
  // The numbers the generic code-table card opens.
  static QList<qint32> NumerosFichaTipo2();
  // The window class of a variant (0 the usual one); a number with one
  // window gives it for every variant; empty when the number opens none.
  static QString ClaseVentana(qint32 ficha, int variante = 0);
};
