/*
 * Keeps the rows of ComprasInventario that tie purchases to goods receipts (Tipo 0) and exits
 * (Tipo 1), together with idEntrada and idSalida in Compras. AnexarExistente, QuitarEnlace and
 * GuardarCompraDesdeEntrada open a transaction of their own; TomarEntrada and
 * EstablecerEntradaSalidaCompra open none and work inside the caller's. LeerEntradaLibre gives the
 * RWVS stamp that GuardarCompraDesdeEntrada later needs to take the receipt. The lists go through
 * leerDocumentos, which expects the same column aliases from every query. Failures leave their
 * first reason in motivo_.
 */
#include "compras/EnlacesCompraInventario.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "compras/LecturaCompra.h"
#include "compras/PosteoCompra.h"
#include "compras/RegistroCompra.h"

namespace {

QVariant TextoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

// The goods table of a link kind and its key.
QString Tabla(bool esNotaCredito) {
  // Table and key names are joined into the SQL text because a placeholder can stand only for a
  // value. They come from these fixed literals, so no user text gets into the statement this way.
  return esNotaCredito ? QStringLiteral("EgresoMercancia") : QStringLiteral("IngresoMercancia");
}
QString Clave(bool esNotaCredito) { return esNotaCredito ? QStringLiteral("idEgreso") : QStringLiteral("idIngreso"); }

}  // namespace

EnlacesCompraInventario::EnlacesCompraInventario(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

QString EnlacesCompraInventario::TextoNoSePuedeAgregar() {
  return QStringLiteral("No se puede agregar este movimiento, verifique que el mismo ya no esté en esta lista");
}
QString EnlacesCompraInventario::TextoConflicto() { return QStringLiteral("Conflicto de concurrencia"); }
QString EnlacesCompraInventario::TextoEntradaTomada() {
  return QStringLiteral("La entrada de artículos ya no está disponible: otra compra la tomó, o fue anulada o "
                        "cambiada desde otra estación.");
}
QString EnlacesCompraInventario::TextoCompraFueraDeAlcance() {
  return QStringLiteral("La compra no existe en esta compañía y sede.");
}

bool EnlacesCompraInventario::fallo(const QString& motivo) {
  // Callers may report twice on the way out, first the exact reason and then a general one; the
  // first is kept.
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

bool EnlacesCompraInventario::paso(const char* nombre) {
  // Without a hook the step goes on. With one, a false answer fails the step as a database error
  // would, so the caller rolls back.
  if (o_.fallar && !o_.fallar(nombre)) return fallo(QStringLiteral("No se pudo completar el cambio de los enlaces."));
  return true;
}

qint32 EnlacesCompraInventario::NumeroRefinamiento(const QString& texto) {
  bool ok = false;
  const qint32 n = texto.trimmed().toInt(&ok);
  // " 0042 " gives 42, while "12a", "-3", an empty text or a number too large for the type give 0,
  // which CandidatosAnexar takes as no filter.
  return ok && n > 0 ? n : 0;
}

bool EnlacesCompraInventario::compraEnAlcance(qint32 idCompra, QString* idProveedor) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idProveedor FROM Compras WHERE idCompra = ? AND idCompania = ? AND "
                                       "idSedeCompania = ?"),
                        {idCompra, o_.sesion.idCompania, o_.sesion.idSedeCompania}, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  if (rs.Eof()) return fallo(TextoCompraFueraDeAlcance());
  if (idProveedor) *idProveedor = rs.Valor(0).toString();
  return true;
}

