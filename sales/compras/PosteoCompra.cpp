/*
 * Posts a supplier's document as one unit of work. ValidarCompra settles the payment mode and
 * checks the cash; escribir then inserts the Compras row, links the goods movement, adds the tax
 * rows, applies rounding, stores import data and books the payable or the cash payment. The later
 * steps use the key the insert produced, and payment comes last because rounding may still change
 * the totals it is computed from. A failure travels back as false with its first reason kept in
 * motivo_. The writing works on a copy of the header, so the caller's object changes only on
 * success.
 */
#include "compras/PosteoCompra.h"

#include <QSqlError>
#include <QVariant>

#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "CompraAfectadaNota.h"
#include "compras/IImpuestosCompra.h"
#include "companias/CorrelativosSede.h"
#include "companias/TextosPais.h"
#include "cuentas/MovimientosCuenta.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "stock/CostosImportacion.h"

namespace {

// Stores a missing text as NULL instead of an empty string. SQLite and MariaDB do not treat NULLs
// as equal in a unique key, whereas two empty strings would collide.
QVariant TextoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
QVariant FechaONula(const QDateTime& f) {
  return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDateTime));
}
// Credit notes carry negative amounts, so limits are compared by magnitude.
Monto Absoluto(const Monto& m) { return m < Monto() ? -m : m; }

// The key of the supplier's fiscal documents refused the row, and not
// another rule: SQLite names the key's columns, MariaDB the key.
bool EsDocumentoRepetido(const QSqlError& e) {
  // The two texts are joined because the key's name may arrive in either of them.
  const QString t = e.databaseText() + QLatin1Char(' ') + e.driverText();
  // Both halves are needed: the name alone could appear in another error about the same column,
  // and a duplicate alone could come from another key. 1062 is MariaDB's duplicate entry code;
  // SQLite says "UNIQUE constraint failed".
  return t.contains(QLatin1String("DocumentoFiscal"), Qt::CaseInsensitive) &&
         (e.nativeErrorCode() == QLatin1String("1062") || t.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive));
}

}  // namespace

