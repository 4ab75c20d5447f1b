#pragma once
#include <QString>
#include <QtGlobal>

#include "cuentas/clsRenglonPagoACuenta.h"

class MontoAPagarMovimiento;
class QWidget;
class clsDB;

// The two windows a new payment line needs: the search window over the
// party's open movements and the amount dialog. The account windows
// install them; without them nothing is chosen and no amount accepted.
class IVentanasPagoCuenta {
 public:
  virtual ~IVentanasPagoCuenta() = default;
  // The movement the user chose among the rows of the query (a single row
  // taken without showing the window); false when none.
  virtual bool ElegirMovimiento(QWidget* /*propietario*/, clsDB& /*db*/,
                                const clsRenglonPagoACuenta::Consulta& /*consulta*/, const QString& /*titulo*/,
                                qint32& /*idMovimientoCuenta*/) {
    return false;
  }
  // Shows the amount dialog modally over the proposal; true when accepted.
  virtual bool PedirMontoAPagar(QWidget* /*propietario*/, MontoAPagarMovimiento& /*monto*/,
                                const clsRenglonPagoACuenta& /*lineas*/) {
    return false;
  }
};
