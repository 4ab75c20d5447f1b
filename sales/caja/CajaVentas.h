#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "caja/typeMovimientoCaja.h"
#include "caja/typeOperacionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class IListaSeleccion;

// The small facts about cash that the cash windows, the payment entry, the
// purchases and the sale controller share: the box of this workstation,
// whether a box is open, the rules of a cash operation, the bank account a
// box deposits into, a stored movement and the company's bank accounts fit
// for a use. A box is open while its newest opening ("APERTURA") is newer
// than its newest closing ("CIERRE").
class CajaVentas {
 public:
  CajaVentas(clsDB& db, SesionCaja sesion, CacheCaja& cache = CacheCaja::Proceso());

  static QString FormaDePagoEfectivo() { return QStringLiteral("EFECTIVO"); }
  static QString FormaDePagoCheque() { return QStringLiteral("CHQ"); }
  // The code the windows start a code field with, and the box of a
  // workstation that has none.
  static QString CodigoPredeterminado() { return QStringLiteral("DEF"); }
  static QString OperacionApertura() { return QStringLiteral("APERTURA"); }
  static QString OperacionCierre() { return QStringLiteral("CIERRE"); }
  // The closing's withdrawal of all but the float.
  static QString OperacionRetiroCaja() { return QStringLiteral("RETIROCAJA"); }
  // The change handed back to a customer: money out of the register's cash.
  static QString FormaDePagoVuelto() { return QStringLiteral("VUE"); }
  // No payment form: the closing's two movements.
  static QString FormaDePagoNoAplica() { return QStringLiteral("N/A"); }

  // The operation's rules. Clearing empties the record without a query.
  // False when there is no such operation (the record stays as it was).
  bool CargarOperacionCaja(typeOperacionCaja& op, const QString& codigo, bool limpiar);
  // The box of this workstation, read again when refrescar or not read
  // yet; "DEF" when the workstation has none.
  QString CajaEstacion(bool refrescar);
  bool CajaRecibeEfectivo();
  // The bank account the box deposits its cash into; empty when none.
  QString CuentaBancariaEfectivoCaja(const QString& idCaja);
  // A stored movement. Clearing empties every field but Fecha and CBDestino
  // without a query. False when there is no such movement.
  bool CargarMovimientoCaja(typeMovimientoCaja& m, qint32 idMovimiento, bool limpiar);
  // The newest movement of an operation in a box (this workstation's when
  // the box is empty; the box is then filled for the caller) of the
  // session's company and branch, looking at the `limite` newest (the
  // oldest of them is taken; `limite` comes back as the rows read). With no
  // movement the id is -1 and the amount 0, the date and the limit stay.
  // False when the query failed.
  bool UltimoMovimientoOperacionCaja(qint32& idMovimiento, QString& idCaja, QDateTime& fecha, qint32& limite,
                                     const QString& operacion, bool mostrarErrores, Monto& monto);
  // Whether the box (this workstation's when empty) is open. With usarCache
  // the box's own answer of the last reading is taken when there is one.
  // A closed box is told to the user when avisar, every time. omitir
  // answers open at once.
  bool EstadoCaja(QString& idCaja, qint32& idApertura, qint32& idCierre, bool avisar, QDateTime& fechaApertura,
                  QDateTime& fechaCierre, bool usarCache, bool omitir);
  bool EstadoCaja(const QString& idCaja, bool avisar, bool usarCache);
  // The box's state read now on this connection (the posting's own,
  // inside its transaction), never from what was remembered; nothing when
  // it cannot be read. Asks nothing.
  std::optional<bool> EstadoCajaActual(const QString& idCaja);
  // Money may go into the box now, as read on this connection: empty when
  // it is open, else why not (closed, or its state unreadable).
  QString MotivoCajaNoDisponible(const QString& idCaja);
  // The cash in the box's drawer now (this workstation's box when empty):
  // its cash and change movements of the session's company and branch
  // since its latest closing, leaving annulled ones out. Nothing when it
  // cannot be read.
  std::optional<Monto> EfectivoEnCaja(const QString& idCaja);
  // A refund of `devolver` in cash (above 0) leaves the drawer short of
  // nothing: empty when the drawer holds it, else why not and what the
  // cashier can do instead: the forms `otrasFormas` gives (asked only on a
  // refusal) and, with `aCuentaDelCliente`, the customer's credit.
  QString MotivoEfectivoInsuficiente(const QString& idCaja, const Monto& devolver,
                                     const std::function<QStringList()>& otrasFormas, bool aCuentaDelCliente);
  // The refusal itself, for a drawer holding `efectivo`.
  static QString TextoEfectivoInsuficiente(const Monto& efectivo, const Monto& devolver,
                                           const QStringList& otrasFormas, bool aCuentaDelCliente);
  // Money of `salida` (above 0) paid out of the drawer in cash (a
  // purchase or expense, a cash-out, a card cash advance, an account's
  // payment) leaves it short of nothing: empty when the drawer
  // holds it, else why not, followed by `queHacer` (what the cashier can do
  // instead). Read on this connection: inside a posting, after the
  // register's lock.
  QString MotivoSalidaEfectivoInsuficiente(const QString& idCaja, const Monto& salida, const QString& queHacer);
  static QString TextoSalidaEfectivoInsuficiente(const Monto& efectivo, const Monto& salida, const QString& queHacer);
  // The company's bank accounts for the uses asked (a use not asked is no
  // condition; none asked lists every account), into the list, cleared
  // first, with its first entry selected. True when accounts were listed.
  bool LlenarCuentasBancarias(IListaSeleccion& lista, bool activo, bool recibeDesdeCaja, bool dvo, bool dpv, bool dcc,
                              bool dcp);

  const SesionCaja& Sesion() const { return sesion_; }
  CacheCaja& Cache() { return cache_; }

 private:
  std::optional<bool> leerEstado(const QString& idCaja, qint32& idApertura, qint32& idCierre,
                                 QDateTime& fechaApertura, QDateTime& fechaCierre, bool mostrarErrores);

  clsDB& db_;
  SesionCaja sesion_;
  CacheCaja& cache_;
};
