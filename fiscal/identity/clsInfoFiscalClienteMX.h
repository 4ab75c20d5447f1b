#pragma once
#include <QString>

#include "identity/IdentidadFiscalPais.h"

// The taxpayer identity of Mexico: the RFC of a company (three letters, a
// six-digit date, a two-character differentiator and a check character) and
// of a person (four letters, then the same), the SAT's wording. "Ñ" and "&"
// are letters of an RFC. A base (and differentiator) without a complete,
// right RFC counts as EsCedula. The SAT offers no look-up:
// ObtenerInfoInternet answers false.
class clsInfoFiscalClienteMX : public IdentidadFiscalPais {
 public:
  clsInfoFiscalClienteMX();

  // The check character of a base and differentiator (nine characters and
  // two for a company, ten and two for a person); a null character when the
  // text is neither.
  static QChar CaracterVerificador(const QString& baseYDiferenciador);

  QString ValorCodigo() const override;

 protected:
  Trato TratoDe(QChar& c, qsizetype posicion) const override;
  Reconocido Reconocer(const QString& tecleado, QString& texto) override;

 private:
  QString base_;
  QString verificador_;
  QString diferenciador_;
};
