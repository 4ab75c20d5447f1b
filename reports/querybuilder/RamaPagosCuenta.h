#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;
struct AlcanceCompania;

// The payments on account with the account movements each settles and the
// cash or bank movements that paid it, one row per settled movement:
// - 58, "Cuentas - Pagos Recibidos": the receivables' payments of a period
//   and one customer, both asked;
// - 98, "Cuentas - Pagos Emitidos": the payables' payments of a period and
//   one supplier, both asked;
// - 60, "Cuentas -SUB Pagos Realizados": the receivables' payments of all
//   customers, a section of the daily sales summary, with the summary's
//   period as values of the run (PeriodoSeccionResumen; its register is no
//   business of a payment's).
// A payment's money (its cash or bank amount, form and document, and its
// share of the two totals) goes only on its last detail row, the one of
// the highest idPagosCuenta_Detalle, found in the query itself: printing
// the report writes nothing. A payment's credit companion (the row that
// holds the credits it consumed) is listed under the payment it goes with,
// so one payment shows, whole, what it settled on the accounts, the credit
// it used and the money it came in by; the money a supplier was paid
// shows as paid, with the payment's sign. Valid, not annulled payments of
// a non-zero amount (or with a credit of one) only; annulled cash and bank
// movements paid nothing. The company scope is the account movement's
// (company and branch).
class RamaPagosCuenta : public ConstructorDatosReporte {
 public:
  // The side of the accounts a report lists.
  struct Lado {
    QString Cuenta;        // account kind: "CXCOBRAR" or "CXPAGAR"
    QString CampoActor;    // the party column of MovimientoCuenta
    QString TablaActor;    // the party table, also its title
    QString Rotulo;        // the party label of the rows
    qint32 Ficha = 0;      // the party's record card
    // The money of a payment of this side comes in (a customer's) or
    // goes out (a supplier's, stored negative in the registers and banks).
    bool DineroSale = false;
  };
  static Lado LadoDe(int reporte);

  bool Prepara(const QString& modulo, const QString& clave) const override;
  // 60 takes the daily summary's period; 58 and 98 take nothing (they ask).
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False when the period or the party is declined, when a question would
  // be asked while a transaction is open, or (60) without a period.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The query of one side over [inicio, fin) of the payment's date, for
  // one party (empty: every one), in the company scope given.
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const Lado& lado,
                       const QDateTime& inicio, const QDateTime& fin, const QString& actor,
                       ConsultaListadoReporte& q);
};
