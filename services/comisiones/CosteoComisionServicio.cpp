#include "comisiones/CosteoComisionServicio.h"

#include "comisiones/clsComisionServicio.h"

bool CosteoComisionServicio::Costear(clsDB& db, const InfoCuotaServicio& info, qint32 idVenta, bool ventaEsSalida,
                                     bool huboPagoTDC, CostosComisionServicio& costos, QString& razon) {
  costos = CostosComisionServicio{};
  clsComisionServicio motor(db);
  motor.Fallar = Fallar;
  // An instalment the sale bills is one sale line of quantity 1 and bears
  // the instalment's whole cost; a whole service line is costed per unit.
  motor.CostoCuotaEntera = true;
  if (!motor.DatoEntradaCuotaServicio(
          {info.idOrden, info.Linea.idOrdenServicioDetalle, info.idCuota < 0 ? -1 : info.idCuota}, idVenta,
          ventaEsSalida)) {
    razon = QStringLiteral("La línea de servicio no indica su orden o su renglón.");
    return false;
  }
  clsComisionServicio::Costos c;
  if (!motor.AplicarComision(false, false, c, huboPagoTDC, false)) {
    razon = motor.Motivo();
    return false;
  }
  costos.Exento = c.Exento;
  costos.General = c.IVAGeneral;
  costos.Adicional = c.IVAAdicional;
  costos.Reducido = c.IVAReducido;
  return true;
}
