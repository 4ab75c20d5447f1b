/*
 * Grows the log as one string, working out each new piece from the text already there.
 */
#include "asientos/BitacoraProceso.h"

const QString BitacoraProceso::kSaltoLinea = QStringLiteral("\n");

QString BitacoraProceso::Fragmento(const QString& actual, const QString& Texto, bool Punto, bool OK, bool Error) {
  QString r;
  // Step A, its OK, then step B, both with Punto, give "A. ...OK", a line break and "B.".
  if (!OK && !Error && Punto && !actual.isEmpty()) r += kSaltoLinea;
  if (OK)
    r += QStringLiteral(" ...OK");
  else if (Error)
    r += QStringLiteral(" ...ERROR");
  else
    r += Texto + (Punto ? QStringLiteral(".") : QString());
  return r;
}

void BitacoraProceso::Agregar(const QString& Texto, bool Punto, bool OK, bool Error) {
  texto_ += Fragmento(texto_, Texto, Punto, OK, Error);
}
