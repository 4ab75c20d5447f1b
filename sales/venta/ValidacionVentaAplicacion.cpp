/*
 * Answers the steps of a sale's validation, mostly through helpers built for one call over the
 * database that Base() picks, so no result is kept between calls. A missing database is not
 * answered alike everywhere: the withholding scheme is denied, the question about an untaxed sale
 * passes, the tip fails with a reason and the document lookup gives back a default record.
 */
#include "venta/ValidacionVentaAplicacion.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "companias/ImpuestosPais.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "companias/TextosPais.h"
#include "cobros/ProcedimientosCobro.h"
#include "documentos/ConsultasDocumentosVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "numeros/CodigoTasaImpuesto.h"
#include "precios/PrecioRenglonVenta.h"
#include "precios/TipVenta.h"
#include "seguridad/Seguridad.h"

ValidacionVentaAplicacion::ValidacionVentaAplicacion(FuenteBase base) : base_(std::move(base)) {}

// A given source is asked again on every call and its answer stands even when null; the
// application's database serves only when no source was given.
clsDB* ValidacionVentaAplicacion::Base() const { return base_ ? base_() : Core::BaseDatosAplicacion(); }

bool ValidacionVentaAplicacion::ClienteTieneEsquemaRetencion(const QString& idCliente) {
  clsDB* db = Base();
  return db && ProcedimientosCobro(*db).ClienteTieneEsquemaRetencion(idCliente);
}

bool ValidacionVentaAplicacion::VentaSinImpuestoOK() {
  clsDB* db = Base();
  // True lets the sale go on, so without a database the user is not asked.
  if (!db || ImpuestosPrimeraCompania::HayImpuestoActivo(*db)) return true;
  // No is the default button: pressing Enter by reflex does not accept the untaxed sale.
  return ServicioMensajes::MsgBox(TextoVentaSinImpuesto(ImpuestosPais::Siglas(TextosPais::PaisCompania())),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                  Seguridad::NombreProducto()) == vb::Yes;
}

QString ValidacionVentaAplicacion::TextoVentaSinImpuesto(const QString& siglas) {
  return QStringLiteral("Esta empresa no tiene ninguna tasa de ") + siglas +
         QStringLiteral(" activa: la venta se registrará sin impuesto.\r\n\r\nLas tasas se definen en «Definir "
                        "Impuesto» (Opciones del Sistema, Alícuota ") +
         CodigoTasaImpuesto::SiglasSinPuntos(siglas) + QStringLiteral(").\r\n\r\n¿Desea registrar la venta sin impuesto?");
}

bool ValidacionVentaAplicacion::PrecioPorDebajoDelCostoOK(clsRenglonFactura& lineas) {
  clsDB* db = Base();
  if (!db) return ServiciosValidacionVenta::PrecioPorDebajoDelCostoOK(lineas);
  return PrecioRenglonVenta(lineas, *db).PrecioPorDebajoDelCostoOK();
}

bool ValidacionVentaAplicacion::LoopSerialesValidados(clsRenglonFactura& lineas) {
  QString motivo;
  if (lineas.LoopSerialesValidados(motivo)) return true;
  // An empty reason still refuses the lines, only without a message.
  if (!motivo.isEmpty()) ServicioMensajes::MsgBox(motivo, vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

bool ValidacionVentaAplicacion::RefrescarTip(clsRenglonFactura& lineas, const Monto& porcentaje, QString& motivo) {
  motivo.clear();
  clsDB* db = Base();
  // A missing database and a failed refresh end in the same reason for the caller.
  if (db && TipVenta(lineas, *db).RefrescarTipOK(porcentaje)) return true;
  motivo = QStringLiteral("No se pudo agregar el renglón de la propina a la cuenta.");
  return false;
}

ServiciosValidacionVenta::VentaDocumento ValidacionVentaAplicacion::VentaDeDocumento(qint32 numero) {
  VentaDocumento v;
  clsDB* db = Base();
  if (!db) return v;
  v.idVenta = ConsultasDocumentosVenta(*db).VentaDeDocumento(numero, v.tipo, v.total);
  return v;
}

bool ValidacionVentaAplicacion::ImprimirFacturaVenta(qint32 idVenta, qint32 tipo, QString& motivo) {
  motivo.clear();
  // The reason stays empty on failure too, so callers must go by the returned bool.
  return RegistroServicios::obtener<IRutasEmisionFactura>()->ImprimirFacturaReporte(idVenta, tipo);
}
