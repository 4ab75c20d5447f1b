#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "cuentas/ClaseCuenta.h"
#include "numeros/Monto.h"

class clsDB;

// What a note or advance is asked for: the account and its party, the side
// (a credit: a credit note or an advance; else a charge), what the amount
// dialog proposes and how the money of an advance is taken.
struct SolicitudNotaCuenta {
  ClaseCuenta clase = ClaseCuenta::Cobrar;
  QString idCliente;
  QString idProveedor;
  QString idPersonal;
  bool credito = false;
  // Proposed amount before taxes and concept.
  Monto monto;
  QString concepto;
  // Forced on for an advance and for a plain customer charge.
  bool sinImpuesto = false;
  // Forced off for a charge.
  bool adelanto = false;
  // Advances only: the voucher is offered after the commit.
  bool imprimirComprobante = false;
  // Without it the proposed values are taken as the dialog would accept them.
  bool mostrarDialogo = true;
  // Advances only: the money goes through the cash box without asking how.
  bool soloEfectivo = false;
  // The origin of a charge: "NDEBITO" or a payroll code ("P.SUELDO", ...).
  QString origenDebito = QStringLiteral("NDEBITO");
  // Advances only: what else the advance pays, written in its transaction
  // once the movement and its money are, before the commit, with the new
  // movement; false rolls all back and the note tells nothing (the step's
  // owner does).
  std::function<bool(clsDB& db, qint32 idMovimientoCuenta)> dentroTransaccion;

  // The party code of the account's kind.
  const QString& Parte() const {
    return clase == ClaseCuenta::Cobrar ? idCliente : clase == ClaseCuenta::Pagar ? idProveedor : idPersonal;
  }
};
