#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/SesionCaja.h"
#include "cuentas/typeMovimientoCuenta.h"

class clsDB;
class IImpuestosMovimientoCuenta;

// The account ledger's rows (MovimientoCuenta) for the postings: a stored
// row read into the record, and the record written as a new row. Both run
// on the caller's connection, inside its transaction; the writer never
// asks anything (the credit days are asked before, by PedirDiasCredito).
class MovimientosCuenta {
 public:
  MovimientosCuenta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // Clearing empties the record and dates it with the server's time (the
  // four dates alike) without a query. Loading returns Vencimiento equal to
  // Fecha, whatever due date is stored. False for an id without a row.
  bool CargarMovimientoCuenta(typeMovimientoCuenta& m, qint32 idMovimientoCuenta, bool limpiar);

  // Before the transaction: asks the credit days of the movement's customer,
  // or of its supplier when it has no customer (proposing that party's
  // terms, in its words), and moves Vencimiento that many calendar days on
  // (its absolute value; a cancelled prompt keeps the proposal).
  void PedirDiasCredito(typeMovimientoCuenta& m);
  static QString TextoDiasCreditoProveedor();

  // Writes the record as a new row of the account, in the caller's
  // transaction, and gives the record its key. Unless the credit days were
  // asked, the due date of a sale, a return or a commission payment is its
  // date; purchases and credit notes keep the caller's. With withholdings
  // the tax object gives the VAT withheld and writes the movement's tax
  // rows. False with the reason when a statement or the tax rows failed;
  // the caller rolls back.
  bool AgregarMovimientoCuenta(typeMovimientoCuenta& m, IImpuestosMovimientoCuenta* impuestos,
                               const QString& idCuenta, bool diasPedidos, bool sinRetenciones, QString& motivo);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