bool EnlacesCompraInventario::leerDocumentos(const QString& sql, const QVariantList& valores,
                                             QList<Documento>& lista) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false}))
    return fallo(db_.UltimoError().text());
  QList<Documento> leidos;
  for (; !rs.Eof(); rs.MoveNext()) {
    Documento d;
    // Columns are read by alias, so a query may list them in any order but must name all six:
    // Codigo, Fecha, Monto, Documento, Pedido and Control.
    d.id = rs.Valor(QStringLiteral("Codigo")).toInt();
    d.fecha = rs.Valor(QStringLiteral("Fecha")).toDateTime();
    // An amount that cannot be converted becomes a default Monto instead of failing the whole
    // list.
    d.monto = Monto::desdeVariant(rs.Valor(QStringLiteral("Monto"))).value_or(Monto());
    d.documento = rs.Valor(QStringLiteral("Documento")).toString();
    d.pedido = rs.Valor(QStringLiteral("Pedido")).toString();
    d.control = rs.Valor(QStringLiteral("Control")).toString();
    leidos.push_back(d);
  }
  // The caller's list is replaced once all rows are read; a query that fails leaves it untouched.
  lista = std::move(leidos);
  return true;
}

bool EnlacesCompraInventario::LlenarListaMovimientosAnexos(qint32 idCompra, bool esNotaCredito,
                                                           QList<Documento>& lista) {
  motivo_.clear();
  // Only the links of a purchase this company and branch can see.
  const QString sql = QStringLiteral("SELECT CI.idMovimiento AS Codigo, I.Documento AS Documento, I.NumeroPedido AS "
                                     "Pedido, I.NumeroControl AS Control, I.GranTotal AS Monto, I.FechaValidacion AS "
                                     "Fecha FROM ") +
                      Tabla(esNotaCredito) + QStringLiteral(" I INNER JOIN ComprasInventario CI ON I.") +
                      Clave(esNotaCredito) +
                      QStringLiteral(" = CI.idMovimiento INNER JOIN Compras C ON C.idCompra = CI.idCompra "
                                     "WHERE CI.idCompra = ? AND CI.Tipo = ? AND C.idCompania = ? AND "
                                     "C.idSedeCompania = ? ORDER BY CI.idMovimiento");
  // A purchase of another company or branch gives an empty list, not an error, because the join
  // with Compras finds no row.
  return leerDocumentos(sql, {idCompra, TipoEnlace(esNotaCredito), o_.sesion.idCompania, o_.sesion.idSedeCompania},
                        lista);
}

bool EnlacesCompraInventario::CandidatosAnexar(qint32 idCompra, bool esNotaCredito, Busqueda busqueda, qint32 numero,
                                               QList<Documento>& lista) {
  motivo_.clear();
  // Cleared first, so both a search of kind Ninguna and a failed query leave the caller with an
  // empty list.
  lista.clear();
  if (busqueda == Ninguna) return true;
  // The join with Compras brings the purchase's own supplier, company and branch, so the caller
  // cannot ask for another supplier's documents. Documents already linked still appear here;
  // AnexarExistente is the one that refuses them.
  QString sql = QStringLiteral("SELECT I.") + Clave(esNotaCredito) +
                QStringLiteral(" AS Codigo, I.Documento AS Documento, I.NumeroPedido AS Pedido, I.NumeroControl AS "
                               "Control, I.FechaValidacion AS Fecha, I.GranTotal AS Monto FROM ") +
                Tabla(esNotaCredito) +
                QStringLiteral(" I INNER JOIN Compras C ON C.idProveedor = I.idProveedor AND C.idCompania = "
                               "I.idCompania AND C.idSedeCompania = I.idSedeCompania WHERE C.idCompra = ? AND "
                               "C.idCompania = ? AND C.idSedeCompania = ? AND I.MovimientoRealizado = 1 AND "
                               "I.Anulado = 0 AND I.vwebPuntoDestino IS NULL");
  QVariantList valores{idCompra, o_.sesion.idCompania, o_.sesion.idSedeCompania};
  if (numero > 0 && (busqueda == PorDocumento || busqueda == PorPedido)) {
    sql += busqueda == PorDocumento ? QStringLiteral(" AND I.Documento LIKE ?") : QStringLiteral(" AND I.NumeroPedido LIKE ?");
    // The number matches the end of the text: 45 finds "45" and "A-0045" but not "451". In any
    // other kind of search the number is ignored.
    valores.push_back(QStringLiteral("%") + QString::number(numero));
  }
  const bool servidor = o_.esServidorWeb ? o_.esServidorWeb() : Servicio<ServiciosNube>()->EsServidorVWeb();
  // On the web server the newest documents come first, by creation date; elsewhere they come in
  // ascending order of their key.
  sql += servidor ? QStringLiteral(" ORDER BY I.FechaCreacion DESC") : QStringLiteral(" ORDER BY I.") + Clave(esNotaCredito);
  return leerDocumentos(sql, valores, lista);
}

