#pragma once
#include <QString>

#include "IInfoFiscalCliente.h"
#include "numeros/Monto.h"

// The taxpayer identity of Panama: up to four parts separated by dashes,
// either a person's cédula (province, optional letter code, folio, entry)
// or a company's RUC (roll or volume, folio, entry); the DGI's wording; and
// the look-up of the registered name on the DGI's RUC page. Panama's ids
// carry no check character of their own here.
class clsInfoFiscalClientePA : public IInfoFiscalCliente {
 public:
  using IInfoFiscalCliente::ReconocerRif;

  bool EsValido() const override { return esRuc_ || esCedula_; }
  bool ObtenerInfoInternet() override;
  QString NombreRazonSocialObtenidoInternet() const override { return nombre_; }
  QString ValorCodigo() const override;
  bool EsAgenteDeRetencionObtenidoInternet() const override { return agente_; }
  Monto PorcentajeRetencionObtenidoInternet() const override { return porcentaje_; }
  QString NombreEnteTributario(bool ConArticulo = false, bool ConDel = false) const override;
  QString NombreIdentificacionFiscal() const override { return QStringLiteral("RUC"); }
  QString EtiquetaIdentificacionFiscal() const override { return NombreIdentificacionFiscal() + QLatin1Char(':'); }
  bool UtilizaIVA() const override { return true; }
  bool UtilizaRetencionIVA() const override { return false; }
  QString SiglasPredeterminadasIVA() const override { return QStringLiteral("ITBMS"); }
  QString TituloPersonaNatural() const override { return QStringLiteral("Persona Natural"); }
  QString TituloPersonaJuridica() const override { return QStringLiteral("Persona Jurídica"); }
  QString TituloPersonaNaturalAbreviado() const override { return QStringLiteral("P. Natural"); }
  QString TituloPersonaJuridicaAbreviado() const override { return QStringLiteral("P. Jurídica"); }
  QString TituloContribuyente() const override { return QStringLiteral("Contribuyente"); }
  QString TituloNoContribuyente() const override { return QStringLiteral("No Contribuyente"); }
  QString ValorParaReportes() const override { return ValorCodigo(); }
  void ReconocerRif(const QString& Valor) override;
  bool EsCodigoValido() const override { return EsValido() && !caracterInvalido_; }
  bool EsRIF() const override { return esRuc_; }
  bool EsCedula() const override { return esCedula_; }
  qint32 TipoClienteContribuyente() const override { return esRuc_ ? 1 : 0; }
  qint32 Personeria() const override { return personeria_; }
  bool RIFConsultablePorInternet() const override { return true; }
  QString SiglasPredeterminadasISLR() const override { return QStringLiteral("I.S.R."); }
  QString TituloDocumentoNE() const override { return QStringLiteral("Nota de Entrega"); }
  QString TituloDocumentoPresupuesto() const override { return QStringLiteral("Cotización"); }
  QString TituloDocumentoPedido() const override { return QStringLiteral("Pedido"); }
  QString TituloDocumentoFactura() const override { return QStringLiteral("Factura"); }
  QString TituloDocumentoFacturaNotaCredito() const override { return QStringLiteral("Factura o Nota de Crédito"); }
  QString TituloDocumentoNotaCredito() const override { return QStringLiteral("Nota de Crédito"); }
  QString TituloDocumentoNotaDebito() const override { return QStringLiteral("Nota de Débito"); }

  // The four parts as recognised (province, letter code or roll, folio,
  // entry), for the look-up.
  QString Parte(int n) const { return n >= 1 && n <= 4 ? partes_[n - 1] : QString(); }

 protected:
  QString TextoNormalizado(const QString&) const override { return normalizado_; }

 private:
  QString partes_[4];
  qint32 personeria_ = 0;
  bool caracterInvalido_ = false;
  bool esRuc_ = false;
  bool esCedula_ = false;
  QString normalizado_;

  QString nombre_;
  bool agente_ = false;
  Monto porcentaje_;
};
