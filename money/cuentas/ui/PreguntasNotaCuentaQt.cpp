/*
 * Answers what NotasCuenta asks while posting a note: each question opens a dialog or calls a
 * service, and the reply goes back through the return value and the reference arguments. The
 * connection is held by reference and must outlive this object; the session is its own copy.
 */
#include "cuentas/ui/PreguntasNotaCuentaQt.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "cobros/LanzadorFormaDePago.h"
#include "cuentas/MovimientosCuenta.h"
#include "cuentas/ui/frmPagoNDNC.h"
#include "devolucion/VentaAfectadaDevolucion.h"
#include "dialogos/DialogosInstalados.h"
#include "mensajes/ServicioMensajes.h"
#include "pagos/clsRenglonFormaDePago.h"

qint32 PreguntasNotaCuentaQt::ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) {
  // value() gives an empty string past the end of the list, so fewer than four options are fine.
  return DialogosInstalados::PromptOpciones(false, static_cast<qint32>(opciones.size()), predeterminada, titulo,
                                            opciones.value(0), opciones.value(1), opciones.value(2), opciones.value(3));
}

bool PreguntasNotaCuentaQt::SeleccionarVentaAfectada(qint32& idVenta) {
  qint32 numero = 0;
  bool noEnDB = false;
  if (!VentaAfectadaDevolucion(db_).SeleccionarVentaAfectada(0, numero, noEnDB)) return false;
  // An invoice that is not in the database is still an accepted answer: the method returns true
  // with idVenta 0, so callers must not read 0 as a cancellation.
  idVenta = noEnDB ? 0 : numero;
  return true;
}

bool PreguntasNotaCuentaQt::Autorizar(qint32 permiso) {
  // The permission is checked for the current user's name, and the service's answer is returned as
  // it is.
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), QString(), true, true,
                                                         nullptr);
}

bool PreguntasNotaCuentaQt::SolicitarMontoNota(clsImpuesto& impuesto, QString& concepto, Monto& montoBruto,
                                               Monto& total, bool sinImpuesto, bool esCredito, bool obligarImpuesto,
                                               bool mostrar) {
  frmPagoNDNC f(&db_, dueno_);
  // The tax and the default values go in before Solicitar, which works on them. The results are
  // read back only after it accepts.
  f.EstablecerClaseIVA(&impuesto);
  f.EstablecerValoresPredeterminados(montoBruto, concepto, sinImpuesto, esCredito, obligarImpuesto);
  if (!f.Solicitar(mostrar)) return false;
  // DevolverValores also gives the base and the withholding, which this question does not pass on.
  Monto base, retencion;
  f.DevolverValores(concepto, montoBruto, total, base, retencion);
  return true;
}

bool PreguntasNotaCuentaQt::SolicitarFormaDePago(clsRenglonFormaDePago& pagos, const Monto& monto, qint32 origen,
                                                 QString& beneficiario) {
  // The bank and transfer modes already set on pagos are carried to the payment window, so it
  // opens for the route chosen earlier.
  ModoFormaDePago modo;
  modo.Banco = pagos.ModoBanco();
  modo.Transferencia = pagos.ModoTransferencia();
  return LanzadorFormaDePago::SolicitarFormaDePago(nullptr, pagos, monto, origen, false, 0, false, beneficiario, modo);
}

// Uses a MovimientosCuenta on the same connection and session as the note, which works directly on
// the caller's m.
void PreguntasNotaCuentaQt::PedirDiasCredito(typeMovimientoCuenta& m) { MovimientosCuenta(db_, sesion_).PedirDiasCredito(m); }

void PreguntasNotaCuentaQt::Avisar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
}

void PreguntasNotaCuentaQt::Informar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::Information, titulo);
}

void PreguntasNotaCuentaQt::ImprimirComprobante(ReciboCaja::Datos& datos) {
  ReciboCaja::SQLDatosRecibo(datos);
}
