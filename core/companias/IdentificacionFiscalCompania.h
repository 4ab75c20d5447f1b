#pragma once
#include <QString>

#include <optional>

class IInfoFiscalCliente;

// The company's own tax id, taken as a customer's is: stored in the form
// the country's tax-id box gives it, so that the company and its customers
// and suppliers compare and print alike. A company is a registered
// taxpayer; a Dominican one may be a person with a cédula.
class IdentificacionFiscalCompania {
 public:
  // The form to store, or no value when the country's rules do not take
  // `rif` as the company's tax id. `identidad` is left holding the id
  // recognised (its person type among the rest).
  static std::optional<QString> Normalizar(IInfoFiscalCliente& identidad, const QString& pais, const QString& rif);

  // The text that refuses it, naming the id by the country's caption of
  // the field ("RIF:") read without its colon, as a sentence has it.
  static QString TextoNoReconocido(const QString& etiqueta);
  static QString SinDosPuntos(const QString& etiqueta);
};
