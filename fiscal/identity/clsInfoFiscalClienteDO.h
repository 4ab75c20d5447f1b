#pragma once
#include <QString>

#include "IInfoFiscalCliente.h"
#include "numeros/Monto.h"

// The taxpayer identity of the Dominican Republic: the RNC (nine digits,
// the last a check digit over weights 7 9 8 6 5 4 3 2) and the cédula
// (eleven digits, a Luhn check digit), the DGII's wording, and the look-up
// of either on the DGII's RNC consultation page. The page tells nothing of
// withholdings: a look-up leaves the agent flag false and the percentage 0.
class clsInfoFiscalClienteDO : public IInfoFiscalCliente {
 public:
  using IInfoFiscalCliente::ReconocerRif;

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

  bool EsValido() const override { return esRnc_ || esCedula_; }
  bool ObtenerInfoInternet() override;
  QString NombreRazonSocialObtenidoInternet() const override { return nombre_; }
  QString ValorCodigo() const override;
  bool EsAgenteDeRetencionObtenidoInternet() const override { return agente_; }
  Monto PorcentajeRetencionObtenidoInternet() const override { return porcentaje_; }
  QString NombreEnteTributario(bool ConArticulo = false, bool ConDel = false) const override;
  QString NombreIdentificacionFiscal() const override { return QStringLiteral("RNC"); }
  QString EtiquetaIdentificacionFiscal() const override { return NombreIdentificacionFiscal() + QLatin1Char(':'); }
  bool UtilizaIVA() const override { return true; }
  bool UtilizaRetencionIVA() const override { return false; }
  QString SiglasPredeterminadasIVA() const override { return QStringLiteral("ITBIS"); }
  QString TituloPersonaNatural() const override { return QStringLiteral("Persona Física"); }
  QString TituloPersonaJuridica() const override { return QStringLiteral("Persona Jurídica"); }
  QString TituloPersonaNaturalAbreviado() const override { return QStringLiteral("P. Física"); }
  QString TituloPersonaJuridicaAbreviado() const override { return QStringLiteral("P. Jurídica"); }
  QString TituloContribuyente() const override { return QStringLiteral("Contribuyente"); }
  QString TituloNoContribuyente() const override { return QStringLiteral("No Contribuyente"); }
  QString ValorParaReportes() const override { return ValorCodigo(); }
  void ReconocerRif(const QString& Valor) override;
  bool EsCodigoValido() const override { return EsValido() && !caracterInvalido_; }
  bool EsRIF() const override { return esRnc_; }
  bool EsCedula() const override { return esCedula_; }
  // An RNC and a cédula both name a registered taxpayer.
  qint32 TipoClienteContribuyente() const override { return EsValido() ? 1 : 0; }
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

 protected:
  QString TextoNormalizado(const QString&) const override { return normalizado_; }

 private:
  QString numero_;
  QString digito_;
  qint32 personeria_ = 0;
  bool caracterInvalido_ = false;
  bool esRnc_ = false;
  bool esCedula_ = false;
  QString normalizado_;

  QString nombre_;
  bool agente_ = false;
  Monto porcentaje_;
};