bool EnlacesCompraInventario::AnexarExistente(qint32 idCompra, bool esNotaCredito, qint32 idMovimiento) {
  motivo_.clear();
  const qint32 tipo = TipoEnlace(esNotaCredito);
  const QString tabla = Tabla(esNotaCredito), clave = Clave(esNotaCredito);
  if (!db_.vBeginTrans()) return fallo(db_.UltimoError().text());
  // The row goes in only while the document is still a candidate of this
  // purchase and not linked to it yet.
  const QString insertar =
      QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) SELECT C.idCompra, I.") + clave +
      QStringLiteral(", ? FROM Compras C INNER JOIN ") + tabla +
      QStringLiteral(" I ON I.idProveedor = C.idProveedor AND I.idCompania = C.idCompania AND I.idSedeCompania = "
                     "C.idSedeCompania WHERE C.idCompra = ? AND C.idCompania = ? AND C.idSedeCompania = ? AND I.") +
      clave +
      QStringLiteral(" = ? AND I.MovimientoRealizado = 1 AND I.Anulado = 0 AND I.vwebPuntoDestino IS NULL AND NOT "
                     "EXISTS (SELECT 1 FROM ComprasInventario X WHERE X.idCompra = C.idCompra AND X.idMovimiento = "
                     "I.") +
      clave + QStringLiteral(" AND X.Tipo = ?)");
  // The check and the insert are a single statement, so n tells the outcome: 1 when the document
  // was still a candidate, 0 when it was annulled, out of reach or already linked. The link type
  // is bound twice, first as the value inserted and last in the search for an existing link.
  qint32 n = 0;
  bool ok = paso("enlace") &&
            db_.EjecutarSQLParam(insertar, &n,
                                 {tipo, idCompra, o_.sesion.idCompania, o_.sesion.idSedeCompania, idMovimiento, tipo},
                                 {.avisarError = false});
  if (ok && n != 1) ok = fallo(TextoNoSePuedeAgregar());
  // Gives a reason when the statement itself failed; one set by the hook or by the row count
  // stays.
  if (!ok) fallo(TextoNoSePuedeAgregar());
  ok = ok && paso("compra") &&
       EstablecerEntradaSalidaCompra(idCompra, esNotaCredito ? -1 : idMovimiento, esNotaCredito ? idMovimiento : -1);
  ok = ok && paso("confirmar");
  // A failed commit turns ok to false, so the rollback below runs for it as well.
  if (ok && !db_.vCommitTrans(false)) ok = fallo(db_.UltimoError().text());
  if (!ok) db_.vRollBackTrans();
  return ok;
}

