#pragma once
#include "cuentas/IOperacionesEstadoCuenta.h"

// The statement window's operations in the running program: each reaches
// the accounts' own service for it (notes and advances, the payment window,
// reprints and voids, deletions, the movement changes, prints and reports)
// on the application's database and session, with the program's dialogs.
class OperacionesEstadoCuentaAplicacion : public IOperacionesEstadoCuenta {
 public:
  bool NuevaNota(const Contexto& c, const Nota& nota, qint32& idMovimientoNuevo) override;
  bool Pagar(const Contexto& c, const Pago& pago) override;
  bool ReimprimirAnularPago(const Contexto& c, bool anular) override;
  bool EliminarMovimiento(const Contexto& c) override;
  bool CambiarFechaVencimiento(const Contexto& c) override;
  bool CambiarConcepto(const Contexto& c, const QString& concepto) override;
  bool CambiarRetenciones(const Contexto& c) override;
  bool AplicarProntoPago(const Contexto& c) override;
  void ImprimirMovimiento(const Contexto& c) override;
  void MostrarDesgloseImpuesto(const Contexto& c) override;
  void EmitirEstadoCuenta(const Contexto& c, bool todos) override;
  void PlanificacionCobranzas(const Contexto& c, qint32 indice) override;
};
