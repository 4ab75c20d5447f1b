#pragma once
#include <functional>
#include <optional>

#include <QString>

#include "posteo/PosteoVenta.h"
#include "restaurante/ICuentasRestaurant.h"
#include "stock/ContextoAjusteSistema.h"

class clsRegistroVenta;

// The sale controller's re-total of a stored restaurant account: the
// account is read again with its lines as they are stored now (moved ones
// included) and saved the way an open account is saved (no payment, not
// validated, an empty account refused), on the stamp read with it, by the
// posting engine on the caller's connection, inside the caller's
// transaction. Nothing is asked or shown: a refusal is the reason given
// back, for the caller to show once its transaction is over.
class CuentasRestaurantVenta : public ICuentasRestaurant {
 public:
  bool RecalcularCuenta(clsDB& db, qint32 idVenta, QString& razon) override;
  // A line with serials, sizes or components moves whole only; the
  // service line does not move.
  bool DividirRenglon(clsDB& db, qint32 origen, qint32 idMovimiento, const Monto& cantidad, qint32& destino,
                      QString& razon) override;
  // The company, branch, inventory and user the save stamps; unset: the
  // current ones.
  std::optional<ContextoAjusteSistema> Contexto;
  // Handed to each save's posting (see PosteoVenta::AlPaso).
  std::function<bool(PosteoVenta::Paso)> AlPaso;

 private:
  bool guardar(clsDB& db, clsRegistroVenta& cuenta, bool nueva, qint32& idVenta, QString& razon) const;
};
