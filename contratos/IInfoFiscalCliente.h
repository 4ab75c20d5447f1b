#pragma once
#include <QString>
#include <QtGlobal>

// The taxpayer identity of one country: recognises a tax identification
// typed in any form and tells what it is. Each country's object is made by
// the customers module for the company's country code.
class IInfoFiscalCliente {
 public:
  virtual ~IInfoFiscalCliente() = default;

  // Analyses the text and keeps the result for the getters below.
  virtual void ReconocerRif(const QString& texto) = 0;
  virtual bool EsRIF() const = 0;
  virtual bool EsCedula() const = 0;
  // The normalised form of the last analysed identification.
  virtual QString ValorCodigo() const = 0;
  // 0 natural person, 1 legal entity.
  virtual qint32 Personeria() const = 0;
  // The caption of the tax identification field in the country.
  virtual QString EtiquetaIdentificacionFiscal() const = 0;
};
