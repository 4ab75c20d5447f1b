/*
 * Carries out the statement window's commands by turning its Contexto (class, party, movement and
 * owner) into calls on the account services and dialogs. Notes, payments, reprints, deletions and
 * movement prints are put together here; the movement changes and reports pass on to
 * OperacionesMovimientoCuentaAplicacion. Nothing is kept between calls: connection and session are
 * fetched anew when needed. Without a connection, the operations that fetch it here end at once,
 * with false where they return a value.
 */
#include "cuentas/ui/OperacionesEstadoCuentaAplicacion.h"

#include <QWidget>

#include "caja/SesionCaja.h"
#include "cuentas/DocumentosMovimientoCuenta.h"
#include "cuentas/EliminacionMovimientoCuenta.h"
#include "cuentas/NotasCuenta.h"
#include "cuentas/RegistroNotasCuenta.h"
#include "cuentas/ReimpresionPagosCuenta.h"
#include "cuentas/ui/NotasCuentaAplicacion.h"
#include "cuentas/ui/OperacionesMovimientoCuentaAplicacion.h"
#include "cuentas/ui/frmDesgloseImpuestoMovimiento.h"
#include "cuentas/ui/frmPagoACuenta.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "nucleo/Core.h"

namespace {
// Gives null when dueno is null or is not a widget; the dialogs are then opened without an owner
// window.
QWidget* ventana(const IOperacionesEstadoCuenta::Contexto& c) { return qobject_cast<QWidget*>(c.dueno); }

QString tituloCuenta(ClaseCuenta clase) {
  switch (clase) {
    case ClaseCuenta::Cobrar: return QStringLiteral("Cuentas por Cobrar");
    case ClaseCuenta::Pagar: return QStringLiteral("Cuentas por Pagar");
    case ClaseCuenta::Personal: return QStringLiteral("Cuentas de Personal");
  }
  // Reached only by a value outside the three classes, which gets an empty title.
  return {};
}
}  // namespace

// The new movement's id stays 0 unless the note was saved, so a caller can't pick up an earlier
// value after a failure.
bool OperacionesEstadoCuentaAplicacion::NuevaNota(const Contexto& c, const Nota& nota, qint32& idMovimientoNuevo) {
  idMovimientoNuevo = 0;
  SolicitudNotaCuenta s;
  // The order decides: an advance wins over the debit flag, and a payroll charge needs a debit,
  // the Personal class and a payroll origin together. A debit with that same origin on Cobrar
  // falls through to a plain NotaDebito.
  if (nota.adelanto)
    s = NotasCuenta::Adelanto(c.clase, c.idActor);
  else if (nota.debito && c.clase == ClaseCuenta::Personal && NotasCuenta::EsOrigenNomina(nota.origen))
    s = NotasCuenta::CargoNomina(c.idActor, nota.origen);
  else if (nota.debito)
    s = NotasCuenta::NotaDebito(c.clase, c.idActor);
  else
    s = NotasCuenta::NotaCredito(c.clase, c.idActor);
  // The request's own concept and tax setting stand unless the caller gives others; a false
  // sinImpuesto does not switch off one already set by the builder.
  if (!nota.concepto.isEmpty()) s.concepto = nota.concepto;
  if (nota.sinImpuesto) s.sinImpuesto = true;
  const ResultadoNotaCuenta r = NotasCuentaAplicacion::NuevaNotaCuenta(s, ventana(c));
  if (!r.Guardada()) return false;
  idMovimientoNuevo = r.idMovimientoCuenta;
  return true;
}

bool OperacionesEstadoCuentaAplicacion::Pagar(const Contexto& c, const Pago& pago) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const SesionCaja sesion = SesionCaja::DeLaAplicacion();
  const DatosClaseCuenta& d = DatosClaseCuenta::De(c.clase);
  // The window lives for this one payment.
  frmPagoACuenta w(*db, sesion, ventana(c));
  w.SetFecha(sesion.Ahora());
  w.EnTransaccion = pago.enTransaccion;
  w.NoInteractivo = pago.enTransaccion;
  // Column, account code and party identify whose account is paid, so they are set before
  // LlenarCodigo; if that fails, no payment is tried.
  w.SetActor(d.columna);
  w.SetCuenta(d.codigo);
  w.SetidActor(c.idActor);
  if (!w.LlenarCodigo()) return false;
  w.SetModoAnulacion(pago.modoAnulacion);
  // An id of 0 means no particular movement comes first, and the collector is then ignored too.
  if (pago.idMovimiento > 0) {
    w.SetPrimerMovimiento(pago.idMovimiento);
    w.SetPrimerCobrador(pago.cobrador);
  }
  // Absorbing the credit runs without showing the window; the bank flags matter only to the
  // interactive route and are set before exec.
  if (pago.absorberCredito) {
    w.AbsorberTodoElCredito(0);
  } else {
    w.DirectoAlBanco = pago.directoAlBanco();
    w.TransferenciaBanco = pago.transferencia();
    w.exec();
  }
  // The statement shows what is open now either way: after this window's
  // payment, or after another station's that refused this one.
  return w.PagoRealizado() || w.CuentaCambiadaPorOtraEstacion();
}

