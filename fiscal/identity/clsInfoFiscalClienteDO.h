#pragma once
#include <QString>

#include "identity/IdentidadFiscalPais.h"

// The taxpayer identity of the Dominican Republic: the RNC (nine digits,
// the last a check digit over weights 7 9 8 6 5 4 3 2) and the cédula
// (eleven digits, a Luhn check digit), the DGII's wording, and the look-up
// of either on the DGII's RNC consultation page. The page tells nothing of
// withholdings: a look-up leaves the agent flag false and the percentage 0.
class clsInfoFiscalClienteDO : public IdentidadFiscalPais {
 public:
  clsInfoFiscalClienteDO();

  // Where the DGII's consultation is reached (a setting of the form of
  // SitioSENIAT's), and the two page-state values its page expects. Each
  // look-up reads them from the page it asks for first; these settings of
  // the installation stand in only for a page that shows none.
  static const QString kValorRegistroSitio;        // "SitioDGII"
  static const QString kValorRegistroEstado;       // "EstadoPaginaDGII"
  static const QString kValorRegistroValidacion;   // "ValidacionPaginaDGII"
  static const QString kServidorPorDefecto;
  static const QString kRuta;  // the consultation page

  // The eight digits and the check digit pass the RNC check.
  static bool EsRNCValido(const QString& ochoDigitos, const QString& digito);

  QString ValorCodigo() const override;
  // An RNC and a cédula both name a registered taxpayer.
  qint32 TipoClienteContribuyente() const override { return EsValido() ? 1 : 0; }

 protected:
  Trato TratoDe(QChar& c, qsizetype posicion) const override;
  Reconocido Reconocer(const QString& tecleado, QString& texto) override;
  bool Consultar() override;

 private:
  QString numero_;
  QString digito_;
};
