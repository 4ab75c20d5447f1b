#pragma once
#include <QString>

#include "identity/IdentidadFiscalPais.h"

// The taxpayer identity of Venezuela: the RIF (a letter, eight digits and a
// check digit) and the cédula (a letter and up to eight digits), the
// SENIAT's wording, and the look-up of a RIF or cédula on the SENIAT's public
// search page, which asks the user to type a captcha. The printed form of a
// RIF sets its check digit apart with a dash; the stored one does not.
class clsInfoFiscalClienteVE : public IdentidadFiscalPais {
 public:
  clsInfoFiscalClienteVE();

  // The check digit of a letter and eight digits ("J12345678" gives '4');
  // a null character when the text is not a known letter and eight digits.
  static QChar DigitoVerificador(const QString& letraYNumero);

  QString ValorCodigo() const override;
  QString ValorParaReportes() const override;

  // The text found in parentheses in the last look-up's answer (a trade
  // name beside the registered one), when longer than four characters.
  QString NombreEntreParentesisObtenidoInternet() const { return nombreParentesis_; }

 protected:
  Trato TratoDe(QChar& c, qsizetype posicion) const override;
  Reconocido Reconocer(const QString& tecleado, QString& texto) override;
  bool Consultar() override;
  void OlvidarConsulta() override { nombreParentesis_.clear(); }

 private:
  QString letra_;
  QString numero_;
  QString digito_;
  QString nombreParentesis_;
};
