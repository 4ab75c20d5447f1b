#pragma once
#include <QString>

#include <optional>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class IDialogosCaja;

// What a closing asks before it writes anything: whether sales paid in
// this shift still lack their invoice, and the float left in the register
// for the next shift.
class ChequeosCierre {
 public:
  static constexpr qint32 kPermisoFondo = 407;
  static constexpr qint32 kPermisoSinFactura = 493;

  ChequeosCierre(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos);

  // True when the closing may go on: the user may close past unprinted
  // invoices, no realised sale paid in the register's current shift lacks
  // an invoice (a document of type 0 or 6), or the user chose to go on. A
  // query that fails stops the closing.
  bool VerificarVentasSinFactura(const QString& idCaja);
  // The float, between 0 and the cash (both included), asked again until
  // it is or the cashier cancels (nothing). Without the right, or with
  // negative cash, 0 without a question.
  std::optional<Monto> PedirFondoCaja(const Monto& efectivo);

 private:
  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
};
