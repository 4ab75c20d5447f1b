#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/SesionCaja.h"
#include "cobros/AcuerdoCreditoVenta.h"

class clsDB;
struct EncabezadoVenta;
class IImpuestosMovimientoCuenta;

// The receivable of a sale left on the customer's account, or of a return
// turned into customer credit: one row of "CXCOBRAR" in the account ledger
// with the sale's taxes. The terms are settled before the posting begins
// (Preparar, which may ask); the row is written inside the posting's
// transaction (Generar, which never asks). Monto follows the ledger's sign:
// negative when the customer owes, positive in its favour.
class CuentaPorCobrarVenta {
 public:
  CuentaPorCobrarVenta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // A return (GranTotal below 0) is a credit note with no question; a sale
  // takes the preset terms, or the customer's credit days confirmed in the
  // charge-to-account window (another customer only without clienteFijo).
  // False when the window was cancelled or is not available (the reason
  // then says so).
  bool Preparar(const EncabezadoVenta& e, bool clienteFijo, const CreditoPreestablecido& preestablecido,
                AcuerdoCreditoVenta& acuerdo, QString& motivo);

  // Inside the caller's transaction: writes the row and its tax rows, and
  // sets the header's due date and payment-mode text. False with the
  // reason; the caller rolls back.
  bool Generar(EncabezadoVenta& e, const AcuerdoCreditoVenta& acuerdo, IImpuestosMovimientoCuenta& impuestos,
               qint32& idMovimientoCuenta, QString& motivo);

  // What the sale's payment form reads once it is on the account: a sale
  // "Crédito: N Días." ("Crédito: 1 Día." for one), whatever its days (a
  // sale of 0 or 1 day is still not paid); a return kept as the
  // customer's credit "Crédito".
  static QString DescripcionModoPago(qint32 dias, bool notaCredito = false);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
