/*
 * Rewrites the three reference numbers of a stored goods document together with those of its
 * linked purchases. Corregir checks first, outside the transaction: right, document state, linked
 * purchases, lengths and row version. It then updates the document and each purchase inside one
 * transaction, where every UPDATE repeats its version test, so a change made after the checks
 * undoes the whole correction. Only a confirmed transaction sets the purchase count.
 */
#include "mercancia/CorreccionNumerosMercancia.h"

#include <QList>
#include <QPair>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mercancia/LecturaEncabezadoMercancia.h"

namespace {

// The widths of the columns the numbers go to: the document's header and
// the purchase.
constexpr int kAnchoDocumento = 50;
// Narrower than the document's column, so it becomes the limit for all three numbers as soon as
// one purchase is linked.
constexpr int kAnchoCompra = 30;

// An empty number is stored as NULL, bound as a null of string type.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

}  // namespace

// Blanks inside the text are kept: " ab 12 " becomes "AB 12".
QString CorreccionNumerosMercancia::Normalizar(const QString& texto) { return texto.trimmed().toUpper(); }

CorreccionNumerosMercancia::Numeros CorreccionNumerosMercancia::Normalizar(const Numeros& n) {
  return {Normalizar(n.Documento), Normalizar(n.NumeroControl), Normalizar(n.NumeroPedido)};
}

// The count is reset at the start, so after a failed call ComprasCorregidas gives 0 and not the
// figure of an earlier success.
bool CorreccionNumerosMercancia::Corregir(bool entrada, qint32 id, qint32 rwvsLeido, const Numeros& numeros,
                                          QString& error) {
  error.clear();
  compras_ = 0;
  const Numeros n = Normalizar(numeros);
  // An empty permission function counts as no permission.
  if (!permiso_ || !permiso_(PermisosMercancia::Anular(entrada))) {
    error = QStringLiteral("No tiene permiso para modificar los números de este documento.");
    return false;
  }
  EncabezadoMercanciaLeido e;
  if (!LecturaEncabezadoMercancia::Leer(db_, entrada, id, e, error)) return false;
  if (e.DocumentoAnulado || e.DocumentoDeTraslado) {
    error = e.DocumentoAnulado ? QStringLiteral("El documento está anulado: sus números no se modifican.")
                               : QStringLiteral("El documento viene de un traslado: sus números no se modifican.");
    return false;
  }
  // The purchases that point to the document, each with the version read.
  QList<QPair<qint32, qint32>> compras;
  {
    clsRecordset rs;
    // Tipo is 0 for entries and 1 for exits. The link table is tested with IN and the direct
    // column with OR, without a join, so a purchase linked both ways comes back once. A repeated
    // row would fail its second update, because the first one has already raised RWVS.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idCompra, RWVS FROM Compras WHERE idCompra IN (SELECT idCompra FROM "
                                         "ComprasInventario WHERE Tipo = ? AND idMovimiento = ?) OR ") +
                              (entrada ? QStringLiteral("idEntrada") : QStringLiteral("idSalida")) +
                              QStringLiteral(" = ? ORDER BY idCompra"),
                          {entrada ? 0 : 1, id, id}, {.soloAvance = true, .avisarError = false})) {
      error = db_.UltimoError().text();
      return false;
    }
    for (; !rs.Eof(); rs.MoveNext())
      compras << qMakePair(rs.Valor(QStringLiteral("idCompra")).toInt(), rs.Valor(QStringLiteral("RWVS")).toInt());
  }
  // The same text must fit both tables. A number of 40 characters is accepted for a document
  // without purchases (limit 50) and refused when it has one (limit 30).
  const int ancho = compras.isEmpty() ? kAnchoDocumento : kAnchoCompra;
  const QPair<const char*, const QString*> campos[] = {
      {"Documento", &n.Documento}, {"Control", &n.NumeroControl}, {"Pedido", &n.NumeroPedido}};
  for (const auto& [nombre, valor] : campos)
    if (valor->size() > ancho) {
      error = QStringLiteral("El número del campo ") + QLatin1String(nombre) + QStringLiteral(" no puede pasar de ") +
              QString::number(ancho) + QStringLiteral(" caracteres.");
      return false;
    }
  // Catches a stale window before a transaction is opened; the UPDATE below tests the version
  // again.
  if (e.RWVS != rwvsLeido) {
    error = QStringLiteral("Conflicto de concurrencia: el documento fue modificado desde otra estación.");
    return false;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString t = LecturaEncabezadoMercancia::Tabla(entrada);
  const QString k = LecturaEncabezadoMercancia::Clave(entrada);
  qint32 corregidas = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Counted afresh inside the body, so the figure belongs to this run of it alone.
    corregidas = 0;
    qint32 filas = 0;
    // The WHERE repeats the state checks made above: if the document was annulled or changed since
    // it was read, no row matches and nothing is written. Raising RWVS makes other windows that
    // hold the old version fail in the same way.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ") + t +
                                  QStringLiteral(" SET Documento = ?, NumeroControl = ?, NumeroPedido = ?, RWVS = RWVS "
                                                 "+ 1 WHERE ") +
                                  k + QStringLiteral(" = ? AND RWVS = ? AND Anulado = ") + s.sFalse() +
                                  QStringLiteral(" AND idMovimientoAnulado IS NULL AND idTrasladoOrigen IS NULL"),
                              &filas,
                              {textoONulo(n.Documento), textoONulo(n.NumeroControl), textoONulo(n.NumeroPedido), id,
                               rwvsLeido},
                              {.avisarError = false})) {
      error = db_.UltimoError().text();
      return false;
    }
    if (filas != 1) {
      error = QStringLiteral("Conflicto de concurrencia: el documento fue modificado desde otra estación.");
      return false;
    }
    // Each purchase is updated against the version read with the list. One mismatch returns false,
    // which also takes back the document and the purchases already updated.
    for (const auto& [compra, version] : compras) {
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET Documento = ?, NumeroControl = ?, NumeroPedido = ?, "
                                               "RWVS = RWVS + 1 WHERE idCompra = ? AND RWVS = ?"),
                                &filas,
                                {textoONulo(n.Documento), textoONulo(n.NumeroControl), textoONulo(n.NumeroPedido),
                                 compra, version},
                                {.avisarError = false})) {
        error = db_.UltimoError().text();
        return false;
      }
      if (filas != 1) {
        error = QStringLiteral("Conflicto de concurrencia: la compra ") + QString::number(compra) +
                QStringLiteral(" fue modificada desde otra estación.");
        return false;
      }
      ++corregidas;
    }
    return true;
  });
  // The body may have succeeded and the commit failed. In that case error is still empty and is
  // filled from the database, or with a general text if that is blank too, so a failure does not
  // come back without a reason.
  if (fin != clsDB::FinTransaccion::Confirmada) {
    if (error.isEmpty()) error = db_.UltimoError().text();
    if (error.trimmed().isEmpty()) error = QStringLiteral("No se pudieron guardar los números del documento.");
    return false;
  }
  // Published only after the commit, since the counted updates do not stand before it.
  compras_ = corregidas;
  return true;
}
