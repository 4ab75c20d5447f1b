#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// How the quantity of an installation category follows from the overall
// width and height (millimetres): units typed by the user, square metres,
// the width, the height, or the perimeter, in metres.
class ModalidadCantidadInstalacion {
 public:
  enum Modo : qint32 { kUnidades = 0, kArea = 1, kAncho = 2, kAlto = 3, kPerimetro = 4 };
  static constexpr qint32 kModos = 5;

  static bool Valida(qint32 modo) { return modo >= 0 && modo < kModos; }
  // The option of the template card ("Unidades", "Metros Cuadrados"...).
  static QString Opcion(qint32 modo);
  // The short text of the category list ("Und", "M2"...); empty for a code
  // outside the table.
  static QString TextoLista(qint32 modo);
  // The caption beside a row's quantity boxes in the options dialog.
  static QString CaptionDialogo(qint32 modo);

  // What the row's X and Y boxes take from the overall width and height:
  // the dimensions the mode works from; 1 unit (and no Y) for the units
  // mode and any unknown one.
  static qint64 ValorX(qint32 modo, qint64 ancho, qint64 alto);
  static qint64 ValorY(qint32 modo, qint64 ancho, qint64 alto);
  // The category's quantity from its X and Y: X itself for units, X x Y
  // over a million for the area, X over a thousand for the rest; rounded to
  // four decimals, halves to even.
  static Monto Cantidad(qint32 modo, const Monto& x, const Monto& y);
};
