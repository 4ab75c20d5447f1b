#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "stock/typeDatosImportacion.h"
#include "typeCostoImportacion.h"

class clsRenglonESInventario;

// The import side of the lines of a goods entry: the totals shown in
// import mode, the document's import costs summed from the lines for the
// customs settlement, the accepted settlement spread back over the lines
// (each line's landed unit cost), and the check that every line is of one
// tax class.
//
// The settlement's freight, insurance, other costs and the customs agent's
// charges are document amounts. Each one is shared out over the lines by
// weight (FOB value for the first three, customs value for the agent's),
// exactly and rounded half to even once; the shares of the lines add up to
// the document amount to the last ten-thousandth: what a line's rounding
// leaves over goes on to the next line, and the line that closes the
// sharing is the one with the smallest quantity, which can take it.
class ImportacionMercancia {
 public:
  struct Totales {
    Monto CIF;          // foreign currency
    Monto ValorAduana;  // local currency
    Monto Derechos;     // tariff and both national taxes
  };

  // Sums over the lines of unit figure x quantity.
  static Totales TotalesImportacion(const clsRenglonESInventario& c);

  // The document totals for the settlement: line 1 gives currency, factors
  // and percentages; FOB, freight, insurance and other costs add up by the
  // cost modality (a CFR or CIF line turns the document into one), the CIF
  // amount always; then customs value and tariff rounded to cents and the
  // national taxes cut to cents.
  static typeCostoImportacion SumaCostosImportacion(const clsRenglonESInventario& c);

  // What one line took of the document's amounts, as totals of the line
  // (unit share x quantity).
  struct Parte {
    Monto Flete;
    Monto Seguro;
    Monto Otros;
    Monto Comisiones;
  };

  // Spreads the accepted settlement over the lines: each gets its share of
  // freight, insurance and other costs by FOB value (none when the document
  // FOB is 0), the settlement's percentages, its customs figures worked out
  // unrounded from its CIF unit cost, its share of the agent's charges by
  // customs value (kept on the line, not part of the landed cost), the
  // landed unit cost, no discount, and its tax again. Every line or none:
  // a figure out of range throws std::overflow_error with the lines as
  // they were. The parts of each line, in line order.
  static QList<Parte> DistribuirCostoImportacion(clsRenglonESInventario& c, const typeCostoImportacion& costoEntrada,
                                                 const typeDatosAgenteAduanal& costoAduana);

  // Whether every line has the tax class and exempt flag of line 1; those
  // two come back in clase and exento (untouched with no lines). The first
  // line in conflict is named in a warning when avisar.
  static bool UnicaClaseImpuestoExentoOKImportacion(const clsRenglonESInventario& c, qint32& clase, bool& exento,
                                                    bool avisar);
  // The line (1-based) that breaks the single class, 0 for none.
  static qint32 RenglonEnConflicto(const clsRenglonESInventario& c);
  // The warning's text for that line.
  static QString MensajeConflictoClase(const clsRenglonESInventario& c, qint32 renglon);
  static QString TituloConflictoClase() { return QStringLiteral("No se puede validar importación"); }

  // The amount `total` shared by the weights (same order), each share a
  // unit figure per quantity: sum over i of unit_i x cantidad_i equals the
  // total where the closing line's quantity allows (always with one of
  // quantity 1). A line of weight or quantity 0 gets 0. Throws
  // std::overflow_error.
  static QList<Monto> RepartirPorUnidad(const Monto& total, const QList<Monto>& pesos, const QList<Monto>& cantidades);
};
