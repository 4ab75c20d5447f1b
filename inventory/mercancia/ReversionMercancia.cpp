/*
 * Reverses a stored goods entry or exit by posting a document in the opposite direction. Preparar
 * checks the right and the state of the document, then builds the reversing one from the stored
 * header and lines. Reversar calls it, asks the user, and in one transaction marks the originals,
 * posts the reversal and ties the companion document to it. The row versions read before the
 * question must still be there when the marks are made, so a change made while the question is
 * open ends in a conflict instead of a second reversal.
 */
#include "mercancia/ReversionMercancia.h"

#include <QHash>
#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mercancia/LecturaEncabezadoMercancia.h"
#include "patrones/DatosPatron.h"
#include "texto/TablaCadenas.h"

namespace {

// An empty entry in the text table gives way to the built-in text, which is read as UTF-8 so that
// its accents survive.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

const QString kConflicto =
    QStringLiteral("Conflicto de concurrencia: el documento fue anulado o modificado desde otra estación.");

}  // namespace

ReversionMercancia::Entorno ReversionMercancia::Entorno::Actual() {
  Entorno e;
  e.Permiso = PermisosMercancia::DelUsuarioActual();
  return e;
}

ReversionMercancia::ReversionMercancia(clsDB& db, Entorno entorno) : db_(db), entorno_(std::move(entorno)) {}

QString ReversionMercancia::Pregunta() { return cadena(35173, "¿Seguro desea anular esta transacción realizada?"); }
QString ReversionMercancia::MensajeExito() { return QStringLiteral("Reverso realizado con éxito"); }

// Appends a document's valid lines to the list, then completes them with their pattern cells and
// serials in two further queries. It appends rather than replaces, so Preparar can gather a
// document and its companion in one list. A failure in a later query leaves lines already added,
// so the list must be thrown away when this returns false.
bool ReversionMercancia::leerRenglones(bool entrada, qint32 id, bool invertir, QList<RenglonEntradaSalida>& renglones,
                                       QString& error) {
  const QString k = LecturaEncabezadoMercancia::Clave(entrada);
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // Tipo is 0 for entries and 1 for exits, and the key column changes with the direction too, so
  // both must come from the same flag.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT * FROM MovimientoInventario_A WHERE Tipo = ? AND ") + k +
                            QStringLiteral(" = ? AND Valido = ") + s.sTrue() +
                            QStringLiteral(" ORDER BY idMovimientoInventario"),
                        {entrada ? 0 : 1, id}, {.soloAvance = true, .avisarError = false})) {
    error = db_.UltimoError().text();
    return false;
  }
  // Movement id to position in renglones, through which the cell and serial rows find their line.
  QHash<qint32, qsizetype> porMovimiento;
  for (; !rs.Eof(); rs.MoveNext()) {
    RenglonEntradaSalida r;
    r.idItem = rs.Texto(QStringLiteral("idItem"));
    r.Descripcion = rs.Texto(QStringLiteral("DescripcionPersonal"));
    r.idLista = rs.Texto(QStringLiteral("idLista"));
    r.Cantidad = rs.MontoCampo(QStringLiteral("Cant"));
    r.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    r.AlicuotaImpuesto = rs.MontoCampo(QStringLiteral("AlicuotaImpuesto"));
    r.PrecioUnitario = rs.MontoCampo(QStringLiteral("PrecioUnitario"));
    r.Total = rs.MontoCampo(QStringLiteral("PrecioTotalNeto"));
    r.Impuesto = rs.MontoCampo(QStringLiteral("Impuesto"));
    r.Descuento = rs.MontoCampo(QStringLiteral("DescuentoUnitario"));
    r.DescuentoTotal = rs.MontoCampo(QStringLiteral("DescuentoTotalNeto"));
    r.PrecioModificadoManual = rs.Logico(QStringLiteral("PrecioModificadoManual"));
    // With invertir, the lines of an entry become exits and those of an exit become entries.
    r.EsEntrada = invertir ? !entrada : entrada;
    r.Exento = rs.Logico(QStringLiteral("Exento"));
    // The reversing document is no import: its lines carry the landed cost
    // they were posted with, not the settlement.
    r.EsImportado = false;
    r.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    r.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    r.ClaseI = rs.Valor(QStringLiteral("ClaseI")).toInt();
    r.RequiereSeriales = rs.Logico(QStringLiteral("RequiereSeriales"));
    r.idMovimientoOrigen = rs.Valor(QStringLiteral("idMovimientoInventario")).toInt();
    // Taken before the append, the size is the index the line is about to get: with 3 lines
    // already in the list, this one is at 3. Counting from the whole list keeps the positions
    // right when the companion's lines follow the document's own.
    porMovimiento.insert(r.idMovimientoOrigen, renglones.size());
    renglones << r;
  }
  rs.Close();
  if (porMovimiento.isEmpty()) return true;
  // The size-pattern cells each line moved.
  QStringList celdas;
  // Column numbers are padded to two digits, so cell 1 is read from C01; in the line's array it
  // goes to index 0.
  for (int c = 1; c <= DatosPatron::kCeldas; ++c) celdas << QStringLiteral("PT.C%1").arg(c, 2, 10, QLatin1Char('0'));
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT PT.idMovimientoInventario, PT.idPatron, ") +
                            celdas.join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM MovimientoInventario_Patrones_A PT INNER JOIN MovimientoInventario_A "
                                           "M ON M.idMovimientoInventario = PT.idMovimientoInventario WHERE "
                                           "PT.TipoCantidad = 1 AND M.Tipo = ? AND M.") +
                            k + QStringLiteral(" = ?"),
                        {entrada ? 0 : 1, id}, {.soloAvance = true, .avisarError = false})) {
    error = db_.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    const auto it = porMovimiento.constFind(rs.Valor(QStringLiteral("idMovimientoInventario")).toInt());
    // This query does not filter on Valido, so it can bring rows of lines the first one left out;
    // they are skipped.
    if (it == porMovimiento.constEnd()) continue;
    RenglonEntradaSalida& r = renglones[*it];
    r.idPatron = rs.Texto(QStringLiteral("idPatron"));
    for (int c = 1; c <= DatosPatron::kCeldas; ++c)
      r.Celdas[static_cast<size_t>(c - 1)] = rs.Valor(QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0'))).toInt();
  }
  rs.Close();
  // The serials each line moved go back with it.
  if (!db_.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"))) return true;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT S.idMovimientoInventario, S.Serial FROM MovimientoInventario_Seriales_A "
                                       "S INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
                                       "S.idMovimientoInventario WHERE M.Tipo = ? AND M.") +
                            k + QStringLiteral(" = ? ORDER BY S.idMovimientoInventario, S.Serial"),
                        {entrada ? 0 : 1, id}, {.soloAvance = true, .avisarError = false})) {
    error = db_.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    const auto it = porMovimiento.constFind(rs.Valor(QStringLiteral("idMovimientoInventario")).toInt());
    if (it != porMovimiento.constEnd()) renglones[*it].Seriales << rs.Texto(QStringLiteral("Serial"));
  }
  return true;
}

