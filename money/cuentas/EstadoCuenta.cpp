/*
 * Checks the user's rights for each statement operation and passes it to the operations service,
 * which does the work. The rights table is loaded once at construction, and two rights are asked
 * again through the verifier at the moment of use. A menu index becomes an operation in
 * OperacionDeMenu, Operar turns that into a note, a reprint, an annulment or a refund, and refunds
 * continue through IniciarPago, which also settles the payment route. Calls that do not fit the
 * account kind or lack a movement end without a message, mostly as SinCambios.
 */
#include "cuentas/EstadoCuenta.h"

#include <QStringList>

#include "RegistroServicios.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cuentas/IPreguntasEstadoCuenta.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

using Contexto = IOperacionesEstadoCuenta::Contexto;
using Nota = IOperacionesEstadoCuenta::Nota;

// The staff charges of the Operations menu: caption's concept and origin.
struct CargoPersonal {
  EstadoCuenta::Operacion op;
  const char* concepto;
  const char* origen;
};
// Operar searches this table by operation. A new staff charge needs a row here and an index in
// OperacionDeMenu; without the row Operar answers SinCambios. The texts are read as Latin-1, so
// plain ASCII is the simple choice.
constexpr CargoPersonal kCargosPersonal[] = {
    {EstadoCuenta::Operacion::Sueldo, "SUELDO", "P.SUELDO"},
    {EstadoCuenta::Operacion::Utilidades, "UTILIDADES", "P.UTIL"},
    {EstadoCuenta::Operacion::Prestaciones, "PRESTACIONES SOCIALES", "P.PREST"},
    {EstadoCuenta::Operacion::Bonos, "BONO", "P.BONOS"},
    {EstadoCuenta::Operacion::Comisiones, "COMISION", "P.COMISIONES"},
};

}  // namespace

// When the result is false, op is left as it was, so the caller must not use it. Index 5 is Bonos
// for staff, Reembolsar for customers, and nothing for the remaining kinds.
bool EstadoCuenta::OperacionDeMenu(ClaseCuenta clase, qint32 indice, Operacion& op) {
  if (clase == ClaseCuenta::Personal) {
    switch (indice) {
      case 0: op = Operacion::Adelanto; return true;
      case 2: op = Operacion::Sueldo; return true;
      case 3: op = Operacion::Utilidades; return true;
      case 4: op = Operacion::Prestaciones; return true;
      case 5: op = Operacion::Bonos; return true;
      case 7: op = Operacion::Comisiones; return true;
      default: return false;
    }
  }
  // The position in this array is the menu index, so reordering it changes what each entry does.
  static const Operacion comunes[] = {Operacion::NotaDebito, Operacion::NotaCredito, Operacion::Adelanto,
                                      Operacion::ReimprimirPagos, Operacion::AnularPagos, Operacion::Reembolsar};
  // The refund, last in the array, exists for customers only.
  const qint32 ultimo = clase == ClaseCuenta::Cobrar ? 5 : 4;
  if (indice < 0 || indice > ultimo) return false;
  op = comunes[indice];
  return true;
}

// Members are initialised in the order the class declares them, so permisos_ must stay after
// verificar_: the table is loaded with the member, the parameter having been moved from already.
// An empty operaciones falls back to the registered service; preguntas has no such fallback and is
// needed as soon as a payment route must be asked.
EstadoCuenta::EstadoCuenta(clsDB& db, SesionCaja sesion, PermisosCuenta::Verificador verificar,
                           std::shared_ptr<IPreguntasEstadoCuenta> preguntas,
                           std::shared_ptr<IOperacionesEstadoCuenta> operaciones)
    : db_(db),
      sesion_(std::move(sesion)),
      verificar_(std::move(verificar)),
      preguntas_(std::move(preguntas)),
      operaciones_(operaciones ? std::move(operaciones) : Servicio<IOperacionesEstadoCuenta>()),
      permisos_(TablaPermisosCuenta::Cargar(verificar_)) {}

