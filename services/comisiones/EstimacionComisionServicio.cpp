/*
 * Works out the commission of one order line: its position is turned into a stored key, then
 * either the engine runs as an estimate or clsRegistroServicio recalculates the saved line.
 */
#include "comisiones/EstimacionComisionServicio.h"

#include "comisiones/clsComisionServicio.h"
#include "comisiones/clsRegistroServicio.h"
#include "renglones/clsRenglonServicio.h"

bool EstimacionComisionServicio::EstimarRenglon(clsDB& db, const DatosOrdenServicio& orden,
                                                const IRenglonesOrdenServicio& renglones, qint32 i, bool soloEstimar,
                                                QString& razon) {
  const auto* coleccion = dynamic_cast<const clsRenglonServicio*>(&renglones);
  if (!coleccion || orden.idOrden <= 0) {
    razon = QStringLiteral("Los renglones no son de una orden de servicio guardada: no se puede calcular su comisión.");
    return false;
  }
  // A sale's lines of another patient belong to that patient's order.
  const qint32 renglon = coleccion->ClaveRenglonEscrito(i, orden.idOrden);
  // A key of zero or less leaves nothing to compute here, and that counts as success.
  if (renglon <= 0) return true;
  if (!soloEstimar) {
    clsRegistroServicio registro(db);
    if (registro.CargarOrden(orden.idOrden) && registro.RecalcularComisionRenglon(renglon, -1)) return true;
    razon = registro.Motivo();
    return false;
  }
  clsComisionServicio motor(db);
  motor.SoloEstimar = true;
  clsComisionServicio::Costos costos;
  // Instalment -1 takes the whole line; sale 0 is enough because an estimate returns before a sale
  // is linked.
  if (motor.DatoEntradaCuotaServicio({orden.idOrden, renglon, -1}, 0, false) &&
      motor.AplicarComision(false, false, costos, false, false))
    return true;
  razon = motor.Motivo();
  return false;
}
