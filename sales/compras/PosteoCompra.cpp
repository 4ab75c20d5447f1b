#include "compras/PosteoCompra.h"

#include <QVariant>

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "compras/IImpuestosCompra.h"
#include "cuentas/MovimientosCuenta.h"

namespace {

QVariant TextoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
QVariant FechaONula(const QDateTime& f) {
  return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDateTime));
}
Monto Absoluto(const Monto& m) { return m < Monto() ? -m : m; }

}  // namespace

PosteoCompra::PosteoCompra(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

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

bool PosteoCompra::paso(Paso p) {
  if (o_.fallar && !o_.fallar(p)) return fallo(QStringLiteral("La compra no se pudo completar."));
  return true;
}

bool PosteoCompra::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

QString PosteoCompra::concepto(const RegistroCompra& c) const {
  QString t = c.Descripcion.trimmed();
  if (!c.Documento.isEmpty())
    t += QLatin1Char(' ') +
         (o_.nombreTipoDocumento ? o_.nombreTipoDocumento(c.TipoDocumento) : QString::number(c.TipoDocumento)) +
         QLatin1Char(' ') + c.Documento;
  if (!c.NumeroControl.isEmpty()) t += QStringLiteral(" Control: ") + c.NumeroControl;
  return t;
}

bool PosteoCompra::ValidarCompra(RegistroCompra& encabezado, IImpuestosCompra* impuestos, bool iniciarTransaccion,
                                 bool fiscal, bool preguntarModoPago, qint32& modoPago, qint32& idMovimientoCuenta) {
  motivo_.clear();
  // Everything that asks comes before the first write.
  const bool efectivo = o_.permiso && o_.permiso(kPermisoEfectivo);
  const bool credito = o_.permiso && o_.permiso(kPermisoCuentasPorPagar);
  if (!efectivo && !credito) return fallo(TextoSinPermisos());
  const bool abierta = efectivo && o_.cajaAbierta && o_.cajaAbierta();
  qint32 modo = Ninguno;
  if (!preguntarModoPago || encabezado.OrigenCompra)
    modo = credito ? CuentasPorPagar : Efectivo;
  else if (efectivo && credito)
    modo = o_.preguntarModo ? o_.preguntarModo() : CuentasPorPagar;
  else
    modo = efectivo ? Efectivo : CuentasPorPagar;
  if (modo != CuentasPorPagar && modo != Efectivo) return false;
  if (modo == Efectivo && !abierta) return fallo(TextoCajaCerrada());
  if (fiscal && !impuestos) return fallo(QStringLiteral("La compra con impuesto requiere sus impuestos."));

  if (iniciarTransaccion && !db_.vBeginTrans())
    return fallo(QStringLiteral("No se pudo iniciar la transacción de la compra."));
  RegistroCompra copia = encabezado;
  qint32 idMovimiento = 0;
  bool ok = escribir(copia, impuestos, fiscal, modo, idMovimiento);
  if (iniciarTransaccion) {
    ok = ok && paso(Paso::Confirmar);
    if (ok && !db_.vCommitTrans(false)) ok = fallo(QStringLiteral("No se pudo confirmar la compra."));
    if (!ok) db_.vRollBackTrans();
  }
  if (!ok) return false;
  encabezado = copia;
  modoPago = modo;
  idMovimientoCuenta = idMovimiento;
  return true;
}

bool PosteoCompra::escribir(RegistroCompra& c, IImpuestosCompra* impuestos, bool fiscal, qint32 modo,
                            qint32& idMovimiento) {
  const SesionCaja& s = o_.sesion;
  const Monto impuesto = fiscal ? impuestos->TotalImpuestoGlobal() : Monto();
  c.Total = c.SubTotal + impuesto;
  // A discount never exceeds the document it comes off.
  if (Absoluto(c.DescuentoAlTotal) > Absoluto(c.Total)) c.DescuentoAlTotal = c.Total;
  if (!paso(Paso::Encabezado)) return false;

  const qint32 lote = s.LoteAbierto();
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  QVariantList valores;
  auto poner = [&](const char* columna, const QVariant& v) {
    columnas.push_back({QLatin1String(columna), QStringLiteral("?")});
    valores.push_back(v);
  };
  auto monto = [](const Monto& m) { return m.toStringFijo(); };
  poner("idLoteTransporte", lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)));
  poner("Fiscal", fiscal ? 1 : 0);
  poner("idCompania", TextoONulo(s.idCompania));
  poner("idSedeCompania", TextoONulo(s.idSedeCompania));
  poner("idProveedor", TextoONulo(c.idProveedor));
  poner("FechaCreacion", FechaONula(c.FechaCreacion));
  poner("FechaFactura", FechaONula(c.FechaFactura));
  poner("RealizadoPor", TextoONulo(c.RealizadoPor));
  poner("Descripcion", TextoONulo(c.Descripcion));
  poner("TipoDocumento", c.TipoDocumento);
  poner("Inv", o_.inventario);
  poner("DescuentoAlTotal", monto(c.DescuentoAlTotal));
  if (!c.DocumentoAfectado.isEmpty()) poner("DocumentoAfectado", c.DocumentoAfectado);
  if (!c.Documento.isEmpty()) poner("Documento", c.Documento);
  if (!c.NumeroControl.isEmpty()) poner("NumeroControl", c.NumeroControl);
  if (!c.NumeroPedido.isEmpty()) poner("NumeroPedido", c.NumeroPedido);
  poner("SubTotal", monto(c.SubTotal));
  poner("Impuesto", monto(impuesto));
  poner("Total", monto(c.Total));
  poner("AlicuotaImpuesto", fiscal ? c.AlicuotaImpuesto.toStringFijo() : Monto().toStringFijo());
  poner("CreditoFiscal", fiscal && c.CreditoFiscal ? 1 : 0);
  if (fiscal) poner("CreditoFiscalDeducible", c.CreditoFiscalDeducible ? 1 : 0);
  poner("OrigenCompra", fiscal && c.OrigenCompra ? 1 : 0);
  poner("Vencimiento", FechaONula(c.Vencimiento));
  if (c.idEntrada != 0) poner("idEntrada", c.idEntrada);
  if (!o_.ctIdPlan.isEmpty() || !o_.tcIdCuenta.isEmpty()) {
    poner("ctIdPlan", TextoONulo(o_.ctIdPlan));
    poner("tcIdCuenta", TextoONulo(o_.tcIdCuenta));
  }
  if (!db_.EjecutarSQLParam(db_.Sintaxis().SentenciaInsertar(QStringLiteral("Compras"), columnas), nullptr, valores,
                            {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo registrar la compra."));
  c.idCompra = static_cast<qint32>(db_.UltimoIdInsertado());
  if (c.idCompra <= 0) return fallo(QStringLiteral("No se pudo registrar la compra."));

  const bool devolucion = c.SubTotal < Monto();
  if (c.idEntrada != 0) {
    // The link to the goods movement is a convenience of the look-ups: its
    // failure does not stop the purchase (a refused statement leaves the
    // transaction usable on both engines).
    db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (?, ?, ?)"),
                         nullptr, {c.idCompra, c.idEntrada, devolucion ? 1 : 0}, {.avisarError = false});
  }
  if (!paso(Paso::Impuestos)) return false;
  if (fiscal && !impuestos->AgregarEnCompra(db_, c.idCompra))
    return fallo(QStringLiteral("No se pudieron registrar los impuestos de la compra."));
  if (!paso(Paso::Pago)) return false;

  const Monto neto = c.Total - c.DescuentoAlTotal;
  if (modo == CuentasPorPagar) {
    const Monto retenido = fiscal ? impuestos->TotalRetenciones() : Monto();
    const Monto n = neto - retenido;
    typeMovimientoCuenta m;
    m.idCuenta = QStringLiteral("CXPAGAR");
    m.Fecha = m.FechaValidacion = c.FechaCreacion;
    m.Vencimiento = c.Vencimiento;
    m.Concepto = concepto(c);
    m.idProveedor = c.idProveedor;
    m.CodigoOrigen = c.idCompra;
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
  if (!o_.pagarEfectivo) return fallo(TextoEfectivoNoDisponible());
  QString motivo;
  if (!o_.pagarEfectivo(db_, c.idCompra, -neto, fiscal ? c.Documento : QString(), fiscal, motivo))
    return fallo(motivo.isEmpty() ? QStringLiteral("No se pudo registrar el pago de la compra.") : motivo);
  return true;
}
