#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"
#include "numeros/Monto.h"

class clsDB;

// What the statement window reads besides the movement list: the party's
// name and last payment, its cached ageing, the sums of every party's
// cached ageing, and the next or previous party of an account.
class ConsultasEstadoCuenta {
 public:
  // One party's cached balances (or the sums over every party).
  struct Saldos {
    QDateTime Actualizado;
    Monto Pendiente;
    Monto Vencido;
    Monto Vencido30;
    Monto Vencido60;
    Monto Vencido90;
  };

  ConsultasEstadoCuenta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // Empty when the party does not exist or the query fails.
  QString NombreActor(ClaseCuenta clase, const QString& codigo);
  // The latest payment applied to any movement of the party in the
  // account, company and branch, whatever its state; null when none.
  QDateTime UltimoPago(ClaseCuenta clase, const QString& codigo);
  // The party's cached row in the session's company and branch; none
  // when there is no row (an empty code never has one).
  std::optional<Saldos> SaldosActor(ClaseCuenta clase, const QString& codigo);
  // The sums of every party's cached row in the company and branch; none
  // when there is no row at all.
  std::optional<Saldos> TotalesSaldos(ClaseCuenta clase);
  // The party code after (or before) `codigo` among the movements of the
  // account in the company and branch (of any state), in code order; none
  // at either end.
  std::optional<QString> ActorVecino(ClaseCuenta clase, const QString& codigo, bool adelante);

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
