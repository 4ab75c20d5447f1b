#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bancos/INuevoMovimientoBancoCuenta.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// One open movement of an account as the movements window lists it, with
// the account's balance after it.
struct FilaMovimientoBancoCuenta {
  qint32 idMovimiento = 0;
  // As stored: the server's wall clock, held without a time zone (UTC).
  QDateTime Fecha;
  QDateTime FechaLiberacion;
  // Its funds are not available yet ("now" is before its release date).
  bool Diferido = false;
  QString idOperacionBanco;
  QString Documento;
  QString InfoAdic;
  QString Beneficiario;
  bool Entrada = false;
  ::Monto Monto;
  ::Monto MontoComision;
  ::Monto Retencion;
  bool Conciliado = false;
  ::Monto Saldo;

  // "InfoAdic Beneficiario: X", trimmed.
  QString Detalles() const;
};

// The open period of one account: its opening balance (the closing
// balance of its newest valid closing, 0 before the first), its open
// movements that are not annulled, oldest first (ties by number), and the
// period's figures.
struct CuentaBancoAbierta {
  QString idCB;
  ::Monto SaldoInicial;
  ::Monto Total;
  // The opening balance and the movements already released; a movement
  // not released yet is out of it whichever its direction, so that
  // Disponible + Diferido + Bloqueado is the total.
  ::Monto Disponible;
  // Incomes (and zeros) not released yet.
  ::Monto Diferido;
  // Expenses not released yet.
  ::Monto Bloqueado;
  ::Monto Conciliado;
  ::Monto NoConciliado;
  std::vector<FilaMovimientoBancoCuenta> Filas;
};

// The work of the bank movements window on one company bank account: its
// open movements with their running balance and figures, the operations a
// new movement may be of, recording a movement through the bank movement
// builder, and deleting a movement the window recorded itself while it is
// still open. Every operation needs the window's right.
class MovimientosBancoCuenta {
 public:
  static constexpr qint32 kPermiso = 26084;

  enum class Eliminacion {
    Eliminado,
    // No open movement of the window's own has that number (recorded
    // elsewhere, closed or deleted meanwhile): nothing deleted.
    Rechazado,
    SinPermiso,
    Fallido,
  };

  using Verificador = std::function<bool(qint32 permiso)>;

  // Without a rights check the running program's; without a builder the
  // bank movement builder on this connection and session.
  MovimientosBancoCuenta(clsDB& db, SesionCaja sesion, Verificador verificar = {},
                         std::shared_ptr<INuevoMovimientoBancoCuenta> nuevo = {});

  bool PermisoOK() const { return permiso_; }

  // The company's active accounts, by code; nothing when unreadable.
  std::optional<std::vector<QString>> CuentasActivas();
  // The opening balance of an account's open period; nothing when
  // unreadable.
  std::optional<::Monto> SaldoJornadaAnterior(const QString& idCB);
  // The open period of an account as the server's clock sees it now;
  // nothing when unreadable or without the right.
  std::optional<CuentaBancoAbierta> Cargar(const QString& idCB);
  // A movement of the period marked (or unmarked) as reconciled: its row
  // takes the state and the reconciled and unreconciled figures follow at
  // once, as a new load would give them. False when the period has no such
  // movement (nothing changes).
  static bool MarcarConciliado(CuentaBancoAbierta& cuenta, qint32 idMovimiento, bool conciliado);

  // The operations of a direction (1 incomes, 2 expenses, else all) as
  // code and description, incomes first; nothing when unreadable.
  std::optional<std::vector<std::pair<QString, QString>>> Operaciones(qint32 direccion);
  // The query behind Operaciones, for the pick-one list.
  QString SQLOperaciones(qint32 direccion) const;

  // Records a movement of the operation on the account through the bank
  // movement builder (which asks the user first and writes in its own
  // transaction): reconciled and the window's own, with the VAT breakdown
  // for expenses. The new idMovimiento; 0 when nothing was recorded.
  qint32 Agregar(const QString& idCB, const QString& codigoOperacion, qint32 direccion);
  bool AgregarDisponible() const { return nuevo_ && nuevo_->Disponible(); }

  Eliminacion Eliminar(qint32 idMovimiento);

 private:
  clsDB& db_;
  SesionCaja sesion_;
  bool permiso_ = false;
  std::shared_ptr<INuevoMovimientoBancoCuenta> nuevo_;
};
