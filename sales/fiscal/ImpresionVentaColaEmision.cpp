/*
 * Issues a queued sale with no operator present and turns the outcome into flags for its queue
 * entry: printed, printed but not registered, or to be discarded. Imprimir loads the stored sale,
 * checks that it may be issued and lets EmisionFiscalVenta print and register it. RegistrarImpreso
 * serves a document already on paper: it commits the number to the pending row first and only then
 * goes through Imprimir. The connection is asked for at each of these calls, while the printer is
 * resolved once and shared with the issue.
 */
#include "fiscal/ImpresionVentaColaEmision.h"

#include <QDebug>

#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "fiscal/EmisionFiscalVenta.h"
#include "fiscal/IImpresoraFiscalVenta.h"
#include "fiscal/IRegistroDocumentoFiscal.h"
#include "fiscal/ImpresionVentaFiscal.h"
#include "fiscal/ImpresoraFiscalVentaControlador.h"
#include "lineas/clsRenglonFactura.h"
#include "numeracion/ContadoresImpresoraFiscal.h"
#include "venta/EntornoVenta.h"

namespace {

constexpr qint32 kFactura = 0;
constexpr qint32 kNotaCredito = 6;

EmisionFiscalVenta::Opciones Desatendida(bool esAnulacion) {
  EmisionFiscalVenta::Opciones op;
  op.ServidorCola = true;
  op.Directo = true;
  op.OmitirPermiso = true;
  op.ParaAnular = esAnulacion;
  return op;
}

}  // namespace

ImpresionVentaColaEmision::ImpresionVentaColaEmision(std::function<clsDB*()> base,
                                                     std::shared_ptr<IImpresoraFiscalVenta> impresora,
                                                     std::shared_ptr<IRegistroDocumentoFiscal> registro,
                                                     std::shared_ptr<EntornoVenta> entorno)
    : base_(std::move(base)),
      impresora_(std::move(impresora)),
      registro_(std::move(registro)),
      entorno_(std::move(entorno)) {}

// Resolved at first use rather than in the constructor, then kept for the life of the object.
IImpresoraFiscalVenta& ImpresionVentaColaEmision::Impresora() {
  if (!impresora_) impresora_ = RegistroServicios::obtener<IImpresoraFiscalVenta>();
  return *impresora_;
}

IImpresionVentaCola::Resultado ImpresionVentaColaEmision::Imprimir(qint32 idVenta, bool esAnulacion) {
  Resultado r;
  clsDB* db = base_ ? base_() : nullptr;
  if (!db) return r;
  EncabezadoVenta encabezado;
  clsRenglonFactura lineas;
  QString motivo;
  if (!ImpresionVentaFiscal::CargarVenta(*db, idVenta, encabezado, lineas, &motivo)) {
    // Unreadable now: the entry waits and the queue pauses.
    qWarning().noquote()
        << QStringLiteral("No se pudo leer la venta %1 de la cola fiscal: %2").arg(idVenta).arg(motivo);
    return r;
  }
  // Called before the issue is built because it fills impresora_: emision then gets the same
  // printer whose serial and action are used below, not a null pointer.
  IImpresoraFiscalVenta& impresora = Impresora();
  EmisionFiscalVenta emision(*db, entorno_, impresora_, registro_);
  Monto descuento = encabezado.OtroDescuento;
  const EmisionFiscalVenta::Opciones op = Desatendida(esAnulacion);
  if (!emision.AnulacionFiscalPermitida(idVenta, encabezado, lineas, esAnulacion, true, descuento)) {
    // Nothing has been printed at this point. The flag tells a refusal apart from the plain
    // returns above, which leave the entry waiting.
    r.Descartar = true;
    return r;
  }
  bool abortar = false;
  emision.GenerarDocumentoFiscal(idVenta, descuento, encabezado.Notas, encabezado, lineas, op, abortar);
  r.Numero = emision.UltimoNumero();
  r.Serial = impresora.NumeroSerialImpresora();
  // The serial is read before the attempt is closed. The close runs whatever the outcome, so the
  // next entry does not start with this one's action pending.
  impresora.Accion(-1);
  switch (emision.UltimoEstado()) {
    case EmisionFiscalVenta::Estado::Registrado:
      r.Impreso = true;
      break;
    case EmisionFiscalVenta::Estado::ImpresoSinRegistrar:
      r.ImpresoSinRegistrar = true;
      break;
    case EmisionFiscalVenta::Estado::Rechazado:
    case EmisionFiscalVenta::Estado::SinRegistrar:
      // Refused (issued already, capabilities), or nothing to register.
      r.Descartar = true;
      break;
    case EmisionFiscalVenta::Estado::NoImpreso:
      // A failed print discards the entry only when the issue asked to abort; otherwise no flag is
      // set here and the entry can be tried again.
      r.Descartar = abortar;
      break;
  }
  return r;
}