void EstadoCuenta::AvisarPermisoDenegado() {
  ServicioMensajes::MsgBox(QStringLiteral("No tiene permiso para realizar esta función"),
                           vb::OKOnly | vb::Exclamation, Seguridad::NombreProducto());
}

// True means refused, with the user already told, so callers return at once on true.
bool EstadoCuenta::refusar(bool permitido) {
  if (permitido) return false;
  AvisarPermisoDenegado();
  return true;
}

// Rights come first, then the route, then Pagar. A closed or cancelled route question ends in
// SinCambios before Pagar is called.
EstadoCuenta::Resultado EstadoCuenta::IniciarPago(const Contexto& c, const QString& cobrador, bool enTransaccion,
                                                  bool absorberCredito, bool modoAnulacion) {
  const PermisosCuenta& p = permisos_.De(c.clase);
  // A payment of another window goes through here too: without the
  // statement's own right it has no rights at all.
  if (!permisos_.PermisoOK() || !p.Acceso || !p.RegistrarPago) {
    // An unseen payment inside its caller's transaction asks nothing.
    if (!enTransaccion) AvisarPermisoDenegado();
    return Resultado::SinPermiso;
  }
  IOperacionesEstadoCuenta::Pago pago;
  pago.idMovimiento = c.idMovimiento;
  // The collector goes along only with a payment on a given movement; a payment on the account as
  // a whole carries none.
  pago.cobrador = c.idMovimiento > 0 ? cobrador : QString();
  pago.enTransaccion = enTransaccion;
  pago.absorberCredito = absorberCredito;
  pago.modoAnulacion = modoAnulacion;
  // Absorbing a credit asks for no route and leaves pago.ruta at its default.
  if (!absorberCredito) {
    const bool clientes = c.clase == ClaseCuenta::Cobrar;
    const QString destino = QStringLiteral("Seleccionar Destino del Pago");
    // Route 1 is cash; 2 is the deposit slip, or cheques when the account is not a customer's; 3
    // is the transfer. 0 means nothing was chosen.
    qint32 ruta = 0;
    if (p.PagoPorCaja && p.PagoPorBanco) {
      ruta = clientes ? preguntas_->ElegirOpcion(destino,
                                                 {QStringLiteral("Pago por Caja"), QStringLiteral("Planilla de depósito"),
                                                  QStringLiteral("Transferencia")},
                                                 1)
                      : preguntas_->ElegirOpcion(QStringLiteral("Seleccionar Origen del Pago"),
                                                 {QStringLiteral("Pagar con Efectivo desde Caja"),
                                                  QStringLiteral("Girar Cheque(s)"),
                                                  QStringLiteral("Efectuar Transferencia")},
                                                 2);
      if (ruta < 1 || ruta > 3) ruta = 0;
    } else if (p.PagoPorCaja) {
      // With the cash right alone there is nothing to choose, so no question appears.
      ruta = 1;
    } else {
      const qint32 e = preguntas_->ElegirOpcion(
          destino, {QStringLiteral("Planilla de depósito"), QStringLiteral("Transferencia")}, 1);
      // Cash is not in this list, so answers shift by one to keep the route numbers: 1 becomes 2
      // (deposit slip), 2 becomes 3 (transfer), anything else 0.
      ruta = e == 1 || e == 2 ? e + 1 : 0;
    }
    if (ruta == 0) return Resultado::SinCambios;
    pago.ruta = ruta;
  }
  return operaciones_->Pagar(c, pago) ? Resultado::Hecho : Resultado::SinCambios;
}

