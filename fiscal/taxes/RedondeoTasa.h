#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;

// The corrected figures of one stored tax row of a posted document (base,
// exempt amount, tax and the document's discount), as the rounding dialog
// offers them: each may move at most twice the currency's minimum amount
// away from what is stored, measured always from the stored figure, so
// several small corrections never add up to more. Nothing is written here;
// the rounding of the stored row takes the accepted figures.
class RedondeoTasa {
 public:
  // The figures, in the order the dialog shows them.
  enum Casilla : int { kBase = 0, kExento = 1, kImpuesto = 2, kTotal = 3, kDescuento = 4, kAPagar = 5 };
  static constexpr int kCasillas = 6;

  // Reads the document's row of that rate (documents of kind `tipo` of the
  // stored tax rows). TodoOK only when exactly one row has it: with none
  // nothing is loaded, with two the first is shown but never taken. False
  // when the kind is unknown or the query fails.
  bool Cargar(clsDB& db, qint32 tipo, qint32 idDocumento, const TasaImpuesto& alicuota, const Monto& descuento,
              const Monto& minimoMoneda);

  bool TodoOK() const { return todoOK_; }
  bool HayDescuento() const { return !guardado_[kDescuento].esCero(); }
  const QString& IdImpuesto() const { return idImpuesto_; }
  const TasaImpuesto& Alicuota() const { return alicuota_; }
  Monto Tolerancia() const { return tolerancia_; }

  Monto Guardado(int casilla) const { return guardado_[casilla]; }
  // The accepted figure (3 and 5 are the totals of the accepted ones).
  Monto Aceptado(int casilla) const;

  // Takes v for figure 0, 1, 2 or 4 when it lies within the tolerance of
  // the stored one (the tolerance itself included); false otherwise, and
  // the figure keeps what was accepted last.
  bool Proponer(int casilla, const Monto& v);

 private:
  Monto guardado_[kCasillas];
  Monto aceptado_[kCasillas];
  TasaImpuesto alicuota_;
  QString idImpuesto_;
  Monto tolerancia_;
  bool todoOK_ = false;
};
