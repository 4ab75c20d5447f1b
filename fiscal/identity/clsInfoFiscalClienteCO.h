#pragma once
#include <QString>

#include "identity/IdentidadFiscalPais.h"

// The taxpayer identity of Colombia: the NIT (a number and one check digit
// over the DIAN's prime weights) or, failing that, a plain cédula; the
// DIAN's wording; and the look-up of a NIT on the DIAN's registry page.
class clsInfoFiscalClienteCO : public IdentidadFiscalPais {
 public:
  clsInfoFiscalClienteCO();

  // The check digit of the number (the text without its last character,
  // leading zeros ignored) and whether the last character is it. -1 and
  // false when there is nothing to check or a character is not a digit.
  static bool PruebaNIT(const QString& numeroYDigito, int* digitoCalculado = nullptr);

  // Stored and printed alike: without padding zeros, a NIT with its check
  // digit after a dash.
  QString ValorCodigo() const override;

  // The number the look-up asks for: the number part without its padding
  // zeros, whole (empty while nothing valid is recognised).
  QString NumeroConsulta() const;

 protected:
  Trato TratoDe(QChar& c, qsizetype posicion) const override;
  Reconocido Reconocer(const QString& tecleado, QString& texto) override;
  bool Consultar() override;

 private:
  QString numero_;
  QString digito_;
};