PosteoCompra::PosteoCompra(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

QStringList PosteoCompra::TextosFormaPago(bool devolucion) {
  return {QStringLiteral("Registrar a Cuentas por Pagar"),
          devolucion ? QStringLiteral("Ingresar en efectivo a Caja") : QStringLiteral("Pagar con efectivo de Caja")};
}

QString PosteoCompra::TextoSinPermisos() {
  return QStringLiteral("Este usuario no tiene acceso a la validación de la compra por caja o a crédito\n\n"
                        "Debe tener habilitado al menos uno de estos dos permisos");
}
QString PosteoCompra::TextoCajaCerrada() {
  return QStringLiteral("La caja actualmente está cerrada. Favor realice primero una apertura de caja");
}
QString PosteoCompra::TextoEfectivoNoDisponible() {
  return QStringLiteral("El pago de compras con efectivo de caja no está disponible en esta instalación.");
}

QString PosteoCompra::TextoDocumentoRepetido(const QString& documento) {
  return QStringLiteral("El documento %1 de este proveedor ya está registrado.").arg(documento);
}
QString PosteoCompra::TextoEnlaceEntrada() {
  return QStringLiteral("No se pudo enlazar la compra con su movimiento de mercancía.");
}

// Gate in front of each stage of the posting. The hook gives no reason of its own, so a general
// text is recorded when it refuses.
bool PosteoCompra::paso(Paso p) {
  if (o_.fallar && !o_.fallar(p)) return fallo(QStringLiteral("La compra no se pudo completar."));
  return true;
}

// Returns false in all cases, so a caller can record the reason and leave in one statement. The
// first reason wins: a general message added further up does not hide the specific one from below.
bool PosteoCompra::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

// Builds the text of the payable from the parts that are present. With description "Harina", kind
// name "FAC", document "123" and control number "45" it gives "Harina FAC 123 Control: 45".
QString PosteoCompra::concepto(const RegistroCompra& c) const {
  QString t = c.Descripcion.trimmed();
  if (!c.Documento.isEmpty())
    t += QLatin1Char(' ') +
         (o_.nombreTipoDocumento ? o_.nombreTipoDocumento(c.TipoDocumento) : QString::number(c.TipoDocumento)) +
         QLatin1Char(' ') + c.Documento;
  // A Dominican supplier's control number is its NCF, and says so.
  if (!c.NumeroControl.isEmpty()) {
    // The label depends on the company's country; an empty name falls back to the plain "Control"
    // wording.
    const QString ncf = CorrelativosSede::NombreNumeroComprobante(TextosPais::PaisCompania());
    t += (ncf.isEmpty() ? QStringLiteral(" Control: ") : u' ' + ncf + QStringLiteral(": ")) + c.NumeroControl;
  }
  return t;
}

// Decides, checks and then writes, in that order. modoPago, idMovimientoCuenta and the header keep
// their old values on each path that returns false.
bool PosteoCompra::ValidarCompra(RegistroCompra& encabezado, IImpuestosCompra* impuestos, bool iniciarTransaccion,
                                 bool fiscal, bool preguntarModoPago, qint32& modoPago, qint32& idMovimientoCuenta) {
  // fallo keeps the first reason, so without this a second posting on the same object would report
  // the reason of the previous one.
  motivo_.clear();
  // Everything that asks comes before the first write.
  const bool efectivo = o_.permiso && o_.permiso(kPermisoEfectivo);
  const bool credito = o_.permiso && o_.permiso(kPermisoCuentasPorPagar);
  if (!efectivo && !credito) return fallo(TextoSinPermisos());
  // The box is asked about only when the user may pay with cash; a user with payables alone can
  // post while it is closed.
  const bool abierta = efectivo && o_.cajaAbierta && o_.cajaAbierta();
  qint32 modo = Ninguno;
  // Without a question, payables win whenever the user has that right, and cash is the fallback.
  // An import purchase takes this path even if the caller wanted to ask. With a single right there
  // is nothing to choose, so the question is skipped as well.
  if (!preguntarModoPago || encabezado.OrigenCompra)
    modo = credito ? CuentasPorPagar : Efectivo;
  else if (efectivo && credito)
    modo = o_.preguntarModo ? o_.preguntarModo() : CuentasPorPagar;
  else
    modo = efectivo ? Efectivo : CuentasPorPagar;
  // A cancelled question gives Ninguno and ends here with motivo_ still empty, which lets the
  // caller tell a cancellation from a failure.
  if (modo != CuentasPorPagar && modo != Efectivo) return false;
  if (modo == Efectivo && !abierta) return fallo(TextoCajaCerrada());
  // escribir uses impuestos without a null check whenever fiscal is true, so this guard must stay
  // ahead of it.
  if (fiscal && !impuestos) return fallo(QStringLiteral("La compra con impuesto requiere sus impuestos."));
  // This amount comes from the totals before redondear has run, so the payment finally booked can
  // differ from it by the rounding.
  if (modo == Efectivo)
    if (const QString corto = EfectivoInsuficiente(encabezado, impuestos, fiscal); !corto.isEmpty())
      return fallo(corto);

  if (iniciarTransaccion && !db_.vBeginTrans())
    return fallo(QStringLiteral("No se pudo iniciar la transacción de la compra."));
  // A rollback restores the tables but not memory. escribir changes the key, total and discount of
  // the header it gets, so it gets a copy.
  RegistroCompra copia = encabezado;
  qint32 idMovimiento = 0;
  bool ok = escribir(copia, impuestos, fiscal, modo, idMovimiento);
  // Inside a caller's transaction neither commit nor rollback happens here. With its own, a
  // refused or failed commit also ends in the rollback below.
  if (iniciarTransaccion) {
    ok = ok && paso(Paso::Confirmar);
    if (ok && !db_.vCommitTrans(false)) ok = fallo(QStringLiteral("No se pudo confirmar la compra."));
    if (!ok) db_.vRollBackTrans();
  }
  if (!ok) return false;
  encabezado = copia;
  modoPago = modo;
  // Stays 0 after a cash payment, since only the payables branch yields an account movement.
  idMovimientoCuenta = idMovimiento;
  return true;
}

// Same arithmetic as escribir, which must stay in step with it. Subtotal 100, tax 16, discount 10
// and 12 withheld give 116 - 10 - 12 = 94. Unlike escribir, it accepts a null tax object and then
// counts no tax.
Monto PosteoCompra::MontoAPagar(const RegistroCompra& encabezado, const IImpuestosCompra* impuestos, bool fiscal) {
  const bool conImpuestos = fiscal && impuestos;
  const Monto total = encabezado.SubTotal + (conImpuestos ? impuestos->TotalImpuestoGlobal() : Monto());
  // A discount of 150 on a total of 116 is cut to 116; on a credit note, -150 against -116 becomes
  // -116.
  const Monto descuento = Absoluto(encabezado.DescuentoAlTotal) > Absoluto(total) ? total : encabezado.DescuentoAlTotal;
  return total - descuento - (conImpuestos ? impuestos->TotalRetenciones() : Monto());
}

// The caller's own check comes first. If the caller replaces just the payment, no check is made,
// because this drawer need not be the one that pays.
QString PosteoCompra::EfectivoInsuficiente(const RegistroCompra& encabezado, const IImpuestosCompra* impuestos,
                                           bool fiscal) {
  const Monto pagar = MontoAPagar(encabezado, impuestos, fiscal);
  if (o_.efectivoInsuficiente) return o_.efectivoInsuficiente(pagar);
  if (o_.pagarEfectivo) return {};
  return CajaVentas(db_, o_.sesion).MotivoSalidaEfectivoInsuficiente(QString(), pagar,
                                                                     clsRenglonFormaDePago::QueHacerSinEfectivo());
}

// Runs inside an open transaction and stops at the first failure. It undoes nothing itself: rows
// already written are left for the owner of the transaction to roll back.
bool PosteoCompra::escribir(RegistroCompra& c, IImpuestosCompra* impuestos, bool fiscal, qint32 modo,
                            qint32& idMovimiento) {
  const SesionCaja& s = o_.sesion;
  const Monto impuesto = fiscal ? impuestos->TotalImpuestoGlobal() : Monto();
  // Total is derived again here, so whatever the caller had in that field is ignored.
  c.Total = c.SubTotal + impuesto;
  // A discount never exceeds the document it comes off.
  if (Absoluto(c.DescuentoAlTotal) > Absoluto(c.Total)) c.DescuentoAlTotal = c.Total;
  if (!paso(Paso::Encabezado)) return false;

  // One fixed statement, prepared once per connection: every column is
  // written, NULL where the document has nothing for it. A supplier's
  // fiscal document is booked once: the table's key on the company,
  // supplier, kind and number refuses a second row (a second station
  // posting the same document waits for this one's commit, then is
  // refused).
  // A supplier's note follows the purchase it adjusts in its fully
  // deductible credit, whichever way it is posted.
  bool deducible = fiscal && c.CreditoFiscal && c.CreditoFiscalDeducible;
  // The purchase a note refers to overrides the note's own flag: a note marked deductible against
  // a purchase that is not gets 0. If no such purchase is found the note's flag stands, and a
  // failed read stops the posting instead of guessing.
  if (fiscal && CompraAfectadaNota::EsNota(c.TipoDocumento)) {
    bool ilegible = false;
    const std::optional<bool> afectada =
        CompraAfectadaNota::CreditoDeducible(db_, s.idCompania, c.idProveedor, c.DocumentoAfectado, &ilegible);
    if (ilegible) return fallo(QStringLiteral("No se pudo registrar la compra."));
    if (afectada) deducible = c.CreditoFiscal && *afectada;
  }

  const qint32 lote = s.LoteAbierto(db_);
  // Amounts are bound as fixed text, not as floating point, so no binary rounding creeps into the
  // stored figures.
  auto monto = [](const Monto& m) { return m.toStringFijo(); };
  // The 27 values are bound by position and must follow the column list of the INSERT below; a new
  // column needs its name, its placeholder and its value at the same place. Without tax, the rate
  // and the credit and import flags are stored as 0 whatever the header says.
  const QVariantList valores{
      lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)),
      fiscal ? 1 : 0,
      TextoONulo(s.idCompania),
      TextoONulo(s.idSedeCompania),
      TextoONulo(c.idProveedor),
      FechaONula(c.FechaCreacion),
      FechaONula(c.FechaFactura),
      TextoONulo(c.RealizadoPor),
      TextoONulo(c.Descripcion),
      c.TipoDocumento,
      o_.inventario,
      monto(c.DescuentoAlTotal),
      TextoONulo(c.DocumentoAfectado),
      TextoONulo(c.Documento),
      TextoONulo(c.NumeroControl),
      TextoONulo(c.NumeroPedido),
      monto(c.SubTotal),
      monto(impuesto),
      monto(c.Total),
      fiscal ? c.AlicuotaImpuesto.toStringFijo() : Monto().toStringFijo(),
      fiscal && c.CreditoFiscal ? 1 : 0,
      deducible ? 1 : 0,
      fiscal && c.OrigenCompra ? 1 : 0,
      FechaONula(c.Vencimiento),
      c.idEntrada != 0 ? QVariant(c.idEntrada) : QVariant(QMetaType(QMetaType::Int)),
      TextoONulo(o_.ctIdPlan),
      TextoONulo(o_.tcIdCuenta),
  };
  clsSentenciaPreparada& insertar = db_.SentenciaReutilizableSilenciosa(QStringLiteral(
      "INSERT INTO Compras (idLoteTransporte, Fiscal, idCompania, idSedeCompania, idProveedor, FechaCreacion, "
      "FechaFactura, RealizadoPor, Descripcion, TipoDocumento, Inv, DescuentoAlTotal, DocumentoAfectado, Documento, "
      "NumeroControl, NumeroPedido, SubTotal, Impuesto, Total, AlicuotaImpuesto, CreditoFiscal, "
      "CreditoFiscalDeducible, OrigenCompra, Vencimiento, idEntrada, ctIdPlan, tcIdCuenta) VALUES (?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  if (!insertar.Ejecutar(valores)) {
    // The error is read before another statement can replace it. A document without tax or without
    // a number gets the general message.
    if (fiscal && !c.Documento.isEmpty() && EsDocumentoRepetido(db_.UltimoError()))
      return fallo(TextoDocumentoRepetido(c.Documento));
    return fallo(QStringLiteral("No se pudo registrar la compra."));
  }
  // Must be read before the next insert on this connection, which would replace it. The link, tax,
  // import and payment steps all hang on this key.
  c.idCompra = static_cast<qint32>(db_.UltimoIdInsertado());
  if (c.idCompra <= 0) return fallo(QStringLiteral("No se pudo registrar la compra."));

  // Taken from the subtotal's sign before rounding, and used for both the link's Tipo and the side
  // of the payable.
  const bool devolucion = Devolucion(c);
  if (c.idEntrada != 0) {
    // The link to the goods movement is part of the purchase: without it
    // the movement would look unbilled and could be billed again.
    if (!paso(Paso::Enlace)) return false;
    qint32 enlazadas = 0;
    // A statement that runs but adds no row counts as a failure too.
    if (!db_.SentenciaReutilizableSilenciosa(
                QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (?, ?, ?)"))
             .Ejecutar({c.idCompra, c.idEntrada, devolucion ? 1 : 0}, &enlazadas) ||
        enlazadas != 1)
      return fallo(TextoEnlaceEntrada());
  }
  if (!paso(Paso::Impuestos)) return false;
  if (fiscal && !impuestos->AgregarEnCompra(db_, c.idCompra))
    return fallo(QStringLiteral("No se pudieron registrar los impuestos de la compra."));
  // Comes after the tax rows, which the rounding may need to read, and before the payment, which
  // has to settle the rounded figures.
  if (fiscal && o_.redondear) {
    if (!paso(Paso::Redondeo)) return false;
    Opciones::Redondeo r;
    QString motivo;
    if (!o_.redondear(db_, c.idCompra, c, r, motivo))
      return fallo(motivo.isEmpty() ? QStringLiteral("No se pudo redondear la compra.") : motivo);
    if (r.cambiado) {
      // The total is rebuilt from the rounded parts so that the row still adds up: base 99.99 and
      // tax 16.00 store 115.99.
      const Monto total = r.base + r.impuesto;
      qint32 n = 0;
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET SubTotal = ?, Impuesto = ?, Total = ?, "
                                               "DescuentoAlTotal = ? WHERE idCompra = ?"),
                                &n,
                                {r.base.toStringFijo(), r.impuesto.toStringFijo(), total.toStringFijo(),
                                 r.descuento.toStringFijo(), c.idCompra},
                                {.avisarError = false}) ||
          n != 1)
        return fallo(QStringLiteral("No se pudo redondear la compra."));
      // The payment below reads these fields; left unrounded, the payable or the cash would not
      // match the stored row.
      c.SubTotal = r.base;
      c.Total = total;
      c.DescuentoAlTotal = r.descuento;
    }
  }
  if (fiscal && c.OrigenCompra) {
    if (!paso(Paso::Importacion)) return false;
    QString motivo;
    const bool escrita =
        o_.escribirImportacion ? o_.escribirImportacion(db_, c.idCompra, motivo) : escribirImportacion(c, motivo);
    if (!escrita)
      return fallo(motivo.isEmpty() ? QStringLiteral("No se pudieron registrar los datos de importación.") : motivo);
  }
  if (!paso(Paso::Pago)) return false;

  // Both ways pay what the supplier is owed: the withheld VAT stays with
  // the company for the tax office.
  const Monto retenido = fiscal ? impuestos->TotalRetenciones() : Monto();
  // Positive for a purchase and negative for a credit note. The branches below derive their signs
  // from it.
  const Monto n = c.Total - c.DescuentoAlTotal - retenido;
  if (modo == CuentasPorPagar) {
    typeMovimientoCuenta m;
    m.idCuenta = QStringLiteral("CXPAGAR");
    m.Fecha = m.FechaValidacion = c.FechaCreacion;
    m.Vencimiento = c.Vencimiento;
    m.Concepto = concepto(c);
    m.idProveedor = c.idProveedor;
    m.CodigoOrigen = c.idCompra;
    // A purchase with n = 94 books Monto -94 and Debe 94; a credit note with n = -94 books Monto
    // 94 and Haber 94. Debe and Haber are rounded to the currency's decimals, Monto is not.
    // MontoBruto leaves out tax and withholding: subtotal 100 less discount 10 gives -90.
    m.Monto = -n;
    m.MontoBruto = -(c.SubTotal - c.DescuentoAlTotal);
    if (devolucion) {
      m.idOrigenMovimientoCuenta = QStringLiteral("NCCOMPRA");
      m.Haber = (-n).redondear(s.decimalesMoneda);
    } else {
      m.idOrigenMovimientoCuenta = QStringLiteral("COMPRA");
      m.Debe = n.redondear(s.decimalesMoneda);
    }
    m.Valido = true;
    MovimientosCuenta cuentas(db_, s);
    QString motivo;
    if (!cuentas.AgregarMovimientoCuenta(m, impuestos, QStringLiteral("CXPAGAR"), false, !fiscal, motivo))
      return fallo(motivo);
    idMovimiento = m.idMovimientoCuenta;
    return true;
  }
  QString motivo;
  const QString documento = fiscal ? c.Documento : QString();
  bool pagado = false;
  // Cash is passed with the box's sign, hence -n: a purchase of 94 goes out as -94 and a credit
  // note brings in +94. Either way of paying uses this connection, so the movement shares the fate
  // of the purchase row.
  if (o_.pagarEfectivo) {
    pagado = o_.pagarEfectivo(db_, c.idCompra, -n, documento, fiscal, motivo);
  } else {
    clsRenglonFormaDePago renglones;
    renglones.SetSesion(s);
    QString idCaja;
    pagado = renglones.AgregarPagoEfectivoCompra(db_, c.idCompra, -n, documento, fiscal, idCaja);
    if (!pagado) motivo = renglones.UltimoMotivo();
  }
  if (!pagado) return fallo(motivo.isEmpty() ? QStringLiteral("No se pudo registrar el pago de la compra.") : motivo);
  return true;
}

