#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"

class clsDB;
class clsSQLSyntaxEngine;
struct ArgumentosVentanaBusqueda;
struct ResultadoVentanaBusqueda;

// Reprinting or voiding a payment on account from the statement's
// customer and supplier tabs: the user picks one of the account's payments
// in the search window, newest first, and it goes to the receipt printing
// or to the void. Offered are the valid payments not voided that settled a
// movement of that account in the session's company and branch, also those
// paid only with credits (no money); never a credit-reduction companion.
// Voiding needs a route right of the account kind (the void itself then
// asks the right of the payment's own route); reprinting needs none.
class ReimpresionPagosCuenta {
 public:
  static constexpr qint32 kLimite = 2500;
  using Buscar = std::function<bool(const ArgumentosVentanaBusqueda&, ResultadoVentanaBusqueda&)>;

  // buscar: the search window (the program's generic one by default).
  ReimpresionPagosCuenta(clsDB& db, SesionCaja sesion, Buscar buscar = nullptr);

  // The query of the payments offered for the account, with its codes as
  // literals of the connected dialect.
  static QString ConsultaPagos(const clsSQLSyntaxEngine& s, ClaseCuenta clase, const QString& idCompania,
                               const QString& idSedeCompania);

  // True when a payment was voided: the tab reloads then.
  bool ReimprimirAnularPago(ClaseCuenta clase, bool anular);

 private:
  clsDB& db_;
  SesionCaja sesion_;
  Buscar buscar_;
};