bool EnlacesCompraInventario::QuitarEnlace(qint32 idCompra, bool esNotaCredito, qint32 idMovimiento) {
  motivo_.clear();
  if (!db_.vBeginTrans()) return fallo(db_.UltimoError().text());
  qint32 n = 0;
  // The subquery on Compras keeps the deletion within the session's company and branch, since the
  // link row itself is matched only by its numbers and type.
  bool ok = paso("enlace") &&
            db_.EjecutarSQLParam(
                QStringLiteral("DELETE FROM ComprasInventario WHERE idCompra = ? AND idMovimiento = ? AND Tipo = ? AND "
                               "idCompra IN (SELECT idCompra FROM Compras WHERE idCompania = ? AND idSedeCompania = ?)"),
                &n, {idCompra, idMovimiento, TipoEnlace(esNotaCredito), o_.sesion.idCompania, o_.sesion.idSedeCompania},
                {.avisarError = false});
  if (!ok) fallo(db_.UltimoError().text());
  // Removed meanwhile from another station, or never there.
  if (ok && n != 1) ok = fallo(TextoConflicto());
  // What stays linked decides the purchase's receipt and exit: the latest
  // document of each kind, or none.
  qint32 m = 0;
  ok = ok && paso("compra");
  // MAX over no rows gives NULL, so removing the last link of a kind empties its column. With
  // receipts 12 and 15 linked, removing 15 leaves idEntrada at 12. The purchase number is enough
  // here because the deletion above has already proved its company and branch. When no row is
  // updated and the database reports no error, the failure is told as a conflict.
  if (ok && !(db_.EjecutarSQLParam(
                  QStringLiteral("UPDATE Compras SET idEntrada = (SELECT MAX(idMovimiento) FROM ComprasInventario "
                                 "WHERE idCompra = ? AND Tipo = 0), idSalida = (SELECT MAX(idMovimiento) FROM "
                                 "ComprasInventario WHERE idCompra = ? AND Tipo = 1) WHERE idCompra = ?"),
                  &m, {idCompra, idCompra, idCompra}, {.avisarError = false}) &&
              m == 1))
    ok = fallo(db_.UltimoError().text().isEmpty() ? TextoConflicto() : db_.UltimoError().text());
  ok = ok && paso("confirmar");
  if (ok && !db_.vCommitTrans(false)) ok = fallo(db_.UltimoError().text());
  if (!ok) db_.vRollBackTrans();
  return ok;
}

bool EnlacesCompraInventario::EstablecerEntradaSalidaCompra(qint32 idCompra, qint32 idEntrada, qint32 idSalida) {
  // The value -1 stands for no document and is written as NULL. Both columns are written on every
  // call, so passing -1 for one of them clears what it held.
  const QVariant nulo{QMetaType(QMetaType::Int)};
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE Compras SET idEntrada = ?, idSalida = ? WHERE idCompra = ? AND idCompania = ? AND "
                         "idSedeCompania = ?"),
          &n,
          {idEntrada == -1 ? nulo : QVariant(idEntrada), idSalida == -1 ? nulo : QVariant(idSalida), idCompra,
           o_.sesion.idCompania, o_.sesion.idSedeCompania},
          {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  // No row updated means that the purchase is not in this company and branch; the caller must then
  // roll back, as this method leaves the transaction open.
  if (n != 1) return fallo(TextoCompraFueraDeAlcance());
  return true;
}

bool EnlacesCompraInventario::EntradasLibres(const QString& idProveedor, QList<Documento>& lista) {
  motivo_.clear();
  // A receipt linked to any purchase is left out, since this list is for receipts not yet taken.
  // Fecha is the creation date here, whereas the lists of linked documents and candidates show the
  // validation date.
  return leerDocumentos(
      QStringLiteral("SELECT I.idIngreso AS Codigo, I.FechaCreacion AS Fecha, I.Documento AS Documento, "
                     "I.NumeroControl AS Control, I.NumeroPedido AS Pedido, I.GranTotal AS Monto FROM "
                     "IngresoMercancia I WHERE I.idProveedor = ? AND I.idCompania = ? AND I.idSedeCompania = ? AND "
                     "I.MovimientoRealizado = 1 AND I.Anulado = 0 AND NOT EXISTS (SELECT 1 FROM ComprasInventario CI "
                     "WHERE CI.Tipo = 0 AND CI.idMovimiento = I.idIngreso) ORDER BY I.idIngreso"),
      {idProveedor, o_.sesion.idCompania, o_.sesion.idSedeCompania}, lista);
}

