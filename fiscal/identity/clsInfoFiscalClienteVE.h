#pragma once
#include <QString>

#include "IInfoFiscalCliente.h"
#include "numeros/Monto.h"

// The taxpayer identity of Venezuela: the RIF (a letter, eight digits and a
// check digit) and the cédula (a letter and up to eight digits), the
// SENIAT's wording, and the look-up of a RIF or cédula on the SENIAT's public
// search page, which asks the user to type a captcha.
class clsInfoFiscalClienteVE : public IInfoFiscalCliente {
 public:
  using IInfoFiscalCliente::ReconocerRif;

  // The check digit of a letter and eight digits ("J12345678" gives '4');
  // a null character when the text is not a known letter and eight digits.
  static QChar DigitoVerificador(const QString& letraYNumero);

  void LlenarRif(ICajaTexto& txtRIF, const QString& codigo, IListaSeleccion* cmbTipoCliente = nullptr,
                 IListaSeleccion* cmbPersoneriaCliente = nullptr) override;
  bool EsValido() const override { return esRif_ || esCedula_; }
  bool ObtenerInfoInternet() override;
  QString NombreRazonSocialObtenidoInternet() const override { return nombre_; }
  QString ValorCodigo() const override;
  bool EsAgenteDeRetencionObtenidoInternet() const override { return agente_; }
  Monto PorcentajeRetencionObtenidoInternet() const override { return porcentaje_; }
  QString NombreEnteTributario(bool ConArticulo = false, bool ConDel = false) const override;
  QString NombreIdentificacionFiscal() const override;
  QString EtiquetaIdentificacionFiscal() const override;
  bool UtilizaIVA() const override { return true; }
  bool UtilizaRetencionIVA() const override { return true; }
  QString SiglasPredeterminadasIVA() const override;
  QString TituloPersonaNatural() const override;
  QString TituloPersonaJuridica() const override;
  QString TituloPersonaNaturalAbreviado() const override;
  QString TituloPersonaJuridicaAbreviado() const override;
  QString TituloContribuyente() const override;
  QString TituloNoContribuyente() const override;
  QString ValorParaReportes() const override;
  void ReconocerRif(const QString& Valor) override;
  bool EsCodigoValido() const override { return EsValido() && !caracterInvalido_; }
  bool EsRIF() const override { return esRif_; }
  bool EsCedula() const override { return esCedula_; }
  qint32 TipoClienteContribuyente() const override { return esRif_ ? 1 : 0; }
  qint32 Personeria() const override { return personeria_; }
  bool RIFConsultablePorInternet() const override { return true; }
  QString SiglasPredeterminadasISLR() const override;
  QString TituloDocumentoNE() const override;
  QString TituloDocumentoPresupuesto() const override;
  QString TituloDocumentoPedido() const override;
  QString TituloDocumentoFactura() const override;
  QString TituloDocumentoFacturaNotaCredito() const override;
  QString TituloDocumentoNotaCredito() const override;
  QString TituloDocumentoNotaDebito() const override;

  // The text found in parentheses in the last look-up's answer (a trade
  // name beside the registered one), when longer than four characters.
  QString NombreEntreParentesisObtenidoInternet() const { return nombreParentesis_; }

 protected:
  QString TextoNormalizado(const QString& Valor) const override { return normalizado_; }

 private:
  QString letra_;
  qint32 tipoLetra_ = 0;
  QString numero_;
  QString digito_;
  qint32 personeria_ = 0;
  bool caracterInvalido_ = false;
  bool esRif_ = false;
  bool esCedula_ = false;
  QString normalizado_;

  QString nombre_;
  QString nombreParentesis_;
  bool agente_ = false;
  Monto porcentaje_;
};
