/*
 * Builds account notes, advances and payroll charges as request objects, then carries one request
 * through questions, checks, a database transaction and closing messages. The static builders only
 * fill a SolicitudNotaCuenta; NuevaNotaCuenta works on its own copy, settles the origin and tax
 * mode, and fills a single typeMovimientoCuenta that the later steps share. Amounts stay positive
 * until every check on them has passed, and only then take the sign of their side. Inside the
 * transaction the movement goes first, because its taxes, money and sale are tied to its id. A
 * failing step undoes them all, while the voucher is read back from the stored movement after the
 * commit.
 */
#include "cuentas/NotasCuenta.h"

#include <QVariant>

#include "bancos/SaldoDisponibleBanco.h"
#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cuentas/IPreguntasNotaCuenta.h"
#include "cuentas/IVentaNotaFiscal.h"
#include "cuentas/ImpuestosNotaCuenta.h"
#include "cuentas/MovimientosCuenta.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "seguridad/Seguridad.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

struct Nomina {
  const char* origen;
  const char* concepto;
};
// Pairs the origin code stored with the movement with the concept the user reads. A new payroll
// origin needs only a row here, since EsOrigenNomina and CargoNomina both search this table.
constexpr Nomina kNomina[] = {{"P.SUELDO", "SUELDO"},
                              {"P.UTIL", "UTILIDADES"},
                              {"P.PREST", "PRESTACIONES SOCIALES"},
                              {"P.BONOS", "BONO"},
                              {"P.COMISIONES", "COMISION"}};

// Ignores case, so "p.sueldo" finds the "P.SUELDO" row. The pointer refers to the constant table,
// so it stays valid and must not be freed; null means the origin is not payroll.
const Nomina* nomina(const QString& origen) {
  for (const Nomina& n : kNomina)
    if (origen.compare(QLatin1String(n.origen), Qt::CaseInsensitive) == 0) return &n;
  return nullptr;
}

// A charge has Debe and a negative amount, a credit Haber and a positive
// one; the amounts come in positive.
void aplicarSigno(typeMovimientoCuenta& m, bool cargo) {
  // Debe has to be copied before Monto changes sign. A charge of 150 ends with Debe 150, Haber 0
  // and Monto -150, while a credit of 150 ends with Haber 150, Debe 0 and Monto still 150.
  if (cargo) {
    m.Debe = m.Monto;
    m.Haber = Monto();
    m.Monto = -m.Monto;
    m.MontoBruto = -m.MontoBruto;
  } else {
    m.Haber = m.Monto;
    m.Debe = Monto();
  }
  // A new movement starts with nothing settled against it, whichever side it is on.
  m.Cancelado = Monto();
}

ResultadoNotaCuenta con(ResultadoNotaCuenta::Estado e, const QString& motivo = {}) {
  ResultadoNotaCuenta r;
  r.estado = e;
  r.motivo = motivo;
  return r;
}

QString tituloCuentas() { return QStringLiteral("Cuentas"); }

}  // namespace

// Keeps references to the database, the questions and the cache, so they must outlive this object.
// ventaFiscal may be null; NuevaNotaCuenta puts a default object in its place.
NotasCuenta::NotasCuenta(clsDB& db, SesionCaja sesion, IPreguntasNotaCuenta& preguntas, IVentaNotaFiscal* ventaFiscal,
                         CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), preguntas_(preguntas), ventaFiscal_(ventaFiscal), cache_(cache) {}

qint32 NotasCuenta::Permiso(ClaseCuenta clase, bool credito) {
  switch (clase) {
    case ClaseCuenta::Cobrar:
      return credito ? kPermisoCreditoClientes : kPermisoDebitoClientes;
    case ClaseCuenta::Pagar:
      return credito ? kPermisoCreditoProveedores : kPermisoDebitoProveedores;
    case ClaseCuenta::Personal:
      // Leaves the switch for the return below it, which therefore also serves a value outside the
      // three cases.
      break;
  }
  return credito ? kPermisoCreditoPersonal : kPermisoDebitoPersonal;
}

QString NotasCuenta::TextoCajaCerrada() {
  return QStringLiteral(
      "Actualmente la caja está cerrada. Para continuar con esta operación debe realizar primero una apertura de "
      "caja.");
}

