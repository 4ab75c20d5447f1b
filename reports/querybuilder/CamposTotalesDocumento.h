#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

#include "numeros/Monto.h"
#include "querybuilder/EntornoTotales.h"

class clsRecordset;
class TasaImpuesto;

// The total columns of one printed sale or goods note: the totals stored in
// the document's header, each a text literal already formatted for printing
// followed by its alias, for the caller to write right after "SELECT ". In
// the foreign currency the amounts are divided by the document's exchange
// factor and carry its currency's symbol; a sale also gets its invoice
// number (local currency) and nine payment-form slots.
class CamposTotalesDocumento {
 public:
  static constexpr int kEspaciosFormaDePago = 9;
  // Told when the foreign amounts of a document cannot be computed.
  static const QString kMensajeFactorCambio;

  explicit CamposTotalesDocumento(const EntornoTotales& entorno) : e_(entorno) {}

  // True with the fragment in salida when the sale exists and everything
  // could be read. False, salida as it was, when the sale is missing, a
  // query fails (the database object has told the user) or, in the foreign
  // currency, the sale has no exchange factor to divide by (the user is
  // told).
  bool Srv_CamposTotalesVenta(qint32 idVenta, QString& salida, bool extranjero = false) const;
  // The same for a goods entry (esEntrada) or a goods exit.
  bool Srv_CamposTotalesES(qint32 idES, QString& salida, bool extranjero = false, bool esEntrada = true) const;

  // The two columns of payment slot n: the description with a colon and
  // the amount formatted, or a NULL pair for an amount of 0.
  QString CamposFormaDePago(int espacio, const QString& descripcion, const Monto& monto) const;

 private:
  // The symbol prefix and the factor of a foreign-currency document; false
  // (the user told) when its factor is not positive.
  bool DatosExtranjero(const clsRecordset& rs, QString& prefijo, TasaImpuesto& factor) const;
  QString Local(const Monto& m) const;
  QString Extranjero(const Monto& m, const QString& prefijo, const TasaImpuesto& factor) const;
  // The printed number of the sale's issued invoice, empty when it has none.
  std::optional<QString> NumeroFactura(qint32 idVenta) const;
  // The payment columns of the sale; nothing when its payments cannot be read.
  std::optional<QString> FormasDePago(qint32 idVenta) const;

  EntornoTotales e_;
};