EstadoCuenta::Resultado EstadoCuenta::Operar(const Contexto& c, Operacion op, qint32& idMovimientoNuevo) {
  // Cleared first, so refusals, reprints, annulments and refunds leave 0 and a stale key cannot
  // pass for a new note.
  idMovimientoNuevo = 0;
  const PermisosCuenta& p = permisos_.De(c.clase);
  if (refusar(permisos_.PermisoOK() && p.Acceso)) return Resultado::SinPermiso;
  const bool personal = c.clase == ClaseCuenta::Personal;
  // A note counts as done only when the service says so and also gives a positive key; true with
  // key 0 is still SinCambios.
  auto nota = [&](bool permitido, const Nota& n) {
    if (refusar(permitido)) return Resultado::SinPermiso;
    return operaciones_->NuevaNota(c, n, idMovimientoNuevo) && idMovimientoNuevo > 0 ? Resultado::Hecho
                                                                                      : Resultado::SinCambios;
  };
  // The final consumer's account keeps nothing in anyone's favour: its
  // credit note or advance is refused before anything is asked.
  if (c.clase == ClaseCuenta::Cobrar && (op == Operacion::NotaCredito || op == Operacion::Adelanto) &&
      CuentaConsumidorFinal::Es(c.idActor)) {
    ServicioMensajes::MsgBox(CuentaConsumidorFinal::TextoSinAbono(CuentaConsumidorFinal::Nombre(&db_, c.idActor)),
                             vb::OKOnly | vb::Exclamation,
                             Seguridad::NombreProducto());
    return Resultado::SinCambios;
  }
  // An operation that does not belong to the account kind breaks out to SinCambios, with no
  // message.
  switch (op) {
    case Operacion::NotaDebito:
      if (personal) break;
      // Nota is filled by position here and below, so reordering its fields would silently change
      // these notes. The first value is true for charges and false for credits.
      return nota(p.NotaDebito, {true, false, false, {}, QStringLiteral("NDEBITO")});
    case Operacion::NotaCredito:
      if (personal) break;
      return nota(p.NotaCredito, {false, false, false, {}, {}});
    case Operacion::Adelanto:
      // An advance takes the credit-note right for every account kind; staff advances also carry a
      // fixed concept.
      return nota(p.NotaCredito, {false, true, true, personal ? QStringLiteral("ADELANTO") : QString(),
                                  QStringLiteral("ADELANTO")});
    case Operacion::ReimprimirPagos:
      if (personal) break;
      // Reprinting needs only the access checked above; annulling goes through the same call but
      // takes its own right first.
      return operaciones_->ReimprimirAnularPago(c, false) ? Resultado::Hecho : Resultado::SinCambios;
    case Operacion::AnularPagos:
      if (personal) break;
      if (refusar(p.AnularPago)) return Resultado::SinPermiso;
      return operaciones_->ReimprimirAnularPago(c, true) ? Resultado::Hecho : Resultado::SinCambios;
    case Operacion::Reembolsar:
      if (c.clase != ClaseCuenta::Cobrar) break;
      // The refund is a payment on no particular movement, in annulment mode. IniciarPago checks
      // the right to pay and asks the route; no note is created, so the new key stays 0.
      return IniciarPago({c.clase, c.idActor, 0, c.dueno}, {}, false, false, true);
    default:
      if (!personal) break;
      // Staff charges share the debit-note right and differ only in concept and origin.
      for (const CargoPersonal& k : kCargosPersonal)
        if (k.op == op)
          return nota(p.NotaDebito,
                      {true, false, true, QString::fromLatin1(k.concepto), QString::fromLatin1(k.origen)});
      break;
  }
  return Resultado::SinCambios;
}

EstadoCuenta::Resultado EstadoCuenta::CambiarVencimiento(const Contexto& c) {
  // Wrong account kind or no selected movement: nothing to do, so this is tested before the rights
  // and gives no denial message.
  if (c.clase != ClaseCuenta::Cobrar || c.idMovimiento < 1) return Resultado::SinCambios;
  if (refusar(permisos_.PermisoOK() && permisos_.De(c.clase).ModificarVencimiento)) return Resultado::SinPermiso;
  // Asked again as it is used: a right withdrawn meanwhile stops it, silently.
  const qint32 n = PermisosCuenta::NumerosDe(c.clase).modificarVencimiento;
  // A missing verifier counts as a refusal.
  if (!verificar_ || !verificar_(n)) return Resultado::SinPermiso;
  return operaciones_->CambiarFechaVencimiento(c) ? Resultado::Hecho : Resultado::SinCambios;
}