QString NotasCuenta::TextoVariasAlicuotas(const QString& producto, const QString& siglas) {
  return producto +
         QStringLiteral(" todavía no tiene la capacidad de crear Notas de Débito/Crédito fiscales que posea varias "
                        "alicuotas de ") +
         siglas + QStringLiteral(" aplicadas.\r\n\r\nIntente crear una nota separada por cada alicuota de ") + siglas;
}

QString NotasCuenta::TextoMontoCero() { return QStringLiteral("El monto de la nota debe ser mayor que cero."); }

QString NotasCuenta::TextoMostrarOrigen() {
  return QStringLiteral(
      "Para emitir el documento fiscal haga click en \"Mostrar Origen\" para mostrar la ventana correspondiente");
}

// Stores the party in the one id field that matches the account class, the same field
// NuevaNotaCuenta later copies to the movement. The other builders start from this request and
// change only what differs.
SolicitudNotaCuenta NotasCuenta::NotaDebito(ClaseCuenta clase, const QString& parte) {
  SolicitudNotaCuenta s;
  s.clase = clase;
  (clase == ClaseCuenta::Cobrar ? s.idCliente : clase == ClaseCuenta::Pagar ? s.idProveedor : s.idPersonal) = parte;
  s.origenDebito = QStringLiteral("NDEBITO");
  return s;
}

SolicitudNotaCuenta NotasCuenta::NotaCredito(ClaseCuenta clase, const QString& parte) {
  SolicitudNotaCuenta s = NotaDebito(clase, parte);
  s.credito = true;
  return s;
}

// An advance is a credit note that also moves money, so it starts from NotaCredito and carries no
// tax. Only staff get a default concept here; AdelantoCliente and AdelantoPersonal replace the
// concept with the caller's.
SolicitudNotaCuenta NotasCuenta::Adelanto(ClaseCuenta clase, const QString& parte) {
  SolicitudNotaCuenta s = NotaCredito(clase, parte);
  s.adelanto = true;
  s.sinImpuesto = true;
  if (clase == ClaseCuenta::Personal) s.concepto = QStringLiteral("ADELANTO");
  return s;
}

QString NotasCuenta::NombreParte(const SolicitudNotaCuenta& s) {
  QString sql;
  if (s.clase == ClaseCuenta::Pagar)
    sql = QStringLiteral("SELECT Descripcion FROM Proveedores WHERE idProveedor = ?");
  else if (s.clase == ClaseCuenta::Personal)
    sql = QStringLiteral("SELECT Nombre AS Descripcion FROM Personal WHERE idPersonal = ?");
  else
    sql = QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?");
  clsRecordset rs;
  // A failed read and a missing card both give an empty name, without an error box, so the caller
  // can go on without a proposed payee.
  if (!db_.AbrirRsParam(rs, sql, {s.Parte()}, {.avisarError = false}) || rs.Eof()) return {};
  return rs.Texto(QStringLiteral("Descripcion")).trimmed();
}

bool NotasCuenta::EsOrigenNomina(const QString& origen) { return nomina(origen) != nullptr; }

SolicitudNotaCuenta NotasCuenta::CargoNomina(const QString& empleado, const QString& origen) {
  const Nomina* n = nomina(origen);
  if (!n) return {};
  SolicitudNotaCuenta s = NotaDebito(ClaseCuenta::Personal, empleado);
  s.sinImpuesto = true;
  s.concepto = QLatin1String(n->concepto);
  // Takes the code from the table and not from the argument, so the stored origin has one spelling
  // even when the caller used another case.
  s.origenDebito = QLatin1String(n->origen);
  return s;
}

ResultadoNotaCuenta NotasCuenta::AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto,
                                                 bool imprimirComprobante, bool sinDialogo, bool soloEfectivo) {
  SolicitudNotaCuenta s = Adelanto(ClaseCuenta::Cobrar, cliente);
  s.monto = monto;
  s.concepto = concepto;
  s.imprimirComprobante = imprimirComprobante;
  // The caller says whether to skip the dialog and the request says whether to show it, hence the
  // negation. With the dialog skipped, NuevaNotaCuenta refuses an amount of zero or less.
  s.mostrarDialogo = !sinDialogo;
  s.soloEfectivo = soloEfectivo;
  return NuevaNotaCuenta(s);
}

