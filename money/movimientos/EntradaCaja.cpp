/*
 * Records a cash-in in two phases: checks and payment without a transaction, then the writing
 * inside one. Guardar validates the operation and the amount, has pago_ fill the payment lines,
 * takes the register's lock and lets the lines write their own movements. From the lock on, ok
 * carries the outcome from step to step, so a failure skips the remaining ones and reaches the
 * single rollback block.
 */
#include "movimientos/EntradaCaja.h"

#include <QVariant>

#include <optional>

#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "caja/IDialogosCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "movimientos/IPagoEntradaCaja.h"
#include "nucleo/Core.h"

namespace {

constexpr int kConExito = 10008;
constexpr int kErrorAgregar = 15002;
constexpr int kOperacionNoEsEntrada = 63451;
constexpr int kNoSeLeyoCaja = 63008;
constexpr qsizetype kTamanoDocumento = 50;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }

}  // namespace

EntradaCaja::EntradaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, IPagoEntradaCaja& pago,
                         CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), pago_(pago), cache_(cache) {}

EntradaCaja::Resultado EntradaCaja::Guardar(const DatosMovimientoCaja& datos, PagosVenta& lineas,
                                            const QString& titulo) {
  CajaVentas ventas(db_, sesion_, cache_);
  typeOperacionCaja op;
  // An unknown code, an exit kind and a system kind are all refused with the same message.
  if (!ventas.CargarOperacionCaja(op, datos.idOperacionCaja, false) || !op.Entrada || op.Sistema) {
    dialogos_.Avisar(cadena(kOperacionNoEsEntrada), titulo);
    return Resultado::OperacionInvalida;
  }
  // An amount that is nothing once at the cent is missing as well.
  const Monto aPagar = APagar(datos.Monto);
  // Faltante tests the amount as typed, so 0.004 passes there but is 0.00 in aPagar and is stopped
  // by the second test. No message is given for a missing field.
  if (datos.Faltante(op) != DatosMovimientoCaja::Campo::Ninguno || !(Monto() < aPagar)) return Resultado::FaltaCampo;

  // A closed register is refused before the payment window opens; the lock
  // inside the transaction settles a closing made meanwhile.
  QString idCaja = ventas.CajaEstacion(false);
  const std::optional<BloqueoCaja::Estado> estado = BloqueoCaja(db_, sesion_, cache_).Leer(idCaja);
  if (!estado) {
    dialogos_.Avisar(cadena(kNoSeLeyoCaja) + QStringLiteral(" ") + db_.UltimoError().text(), titulo);
    return Resultado::Fallida;
  }
  if (!estado->Abierta) {
    dialogos_.Avisar(BloqueoCaja::TextoCajaCerrada(idCaja), titulo);
    return Resultado::CajaCerrada;
  }

  // The caller's object may still hold lines from an earlier attempt, which would count towards
  // the new amount.
  lineas.LimpiarRenglones();
  lineas.SetAPagar(aPagar);
  // The answer of the window is not enough: there must be at least one line and the lines must
  // report themselves ready, or nothing is written.
  if (!pago_.Solicitar(lineas, aPagar) || lineas.Renglones() == 0 || !lineas.Listo()) {
    lineas.LimpiarRenglones();
    return Resultado::Cancelada;
  }
  const QString documento = DatosMovimientoCaja::Normalizado(op.RequiereDocumento, datos.Documento);
  // Fields the operation does not ask for are blanked, even when the card filled them in.
  lineas.Complementar(op.RequiereProveedor ? datos.idProveedor.trimmed() : QString(),
                      op.RequiereBeneficiario ? datos.Beneficiario.trimmed() : QString(), op.idOperacionCaja, DatosMovimientoCaja::Normalizado(op.RequiereInfo, datos.Detalles));

  // No transaction is open if this fails, so the exit skips the rollback block below.
  if (!db_.vBeginTrans()) {
    lineas.LimpiarRenglones();
    dialogos_.Avisar(cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text(), titulo);
    return Resultado::Fallida;
  }
  QString error;
  bool cerrada = false;
  bool ok = paso(Paso::Bloqueo);
  if (ok) {
    // Tomar answers with a text, empty when the lock was taken; any text ends as CajaCerrada.
    error = BloqueoCaja(db_, sesion_, cache_).Tomar(idCaja);
    cerrada = !error.isEmpty();
    ok = !cerrada;
  }
  // The register's lock keeps every other writer of it out until the
  // commit, so its rows above the newest one now are this cash-in's.
  qint64 anterior = 0;
  // Remembers the newest movement before writing. A register without movements gives 0 through
  // COALESCE, so the later update covers all its new rows.
  if (ok) {
    clsRecordset rs;
    ok = paso(Paso::Ultimo) &&
         db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT COALESCE(MAX(idMovimiento), 0) AS Ultimo FROM MovimientoCaja WHERE "
                                         "idCaja = ?"),
                          {idCaja}, {.avisarError = false}) &&
         !rs.Eof();
    if (ok) anterior = rs.Valor(QStringLiteral("Ultimo")).toLongLong();
    if (!ok) error = cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text();
  }
  if (ok) {
    ok = paso(Paso::Renglones) && lineas.AgregarRenglonesVenta(db_, 0, idCaja, false, false);
    // The lines' own reason is preferred; the database error is used only when they give none.
    if (!ok)
      error = lineas.UltimoMotivo().isEmpty() ? cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text()
                                              : lineas.UltimoMotivo();
  }
  if (ok && !documento.isEmpty()) {
    // With anterior at 120 and two lines written as 121 and 122, only those two can match. The
    // NULL test spares a line that already has a document, and the text is cut to 50 characters.
    ok = paso(Paso::Documento) &&
         db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET Documento = ? WHERE idCaja = ? AND "
                                             "idMovimiento > ? AND Documento IS NULL"),
                              nullptr, {documento.left(kTamanoDocumento), idCaja, anterior}, {.avisarError = false});
    if (!ok) error = cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text();
  }
  if (ok) {
    ok = paso(Paso::Confirmacion) && db_.vCommitTrans(false);
    if (!ok) error = cadena(kErrorAgregar) + QStringLiteral(": ") + db_.UltimoError().text();
  }
  if (!ok) {
    // The database text in error was taken at the failing step, before the rollback could change
    // UltimoError().
    db_.vRollBackTrans();
    lineas.LimpiarRenglones();
    // The helpers above share cache_, so what it holds on this register may come from the work
    // just undone.
    cache_.Olvidar(idCaja);
    dialogos_.Avisar(error, titulo);
    return cerrada ? Resultado::CajaCerrada : Resultado::Fallida;
  }
  lineas.LimpiarRenglones();
  dialogos_.AbrirGaveta();
  dialogos_.Informar(cadena(kConExito), titulo);
  return Resultado::Guardada;
}
