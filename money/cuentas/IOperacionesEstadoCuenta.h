#pragma once
#include <QString>
#include <QtGlobal>

#include "cuentas/ClaseCuenta.h"

class QObject;

// The operations the statement window starts on an account. Each belongs
// to another part of the accounts (payments, voids, notes, prompt-payment
// discounts, reports) and is installed by it; until then each says that it
// is not available in this installation and changes nothing. The window's
// rights are checked before any of them is called (EstadoCuenta).
class IOperacionesEstadoCuenta {
 public:
  // The account, the party shown and the movement selected (0 none), and
  // the window over which the operation shows its own (may be null).
  struct Contexto {
    ClaseCuenta clase = ClaseCuenta::Cobrar;
    QString idActor;
    qint32 idMovimiento = 0;
    QObject* dueno = nullptr;
  };

  // A note of the account: a debit (payroll charges included) or a credit,
  // marked as an advance when `adelanto`; the note's own window asks the
  // amount. `concepto` and `origen` empty unless the menu fixes them.
  struct Nota {
    bool debito = false;
    bool adelanto = false;
    bool sinImpuesto = false;
    QString concepto;
    QString origen;
  };

  // How a payment reaches the payment window. The route is settled before:
  // 1 cash register, 2 bank by deposit slip or cheques, 3 bank transfer; 0
  // while it is not asked (absorbing a credit).
  struct Pago {
    qint32 idMovimiento = 0;  // the movement to pay first; 0 none
    QString cobrador;         // that movement's collector
    bool enTransaccion = false;
    bool absorberCredito = false;
    bool modoAnulacion = false;
    qint32 ruta = 0;
    bool directoAlBanco() const { return ruta == 2 || ruta == 3; }
    bool transferencia() const { return ruta == 3; }
  };

  virtual ~IOperacionesEstadoCuenta() = default;

  // Each returns true when the account changed (the window reloads it);
  // NuevaNota gives the new movement's key.
  virtual bool NuevaNota(const Contexto& c, const Nota& nota, qint32& idMovimientoNuevo);
  virtual bool Pagar(const Contexto& c, const Pago& pago);
  virtual bool ReimprimirAnularPago(const Contexto& c, bool anular);
  virtual bool EliminarMovimiento(const Contexto& c);
  virtual bool CambiarFechaVencimiento(const Contexto& c);
  virtual bool CambiarConcepto(const Contexto& c, const QString& concepto);
  virtual bool CambiarRetenciones(const Contexto& c);
  virtual bool AplicarProntoPago(const Contexto& c);
  virtual void ImprimirMovimiento(const Contexto& c);
  virtual void MostrarDesgloseImpuesto(const Contexto& c);
  // `todos`: every party of the account rather than the one shown.
  virtual void EmitirEstadoCuenta(const Contexto& c, bool todos);
  // 0 by collector, 1 by delivery route.
  virtual void PlanificacionCobranzas(const Contexto& c, qint32 indice);

  static QString TextoNoDisponible(const QString& que);
};
