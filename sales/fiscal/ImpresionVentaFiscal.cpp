/*
 * Prints one stored sale for a user at the workstation: the sale is loaded, handed to
 * EmisionFiscalVenta and, once issued, listed in its account movement. A sale that cannot be read
 * ends in a message box, and a failed issue returns before the movement is touched. CargarVenta is
 * static and shows nothing itself, so the queue's print loads sales the same way and logs the
 * reason instead.
 */
#include "fiscal/ImpresionVentaFiscal.h"

#include "almacen/CargaVenta.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "comunes/DocumentosMovimientoCuenta.h"
#include "fiscal/EmisionFiscalVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"
#include "encabezado/EncabezadoVenta.h"
#include "venta/EntornoVenta.h"

namespace {

constexpr int kCadenaVentaNoCargada = 62207;

QString Cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

}  // namespace

ImpresionVentaFiscal::ImpresionVentaFiscal(clsDB& db, std::shared_ptr<IImpresoraFiscalVenta> impresora,
                                           std::shared_ptr<IRegistroDocumentoFiscal> registro,
                                           std::shared_ptr<EntornoVenta> entorno)
    : db_(db), impresora_(std::move(impresora)), registro_(std::move(registro)), entorno_(std::move(entorno)) {}

bool ImpresionVentaFiscal::CargarVenta(clsDB& db, qint32 idVenta, EncabezadoVenta& encabezado,
                                       clsRenglonFactura& lineas, QString* motivo) {
  clsRegTS sello;
  CargaVenta carga(db);
  if (carga.CargarVenta(idVenta, encabezado, lineas, sello, true)) return true;
  // Written only on failure; after a successful load the caller's text is unchanged.
  if (motivo) *motivo = carga.Motivo();
  return false;
}

bool ImpresionVentaFiscal::ImprimirVentaFiscal(qint32 idVenta, bool anulacion) {
  EncabezadoVenta encabezado;
  clsRenglonFactura lineas;
  if (!CargarVenta(db_, idVenta, encabezado, lineas)) {
    ServicioMensajes::MsgBox(Cadena(kCadenaVentaNoCargada,
                                    "Error al cargar los datos de la venta para imprimir. "
                                    "Intente de nuevo mas tarde."),
                             vb::OKOnly | vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  EmisionFiscalVenta emision(db_, entorno_, impresora_, registro_);
  // Copied only when set, so that an empty function never replaces the wait the issue already has.
  if (Esperar) emision.Esperar = Esperar;
  Monto descuento = encabezado.OtroDescuento;
  EmisionFiscalVenta::Opciones op;
  op.ParaAnular = anulacion;
  // A copy of its own, so the notes stay as stored even if the issue changes encabezado, which
  // goes into the same call.
  const QString notas = encabezado.Notas;
  if (!emision.EmitirDocumentoFiscal(idVenta, descuento, notas, encabezado, lineas, op)) return false;
  // The account movement lists the document just issued; the document
  // stands even when the list cannot be written now.
  DocumentosMovimientoCuenta(db_).ActualizarDocumentosMovimientoCuenta(idVenta);
  return true;
}
