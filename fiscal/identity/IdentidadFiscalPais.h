#pragma once
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include "IInfoFiscalCliente.h"
#include "numeros/Monto.h"

// What the taxpayer identities of every country do alike, so that a country
// states only what is its own: how it reads a typed character, how it
// recognises the text kept, the stored and printed forms, the look-up at its
// tax authority and its wording (Textos).
//
// A recognition trims the text, upper-cases each character and asks the
// country what to make of it (keep, pass over, or count as a stray
// character); the country then recognises what was kept and says whether it
// is a tax id (EsRIF), a cédula-like id (EsCedula) and whose (Personeria).
// A look-up first forgets the last one's results and asks nothing of an
// invalid id.
class IdentidadFiscalPais : public IInfoFiscalCliente {
 public:
  // A country's wording, where most countries word it alike: a country
  // names what differs. The rest is worded alike everywhere.
  struct Textos {
    QString ente;                 // the tax authority ("SENIAT")
    bool enteFemenino = true;     // "la DGII", "de la DGII"; else "el", "del"
    QString identificacion;       // the tax id's name ("RIF")
    QString cedula;               // a person's id given instead ("C.I.")
    QString siglasIVA = QStringLiteral("I.V.A.");
    QString siglasISLR = QStringLiteral("I.S.L.R.");
    QString personaNatural = QStringLiteral("Persona Natural");
    QString personaJuridica = QStringLiteral("Persona Jurídica");
    QString personaNaturalAbreviado = QStringLiteral("P. Natural");
    QString personaJuridicaAbreviado = QStringLiteral("P. Jurídica");
    QString documentoNE = QStringLiteral("Nota de Entrega");  // the delivery note
    QString reporteZ = {};        // the fiscal printer's closing report, where there is one
    bool emisorPreimpreso = false;  // invoices come on forms that carry the issuer
    bool retieneIVA = false;      // VAT withholding applies
    bool consultable = true;      // the tax id can be looked up on line
  };

  using IInfoFiscalCliente::ReconocerRif;

  // An ASCII digit; a text not empty and of digits only.
  static bool EsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
  static bool EsNumerico(QStringView t);

  // The box receives the printed form, the lists the person and the
  // taxpayer kind, in the contract's order.
  void LlenarRif(ICajaTexto& txtRIF, const QString& codigo, IListaSeleccion* cmbTipoCliente = nullptr,
                 IListaSeleccion* cmbPersoneriaCliente = nullptr) override;
  void ReconocerRif(const QString& Valor) final;
  bool ObtenerInfoInternet() final;

  bool EsValido() const override { return esRif_ || esCedula_; }
  bool EsCodigoValido() const override { return EsValido() && !caracterInvalido_; }
  bool EsRIF() const override { return esRif_; }
  bool EsCedula() const override { return esCedula_; }
  qint32 TipoClienteContribuyente() const override { return esRif_ ? 1 : 0; }
  qint32 Personeria() const override { return personeria_; }
  QString ValorParaReportes() const override { return ValorCodigo(); }

  QString NombreRazonSocialObtenidoInternet() const override { return nombre_; }
  bool EsAgenteDeRetencionObtenidoInternet() const override { return agente_; }
  Monto PorcentajeRetencionObtenidoInternet() const override { return porcentaje_; }

  QString NombreEnteTributario(bool ConArticulo = false, bool ConDel = false) const override;
  QString NombreIdentificacionFiscal() const override { return textos_.identificacion; }
  QString NombreCedula() const override { return textos_.cedula; }
  QString EtiquetaIdentificacionFiscal() const override { return textos_.identificacion + QLatin1Char(':'); }
  bool UtilizaIVA() const override { return true; }
  bool UtilizaRetencionIVA() const override { return textos_.retieneIVA; }
  bool RIFConsultablePorInternet() const override { return textos_.consultable; }
  QString SiglasPredeterminadasIVA() const override { return textos_.siglasIVA; }
  QString SiglasPredeterminadasISLR() const override { return textos_.siglasISLR; }
  QString TituloPersonaNatural() const override { return textos_.personaNatural; }
  QString TituloPersonaJuridica() const override { return textos_.personaJuridica; }
  QString TituloPersonaNaturalAbreviado() const override { return textos_.personaNaturalAbreviado; }
  QString TituloPersonaJuridicaAbreviado() const override { return textos_.personaJuridicaAbreviado; }
  QString TituloContribuyente() const override { return QStringLiteral("Contribuyente"); }
  QString TituloNoContribuyente() const override { return QStringLiteral("No Contribuyente"); }
  QString TituloDocumentoNE() const override { return textos_.documentoNE; }
  QString TituloDocumentoPresupuesto() const override { return QStringLiteral("Cotización"); }
  QString TituloDocumentoPedido() const override { return QStringLiteral("Pedido"); }
  QString TituloDocumentoFactura() const override { return QStringLiteral("Factura"); }
  QString TituloDocumentoFacturaNotaCredito() const override { return QStringLiteral("Factura o Nota de Crédito"); }
  QString TituloDocumentoNotaCredito() const override { return QStringLiteral("Nota de Crédito"); }
  QString TituloDocumentoNotaDebito() const override { return QStringLiteral("Nota de Débito"); }
  QString TituloReporteZ() const override { return textos_.reporteZ; }
  bool FacturaConEmisorPreimpreso() const override { return textos_.emisorPreimpreso; }

 protected:
  // How much of the trimmed text is read a character at a time; a country
  // that reads a tail of its own (Panama's check digits) stops before it.
  virtual qsizetype LargoPorCaracter(QStringView recortado) const { return recortado.size(); }
  // What a typed character is to the country.
  enum class Trato {
    kConserva,  // kept (as the country may have changed it)
    kOmite,     // passed over, as a dash is
    kExtrano,   // a stray character: the id is not a valid code
  };
  // What the country made of the text kept.
  struct Reconocido {
    bool rif = false;
    bool cedula = false;
    qint32 personeria = 0;  // 0 natural person, 1 legal entity
  };

  // `textos` outlives the object (each country keeps its own for good).
  explicit IdentidadFiscalPais(const Textos& textos) : textos_(textos) {}

  // The character `c` (upper case) at `posicion` of the trimmed text; the
  // country may change `c` for the one it keeps.
  virtual Trato TratoDe(QChar& c, qsizetype posicion) const = 0;
  // Recognises `texto`, the characters kept, out of `tecleado` as it came.
  // The country may complete `texto`; as it leaves it, it is the
  // normalised text the caller's variable receives.
  virtual Reconocido Reconocer(const QString& tecleado, QString& texto) = 0;
  // The look-up of a valid id, once the last results are forgotten: true
  // with a registered name (set by Obtenido). None by default.
  virtual bool Consultar() { return false; }
  // Forgets results of the country's own beside the three shared ones.
  virtual void OlvidarConsulta() {}
  void Obtenido(const QString& nombre, bool agente = false, const Monto& porcentaje = Monto());

  QString TextoNormalizado(const QString&) const override { return normalizado_; }

 private:
  const Textos& textos_;
  qint32 personeria_ = 0;
  bool caracterInvalido_ = false;
  bool esRif_ = false;
  bool esCedula_ = false;
  QString normalizado_;

  QString nombre_;
  bool agente_ = false;
  Monto porcentaje_;
};
