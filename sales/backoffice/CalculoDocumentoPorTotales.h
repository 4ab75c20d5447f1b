#pragma once
#include <QString>

#include <memory>
#include <optional>

#include "backoffice/TotalesDocumentoPorTotales.h"

class clsImpuesto;

// The arithmetic of a document recorded by its totals: amounts typed one
// box at a time, turned by the tax engine into each class's tax and
// withholding. A typed tax sets the base (tax / rate); a class whose rate
// is 0 has no base to derive and refuses the tax. The rounding check lets
// the user move a derived base by at most 0.04 to match the printed one.
// In memory only: no query runs.
class CalculoDocumentoPorTotales {
 public:
  static constexpr qint64 kMaximoRedondeo = 400;  // 0.04 in ten-thousandths

  // impuestos: the tax engine with the rate table (and the customer's
  // withholding scheme) loaded, empty for a new document or with the tax
  // rows of a stored one, which the record then shows.
  explicit CalculoDocumentoPorTotales(std::shared_ptr<clsImpuesto> impuestos);

  const TotalesDocumentoPorTotales& Totales() const { return t_; }
  const clsImpuesto& Impuestos() const { return *impuestos_; }
  std::shared_ptr<const clsImpuesto> CopiaImpuestos() const;

  // Refreshes the record from the engine; recalcular first hands it the
  // exempt amount and the bases. False on overflow.
  bool Totalizar(bool recalcular);

  // Each typed amount is taken positive and totals again (a typed total is
  // then replaced). False with the reason when refused: nothing changes.
  bool EstablecerExento(const Monto& monto, QString& motivo);
  bool EstablecerBase(int clase, const Monto& monto, QString& motivo);
  // Sets the class's base from a typed tax; its adjustment returns to 0.
  bool EstablecerImpuesto(int clase, const Monto& impuesto, QString& motivo);
  // The base the user reads on the fiscal document: kept as the class's
  // adjustment when within 0.04 of the base, else refused.
  bool AjustarRedondeo(int clase, const Monto& baseDocumento, QString& motivo);
  // A typed total: greater than 0.
  bool EstablecerTotal(const Monto& total, QString& motivo);

  // |tax| / |rate|, exact, half to even to four decimals; no value for a
  // rate of 0 or when it does not fit.
  static std::optional<Monto> BaseDeImpuesto(const Monto& impuesto, const TasaImpuesto& alicuota);
  // The adjustment for a base the document prints, or no value when the
  // difference passes 0.04.
  static std::optional<Monto> Redondeo(const Monto& base, const Monto& baseDocumento);

 private:
  static bool claseValida(int clase, QString& motivo);

  std::shared_ptr<clsImpuesto> impuestos_;
  TotalesDocumentoPorTotales t_;
};
