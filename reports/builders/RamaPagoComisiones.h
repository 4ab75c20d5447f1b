#pragma once
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// The voucher of a commission payment to a staff member and its two
// subreports, each composed here from the payment's number ("idPago", a
// whole number); no SQL text from the caller is ever run:
// - 107, "Comisiones - Pagos Comisiones": the payment's own row (number,
//   the label "PERSONAL:", the staff member's name, no collector, the
//   amount paid = the commissions of its service lines plus its bonuses,
//   the day it was made and the user who prints it). Before its row it
//   places 108 in slot 1 and 109 in slot 2, both with the payment's
//   number; the slots a voucher shows beyond those (3 and 4) never keep a
//   design an earlier run left there.
// - 108, "Comisiones - SUB Pagos Comisiones Servicios": every staff line of
//   a service instalment the payment paid, with its order, item, patient,
//   role, instalment and amounts, by order, line and instalment;
// - 109, "Comisiones - SUB Pagos Comisiones Bonificaciones": the bonuses it
//   paid, by day and number.
// The number names the payment: the report's company choice does not hide
// the voucher of a payment just made.
class RamaPagoComisiones : public RamaReporte1 {
 public:
  static constexpr int kComprobante = 107;
  static constexpr int kServicios = 108;
  static constexpr int kBonificaciones = 109;

  // 107 takes what its callers send; 108 and 109 the payment's number.
  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The query of report n (107, 108 or 109) for the payment, with the
  // number bound; `usuario` is who prints the voucher. False for any other
  // key.
  static bool Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idPago, const QString& usuario,
                       ConsultaListadoReporte& q);
};
