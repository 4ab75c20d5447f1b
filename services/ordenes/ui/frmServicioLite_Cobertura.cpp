// The insurer coverage of one instalment of a stored line.
#include "RegistroServicios.h"
#include "ordenes/ICoberturaCuotaServicio.h"
#include "ordenes/ui/frmServicioLite.h"
#include "renglones/clsRenglonServicio.h"

bool frmServicioLite::AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, qint32 renglon,
                                              qint32 cuota, const typeCuotaServicio& datos) {
  const typeLineaServicio* l = renglones_ ? renglones_->Linea(renglon) : nullptr;
  // Only a stored line has instalments an authorisation can name.
  if (!l || l->idOrdenServicioDetalle <= 0) return false;
  return Servicio<ICoberturaCuotaServicio>()->AsignarClaveAseguradora(
      idCliente, idPaciente, this, l->idOrdenServicioDetalle, cuota, datos.MontoCuota);
}