ResultadoNotaCuenta NotasCuenta::AdelantoPersonal(const QString& empleado, const Monto& monto, const QString& concepto,
                                                  bool imprimirComprobante, bool sinDialogo, bool soloEfectivo) {
  SolicitudNotaCuenta s = Adelanto(ClaseCuenta::Personal, empleado);
  s.monto = monto;
  s.concepto = concepto;
  s.imprimirComprobante = imprimirComprobante;
  s.mostrarDialogo = !sinDialogo;
  s.soloEfectivo = soloEfectivo;
  return NuevaNotaCuenta(s);
}

ResultadoNotaCuenta NotasCuenta::NuevaNotaCuenta(const SolicitudNotaCuenta& pedida) {
  using E = ResultadoNotaCuenta::Estado;
  // Works on a copy because the steps below correct flags that contradict each other; the caller's
  // request stays as it was.
  SolicitudNotaCuenta s = pedida;
  const QString producto = Seguridad::NombreProducto();
  const DatosClaseCuenta& datos = DatosClaseCuenta::De(s.clase);
  if (s.Parte().trimmed().isEmpty()) {
    const QString motivo = QStringLiteral("Debe indicar a quién corresponde el movimiento de la cuenta.");
    preguntas_.Avisar(motivo, producto);
    return con(E::Rehusada, motivo);
  }
  // The final consumer's account keeps nothing in anyone's favour: an
  // advance, or a credit note of either kind, is refused before anything
  // is asked.
  if (s.clase == ClaseCuenta::Cobrar && s.credito && CuentaConsumidorFinal::Es(s.idCliente)) {
    const QString motivo = CuentaConsumidorFinal::TextoSinAbono(CuentaConsumidorFinal::Nombre(&db_, s.idCliente));
    preguntas_.Avisar(motivo, producto);
    return con(E::Rehusada, motivo);
  }

  // --- Everything asked before the transaction.
  if (!s.credito) s.adelanto = false;
  if (s.adelanto) s.sinImpuesto = true;
  // Gives ADELANTO for an advance and NCREDITO for another credit. A debit keeps its own origin,
  // such as P.SUELDO, and falls back to NDEBITO when that is blank. The fiscal option below may
  // still replace the result.
  QString origen = s.credito ? (s.adelanto ? QStringLiteral("ADELANTO") : QStringLiteral("NCREDITO"))
                             : (s.origenDebito.trimmed().isEmpty() ? QStringLiteral("NDEBITO") : s.origenDebito);
  bool fiscal = false;
  qint32 idVentaAfectada = 0;
  // For a customer note the answer here decides the tax mode, whatever the request said: changing
  // an invoice is taxed and gets a sale origin, a plain charge to the account is untaxed. Advances
  // skip the question and stay untaxed.
  if (s.clase == ClaseCuenta::Cobrar && !s.adelanto) {
    const qint32 opcion = preguntas_.ElegirOpcion(
        QStringLiteral("Tipo de Operación"),
        {QStringLiteral("Modificar monto de una Factura Fiscal"), QStringLiteral("Cargo a Cuenta por Cobrar")}, 2);
    if (opcion != 1 && opcion != 2) return con(E::Cancelada);
    if (opcion == 1) {
      if (!preguntas_.SeleccionarVentaAfectada(idVentaAfectada)) return con(E::Cancelada);
      fiscal = true;
      s.sinImpuesto = false;
      origen = s.credito ? QStringLiteral("NCVENTA") : QStringLiteral("NDVENTA");
    } else {
      s.sinImpuesto = true;
    }
  }
  // The right depends only on the account class and the side, so a fiscal note needs the same one
  // as a plain note of that side.
  if (!preguntas_.Autorizar(Permiso(s.clase, s.credito))) return con(E::SinPermiso);

  // Taken without the dialog, the proposed amount is the note's: nothing,
  // or a negative amount, is refused and told.
  if (!s.mostrarDialogo && s.monto <= Monto()) {
    preguntas_.Avisar(TextoMontoCero(), producto);
    return con(E::Rehusada, TextoMontoCero());
  }

  MovimientosCuenta libro(db_, sesion_);
  typeMovimientoCuenta m;
  libro.CargarMovimientoCuenta(m, 0, true);
  m.idCuenta = datos.codigo;
  clsImpuesto impuesto;
  // The load is the left operand, so it runs for untaxed notes too, but its failure stops only a
  // note that needs tax.
  if (!AlmacenImpuestos::CargarTabla(db_, impuesto) && !s.sinImpuesto) {
    const QString motivo = QStringLiteral("No se pudieron leer los impuestos.");
    preguntas_.Avisar(motivo, QStringLiteral("Error"));
    return con(E::Fallida, motivo);
  }
  // Sets the currency's decimals before SolicitarMontoNota receives the tax object, so the amounts
  // are worked out with the session's precision.
  impuesto.EstablecerDecimalesMoneda(sesion_.decimalesMoneda);
  QString concepto = s.concepto;
  Monto bruto = s.monto, total;
  if (!preguntas_.SolicitarMontoNota(impuesto, concepto, bruto, total, s.sinImpuesto, s.credito, fiscal,
                                     s.mostrarDialogo))
    return con(E::Cancelada);
  // A note of nothing, or of a negative amount (the sign is the side's),
  // is never written.
  if (bruto <= Monto() || total <= Monto()) {
    preguntas_.Avisar(TextoMontoCero(), producto);
    return con(E::Rehusada, TextoMontoCero());
  }
  // A fiscal note is limited to one tax rate. It can be checked only now, once the amount step has
  // worked with the tax object; the user is told to make one note per rate.
  if (fiscal && impuesto.AlicuotasAplicadas() > 1) {
    const QString motivo = TextoVariasAlicuotas(producto, impuesto.SiglasPredeterminadas());
    preguntas_.Avisar(motivo, producto);
    return con(E::Rehusada, motivo);
  }
  m.Concepto = concepto;
  m.MontoBruto = bruto;
  m.Monto = total;
  // Exactly one of the three party ids is filled, by class; the other two are emptied so that the
  // movement cannot belong to two parties.
  m.idCliente = s.clase == ClaseCuenta::Cobrar ? s.idCliente : QString();
  m.idProveedor = s.clase == ClaseCuenta::Pagar ? s.idProveedor : QString();
  m.idPersonal = s.clase == ClaseCuenta::Personal ? s.idPersonal : QString();
  m.idOrigenMovimientoCuenta = origen;
  m.Valido = true;
  // Goes after the checks above, which expect positive amounts, and before the payment step, which
  // reads m.Monto. Advances are credits, so the amount asked for there is still positive.
  aplicarSigno(m, !s.credito);

  ResultadoNotaCuenta r;
  clsRenglonFormaDePago pagos;
  QString beneficiario;
  const bool entrada = s.clase == ClaseCuenta::Cobrar;
  if (s.adelanto) {
    // Route 1 is the cash register, 2 deposits or cheques, 3 a bank transfer. A cash-only request
    // keeps 1 without asking.
    qint32 via = 1;
    if (!s.soloEfectivo) {
      via = preguntas_.ElegirOpcion(QStringLiteral("Cómo desea efectuar/recibir el pago"),
                                    {QStringLiteral("Por Caja"), QStringLiteral("Depósitos / Cheques"),
                                     QStringLiteral("Transferencia Bancaria")},
                                    1);
      if (via < 1 || via > 3) return con(E::Cancelada);
    }
    // Only the cash route needs an open register; the bank routes go on with it closed.
    if (via == 1 && !CajaVentas(db_, sesion_, cache_).EstadoCaja(QString(), false, false)) {
      preguntas_.Avisar(TextoCajaCerrada(), producto);
      return con(E::Rehusada, TextoCajaCerrada());
    }
    pagos.SetSesion(sesion_);
    pagos.SetCacheCaja(&cache_);
    // Transfer is a kind of bank mode: route 2 sets only the first flag, route 3 sets both, and
    // route 1 neither.
    pagos.SetModoBanco(via >= 2);
    pagos.SetModoTransferencia(via == 3);
    pagos.SetProcesarSoloEfectivo(s.soloEfectivo);
    // Money that goes out to a supplier or an employee names them as its
    // payee: proposed in the transfer window and never asked again by the
    // bank movement.
    if (!entrada) beneficiario = NombreParte(s);
    if (!preguntas_.SolicitarFormaDePago(pagos, m.Monto, entrada ? 2 : 3, beneficiario)) return con(E::Cancelada);
    pagos.EstablecerDetallesGlobal(m.Concepto);
    // Kept in r, which is returned only after a successful commit; refusals and failures return a
    // fresh result without it.
    r.conTarjeta = pagos.HayPlastico();
  }
  // The credit days of a charge to a customer or a supplier.
  const bool dias = !s.credito && s.clase != ClaseCuenta::Personal;
  if (dias) preguntas_.PedirDiasCredito(m);

  // The bank movements of the money ask what they must before the
  // transaction begins.
  if (s.adelanto && !pagos.PrepararRenglonesBancos(entrada, QString(), beneficiario))
    return con(E::Cancelada, pagos.UltimoMotivo());
  // Only bank money going out is checked against the available balance, one account and amount for
  // each prepared movement. It needs the movements that PrepararRenglonesBancos has just made, and
  // declining still costs nothing because no transaction is open.
  if (s.adelanto && !entrada && pagos.ModoBanco()) {
    std::vector<std::pair<QString, Monto>> salidas;
    for (const MovimientoBancoPago& b : pagos.MovimientosBancoPreparados()) salidas.emplace_back(b.idCB, b.Monto);
    if (!SaldoDisponibleBanco(db_, sesion_).ConfirmarSalidas(salidas)) return con(E::Cancelada);
  }

  // --- One transaction: the movement, its taxes, its money, the sale.
  QString motivo;
  // No transaction exists yet if this fails, so the error is reported directly and not through
  // fallo, which rolls back.
  if (!db_.vBeginTrans()) {
    motivo = db_.UltimoError().text();
    preguntas_.Avisar(motivo, QStringLiteral("Error"));
    return con(E::Fallida, motivo);
  }
  // Takes the first reason that is not empty: the one a step wrote in motivo, the caller's, the
  // database's last error, then a general sentence. The database error is read before the rollback
  // can replace it, and the user is told after the rollback, so no transaction stays open behind
  // the message.
  auto fallo = [&](const QString& por) {
    if (motivo.isEmpty()) motivo = por;
    if (motivo.isEmpty()) motivo = db_.UltimoError().text();
    if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo registrar el movimiento de la cuenta.");
    db_.vRollBackTrans();
    preguntas_.Avisar(motivo, QStringLiteral("Error"));
    ResultadoNotaCuenta f = con(E::Fallida, motivo);
    return f;
  };
  ImpuestosNotaCuenta impuestosNota(impuesto, !s.credito);
  // The hook comes first in the condition, so a false answer skips the statement itself. The steps
  // below all use m.idMovimientoCuenta, so this one must precede them. An untaxed note passes a
  // null tax writer.
  if (!paso(Paso::Movimiento) ||
      !libro.AgregarMovimientoCuenta(m, s.sinImpuesto ? nullptr : &impuestosNota, datos.codigo, dias, s.sinImpuesto,
                                     motivo))
    return fallo({});
  // Stores the money in the same transaction as the movement, so an advance cannot stay in the
  // account without its payment lines.
  if (s.adelanto) {
    QString caja;
    if (!paso(Paso::Dinero) || !pagos.AgregarRenglonesPagoCuenta(db_, m.idMovimientoCuenta, m.Fecha, caja, entrada,
                                                                  true, QString(), QString()))
      return fallo(pagos.UltimoMotivo());
  }
  bool ventaCreada = false;
  if (fiscal) {
    if (!paso(Paso::Venta)) return fallo({});
    // A note without a tax breakdown gets no sale.
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = ?"),
                          {m.idMovimientoCuenta}, {.avisarError = false}) ||
        rs.Eof())
      return fallo({});
    // The count has no alias, so its column is read through the name the driver gives it.
    if (rs.Entero(rs.NombreCampo(0)) > 0) {
      IVentaNotaFiscal sinInstalar;
      // The local object stands in when no implementation was supplied, which spares the call
      // below a null check. It must live as long as the reference, so both are declared in the
      // same block.
      IVentaNotaFiscal& venta = ventaFiscal_ ? *ventaFiscal_ : sinInstalar;
      qint32 idVenta = 0;
      // A true answer is not enough: without a positive sale id there is nothing to link, so the
      // note fails too.
      if (!venta.CrearVenta(db_, m, impuesto, idVentaAfectada, idVenta, motivo) || idVenta <= 0) return fallo({});
      qint32 n = 0;
      // The link is written only while CodigoOrigen is still null, and exactly one row must
      // change. Zero rows means the movement is missing or already linked; the rollback then
      // removes the new sale as well.
      if (!paso(Paso::Vinculo) ||
          !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET CodigoOrigen = ?, idVenta = ? WHERE "
                                               "idMovimientoCuenta = ? AND CodigoOrigen IS NULL"),
                                &n, {idVenta, idVenta, m.idMovimientoCuenta}, {.avisarError = false}) ||
          n != 1)
        return fallo({});
      m.CodigoOrigen = idVenta;
      ventaCreada = true;
    }
  }
  // Lets the caller of an advance write its own records with the new movement's id, so both are
  // kept or undone together. A fiscal note is never an advance, so this step and the sale link
  // above cannot both use Paso::Vinculo in one run.
  if (s.adelanto && s.dentroTransaccion) {
    if (!paso(Paso::Vinculo)) return fallo({});
    if (!s.dentroTransaccion(db_, m.idMovimientoCuenta)) {
      // The step's owner tells the user why.
      db_.vRollBackTrans();
      return con(E::Fallida, QStringLiteral("El pago vinculado al adelanto no se pudo registrar."));
    }
  }
  // A refused commit goes through fallo like the other steps, so the result is Guardada only once
  // the data is stored.
  if (!paso(Paso::Confirmacion) || !db_.vCommitTrans(false)) return fallo({});

  // --- After the commit.
  r.estado = E::Guardada;
  r.idMovimientoCuenta = m.idMovimientoCuenta;
  preguntas_.Informar(QStringLiteral("Transacción realizada con éxito"), tituloCuentas());
  if (ventaCreada) preguntas_.Informar(TextoMostrarOrigen(), QStringLiteral("Nuevo registro agregado a la tabla de Ventas"));
  if (s.adelanto && s.imprimirComprobante) {
    ReciboCaja::Datos d;
    // The advance is already saved, so a voucher that cannot be read is skipped and the result
    // remains Guardada.
    if (DatosComprobanteAdelanto(m.idMovimientoCuenta, s.clase, d)) preguntas_.ImprimirComprobante(d);
  }
  return r;
}