// Finds the import columns by reading the row itself, so a new Imp_ or Ext_ column is picked up
// without a change here. On a failed read motivo stays empty and escribir supplies a general text.
bool PosteoCompra::escribirImportacion(const RegistroCompra& c, QString& motivo) {
  // The row just written, with the header set on its import columns (Imp_,
  // Ext_) as the stock core lays them out; every one of them is written.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM Compras WHERE idCompra = ?"), {c.idCompra},
                        {.avisarError = false}) ||
      rs.Eof())
    return false;
  if (!CostosImportacion::EscribirDatosImportacionRs(rs, c.DatosImportacion, &motivo)) return false;
  QStringList asignaciones;
  QVariantList valores;
  for (int i = 0; i < rs.NumeroCampos(); ++i) {
    const QString campo = rs.NombreCampo(i);
    if (!campo.startsWith(QLatin1String("Imp_"), Qt::CaseInsensitive) &&
        !campo.startsWith(QLatin1String("Ext_"), Qt::CaseInsensitive))
      continue;
    // Names and values grow together, which keeps each placeholder matched to its value.
    asignaciones << campo + QStringLiteral(" = ?");
    valores << rs.Valor(campo);
  }
  // Goes last because the WHERE placeholder follows those of the assignments.
  valores << c.idCompra;
  qint32 n = 0;
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET ") + asignaciones.join(QStringLiteral(", ")) +
                                  QStringLiteral(" WHERE idCompra = ?"),
                              &n, valores, {.avisarError = false}) &&
         n == 1;
}