EstadoCuenta::Resultado EstadoCuenta::CambiarRetenciones(const Contexto& c) {
  // Applies to customers and suppliers alike; staff accounts are left out.
  if (c.clase == ClaseCuenta::Personal || c.idMovimiento < 1) return Resultado::SinCambios;
  // Changing what was withheld credits the party: the credit right.
  if (refusar(permisos_.PermisoOK() && permisos_.De(c.clase).NotaCredito)) return Resultado::SinPermiso;
  return operaciones_->CambiarRetenciones(c) ? Resultado::Hecho : Resultado::SinCambios;
}

// The credit-note right is checked first, then the overdue one. With a due date of 10 March, using
// it on 11 March asks for the second right; a line without a valid due date does not.
EstadoCuenta::Resultado EstadoCuenta::AplicarProntoPago(const Contexto& c, const typeRenglonCuenta& linea) {
  if (c.clase != ClaseCuenta::Cobrar || c.idMovimiento < 1) return Resultado::SinCambios;
  if (refusar(permisos_.PermisoOK() && permisos_.De(c.clase).NotaCredito)) return Resultado::SinPermiso;
  // A discount on a movement already past its due date takes a right of
  // its own, asked as it is used.
  if (linea.Vencimiento.isValid() && linea.Vencimiento < sesion_.Ahora() &&
      refusar(verificar_ && verificar_(kPermisoProntoPagoVencido)))
    return Resultado::SinPermiso;
  return operaciones_->AplicarProntoPago(c) ? Resultado::Hecho : Resultado::SinCambios;
}

// The side comes from the line the caller passes, so linea must be the line of c.idMovimiento. An
// amount of -80 is a charge and takes the debit-note right; 150 takes the credit-note right.
EstadoCuenta::Resultado EstadoCuenta::EliminarMovimiento(const Contexto& c, const typeRenglonCuenta& linea) {
  if (c.clase == ClaseCuenta::Cobrar || c.idMovimiento < 1) return Resultado::SinCambios;
  // Deleting a movement takes the right that creates one of its side.
  const PermisosCuenta& p = permisos_.De(c.clase);
  const bool cargo = linea.Monto < Monto();
  if (refusar(permisos_.PermisoOK() && p.Acceso && (cargo ? p.NotaDebito : p.NotaCredito)))
    return Resultado::SinPermiso;
  return operaciones_->EliminarMovimiento(c) ? Resultado::Hecho : Resultado::SinCambios;
}

void EstadoCuenta::MostrarDesgloseImpuesto(const Contexto& c) {
  // With no movement selected the call is dropped without a message.
  if (c.idMovimiento > 0) operaciones_->MostrarDesgloseImpuesto(c);
}

void EstadoCuenta::ImprimirMovimiento(const Contexto& c) {
  if (c.idMovimiento > 0) operaciones_->ImprimirMovimiento(c);
}

void EstadoCuenta::EmitirEstadoCuenta(const Contexto& c, bool todos) {
  if (refusar(permisos_.PermisoOK() && permisos_.De(c.clase).Acceso)) return;
  operaciones_->EmitirEstadoCuenta(c, todos);
}

// The right is that of the customers' account whatever kind the context holds; indice is passed on
// as received.
void EstadoCuenta::PlanificacionCobranzas(const Contexto& c, qint32 indice) {
  if (refusar(permisos_.PermisoOK() && permisos_.De(ClaseCuenta::Cobrar).Acceso)) return;
  operaciones_->PlanificacionCobranzas(c, indice);
}

EstadoCuenta::Resultado EstadoCuenta::EditarConcepto(const Contexto& c, const QString& concepto) {
  if (c.clase != ClaseCuenta::Cobrar || c.idMovimiento < 1) return Resultado::SinCambios;
  if (refusar(permisos_.PermisoOK() && permisos_.De(ClaseCuenta::Cobrar).ModificarVencimiento))
    return Resultado::SinPermiso;
  // Tested after the right, so a user without it is told even when the text is empty. An empty
  // concept leaves the current one in place.
  if (concepto.isEmpty()) return Resultado::SinCambios;
  return operaciones_->CambiarConcepto(c, concepto) ? Resultado::Hecho : Resultado::SinCambios;
}