bool EnlacesCompraInventario::LeerEntradaLibre(qint32 idIngreso, EntradaLibre& e) {
  motivo_.clear();
  clsRecordset rs;
  // The conditions are the ones TomarEntrada repeats when the purchase is saved, so a receipt read
  // here can be taken later as long as its stamp has not moved.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT I.idIngreso, I.idProveedor, I.Documento, I.NumeroControl, I.NumeroPedido, I.FechaDoc, "
                         "I.Vence, I.RWVS, I.Observaciones FROM IngresoMercancia I WHERE I.idIngreso = ? AND I.idCompania = ? AND "
                         "I.idSedeCompania = ? AND I.MovimientoRealizado = 1 AND I.Anulado = 0 AND NOT EXISTS "
                         "(SELECT 1 FROM ComprasInventario CI WHERE CI.Tipo = 0 AND CI.idMovimiento = I.idIngreso)"),
          {idIngreso, o_.sesion.idCompania, o_.sesion.idSedeCompania}, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  if (rs.Eof()) return fallo(TextoEntradaTomada());
  // Filled aside and copied at the end, so e is untouched when the receipt is not available.
  EntradaLibre r;
  r.idIngreso = rs.Valor(QStringLiteral("idIngreso")).toInt();
  r.idProveedor = rs.Valor(QStringLiteral("idProveedor")).toString();
  r.documento = rs.Valor(QStringLiteral("Documento")).toString();
  r.control = rs.Valor(QStringLiteral("NumeroControl")).toString();
  r.pedido = rs.Valor(QStringLiteral("NumeroPedido")).toString();
  // Line breaks and runs of spaces become single spaces, and notes made only of spaces count as
  // empty, which brings in the text below.
  r.descripcion = rs.Valor(QStringLiteral("Observaciones")).toString().simplified();
  if (r.descripcion.isEmpty()) {
    // Receipt 120 with document A-77 gives "ENTRADA DE MERCANCÍA 120, DOC. A-77"; without a
    // document the text ends at the number.
    r.descripcion = QStringLiteral("ENTRADA DE MERCANCÍA %1").arg(r.idIngreso);
    if (!r.documento.trimmed().isEmpty()) r.descripcion += QStringLiteral(", DOC. ") + r.documento.trimmed();
  }
  // Cut to 255 characters, the same limit CorreccionEncabezadoCompra::Revisar sets on a purchase's
  // description.
  r.descripcion = r.descripcion.left(255);
  r.fechaDoc = rs.Valor(QStringLiteral("FechaDoc")).toDateTime();
  r.vence = rs.Valor(QStringLiteral("Vence")).toDateTime();
  // Whole days between the two dates, whatever their times: a document of 1 March due on 31 March
  // gives 30.
  if (r.fechaDoc.isValid() && r.vence.isValid())
    r.diasVence = static_cast<qint32>(r.fechaDoc.date().daysTo(r.vence.date()));
  // A receipt saved without a term of its own falls due on its own date:
  // the purchase then owes on the supplier's credit terms, counted from the
  // supplier's document.
  if (r.diasVence <= 0) {
    const qint32 dias = LecturaCompra(db_, o_.sesion.idCompania, o_.sesion.idSedeCompania).DiasCreditoProveedor(r.idProveedor);
    if (dias > 0) {
      // With 15 days of credit, a document of 10 March falls due on 25 March; without a document
      // date the days run from the session's current time. If the supplier has no credit days
      // either, the receipt's own due date stays.
      const QDateTime base = r.fechaDoc.isValid() ? r.fechaDoc : o_.sesion.Ahora();
      r.diasVence = dias;
      r.vence = base.addDays(dias);
      r.plazoDelProveedor = true;
    }
  }
  r.rwvs = rs.Valor(QStringLiteral("RWVS")).toInt();
  e = r;
  return true;
}

