#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

#include "caja/SesionCaja.h"
#include "cuentas/clsRenglonPagoACuenta.h"
#include "numeros/Monto.h"

class clsDB;
class clsRenglonFormaDePago;
class clsRenglonRetencionesISLR;

// Posting one payment on account in one transaction: the payment row, the
// detail rows that settle its movements, the money through the cash
// register or the bank, the companion row of the credit it used (always
// written, dated as the payment) with the credits consumed, and the
// income-tax withholding vouchers. Everything the posting needs is settled
// before it begins: the lines, the credits, the withholdings and the money
// lines filled by the payment request; the movements are read then and
// rewritten inside only while nobody changed them meanwhile. It asks and
// shows nothing; messages, receipts and the drawer belong after it.
class PosteoPagoCuenta {
 public:
  // The amounts of the payment window.
  struct Totales {
    Monto TotalOperacion;    // the lines, with and without taxes
    Monto CreditoUtilizado;  // the credit lines, gross
    Monto MontoAPagar;       // TotalOperacion - CreditoUtilizado
    Monto RetencionesISLR;
    Monto NetoAPagar;  // MontoAPagar - RetencionesISLR: the money asked
    // The credit lines: gross, their withholdings and net.
    Monto TotalCredito;
    Monto RetencionesCredito;
    Monto NetoCredito;
  };
  static Totales Calcular(const clsRenglonPagoACuenta& lineas, const clsRenglonPagoACuenta* creditos,
                          const clsRenglonRetencionesISLR* retenciones);
  // The most credit the payment may still take: what the lines total less
  // the withholdings and the credit already chosen. Taking the chosen
  // credit off only once is what lets a second use of the credit window
  // see the right room.
  static Monto CreditoDisponible(const clsRenglonPagoACuenta& lineas, const clsRenglonPagoACuenta& creditos,
                                 const clsRenglonRetencionesISLR* retenciones);

  struct Pago {
    clsRenglonPagoACuenta* lineas = nullptr;          // required
    clsRenglonPagoACuenta* creditos = nullptr;        // credit mode; none: no credit used
    clsRenglonRetencionesISLR* retenciones = nullptr;  // none: no withholding
    // The money lines of NetoAPagar, filled before; none when no money moves.
    clsRenglonFormaDePago* formas = nullptr;
    QDateTime fecha{};  // the payment date (the window's picker)
    QString cobrador{};
    bool directoAlBanco = false;
    bool transferenciaBanco = false;
    // A credit the sale brought with it (its web order's payments, the
    // receipts of the service orders it invoices) paying
    // that sale's receivable in the sale's own posting: no money moves, and
    // the right that counts is the one to make the sale.
    bool creditoDeLaVenta = false;
  };

  enum class Resultado { Posteado, Rechazado, SinPermiso, Conflicto, Fallido };
  // The statements of the transaction in their order; `renglon` counts the
  // lines of the detail and movement steps (0 for the others).
  enum class Paso {
    Cabecera,
    Detalle,
    Movimiento,
    Dinero,
    Compania,
    DetalleCredito,
    MovimientoCredito,
    Retenciones,
    Confirmacion
  };

  PosteoPagoCuenta(clsDB& db, SesionCaja sesion);

  // Checks and reads everything (rights by route, withholdings by the
  // credit right; the lines' and the credits' movements; credit never above
  // the lines less the withholdings; no negative money; the money lines of
  // the amount) and then posts. With `enTransaccion` the opener's
  // transaction holds it all: no begin, commit or rollback here, and the
  // id is only good once the opener commits. `motivo` tells a refusal or a
  // failure ("Conflicto de concurrencia" when a movement changed since it
  // was read).
  Resultado Postear(const Pago& pago, bool enTransaccion, qint32& idPagoCuenta, QString& motivo);

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso, qint32 renglon)> AlPaso;
  // Run once the payment is planned, before its transaction begins.
  std::function<void()> AntesDeComenzar;
  // Run after the own transaction committed, with the new payment (the
  // receipts and the invoicing of settled sales hang here).
  std::function<void(qint32 idPagoCuenta)> TrasConfirmar;

  // How many statements the last posting ran inside its transaction.
  qint32 Sentencias() const { return sentencias_; }

 private:
  struct Plan {
    Totales totales;
    std::vector<clsRenglonPagoACuenta::MovimientoLeido> lineas;
    std::vector<clsRenglonPagoACuenta::MovimientoLeido> creditos;
    QString columnaActor;
    QString beneficiario;
    bool hayDinero = false;
    QString facturaUnica, controlUnico, facturas, controles;
    QDate fechaUnica;
  };
  Resultado planificar(const Pago& pago, Plan& plan, QString& motivo);
  Resultado escribir(const Pago& pago, const Plan& plan, const QDateTime& ahora, qint32& idPagoCuenta,
                     QString& motivo);
  bool paso(Paso p, qint32 renglon = 0);

  clsDB& db_;
  SesionCaja sesion_;
  qint32 sentencias_ = 0;
};
