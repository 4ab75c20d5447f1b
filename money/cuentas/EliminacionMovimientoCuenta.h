#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"
#include "numeros/Monto.h"

class clsDB;
class IComprasCuenta;

// Deleting a movement of a supplier or staff account from the statement.
// A movement that a valid payment touched stays. One that only voided
// payments name is annulled instead (it leaves the balances, and the
// voided payments keep what they name); any other is deleted. Both are one
// guarded statement on the stamp the user was offered and on "no valid
// payment", in one transaction: a payment posted meanwhile leaves the
// deletion writing nothing, and a deletion that got there first makes the
// payment's own guarded update fail. A movement that comes from a purchase
// goes with its purchase, which purchases delete in the same transaction.
// The right is the one that creates the movement: the credit-note right
// of the account kind for a credit, the debit-note right for a charge;
// purchases check their own.
class EliminacionMovimientoCuenta {
 public:
  enum class Resultado {
    Eliminado,
    Anulado,
    NoExiste,
    ConPagos,
    SinPermiso,
    Cancelado,
    // Purchases refused or are not installed.
    CompraRechazada,
    Conflicto,
    Fallido,
  };
  enum class Paso { Movimiento, Compra, Confirmacion };

  struct Movimiento {
    qint32 idMovimientoCuenta = 0;
    QString idCuenta;
    QString Origen;
    qint32 CodigoOrigen = 0;
    Monto Importe;
    qint32 RWVS = 0;
    bool PagosValidos = false;
    bool PagosAnulados = false;
    // The purchase it comes from (0: none).
    qint32 idCompra() const;
  };

  EliminacionMovimientoCuenta(clsDB& db, SesionCaja sesion, std::shared_ptr<IComprasCuenta> compras = nullptr);

  // The whole command with its own messages and question, for a movement of
  // the account kind's tab. `trasEliminar` runs after the commit and before
  // the success message (the statement reloads there).
  Resultado Eliminar(ClaseCuenta clase, qint32 idMovimientoCuenta, const std::function<void()>& trasEliminar = {});

  // The movement of the session's company and branch as it stands; nothing
  // when it could not be read, an id of 0 when there is no such movement.
  std::optional<Movimiento> Leer(qint32 idMovimientoCuenta);
  // Whether the user holds the right that creates such a movement.
  bool Permitido(ClaseCuenta clase, const Movimiento& m) const;

  // The transaction alone on what Leer gave: no question, no message.
  Resultado Ejecutar(const Movimiento& m, QString& motivo);

  static QString Mensaje(Resultado r);

  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
  std::shared_ptr<IComprasCuenta> compras_;
};
