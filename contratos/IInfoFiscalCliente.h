#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class ICajaTexto;
class IListaSeleccion;

// The taxpayer identity of one country: recognises a tax identification
// typed in any form, tells what it is, fills the tax-id controls of a
// window, looks it up at the tax authority where the country offers it,
// and gives the country's wording. An object is stateful: a recognition
// replaces every flag, a look-up its three results. The base answers
// false, empty text or zero everywhere; each country overrides it.
class IInfoFiscalCliente {
 public:
  // The widest tax id the tables keep: a Panamanian RUC with its check
  // digits ("155596713-2-2015 DV 59") and room to spare.
  static constexpr int kLongitudRIF = 30;

  virtual ~IInfoFiscalCliente() = default;

  // Recognises `codigo` (a copy: the caller's text is not changed). Valid:
  // the person list selects Personeria, the taxpayer list the taxpayer
  // index (TipoClienteContribuyente), the box receives the display form
  // (here ValorCodigo; a country may override). Otherwise both lists
  // select 0 and the box is emptied. Lists may be absent; a position a list does
  // not have is ignored. Order: person list, taxpayer list, box.
  virtual void LlenarRif(ICajaTexto& txtRIF, const QString& codigo, IListaSeleccion* cmbTipoCliente = nullptr,
                         IListaSeleccion* cmbPersoneriaCliente = nullptr);
  // What LlenarRif leaves in a tax-id box for `codigo`: the form every card
  // stores a tax id in, empty when the country does not take it.
  QString FormaEnCaja(const QString& codigo);
  virtual bool EsValido() const { return false; }
  // Looks the recognised id up at the tax authority: true when a registered
  // name was obtained. The three results are reset first.
  virtual bool ObtenerInfoInternet() { return false; }
  virtual QString NombreRazonSocialObtenidoInternet() const { return {}; }
  // The stored form (record code, stored tax id, comparison key); empty
  // while not valid.
  virtual QString ValorCodigo() const { return {}; }
  virtual bool EsAgenteDeRetencionObtenidoInternet() const { return false; }
  // A fraction: 0.75 stands for 75 %.
  virtual Monto PorcentajeRetencionObtenidoInternet() const { return {}; }
  // ConArticulo puts "el "/"la " ahead, else ConDel "del "/"de la ".
  virtual QString NombreEnteTributario(bool ConArticulo = false, bool ConDel = false) const { return {}; }
  virtual QString NombreIdentificacionFiscal() const { return {}; }
  // The name of the personal identity number a person may give instead of
  // the tax id ("C.I.", "cédula"); empty where the tax id is the only one.
  virtual QString NombreCedula() const { return {}; }
  // The caption of a tax-id field: the name and a colon.
  virtual QString EtiquetaIdentificacionFiscal() const { return {}; }
  virtual bool UtilizaIVA() const { return false; }
  virtual bool UtilizaRetencionIVA() const { return false; }
  virtual QString SiglasPredeterminadasIVA() const { return {}; }
  virtual QString TituloPersonaNatural() const { return {}; }
  virtual QString TituloPersonaJuridica() const { return {}; }
  virtual QString TituloPersonaNaturalAbreviado() const { return {}; }
  virtual QString TituloPersonaJuridicaAbreviado() const { return {}; }
  virtual QString TituloContribuyente() const { return {}; }
  virtual QString TituloNoContribuyente() const { return {}; }
  // The printed form; empty while not valid.
  virtual QString ValorParaReportes() const { return {}; }
  // Parses the text and replaces the whole recognition state.
  virtual void ReconocerRif(const QString& Valor) {}
  // The same, leaving in the caller's variable the text as the country
  // normalised it (trimmed, upper case, stray characters dropped); callers
  // that need the typed text keep a copy.
  void ReconocerRif(QString& Valor) {
    ReconocerRif(static_cast<const QString&>(Valor));
    Valor = TextoNormalizado(Valor);
  }
  // EsValido and, where the country checks it, no invalid character typed.
  virtual bool EsCodigoValido() const { return EsValido(); }
  virtual bool EsRIF() const { return false; }
  virtual bool EsCedula() const { return false; }
  // 0 not a registered taxpayer, 1 registered taxpayer.
  virtual qint32 TipoClienteContribuyente() const { return 0; }
  // 0 natural person, 1 legal entity.
  virtual qint32 Personeria() const { return 0; }
  virtual bool RIFConsultablePorInternet() const { return false; }
  virtual QString SiglasPredeterminadasISLR() const { return {}; }
  virtual QString TituloDocumentoNE() const { return {}; }
  virtual QString TituloDocumentoPresupuesto() const { return {}; }
  virtual QString TituloDocumentoPedido() const { return {}; }
  virtual QString TituloDocumentoFactura() const { return {}; }
  virtual QString TituloDocumentoFacturaNotaCredito() const { return {}; }
  virtual QString TituloDocumentoNotaCredito() const { return {}; }
  virtual QString TituloDocumentoNotaDebito() const { return {}; }
  // What the country calls the fiscal printer's daily closing report
  // ("Reporte Z"); empty where the program has no such report to name, and
  // nothing of it is shown then.
  virtual QString TituloReporteZ() const { return {}; }
  // The country's invoices are printed on forms that already carry the
  // issuer's name and tax id (an authorised printer's): the program does
  // not print them again.
  virtual bool FacturaConEmisorPreimpreso() const { return false; }

 protected:
  // What the last recognition made of the text it was given; a country that
  // does not normalise gives the text back.
  virtual QString TextoNormalizado(const QString& Valor) const { return Valor; }
};
