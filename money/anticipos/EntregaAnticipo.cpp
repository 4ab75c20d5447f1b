/*
 * Leads the cashier through one handout as a chain of steps, each of which can end it: kind,
 * person, final consumer check, right, and then the accounts' window. The flag cliente, set by the
 * first answer, picks the search, the permission, the concept and the closing call. Nothing is
 * stored from here before that closing call.
 */
#include "anticipos/EntregaAnticipo.h"

#include "anticipos/IAutorizacionCaja.h"
#include "anticipos/ICuentasAnticipo.h"
#include "anticipos/IPreguntasAnticipo.h"
#include "cobros/CuentaConsumidorFinal.h"

EntregaAnticipo::EntregaAnticipo(IPreguntasAnticipo& preguntas, IAutorizacionCaja& autorizacion,
                                 ICuentasAnticipo& cuentas)
    : preguntas_(preguntas), autorizacion_(autorizacion), cuentas_(cuentas) {}

QString EntregaAnticipo::ConceptoCliente(const QString& codigo, const QString& descripcion) {
  return QStringLiteral("ABONO DESDE CAJA CLIENTE ") + codigo + QLatin1Char(' ') + descripcion;
}

QString EntregaAnticipo::ConceptoEmpleado(const QString& codigo, const QString& descripcion) {
  return QStringLiteral("VALE EMPLEADO ") + codigo + QLatin1Char(' ') + descripcion;
}

EntregaAnticipo::Resultado EntregaAnticipo::Entregar() {
  const qint32 opcion = preguntas_.ElegirOpcion(
      QStringLiteral("Seleccionar Tipo de Movimiento"),
      {QStringLiteral("Abono del Cliente"), QStringLiteral("Vale para un empleado")}, 1);
  // Besides the 0 of a cancelled box, other values outside the two options end here, so further
  // down a false cliente can only mean an employee.
  if (opcion != 1 && opcion != 2) return Resultado::Cancelado;
  const bool cliente = opcion == 1;
  QString codigo, descripcion;
  // A search that succeeds with a code of blanks alone also counts as cancelled.
  if (!preguntas_.Buscar(cliente ? kBusquedaClientes : kBusquedaPersonal, codigo, descripcion) ||
      codigo.trimmed().isEmpty())
    return Resultado::Cancelado;
  // Money on account of the final consumer could never be spent: refused
  // before the right or the amount is asked.
  if (cliente && CuentaConsumidorFinal::Es(codigo)) {
    preguntas_.Avisar(CuentaConsumidorFinal::TextoSinAbono(descripcion.trimmed().isEmpty() ? codigo.trimmed()
                                                                                           : descripcion.trimmed()));
    return Resultado::Rehusado;
  }
  // With false and nullptr no second user is asked to authorise, and who allowed it is not kept.
  if (!autorizacion_.Autorizar(cliente ? kPermisoAbonoCliente : kPermisoValeEmpleado, false, nullptr))
    return Resultado::SinPermiso;
  // The accounts' window asks the amount; an advance given up there (or
  // failed, and told) leaves nothing to reload.
  if (cliente)
    return cuentas_.AdelantoCliente(codigo, Monto(), ConceptoCliente(codigo, descripcion)).Guardado()
               ? Resultado::AbonoCliente
               : Resultado::Cancelado;
  return cuentas_.AdelantoPersonal(codigo, Monto(), ConceptoEmpleado(codigo, descripcion)).Guardado()
             ? Resultado::ValeEmpleado
             : Resultado::Cancelado;
}