bool EnlacesCompraInventario::TomarEntrada(qint32 idIngreso, qint32 rwvs) {
  // The version goes up so that a station that read the receipt before
  // this one took it finds it changed; the row lock makes it wait for this
  // commit first.
  qint32 n = 0;
  // This must run inside an open transaction, so that a posting that fails later also undoes the
  // new stamp. If two stations read stamp 4, the first leaves 5; the second then finds no row with
  // 4, n is 0, and it is told that the receipt was taken.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE IngresoMercancia SET RWVS = RWVS + 1 WHERE idIngreso = ? AND RWVS = ? AND "
                         "idCompania = ? AND idSedeCompania = ? AND MovimientoRealizado = 1 AND Anulado = 0 AND NOT "
                         "EXISTS (SELECT 1 FROM ComprasInventario CI WHERE CI.Tipo = 0 AND CI.idMovimiento = ?)"),
          &n, {idIngreso, rwvs, o_.sesion.idCompania, o_.sesion.idSedeCompania, idIngreso}, {.avisarError = false}))
    return fallo(db_.UltimoError().text());
  if (n != 1) return fallo(TextoEntradaTomada());
  return true;
}

bool EnlacesCompraInventario::GuardarCompraDesdeEntrada(PosteoCompra::Opciones opciones, RegistroCompra& compra,
                                                        IImpuestosCompra* impuestos, bool fiscal,
                                                        bool preguntarModoPago, qint32 rwvsEntrada, qint32& modoPago,
                                                        qint32& idMovimientoCuenta) {
  motivo_.clear();
  // Without a receipt number there is nothing to take, and the caller gets the same answer as for
  // a receipt already gone.
  if (compra.idEntrada <= 0) return fallo(TextoEntradaTomada());
  // The posting asks the mode only with both rights; asked here, before
  // the transaction, its answer is what the posting gets.
  if (preguntarModoPago && !compra.OrigenCompra && opciones.permiso &&
      opciones.permiso(PosteoCompra::kPermisoEfectivo) && opciones.permiso(PosteoCompra::kPermisoCuentasPorPagar)) {
    // Asking now keeps the receipt's lock from being held while the user decides. With no question
    // function set, the purchase goes to payables.
    const qint32 respuesta = opciones.preguntarModo ? opciones.preguntarModo() : PosteoCompra::CuentasPorPagar;
    // Any other answer counts as a cancellation: it returns false with an empty motivo_, which
    // lets the caller tell it from a failure.
    if (respuesta != PosteoCompra::CuentasPorPagar && respuesta != PosteoCompra::Efectivo) return false;
    // The posting still calls this function, but gets the answer already given instead of asking a
    // second time.
    opciones.preguntarModo = [respuesta] { return respuesta; };
  }
  // The options are moved from here, so anything needed from them has to be read above this line.
  PosteoCompra posteo(db_, std::move(opciones));
  if (!db_.vBeginTrans()) return fallo(db_.UltimoError().text());
  // The posting works on a copy, so after a rollback the caller's purchase holds no data of a
  // record that was not saved and can be tried again.
  RegistroCompra copia = compra;
  qint32 modo = 0, idMovimiento = 0;
  // The receipt is taken before the posting, so a station that lost it stops before any of the
  // purchase is written.
  bool ok = paso("entrada") && TomarEntrada(compra.idEntrada, rwvsEntrada);
  // The posting's own reason is passed on; the general text covers a failure that left none.
  if (ok && !posteo.ValidarCompra(copia, impuestos, false, fiscal, preguntarModoPago, modo, idMovimiento))
    ok = fallo(posteo.Motivo().isEmpty() ? QStringLiteral("No se pudo registrar la compra.") : posteo.Motivo());
  ok = ok && paso("confirmar");
  if (ok && !db_.vCommitTrans(false)) ok = fallo(db_.UltimoError().text());
  if (!ok) {
    db_.vRollBackTrans();
    return false;
  }
  // The caller's purchase, mode and movement number change only after the commit.
  compra = copia;
  modoPago = modo;
  idMovimientoCuenta = idMovimiento;
  return true;
}
