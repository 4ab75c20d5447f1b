/*
 * Lists the posted receipts that have no purchase and turns them into purchases with tax owed to
 * the supplier. Convertir walks the receipts and collects the reason of each failure;
 * ConvertirEntrada does one. It checks the right, reads the receipt with its RWVS stamp, fills a
 * RegistroCompra, takes the bases from ImpuestosEntradaCompra and hands everything to
 * EnlacesCompraInventario, which runs the transaction. The stamp read at the start is what reveals
 * a receipt changed in between. The reason lives in motivo_, so it must be read before the next
 * call clears it.
 */
#include "compras/ConversionEntradasCompras.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "compras/EnlacesCompraInventario.h"
#include "compras/ImpuestosEntradaCompra.h"
#include "compras/RegistroCompra.h"

namespace {

// The day of a stored date as either engine gives it: a date value, or the
// text "yyyy-MM-dd..." read by position (the list reads one per receipt);
// any other text as the recordset reads it.
QDate Dia(const QVariant& v) {
  if (v.isNull()) return {};
  switch (v.metaType().id()) {
    case QMetaType::QDateTime: return v.toDateTime().date();
    case QMetaType::QDate: return v.toDate();
    default: break;
  }
  const QString t = v.toString();
  // For "2024-03-05 10:20:00" the dashes stand at positions 4 and 7, the loops below read 2024, 3
  // and 5, and whatever follows the day is ignored.
  if (t.size() >= 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
    int n[3] = {0, 0, 0};
    bool ok = true;
    const int desde[3] = {0, 5, 8}, largo[3] = {4, 2, 2};
    for (int k = 0; k < 3 && ok; ++k)
      for (int i = desde[k]; i < desde[k] + largo[k]; ++i) {
        const QChar c = t.at(i);
        if (!c.isDigit()) {
          ok = false;
          break;
        }
        n[k] = n[k] * 10 + c.digitValue();
      }
    const QDate d(n[0], n[1], n[2]);
    // After a non-digit n is only partly filled, so ok is tested as well as the date. "2024-02-30"
    // has the right shape but is no day, and falls through to the general conversion.
    if (ok && d.isValid()) return d;
  }
  return v.toDateTime().date();
}

}  // namespace

ConversionEntradasCompras::ConversionEntradasCompras(clsDB& db, PosteoCompra::Opciones opciones)
    : db_(db), o_(std::move(opciones)) {}

QString ConversionEntradasCompras::TextoSinPermiso() {
  return QStringLiteral("Este usuario no tiene acceso a la validación de compras a crédito: las entradas no se "
                        "convierten.");
}
QString ConversionEntradasCompras::TextoDescripcion(qint32 idIngreso) {
  return QStringLiteral("ENTRADA ARTICULOS  ") + QString::number(idIngreso);
}
QString ConversionEntradasCompras::TextoNumeroLargo(qint32 idIngreso, const QString& numero) {
  return QStringLiteral("El número %1 de la entrada %2 tiene más de %3 caracteres: una compra no lo admite.")
      .arg(numero)
      .arg(idIngreso)
      .arg(kLargoNumero);
}
QString ConversionEntradasCompras::TextoImpuestosDescuadrados(qint32 idIngreso) {
  return ImpuestosEntradaCompra::TextoImpuestosDescuadrados(idIngreso);
}

QString ConversionEntradasCompras::TextoResultado(const Resultado& r) {
  // One receipt takes the singular text; a run over an empty list also lands here and reports 0
  // entradas.
  if (r.fallidas.isEmpty())
    return r.convertidas.size() == 1 ? QStringLiteral("Proceso finalizado con éxito: 1 entrada convertida.")
                                     : QStringLiteral("Proceso finalizado con éxito: %1 entradas convertidas.")
                                           .arg(r.convertidas.size());
  QString t = QStringLiteral("Proceso finalizado. Entradas convertidas: %1. Entradas no convertidas: %2.")
                  .arg(r.convertidas.size())
                  .arg(r.fallidas.size());
  for (const QString& m : r.motivos) t += QLatin1Char('\n') + m;
  return t;
}

bool ConversionEntradasCompras::fallo(const QString& motivo) {
  // The first reason stays: a more general failure on the way out does not replace it. This works
  // because a public operation clears motivo_ before it starts.
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

bool ConversionEntradasCompras::CargarPendientes(QList<Pendiente>& lista) {
  motivo_.clear();
  clsRecordset rs;
  // The link is looked up with Tipo = 0 because receipts and exits are numbered in separate
  // tables: an exit with the same number, linked with Tipo = 1, does not make the receipt taken.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT I.idIngreso, P.Descripcion, I.FechaValidacion, I.Documento, I.NumeroControl, "
                         "I.GranTotal FROM IngresoMercancia I INNER JOIN Proveedores P ON I.idProveedor = "
                         "P.idProveedor WHERE I.idCompania = ? AND I.idSedeCompania = ? AND I.MovimientoRealizado = 1 "
                         "AND I.Anulado = 0 AND NOT EXISTS (SELECT 1 FROM ComprasInventario CI WHERE CI.Tipo = 0 AND "
                         "CI.idMovimiento = I.idIngreso) ORDER BY I.idIngreso"),
          {o_.sesion.idCompania, o_.sesion.idSedeCompania}, {.soloAvance = true, .avisarError = false}))
    return fallo(db_.UltimoError().text());
  // Filled aside and moved at the end, so a failed query leaves the caller's list as it was.
  QList<Pendiente> leidas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Pendiente& p = leidas.emplaceBack();
    p.idIngreso = clsRecordset::EnteroDe(rs.Valor(0));
    p.proveedor = clsRecordset::TextoDe(rs.Valor(1));
    p.fecha = Dia(rs.Valor(2));
    p.documento = clsRecordset::TextoDe(rs.Valor(3));
    p.control = clsRecordset::TextoDe(rs.Valor(4));
    p.monto = clsRecordset::MontoDe(rs.Valor(5));
  }
  lista = std::move(leidas);
  return true;
}

