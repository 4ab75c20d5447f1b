#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "cuentas/ClaseCuenta.h"
#include "cuentas/typeMovimientoCuenta.h"
#include "numeros/Monto.h"

class clsDB;

// The rules of the account ledger (MovimientoCuenta) that every posting of
// the accounts relies on: the sign of a new movement, what is still open of
// it, and how a payment, the use of a credit, a prompt-payment discount or
// a void moves its settled amount. The stored forms write on the caller's
// connection, inside the caller's transaction, and never ask anything.
//
// Sign rule: a charge (invoice, debit note, payroll item) has Monto = minus
// the amount and Debe = the amount; a credit (credit note, advance) has
// Monto = plus the amount and Haber = the amount. What is open is
// Monto + Cancelado, and it always lies between 0 and Monto: a movement is
// never settled beyond its amount nor reopened beyond it.
class LibroCuentas {
 public:
  explicit LibroCuentas(clsDB& db) : db_(db) {}

  // What moves the settled amount of a movement (x the amount applied, v
  // and r the VAT and other withholdings of a voided detail row):
  enum class Efecto {
    // a payment settles a charge: Cancelado and Haber grow by x; the date
    // of the last payment is the payment's
    PagoDeCargo,
    // a payment consumes a credit, or applies an annulment entry: Cancelado
    // shrinks by x, Debe grows by x; the date of the last payment too
    ConsumoDeCredito,
    // a voided payment's own detail: Cancelado and Haber shrink by x; the
    // withholdings by v and r
    AnulacionDePago,
    // the detail of a voided payment's credit use: Cancelado grows by x,
    // Debe shrinks by x
    AnulacionDeRebaja,
    // a prompt-payment discount granted: Cancelado and Haber grow by x
    DescuentoProntoPago,
  };

  struct Aplicacion {
    ::Monto monto;              // x
    ::Monto retencionImpuesto;  // v
    ::Monto retencion;          // r
  };

  // The state of a movement that the effects read and write.
  struct Estado {
    ::Monto Monto;
    ::Monto Cancelado;
    ::Monto Debe;
    ::Monto Haber;
    ::Monto TotalRetencionesIVA;
    ::Monto TotalRetencionesOtros;
  };

  enum class Resultado {
    Aplicado,
    // the movement changed since it was read, is no longer valid or open,
    // or was voided: nothing was written ("Conflicto de concurrencia")
    Conflicto,
    // the amount cannot be applied (beyond what is open or was settled,
    // out of range): nothing was written
    Rechazado,
    // a statement failed: the caller rolls back
    Error,
  };

  // Cuentas.TienePagosMovimiento: whether a payment of any state (voided
  // ones too) names a movement of that account, origin and document. No
  // value when the question could not be asked: that is never "no
  // payments", so a caller that would delete the document refuses.
  std::optional<bool> TienePagosMovimiento(ClaseCuenta clase, const QString& origen, qint32 codigoOrigen);

  // Cuentas.AplicarSignoMovimiento: Monto and MontoBruto come positive;
  // Debe or Haber take the amount, Monto and MontoBruto the sign, and
  // Cancelado starts at 0.
  static void AplicarSignoMovimiento(typeMovimientoCuenta& m, bool cargo);

  // Monto + Cancelado: 0 when settled, negative while a charge is owed,
  // positive while a credit can be used.
  static ::Monto SaldoAbierto(const ::Monto& monto, const ::Monto& cancelado) { return monto + cancelado; }
  static ::Monto SaldoAbierto(const typeMovimientoCuenta& m) { return m.Monto + m.Cancelado; }
  static bool EsCargo(const ::Monto& monto) { return monto.esNegativo(); }

  // The effect on a state in memory. False, with the state untouched and
  // the reason, when the result would leave the open amount outside 0 ..
  // Monto, when the amount is negative where the rule takes it positive,
  // or when an amount overflows.
  static bool AplicarEfecto(Estado& e, Efecto efecto, const Aplicacion& a, QString* motivo = nullptr);

  // The effect on the stored movement: read, recomputed here, written back
  // only while its stamp, its settled amount and (for a payment, a credit
  // use or a discount) its being valid and not annulled are as read.
  // `fechaPago` is the posting's server time (payments and credit uses);
  // `lote` the open upload batch (0 or below: none). `estado` gets the
  // state written.
  Resultado AplicarEfectoGuardado(qint32 idMovimientoCuenta, Efecto efecto, const Aplicacion& a,
                                  const QDateTime& fechaPago, qint32 lote, QString& motivo,
                                  Estado* estado = nullptr);

  // The reason of every Conflicto.
  static QString TextoConflicto() { return QStringLiteral("Conflicto de concurrencia"); }

 private:
  clsDB& db_;
};
