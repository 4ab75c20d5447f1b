#pragma once
#include <QString>

#include "identity/IdentidadFiscalPais.h"

// The taxpayer identity of Panama: up to four parts separated by dashes,
// either a person's cédula (province, optional letter code, folio, entry)
// or a company's RUC (roll or volume, folio, entry); the DGI's wording; and
// the look-up of the registered name on the DGI's RUC page. The check
// digits the DGI gives an id ("DV 59") are not computed here: typed after
// the id they are kept with it, as the printed form, and left out of the
// code form (a customer's or supplier's code).
class clsInfoFiscalClientePA : public IdentidadFiscalPais {
 public:
  clsInfoFiscalClientePA();

  QString ValorCodigo() const override;
  // The code form, then " DV " and the check digits when they were typed.
  QString ValorParaReportes() const override;
  // The check digits typed after the id, empty when none.
  const QString& DigitoVerificador() const { return dv_; }

  // The four parts as recognised (province, letter code or roll, folio,
  // entry), for the look-up.
  QString Parte(int n) const { return n >= 1 && n <= 4 ? partes_[n - 1] : QString(); }

 protected:
  qsizetype LargoPorCaracter(QStringView recortado) const override;
  Trato TratoDe(QChar& c, qsizetype posicion) const override;
  Reconocido Reconocer(const QString& tecleado, QString& texto) override;
  bool Consultar() override;

 private:
  QString partes_[4];
  QString dv_;
};