// Works on local copies and hands them over at the end, so on failure reverso and leido stay as
// they were and error tells why.
bool ReversionMercancia::Preparar(bool entrada, qint32 id, DocumentoEntradaSalida& reverso,
                                  EncabezadoMercanciaLeido& leido, QString& error) {
  error.clear();
  // An environment with no rights check is refused, just like a user without the right.
  if (!entorno_.Permiso || !entorno_.Permiso(PermisosMercancia::Anular(entrada))) {
    error = QStringLiteral("No tiene permiso para anular este documento.");
    return false;
  }
  EncabezadoMercanciaLeido e;
  if (!LecturaEncabezadoMercancia::Leer(db_, entrada, id, e, error)) return false;
  if (e.DocumentoAnulado) {
    error = QStringLiteral("El documento ya está anulado.");
    return false;
  }
  if (!e.DocumentoRealizado || e.Borrador) {
    error = QStringLiteral("El documento no ha sido validado: no hay nada que anular.");
    return false;
  }
  if (e.DocumentoDeTraslado) {
    error = QStringLiteral("El documento viene de un traslado: se anula con el traslado.");
    return false;
  }
  if (e.RenglonesArchivados) {
    error = QStringLiteral("Los renglones del documento están archivados: no se puede anular.");
    return false;
  }
  DocumentoEntradaSalida d;
  d.idDocumento = 0;
  // An entry is undone by an exit, and an exit by an entry.
  d.EsEntrada = !entrada;
  d.idProveedor = e.idProveedor.isEmpty() ? QStringLiteral("DEF") : e.idProveedor;
  // An ordinary kind: the reversal of an exit records no purchase.
  d.TipoEntrada = 1;
  d.FechaDoc = e.FechaDoc;
  d.Vence = e.Vence;
  d.Documento = e.Documento;
  d.NumeroPedido = e.NumeroPedido;
  d.idCompania = e.idCompania;
  d.idSedeCompania = e.idSedeCompania;
  d.Inv = e.Inv;
  d.CostoImportacion = typeCostoImportacion{};
  d.NumeroControl = e.NumeroControl;
  d.Categoria = e.Categoria;
  // The money goes back as it was stored: charges, discount and totals.
  d.ConTotales = true;
  d.CargosImponibles = e.CargosImponibles;
  d.CargosNoImponibles = e.CargosNoImponibles;
  d.OtroDescuento = e.OtroDescuento;
  d.SubTotal = e.SubTotal;
  d.Impuestos = e.Impuestos;
  d.Total = e.GranTotal;
  // No batch, no purchase, no download: the reversal only undoes.
  d.idIngresoProductos = 0;
  d.idCompra = 0;
  // The posting marks the reversed document with the new one's id.
  d.idDocumentoRevertido = id;
  // The document's own lines come first. Its companion runs the other way, so inverting both gives
  // mixed directions: for an entry with a companion exit, the entry's lines go out and the
  // companion's come back in.
  if (!leerRenglones(entrada, id, true, d.Renglones, error)) return false;
  // The companion that took the opposite lines goes back with it.
  if (e.idMovProd > 0 && !leerRenglones(!entrada, e.idMovProd, true, d.Renglones, error)) return false;
  // Only lines in the reversal's own direction count. A document whose valid lines are all the
  // companion's is refused, even though the list is not empty.
  qint32 propios = 0;
  for (const RenglonEntradaSalida& r : d.Renglones)
    if (r.EsEntrada == d.EsEntrada) ++propios;
  if (propios == 0) {
    error = QStringLiteral("El documento no tiene renglones válidos que anular.");
    return false;
  }
  reverso = d;
  leido = e;
  return true;
}

