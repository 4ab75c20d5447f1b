#include "comisiones/EstimacionComisionServicio.h"

#include "comisiones/clsComisionServicio.h"
#include "comisiones/clsRegistroServicio.h"
#include "renglones/clsRenglonServicio.h"

bool EstimacionComisionServicio::EstimarRenglon(clsDB& db, const DatosOrdenServicio& orden,
                                                const IRenglonesOrdenServicio& renglones, qint32 i, bool soloEstimar,
                                                QString& razon) {
  const auto* coleccion = dynamic_cast<const clsRenglonServicio*>(&renglones);
  const qint32 renglon = coleccion ? coleccion->ClaveRenglonEscrito(i) : 0;
  if (orden.idOrden <= 0 || renglon <= 0) {
    razon = QStringLiteral("El renglón %1 de la orden no está guardado: no se puede calcular su comisión.").arg(i);
    return false;
  }
  if (!soloEstimar) {
    clsRegistroServicio registro(db);
    if (registro.CargarOrden(orden.idOrden) && registro.RecalcularComisionRenglon(renglon, -1)) return true;
    razon = registro.Motivo();
    return false;
  }
  clsComisionServicio motor(db);
  motor.SoloEstimar = true;
  clsComisionServicio::Costos costos;
  if (motor.DatoEntradaCuotaServicio({orden.idOrden, renglon, -1}, 0, false) &&
      motor.AplicarComision(false, false, costos, false, false))
    return true;
  razon = motor.Motivo();
  return false;
}
