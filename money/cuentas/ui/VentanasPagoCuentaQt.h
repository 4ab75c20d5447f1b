#pragma once
#include "cuentas/IVentanasPagoCuenta.h"

// The search window over the party's open movements and the amount
// dialog, for the payment windows. Installed by the program's wiring.
class VentanasPagoCuentaQt : public IVentanasPagoCuenta {
 public:
  bool ElegirMovimiento(QWidget* propietario, clsDB& db, const clsRenglonPagoACuenta::Consulta& consulta,
                        const QString& titulo, qint32& idMovimientoCuenta) override;
  bool PedirMontoAPagar(QWidget* propietario, MontoAPagarMovimiento& monto,
                        const clsRenglonPagoACuenta& lineas) override;
  // Installs this implementation in the registry.
  static void Instalar();
};
