#pragma once
#include "ZelVuzazirExport.h"
#include "numeros/Monto.h"

#include <QString>

// Amounts written out in Spanish words, as cheques and printed documents
// carry them: "UN MIL DOSCIENTOS BOLÍVARES CON 50/100.". The one place where
// the system spells numbers, so the company currency and the reports read
// the same words.
class ZEL_VUZAZIR_EXPORT MontoEnLetras {
 public:
  // The currency's name in words, by its code in any case: "Peso"/"Pesos"
  // (cop, dop), "Euro"/"Euros", "Dolar"/"Dólares", "M.N." (mxn),
  // "Bolívar"/"Bolívares" (vef); empty for any other code.
  static QString NombreMoneda(const QString& codigo, bool plural);

  // The whole number in lower-case words ("ciento dieciseis", "un mil",
  // "dos millones quinientos mil"); "un", never "uno"; no accents inside
  // numbers. Empty above twelve digits or below one.
  static QString Numero(quint64 entero);

  // The amount in upper-case words with the currency's name and the cents
  // ("CIEN EUROS CON 00/100."), or only the number with sinMoneda. The
  // amount is first rounded to cents (half to even), so the words and the
  // cents always tell the same amount; a negative amount is written by its
  // magnitude. Less than one unit gives "cero" in lower case, alone; more
  // than twelve digits gives empty text.
  static QString Escribir(const Monto& cifra, const QString& codigoMoneda, bool sinMoneda = false);
};