// Gives ok and the new document's id only once the transaction is confirmed. A no to the question
// sets cancelado and leaves the database unmarked. With no confirmar function the reversal goes
// ahead unasked.
ReversionMercancia::Resultado ReversionMercancia::Reversar(bool entrada, qint32 id,
                                                           const std::function<bool(const QString&)>& confirmar) {
  Resultado r;
  DocumentoEntradaSalida base;
  EncabezadoMercanciaLeido leido;
  if (!Preparar(entrada, id, base, leido, r.mensaje)) return r;
  // The companion's version, read before any question.
  EncabezadoMercanciaLeido companero;
  if (leido.idMovProd > 0 && !LecturaEncabezadoMercancia::Leer(db_, !entrada, leido.idMovProd, companero, r.mensaje))
    return r;
  if (confirmar && !confirmar(Pregunta())) {
    r.cancelado = true;
    return r;
  }
  // Holds the installed service until the method returns, since posteo is only a plain pointer to
  // it.
  std::shared_ptr<ServiciosEntradaSalidaInventario> instalado;
  ServiciosEntradaSalidaInventario* posteo = entorno_.Posteo;
  if (!posteo) {
    instalado = RegistroServicios::obtener<ServiciosEntradaSalidaInventario>();
    posteo = instalado.get();
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Marks one reversed document: only while nobody else did.
  const auto marcar = [&](bool deEntrada, qint32 documento, qint32 version) {
    qint32 n = 0;
    // The version is tested and raised in one statement. If two stations both read version 7, the
    // first moves it to 8 and the second, still asking for 7, updates no row.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ") + LecturaEncabezadoMercancia::Tabla(deEntrada) +
                                  QStringLiteral(" SET Anulado = ") + s.sTrue() +
                                  QStringLiteral(", RWVS = RWVS + 1 WHERE ") +
                                  LecturaEncabezadoMercancia::Clave(deEntrada) +
                                  QStringLiteral(" = ? AND RWVS = ? AND MovimientoRealizado = ") + s.sTrue() +
                                  QStringLiteral(" AND Anulado = ") + s.sFalse() +
                                  QStringLiteral(" AND idMovimientoAnulado IS NULL"),
                              &n, {documento, version},
                              {.avisarError = false})) {
      r.mensaje = db_.UltimoError().text();
      return false;
    }
    // No row updated is not a database error, so the count is what reveals that the document was
    // changed or reversed in the meantime.
    if (n != 1) {
      r.mensaje = kConflicto;
      return false;
    }
    return true;
  };
  // Declared outside the transaction because the id the posting gives it is needed afterwards for
  // the result.
  DocumentoEntradaSalida d;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Starts from the untouched base, as the posting may change the document it is given; a
    // repeated run of this block would begin with clean data and no old message.
    d = base;
    r.mensaje.clear();
    // The claim comes first: a second station stops here, before any
    // stock moves.
    if (!marcar(entrada, id, leido.RWVS)) return false;
    if (leido.idMovProd > 0 && !marcar(!entrada, leido.idMovProd, companero.RWVS)) return false;
    QString numero;
    if (!posteo->ValidarEntradaSalidaInventario(d, entorno_.Dueno, db_, numero, r.mensaje)) {
      if (r.mensaje.isEmpty()) r.mensaje = QStringLiteral("No se pudo registrar el reverso.");
      return false;
    }
    qint32 n = 0;
    const QString fijar = QStringLiteral(" SET idMovimientoAnulado = ? WHERE ");
    // The document's idDocumentoRevertido names only the main original, so the companion is linked
    // here. This has to follow the posting, which is what gives d its id.
    if (leido.idMovProd > 0) {
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ") + LecturaEncabezadoMercancia::Tabla(!entrada) + fijar +
                                    LecturaEncabezadoMercancia::Clave(!entrada) + QStringLiteral(" = ?"),
                                &n, {d.idDocumento, leido.idMovProd}, {.avisarError = false}) ||
          n != 1) {
        r.mensaje = db_.UltimoError().text();
        return false;
      }
    }
    return true;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    // A step can fail without leaving a text, as when the companion's update runs but matches no
    // row. The database's last error is tried first, then a general message, so the user is not
    // shown a blank one.
    if (r.mensaje.trimmed().isEmpty()) r.mensaje = db_.UltimoError().text();
    if (r.mensaje.trimmed().isEmpty()) r.mensaje = QStringLiteral("No se pudo registrar el reverso.");
    return r;
  }
  r.ok = true;
  r.idReverso = d.idDocumento;
  r.mensaje = MensajeExito();
  return r;
}
