#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// The money of a register's current shift, summed by the database: its
// movements of the session's company and branch that carry no shift number
// yet, above its latest closing, leaving annulled ones out. The balance
// takes every payment form; the cash only "EFECTIVO" and the change "VUE".
class SaldoCaja {
 public:
  struct Saldos {
    Monto Total;
    Monto Efectivo;
  };

  // What a closing stamps and records besides the window's totals, from one
  // reading: its movements (annulled ones too, which it stamps), and the
  // sums of those not annulled: the balance, the cash and the openings.
  struct Turno {
    qint32 Movimientos = 0;
    Saldos Saldo;
    Monto Aperturas;
  };

  SaldoCaja(clsDB& db, SesionCaja sesion);

  // `idCierreAnterior` is the latest closing's movement (-1: none). Nothing
  // when the sum could not be read.
  std::optional<Saldos> Leer(const QString& idCaja, qint32 idCierreAnterior);
  std::optional<Turno> LeerTurno(const QString& idCaja, qint32 idCierreAnterior);
  // One payment form's balance; "EFECTIVO" means the cash (with "VUE").
  std::optional<Monto> SaldoFormaDePago(const QString& idCaja, qint32 idCierreAnterior, const QString& forma);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
