#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "numeros/Monto.h"
#include "precios/IUbicadorPrecio.h"

class clsDB;
class clsRenglonFactura;
class IImpuesto;

// The money operations across the lines of a sale: the global discount,
// re-pricing every line in a foreign currency, and the questions a document
// asks before it is issued (one foreign currency, one factor, one tax) and
// the unit abbreviations the fiscal printers print.
//
// Each operation that changes lines works on copies and puts them in the
// sale only when every line could be done, with their tax rows rewritten
// at the rate of each line's class: a failure leaves every line, every tax
// row and what the sale knew of its currency as they were.
class PreciosVenta {
 public:
  static constexpr qint32 kDescuentoAplicado = 35187;       // "Descuento aplicado con éxito"
  static constexpr qint32 kPedirFactorCambio = 35529;       // "Introduzca el factor de cambio..."
  static constexpr qint32 kErrorRecalcularPrecios = 10029;  // "Error al intentar recalcular precios"

  // Modes of settling the currency and factor of a re-pricing.
  static constexpr qint32 kMonedaExtranjeraMarcada = 0;  // the currency marked foreign, its stored factor
  static constexpr qint32 kPedirFactor = 1;              // the currency given, the user types the factor
                                                         // any other value: both as given

  // Without an engine the catalogue's prices are used.
  PreciosVenta(clsRenglonFactura& lineas, clsDB& db, std::shared_ptr<IUbicadorPrecio> precios = nullptr);

  // A percentage (decimals allowed) off the tax-inclusive price of every live line
  // (read-only lines too with ignorarSoloLectura), replacing any earlier
  // discount; a discount above 100 % leaves the line at price 0. With
  // pedir the percentage is asked first, shown with valor, which receives
  // the one typed. False when the question was cancelled or the percentage
  // is negative (nothing changes); true with no lines (a beep) or once
  // applied (a message says so).
  bool DescuentoGlobal(Monto& valor, bool pedir, bool ignorarSoloLectura);

  // Prices every live line again in the currency at the factor (a factor
  // of 0 or less is 1), settled by modo as above; removed lines keep their
  // prices. Every discount is cleared. True when every live line was
  // priced; false when the factor question was cancelled (error left
  // empty) or when the currency or a line's price was not found (error
  // says which), and then nothing changed.
  bool RefrescarPrecioExt(QString& moneda, qint32 modo, Monto& factor, QString* error = nullptr);

  // True when every live line has one foreign currency, given with its
  // symbol; exitoEnMoneda becomes true when the answer is the one already
  // known. With no lines: true, no currency, exitoEnMoneda false.
  bool UnicaMonedaExtranjera(QString& moneda, QString& simbolo, bool& exitoEnMoneda);

  // True when every live line has one exchange factor, given in factor
  // (1 with no lines or when they differ).
  bool UnicoFactorDeCambio(Monto& factor) const;

  // True when the taxed live lines (exempt ones aside) share one tax class
  // and one rate. When the tax engine knows the class's tax, exitoEnImpuesto
  // is true and descriptor its short name with the rate, "IVA (16%)";
  // otherwise descriptor is left empty. With no lines descriptor is left
  // as it was.
  bool UnicoImpuesto(QString& descriptor, bool& exitoEnImpuesto, IImpuesto* impuestos = nullptr) const;

  // The unit abbreviation of every line, of line `id`: a unit not shown is
  // printed without one unless the line's quantity came by itself.
  void CompletarInfoTodosLosRenglones();
  void CompletarInfoRenglon(qint32 id);

 private:
  // The candidate of a scan: the first live line, else the first line.
  qint32 PrimeraLineaViva() const;

  clsRenglonFactura& lineas_;
  clsDB& db_;
  std::shared_ptr<IUbicadorPrecio> precios_;
};
