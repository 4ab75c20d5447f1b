#pragma once
#include <QString>
#include <QtGlobal>

#include "computed/ConstructorReporteTemporal.h"

// The movement summary of the generation window: for every item and unit
// (per warehouse, or merged in the fiscal variant) its starting quantity,
// what came in and went out since then by kind of movement, and the
// quantity on hand now.
//   general ("resumenkardex"): from the snapshot the user picks; a later
//     stock adjustment of the row's warehouse moves its start forward;
//   fiscal ("resumenkardexfiscal"): one calendar month from its first
//     snapshot, only purchase entries and exits and invoiced sales, no
//     transfers or adjustments.
class ConstructorResumenKardex : public ConstructorReporteTemporal {
 public:
  explicit ConstructorResumenKardex(bool Fiscal) : fiscal_(Fiscal) {}

  // General: the snapshot to start from, chosen by the user among the
  // current inventory's (its code in c.Eleccion); false when none was
  // chosen, or when the inventory has none to offer, which the user is
  // told. Fiscal: nothing to ask.
  bool Preparar(IAplicacion& aplicacion, ContextoReporteTemporal& c) override;
  // The fiscal variant reads the month and year of c.opciones.
  QString Ejecutar(ContextoReporteTemporal& c) override;

  // Fills the run's rows; the run's id, or empty when no snapshot was
  // chosen or found, a statement failed (noted in c.Errores) or the user
  // cancelled. Sets c.Descriptor.
  static QString GenerarResumenKardex(ContextoReporteTemporal& c, bool Fiscal, qint32 Mes, qint32 Anno);

  bool Fiscal() const { return fiscal_; }

  // What the user is told when the inventory has no snapshot with stock to
  // start from.
  static QString TextoSinPuntoDePartida();

 private:
  bool fiscal_;
};
