#pragma once
#include <QString>

#include "IInfoFiscalCliente.h"

// The taxpayer identity of Mexico: the RFC of a company (three letters, a
// six-digit date, a two-character differentiator and a check character) and
// of a person (four letters, then the same), the SAT's wording. "Ñ" and "&"
// are letters of an RFC. The SAT offers no look-up: ObtenerInfoInternet
// answers false.
class clsInfoFiscalClienteMX : public IInfoFiscalCliente {
 public:
  using IInfoFiscalCliente::ReconocerRif;

  // The check character of a base and differentiator (nine characters and
  // two for a company, ten and two for a person); a null character when the
  // text is neither.
  static QChar CaracterVerificador(const QString& baseYDiferenciador);

  bool EsValido() const override { return esRfc_ || esCorto_; }
  QString ValorCodigo() const override;
  QString NombreEnteTributario(bool ConArticulo = false, bool ConDel = false) const override;
  QString NombreIdentificacionFiscal() const override { return QStringLiteral("RFC"); }
  QString EtiquetaIdentificacionFiscal() const override { return NombreIdentificacionFiscal() + QLatin1Char(':'); }
  bool UtilizaIVA() const override { return true; }
  bool UtilizaRetencionIVA() const override { return false; }
  QString SiglasPredeterminadasIVA() const override { return QStringLiteral("I.V.A."); }
  QString TituloPersonaNatural() const override { return QStringLiteral("Persona Física"); }
  QString TituloPersonaJuridica() const override { return QStringLiteral("Persona Moral"); }
  QString TituloPersonaNaturalAbreviado() const override { return QStringLiteral("P. Física"); }
  QString TituloPersonaJuridicaAbreviado() const override { return QStringLiteral("P. Moral"); }
  QString TituloContribuyente() const override { return QStringLiteral("Contribuyente"); }
  QString TituloNoContribuyente() const override { return QStringLiteral("No Contribuyente"); }
  QString ValorParaReportes() const override { return ValorCodigo(); }
  void ReconocerRif(const QString& Valor) override;
  bool EsCodigoValido() const override { return EsValido() && !caracterInvalido_; }
  bool EsRIF() const override { return esRfc_; }
  // A base (and differentiator) without a complete, right RFC.
  bool EsCedula() const override { return esCorto_; }
  qint32 TipoClienteContribuyente() const override { return esRfc_ ? 1 : 0; }
  qint32 Personeria() const override { return personeria_; }
  bool RIFConsultablePorInternet() const override { return false; }
  QString SiglasPredeterminadasISLR() const override { return QStringLiteral("I.S.R."); }
  QString TituloDocumentoNE() const override { return QStringLiteral("Nota de Remisión"); }
  QString TituloDocumentoPresupuesto() const override { return QStringLiteral("Cotización"); }
  QString TituloDocumentoPedido() const override { return QStringLiteral("Pedido"); }
  QString TituloDocumentoFactura() const override { return QStringLiteral("Factura"); }
  QString TituloDocumentoFacturaNotaCredito() const override { return QStringLiteral("Factura o Nota de Crédito"); }
  QString TituloDocumentoNotaCredito() const override { return QStringLiteral("Nota de Crédito"); }
  QString TituloDocumentoNotaDebito() const override { return QStringLiteral("Nota de Débito"); }

 protected:
  QString TextoNormalizado(const QString&) const override { return normalizado_; }

 private:
  QString base_;
  QString verificador_;
  QString diferenciador_;
  qint32 personeria_ = 0;
  bool caracterInvalido_ = false;
  bool esRfc_ = false;
  bool esCorto_ = false;
  QString normalizado_;
};
