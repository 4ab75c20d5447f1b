#pragma once
#include <QString>

#include "identity/IdentidadFiscalPais.h"

// The taxpayer identity of Panama: up to four parts separated by dashes,
// either a person's cédula (province, optional letter code, folio, entry)
// or a company's RUC (roll or volume, folio, entry); the DGI's wording; and
// the look-up of the registered name on the DGI's RUC page. Panama's ids
// carry no check character of their own here.
class clsInfoFiscalClientePA : public IdentidadFiscalPais {
 public:
  clsInfoFiscalClientePA();

  QString ValorCodigo() const override;

  // The four parts as recognised (province, letter code or roll, folio,
  // entry), for the look-up.
  QString Parte(int n) const { return n >= 1 && n <= 4 ? partes_[n - 1] : QString(); }

 protected:
  Trato TratoDe(QChar& c, qsizetype posicion) const override;
  Reconocido Reconocer(const QString& tecleado, QString& texto) override;
  bool Consultar() override;

 private:
  QString partes_[4];
};