QString ImpresionVentaColaEmision::NumeroSerialImpresora() { return Impresora().NumeroSerialImpresora(); }

bool ImpresionVentaColaEmision::ConocerImpresora() {
  // Only the controller can be told to read the printer anew for the queue; with another
  // implementation, having a serial counts as knowing the printer.
  if (auto* controlador = dynamic_cast<ImpresoraFiscalVentaControlador*>(&Impresora()))
    return controlador->ConocerImpresoraParaCola();
  return !ContadoresImpresoraFiscal::SinSerial(Impresora().NumeroSerialImpresora());
}

std::optional<qint32> ImpresionVentaColaEmision::UltimoNumeroImpreso(qint32 tipo) {
  return Impresora().UltimoNumeroImpreso(tipo);
}

bool ImpresionVentaColaEmision::RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 tipo, qint32 numero,
                                                 const QString& serial) {
  clsDB* db = base_ ? base_() : nullptr;
  // A negative number means the printer gave none. Negative values in NumeroFiscal also mark rows
  // without a printed number (kDebido is -2), so one must not be stored as printed.
  if (!db || numero < 0) return false;
  // A returned sale's document is its credit note, as an annulment's is.
  if (esAnulacion || tipo != kFactura) tipo = kNotaCredito;
  {
    // Registered meanwhile (the answer lost on the way back): done.
    clsRecordset rs;
    // Only a row with a printer serial proves the registration. A failed read returns false
    // instead of passing for "not registered".
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = ? AND Tipo = ? AND "
                                         "SerialImpresoraFiscal IS NOT NULL AND SerialImpresoraFiscal <> ''"),
                          {idVenta, tipo}, {.avisarError = false}))
      return false;
    if (!rs.Eof()) return true;
  }
  // The printed number kept first, with the printer's counter, so that no
  // retry prints it again; a row taken for printing or only owed by the
  // posting gets it alike.
  ContadoresImpresoraFiscal contadores(*db);
  // Rows changed by the update, which touches only those still below 0. With numero 120, a row at
  // -2 becomes 120 and n is 1; a row already at 118 stays as it is, n is 0, and the query below
  // tells it from a missing row.
  qint32 n = 0;
  bool ok = db->vBeginTrans() &&
            db->EjecutarSQLParam(QStringLiteral("UPDATE DocumentosFiscalesPendientes SET NumeroFiscal = ?, SerialIF = ? "
                                                "WHERE idVenta = ? AND Tipo = ? AND NumeroFiscal < 0"),
                                 &n, {numero, serial, idVenta, tipo}, {.avisarError = false});
  if (ok && n == 0) {
    clsRecordset rs;
    ok = db->AbrirRsParam(rs,
                          QStringLiteral("SELECT NumeroFiscal FROM DocumentosFiscalesPendientes WHERE idVenta = ? AND "
                                         "Tipo = ?"),
                          {idVenta, tipo}, {.avisarError = false});
    // A row that has its number already is left as it is.
    if (ok && rs.Eof())
      ok = db->EjecutarSQLParam(
          QStringLiteral("INSERT INTO DocumentosFiscalesPendientes (idVenta, Tipo, NumeroFiscal, SerialIF, UltimoZ, "
                         "UsarFecha, RequiereTimbrado) VALUES (?, ?, ?, ?, 0, 0, 0)"),
          nullptr, {idVenta, tipo, numero, serial}, {.avisarError = false});
  }
  // Saved before the commit, so that the pending number and the counter are kept together. Without
  // a serial there is no printer to keep the counter under, and the step is skipped.
  if (ok && !ContadoresImpresoraFiscal::SinSerial(serial)) ok = contadores.GuardarCorrelativoDB(serial, tipo, numero);
  if (ok) ok = db->vCommitTrans(false);
  if (!ok) {
    // vBeginTrans may be the call that failed, leaving no transaction to roll back.
    if (db->NivelTransaccion() > 0) db->vRollBackTrans();
    return false;
  }
  // Runs after the commit, so a failure here leaves the number in the pending row for a later
  // call. Only a registered document gives true; a number stored but not registered still returns
  // false.
  const Resultado r = Imprimir(idVenta, esAnulacion);
  return r.Impreso;
}

bool ImpresionVentaColaEmision::Resetear() {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El reinicio de la impresora fiscal"));
}

bool ImpresionVentaColaEmision::ReporteZ() {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El reporte Z de la impresora fiscal"));
}
