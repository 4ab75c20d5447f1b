/*
 * Runs the simplified order window modally, on a new order or a stored one, and reports what came
 * of it. A default Resultado comes back whenever the window cannot be shown; after it closes, the
 * order, sale and receipt are read from the window object, which is still alive.
 */
#include "ordenes/ui/AperturaServicioLite.h"

#include <QComboBox>
#include <QPushButton>

#include "ordenes/basServicios.h"
#include "ordenes/ui/frmServicioLite.h"
#include "renglones/typeCuotaServicio.h"
#include "ui/CamposFormulario.h"

AperturaServicioLite::Resultado AperturaServicioLite::Abrir(clsDB& db, const QString& idCliente,
                                                            const QString& idPaciente, bool nuevo, qint32 idOrden,
                                                            QWidget* dueno,
                                                            std::shared_ptr<EntornoClinicaServicios> entorno,
                                                            const QString& servidor) {
  Resultado r;
  frmServicioLite f(db, entorno, dueno);
  if (!f.PermisoOK()) return r;
  f.ServidorPredeterminado(servidor);
  if (nuevo) {
    f.RegistroUnico(true);
    f.bRevisar()->setEnabled(false);
    f.CerrarAlGuardar(true);
    f.PacienteNuevo(idPaciente);
    f.CodigoCliente(idCliente);
    bool cancelar = false;
    // Called by hand, as if the user had left the customer box; patient and customer must already
    // be set.
    f.cmbCodigo_Validate(cancelar);
    // Not started (the customer is unknown or the first line was
    // cancelled): there is nothing to show.
    if (cancelar || !f.CampoMostrar()) return r;
  } else {
    typeDatosServicio preset;
    preset.idCliente = idCliente;
    preset.idPaciente = idPaciente;
    preset.idOrden = idOrden;
    if (!f.AbrirPreset(preset)) return r;
  }
  r.abierto = true;
  f.exec();
  r.servicio = f.CodigoCC();
  if (r.servicio > 0) r.venta = basServicios(db, entorno).IdVentaServicio(f);
  const qint32 indice = f.UltimoIndiceGiroProcesadoPorPago();
  const auto& cuotas = f.UltimoRenglonProcesadoPorPago().Financiamiento.Cuotas;
  // The index may be negative or lie outside the plan, so it is checked before use.
  if (indice >= 0 && indice < static_cast<qint32>(cuotas.size())) {
    const typeCuotaServicio& c = cuotas[static_cast<size_t>(indice)];
    // The instalment's own sale replaces the order's; its receipt is reported only when it has no
    // sale.
    if (c.idVenta > 0) r.venta = c.idVenta;
    else if (c.idMovimientoCuenta > 0) r.abono = c.idMovimientoCuenta;
  }
  return r;
}