bool OperacionesEstadoCuentaAplicacion::ReimprimirAnularPago(const Contexto& c, bool anular) {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && ReimpresionPagosCuenta(*db, SesionCaja::DeLaAplicacion()).ReimprimirAnularPago(c.clase, anular);
}

bool OperacionesEstadoCuentaAplicacion::EliminarMovimiento(const Contexto& c) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const auto r = EliminacionMovimientoCuenta(*db, SesionCaja::DeLaAplicacion()).Eliminar(c.clase, c.idMovimiento);
  // A voided movement counts as a change just as a deleted one does; other outcomes return false.
  return r == EliminacionMovimientoCuenta::Resultado::Eliminado || r == EliminacionMovimientoCuenta::Resultado::Anulado;
}

bool OperacionesEstadoCuentaAplicacion::CambiarFechaVencimiento(const Contexto& c) {
  return OperacionesMovimientoCuentaAplicacion::CambiarFechaVencimiento(c.idMovimiento, ventana(c));
}

bool OperacionesEstadoCuentaAplicacion::CambiarConcepto(const Contexto& c, const QString& concepto) {
  return OperacionesMovimientoCuentaAplicacion::CambiarConcepto(c.idMovimiento, concepto);
}

bool OperacionesEstadoCuentaAplicacion::CambiarRetenciones(const Contexto& c) {
  return OperacionesMovimientoCuentaAplicacion::CambiarRetenciones(c.idMovimiento);
}

bool OperacionesEstadoCuentaAplicacion::AplicarProntoPago(const Contexto& c) {
  return OperacionesMovimientoCuentaAplicacion::AplicarProntoPago(c.idMovimiento, ventana(c));
}

void OperacionesEstadoCuentaAplicacion::ImprimirMovimiento(const Contexto& c) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // The note's footer is asked in the free-text prompt over the statement.
  QWidget* dueno = ventana(c);
  // The prompt's modified flag, not its text, decides: an unchanged note gives nullopt, while a
  // text the user emptied is still returned as an empty string.
  RegistroNotasCuenta registro(*db, [dueno, db](const QString& actual) -> std::optional<QString> {
    bool modificado = false;
    const QString texto = frmPromptDescripcion::PedirDescripcion(
        actual, QString::fromUtf8(RegistroNotasCuenta::kTituloNotaPie), 0, dueno, false, &modificado, db);
    if (!modificado) return std::nullopt;
    return texto;
  });
  // The callback holds registro by reference, which works because the print call ends before
  // registro goes out of scope.
  DocumentosMovimientoCuenta(*db, nullptr, [&registro](qint32 idDocumento, qint32 tipo, QString& motivo) {
    return registro.Registrar(idDocumento, tipo, motivo);
  }).ImprimirMovimiento(c.clase, c.idMovimiento, tituloCuenta(c.clase));
}

void OperacionesEstadoCuentaAplicacion::MostrarDesgloseImpuesto(const Contexto& c) {
  if (clsDB* db = Core::BaseDatosAplicacion()) frmDesgloseImpuestoMovimiento::Mostrar(*db, c.idMovimiento, ventana(c));
}

void OperacionesEstadoCuentaAplicacion::EmitirEstadoCuenta(const Contexto& c, bool todos) {
  // Only the Cobrar class asks for the customers' own statement; the others get the general one.
  OperacionesMovimientoCuentaAplicacion::EmitirEstadoCuenta(c.clase, c.idActor, todos, c.clase == ClaseCuenta::Cobrar,
                                                            ventana(c));
}

void OperacionesEstadoCuentaAplicacion::PlanificacionCobranzas(const Contexto& c, qint32 indice) {
  OperacionesMovimientoCuentaAplicacion::PlanificacionCobranzas(indice, ventana(c));
}
