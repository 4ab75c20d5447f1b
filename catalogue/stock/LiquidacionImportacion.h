#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "stock/typeDatosImportacion.h"

// The working figures of an import: the shipment in foreign currency, its
// value at the official rate, the customs settlement and the customs agent's
// charges, kept for the import-cost window. It edits a copy of the record
// and never touches the database.
class LiquidacionImportacion {
 public:
  // The amount rows, in the order the window shows them.
  enum Fila {
    kFOB = 0,
    kFlete,
    kSeguro,
    kOtros,
    kCIF,
    kValorAduana,
    kArancel,
    kTasaTesoreria,
    kComisiones,
    kImpuestoLiquidacion,
    kBaseImponible,
    kTotalLiquidacion,
    kTasaEnte,
    kComisionServicios,
    kGastosAdministrativos,
    kTransporteTerrestre,
    kOtrosConceptos,
    kSubTotalAgente,
    kImpuestoAgente,
    kTotalAgente,
    kFilas
  };
  enum Modalidad { kModalidadFOB = 0, kModalidadCFR = 1, kModalidadCIF = 2 };

  explicit LiquidacionImportacion(const typeDatosImportacion& datos = {});

  const typeDatosImportacion& datos() const { return d_; }
  // VAT rates (fractions) of the settlement's class and of the agent's class.
  void establecerTasaLiquidacion(const Monto& tasa) { tasaLiq_ = tasa; }
  void establecerTasaAgente(const Monto& tasa) { tasaAgente_ = tasa; }
  Monto tasaLiquidacion() const { return tasaLiq_; }

  // The customs figures worked out again from the shipment and percentages.
  void recalcular();

  // The value a row shows; derived rows are worked out from the record.
  Monto valor(int fila) const;
  // Stores a typed amount as its row takes it, then recomputes. Rows that
  // only show a result ignore it. An amount whose percentage would divide by
  // zero is refused: false, the record unchanged and the reason in *error.
  bool escribirMonto(int fila, const Monto& monto, QString* error = nullptr);

  // The rows with a percentage button, and the fraction each one edits.
  static bool tienePorcentaje(int fila);
  TasaImpuesto porcentaje(int fila) const;
  // Stores a new fraction for the row and recomputes; false when nothing changed.
  bool establecerPorcentaje(int fila, const TasaImpuesto& fraccion);
  // A percentage answered by the user (as typed, 12 for 12 %) as a fraction:
  // below 0 % counts as 0 %, above 100 % as 100 %.
  static TasaImpuesto fraccionDeRespuesta(const Monto& respuesta);

  void establecerModalidad(int modalidad) { d_.Liquidacion.Ext_CostoModalidad = modalidad; }
  // The official exchange rate; only a rate above zero is taken.
  bool establecerTasaOficial(const TasaImpuesto& tasa);

  // Whether a row is shown for the mode and modality.
  static bool filaVisible(int fila, bool modoMovimiento, int modalidad);

  // The header a new import purchase hands to the window: its settlement
  // number, and the two national tax percentages at 0.5 % where they are 0
  // (percentages already set are kept).
  static typeDatosImportacion cabeceraParaCompra(const typeDatosImportacion& cabecera, const QString& planilla);

 private:
  Monto impuestosImportacion() const;
  typeDatosImportacion d_;
  Monto tasaLiq_;
  Monto tasaAgente_;
};
