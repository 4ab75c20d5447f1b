#pragma once
#include <QString>

#include "RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// The subreports of a payment's receipt that list what the payment did,
// each taking the payment's id (a whole number, "idPagoCuenta"):
// - 71, "Cuentas - SUB Cuentas Afectadas Pago": the account movements the
//   payment settled, with what was open before it, what it applied, the
//   withholdings and the printed number of the movement's document (empty
//   when the movement has none);
// - 72, "Cuentas - SUB Pagos Caja": the payment's cash movements that are
//   not annulled, with their register and means of payment;
// - 77, "Cuentas - SUB Pagos Adelantos": the detail lines of the payments
//   that consumed advances or credits on behalf of this payment.
// Each is listed by the id of its rows, so the receipt prints the same
// order on every engine.
class RamaSubreportesPago : public RamaReporte1 {
 public:
  static constexpr int kCuentasAfectadas = 71;
  static constexpr int kPagosCaja = 72;
  static constexpr int kAdelantosUsados = 77;

  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The query of key n for the payment, with the id bound. False for a key
  // that is none of the three.
  static bool Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idPagoCuenta, ConsultaListadoReporte& q);
};
