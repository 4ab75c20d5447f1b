#pragma once
#include <QString>

#include "caja/SesionCaja.h"
#include "cuentas/clsRenglonPagoACuenta.h"
#include "numeros/Monto.h"

class clsDB;
class QWidget;

// The credits and advances one payment uses: the party's open credits
// chosen, each with the amount taken of it, never more in all than the
// payment's room (what its lines total less its withholdings). The credit
// window shows it; the payment's posting writes it as the payment's credit
// companion. It lives as long as the payment.
class CreditoPagoCuenta {
 public:
  CreditoPagoCuenta();

  clsRenglonPagoACuenta& Lineas() { return lineas_; }
  const clsRenglonPagoACuenta& Lineas() const { return lineas_; }
  void SetActor(const QString& v) { lineas_.SetActor(v); }
  void SetCuenta(const QString& v) { lineas_.SetCuenta(v); }
  void SetidActor(const QString& v) { lineas_.SetidActor(v); }
  QString Cobrador;

  // The most net credit the payment may take in all (the credit already
  // chosen included).
  void SetMontoMaximo(const Monto& v) { maximo_ = v < Monto() ? Monto() : v; }
  Monto MontoMaximo() const { return maximo_; }

  Monto TotalCredito() const;
  Monto RetencionesCredito() const;
  Monto NetoCredito() const { return TotalCredito() - RetencionesCredito(); }
  // What the payment window counts as credit used: the gross.
  Monto MontoTotal() const { return TotalCredito(); }
  // What may still be taken (never below 0).
  Monto Disponible() const;
  // The chosen credit reaches the maximum exactly.
  bool Completo() const { return NetoCredito() == maximo_; }

  // One more credit, chosen by the user, capped by what may still be taken.
  clsRenglonPagoACuenta::Agregado Agregar(clsDB& db, const SesionCaja& sesion, QWidget* propietario);
  // Without asking: that credit (a key above 0) or the open credits one
  // after another, oldest due first, until nothing more may be taken.
  void AgregarTodosLosPagos(clsDB& db, const SesionCaja& sesion, qint32 idMovimientoCuenta);

 private:
  clsRenglonPagoACuenta lineas_;
  Monto maximo_;
};
