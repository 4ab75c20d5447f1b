#pragma once
#include <QString>

#include "IInfoFiscalCliente.h"
#include "numeros/Monto.h"

// The taxpayer identity of Colombia: the NIT (a number and one check digit
// over the DIAN's prime weights) or, failing that, a plain cédula; the
// DIAN's wording; and the look-up of a NIT on the DIAN's registry page.
class clsInfoFiscalClienteCO : public IInfoFiscalCliente {
 public:
  using IInfoFiscalCliente::ReconocerRif;

  // The check digit of the number (the text without its last character,
  // leading zeros ignored) and whether the last character is it. -1 and
  // false when there is nothing to check or a character is not a digit.
  static bool PruebaNIT(const QString& numeroYDigito, int* digitoCalculado = nullptr);

  bool EsValido() const override { return esNit_ || esCedula_; }
  bool ObtenerInfoInternet() override;
  QString NombreRazonSocialObtenidoInternet() const override { return nombre_; }
  QString ValorCodigo() const override { return ValorParaReportes(); }
  bool EsAgenteDeRetencionObtenidoInternet() const override { return agente_; }
  Monto PorcentajeRetencionObtenidoInternet() const override { return porcentaje_; }
  QString NombreEnteTributario(bool ConArticulo = false, bool ConDel = false) const override;
  QString NombreIdentificacionFiscal() const override { return QStringLiteral("NIT"); }
  QString EtiquetaIdentificacionFiscal() const override { return NombreIdentificacionFiscal() + QLatin1Char(':'); }
  bool UtilizaIVA() const override { return true; }
  bool UtilizaRetencionIVA() const override { return false; }
  QString SiglasPredeterminadasIVA() const override { return QStringLiteral("I.V.A."); }
  QString TituloPersonaNatural() const override { return QStringLiteral("Persona Natural"); }
  QString TituloPersonaJuridica() const override { return QStringLiteral("Persona Jurídica"); }
  QString TituloPersonaNaturalAbreviado() const override { return QStringLiteral("P. Natural"); }
  QString TituloPersonaJuridicaAbreviado() const override { return QStringLiteral("P. Jurídica"); }
  QString TituloContribuyente() const override { return QStringLiteral("Contribuyente"); }
  QString TituloNoContribuyente() const override { return QStringLiteral("No Contribuyente"); }
  QString ValorParaReportes() const override;
  void ReconocerRif(const QString& Valor) override;
  bool EsCodigoValido() const override { return EsValido() && !caracterInvalido_; }
  bool EsRIF() const override { return esNit_; }
  bool EsCedula() const override { return esCedula_; }
  qint32 TipoClienteContribuyente() const override { return esNit_ ? 1 : 0; }
  qint32 Personeria() const override { return personeria_; }
  bool RIFConsultablePorInternet() const override { return true; }
  QString SiglasPredeterminadasISLR() const override { return QStringLiteral("I.S.L.R."); }
  QString TituloDocumentoNE() const override { return QStringLiteral("Nota de Entrega"); }
  QString TituloDocumentoPresupuesto() const override { return QStringLiteral("Cotización"); }
  QString TituloDocumentoPedido() const override { return QStringLiteral("Pedido"); }
  QString TituloDocumentoFactura() const override { return QStringLiteral("Factura"); }
  QString TituloDocumentoFacturaNotaCredito() const override { return QStringLiteral("Factura o Nota de Crédito"); }
  QString TituloDocumentoNotaCredito() const override { return QStringLiteral("Nota de Crédito"); }
  QString TituloDocumentoNotaDebito() const override { return QStringLiteral("Nota de Débito"); }

  // The number the look-up asks for: the number part without its padding
  // zeros, whole (empty while nothing valid is recognised).
  QString NumeroConsulta() const;

 protected:
  QString TextoNormalizado(const QString&) const override { return normalizado_; }

 private:
  QString numero_;
  QString digito_;
  qint32 personeria_ = 0;
  bool caracterInvalido_ = false;
  bool esNit_ = false;
  bool esCedula_ = false;
  QString normalizado_;

  QString nombre_;
  bool agente_ = false;
  Monto porcentaje_;
};