bool ConversionEntradasCompras::PuedeConvertir() {
  // ConvertirEntrada has no clearing of its own and relies on this one, so it must call this
  // method first. With no permission function set, the answer is no.
  motivo_.clear();
  if (o_.permiso && o_.permiso(kPermiso)) return true;
  return fallo(TextoSinPermiso());
}

ConversionEntradasCompras::Resultado ConversionEntradasCompras::Convertir(
    const QList<qint32>& recibos, const std::function<void(qint32)>& progreso) {
  Resultado r;
  qint32 hechas = 0;
  for (qint32 id : recibos) {
    qint32 idCompra = 0;
    if (ConvertirEntrada(id, idCompra)) {
      r.convertidas.push_back(id);
    } else {
      r.fallidas.push_back(id);
      // The reason is copied at once, since the next receipt clears motivo_.
      r.motivos.push_back(QString::number(id) + QStringLiteral(": ") + motivo_);
    }
    // Failed receipts count too: a run of three reports 1, 2 and 3 whatever their outcome.
    if (progreso) progreso(++hechas);
  }
  return r;
}

bool ConversionEntradasCompras::ConvertirEntrada(qint32 idIngreso, qint32& idCompra) {
  idCompra = 0;
  if (!PuedeConvertir()) return false;
  // Everything is read before the transaction; inside it the receipt is
  // taken only while it is still as read.
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT I.idProveedor, I.Documento, I.NumeroControl, I.NumeroPedido, I.FechaValidacion, "
                         "I.Vence, I.RWVS FROM IngresoMercancia I WHERE I.idIngreso = ? AND I.idCompania = ? AND "
                         "I.idSedeCompania = ? AND I.MovimientoRealizado = 1 AND I.Anulado = 0 AND NOT EXISTS "
                         "(SELECT 1 FROM ComprasInventario CI WHERE CI.Tipo = 0 AND CI.idMovimiento = I.idIngreso)"),
          {idIngreso, o_.sesion.idCompania, o_.sesion.idSedeCompania}, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  // An unknown number, another branch, a receipt not posted, an annulled one and one already
  // linked all end here with the same text.
  if (rs.Eof()) return fallo(EnlacesCompraInventario::TextoEntradaTomada());
  RegistroCompra c;
  c.idProveedor = rs.Valor(0).toString();
  c.Documento = rs.Valor(1).toString();
  c.NumeroControl = rs.Valor(2).toString();
  c.NumeroPedido = rs.Valor(3).toString();
  // Both dates come from FechaValidacion, the day the receipt was posted.
  c.FechaCreacion = c.FechaFactura = rs.Valor(4).toDateTime();
  c.Vencimiento = rs.Valor(5).toDateTime();
  const qint32 rwvs = rs.Valor(6).toInt();
  // The purchase keeps shorter numbers than the receipt: one that does not
  // fit is refused whole, never cut.
  for (const QString* t : {&c.Documento, &c.NumeroControl, &c.NumeroPedido})
    if (t->size() > kLargoNumero) return fallo(TextoNumeroLargo(idIngreso, *t));
  c.RealizadoPor = o_.sesion.usuario;
  c.Descripcion = TextoDescripcion(idIngreso);
  c.CreditoFiscal = true;
  c.CreditoFiscalDeducible = false;
  c.TipoDocumento = 0;
  // GuardarCompraDesdeEntrada refuses a purchase whose idEntrada is not positive, and takes the
  // receipt by this number.
  c.idEntrada = idIngreso;

  // The receipt's lines, charges and discount, read as the purchase
  // window reads them: its bases and exempt amount are what the receipt
  // owes before its tax (lines and charges less the discount), and they
  // must give the receipt's tax and total.
  ImpuestosEntradaCompra tasas;
  if (!tasas.Cargar(db_, idIngreso, c.idProveedor) || !tasas.Cuadra(idIngreso)) return fallo(tasas.Motivo());
  c.SubTotal = tasas.SubTotal();

  // Only to payables: the box is never asked for, whatever other rights
  // the user has.
  PosteoCompra::Opciones o = o_;
  const auto permiso = o_.permiso;
  // Any right other than payables is denied before the real check is asked, so the posting sees a
  // user without the cash right. The check is captured by value, so the function does not depend
  // on this object.
  o.permiso = [permiso](qint32 p) { return p == PosteoCompra::kPermisoCuentasPorPagar && permiso && permiso(p); };
  o.preguntarModo = nullptr;
  o.ctIdPlan.clear();
  o.tcIdCuenta.clear();

  EnlacesCompraInventario::Opciones oe;
  oe.sesion = o_.sesion;
  oe.fallar = fallar;
  EnlacesCompraInventario enlaces(db_, oe);
  qint32 modo = 0, idMovimiento = 0;
  // The literal true asks for a purchase with tax and the false leaves out the question about the
  // payment mode. c receives the posted data after the commit, so idCompra below stays 0 on
  // failure.
  if (!enlaces.GuardarCompraDesdeEntrada(o, c, &tasas, true, false, rwvs, modo, idMovimiento))
    return fallo(enlaces.Motivo());
  idCompra = c.idCompra;
  return true;
}