// Reads the movement again from the database, so it also serves to print an older advance. When
// the movement cannot be loaded, d is left untouched.
bool NotasCuenta::DatosComprobanteAdelanto(qint32 idMovimientoCuenta, ClaseCuenta clase, ReciboCaja::Datos& d) {
  typeMovimientoCuenta m;
  if (!MovimientosCuenta(db_, sesion_).CargarMovimientoCuenta(m, idMovimientoCuenta, false)) return false;
  QString sql, codigo, etiqueta;
  switch (clase) {
    case ClaseCuenta::Cobrar:
      sql = QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?");
      codigo = m.idCliente;
      etiqueta = QStringLiteral("Cliente:");
      break;
    case ClaseCuenta::Pagar:
      sql = QStringLiteral("SELECT Descripcion FROM Proveedores WHERE idProveedor = ?");
      codigo = m.idProveedor;
      etiqueta = QStringLiteral("Proveedor:");
      break;
    case ClaseCuenta::Personal:
      sql = QStringLiteral("SELECT Nombre AS Descripcion FROM Personal WHERE idPersonal = ?");
      codigo = m.idPersonal;
      etiqueta = QStringLiteral("Trabajador:");
      break;
  }
  QString nombre;
  clsRecordset rs;
  // A name that cannot be read does not stop the voucher: the payee line then shows the code and
  // colon with nothing after them.
  if (db_.AbrirRsParam(rs, sql, {codigo}, {.avisarError = false}) && !rs.Eof())
    nombre = rs.Texto(QStringLiteral("Descripcion"));
  // Clears whatever the caller's structure held, so no field of an earlier voucher is printed with
  // this one.
  d = ReciboCaja::Datos{};
  d.Entrada = 1;
  d.Numero = m.idMovimientoCuenta;
  d.Concepto = m.Concepto;
  d.Fecha = m.Fecha;
  d.Beneficiario = codigo + QStringLiteral(": ") + nombre;
  d.Monto = m.Monto;
  d.Titulo = QStringLiteral("COMPROBANTE DE ADELANTO A CUENTA");
  d.NombreBeneficiario = etiqueta;
  return true;
}
