#include "intercambio/DescargarPedidoServidor.h"

#include "intercambio/AccionesRespuesta.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/RenglonesDescargaVWEB.h"
#include "intercambio/SincronizacionXML.h"
#include "mercancia/clsRenglonESInventario.h"

void DescargarPedidoServidor::Registrar(SincronizacionXML& r) {
  r.RegistrarManejador(AccionesRespuesta::NombreAccion(1, QStringLiteral("6"), false), &DescargarPedidoServidor::Ejecutar);
}

bool DescargarPedidoServidor::PrecargarDatos(SincronizacionXML& r) {
  r.RefrescarCapacidades();
  qint32 cantidad = 0;
  return r.Entorno().PrecargarDatosIniciales(r, true, cantidad, r.Entorno().SoloListaDePreciosVWEB());
}

bool DescargarPedidoServidor::Ejecutar(SincronizacionXML& r) {
  if (!PrecargarDatos(r)) return false;
  if (!r.Renglones) return false;
  clsRenglonESInventario& c = *r.Renglones;
  if (!RenglonesDescargaVWEB::Llenar(r, c, RenglonesDescargaVWEB::Pedido())) return false;

  QString proveedor, documento, control;
  qint32 ingreso = 0;
  Monto imponibles, noImponibles;
  r.LeerValorTexto("Encabezado/IngresoMercancia/idProveedor", proveedor);
  r.LeerValorLargo("Encabezado/IngresoMercancia/idIngreso", ingreso);
  r.LeerValorTexto("Encabezado/IngresoMercancia/Documento", documento);
  r.LeerValorTexto("Encabezado/IngresoMercancia/NumeroControl", control);
  r.LeerValorMoneda("Encabezado/IngresoMercancia/CargosImponibles", imponibles);
  r.LeerValorMoneda("Encabezado/IngresoMercancia/CargosNoImponibles", noImponibles);
  // The charges as the pseudo-lines -1 (taxed) and -2 (exempt) of the
  // document's tax breakdown.
  c.RegistrarCargosImpuesto(imponibles, noImponibles);
  c.DocumentoVWEB = documento;
  c.ControlVWEB = control;
  c.ProveedorVWEB = proveedor;
  c.IngresoVWEB = ingreso;
  return true;
}
