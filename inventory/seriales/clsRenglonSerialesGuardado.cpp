// Writing the collection's serials with a document: the serial rows of each
// stored ledger row, the cycles that end a serial's stay in stock, the
// data-form values and alternates of each serial, a stock check's missing
// serials, the undoing of cycles on a void; and what the entries adopt once
// the owner's transaction is committed.
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/clsRenglonSeriales.h"
#include "servicios/SerialEnExistencia.h"

namespace {

// Must match the InfoSeriales column pairs named in guardarValores, T01 and V01 up to T05 and V05.
constexpr int kCamposFormulario = 5;
// Must match the columns Alterno01 to Alterno09. guardarAlternos refuses a serial with more
// alternates than this.
constexpr int kColumnasAlternos = 9;
// Captions are cut to this length, and values to the one below, before they are bound.
constexpr int kLargoTitulo = 25;
constexpr int kLargoValor = 50;

// A typed null, so that the placeholder is bound as a NULL string and not as empty text.
QVariant nulo() { return QVariant(QMetaType(QMetaType::QString)); }
// Text made only of blanks is stored as NULL. Other text is stored as it stands, with its outer
// blanks.
QVariant textoONulo(const QString& t) { return t.trimmed().isEmpty() ? nulo() : QVariant(t); }
// Zero means "no cycle" in memory but must be NULL in the table: the statements that look for open
// rows test idCiclo IS NULL, and a stored 0 would hide the row from them.
QVariant cicloONulo(qint32 id) { return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::Int)); }

// Builds the suffix of numbered columns: 3 gives "03", as in T03 or Alterno03.
QString dosDigitos(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// A sale opens cycles only with a quantity of 1 or more, so a sale line with a negative quantity
// creates none. The other two origins open them whatever the quantity.
bool abreCiclo(qint32 origen, qint32 cantidad) {
  return origen == DocumentoSerial::kSalida || origen == DocumentoSerial::kTraslado ||
         (origen == DocumentoSerial::kVenta && cantidad >= 1);
}

// There is no quantity test here because guardarEntrada also asks for idCiclo > 0: a negative sale
// line whose serials carry no cycle closes nothing.
bool cierraCiclo(qint32 origen) {
  return origen == DocumentoSerial::kSalida || origen == DocumentoSerial::kVenta ||
         origen == DocumentoSerial::kTraslado;
}

}  // namespace

// Copies the stored state, such as movement and cycle ids, from pendiente_ into the live entries.
// It belongs after the commit: adopting earlier would leave ids in memory that a rollback removes
// from the database.
void clsRenglonSeriales::AdoptarGuardado() {
  for (auto it = pendiente_.cbegin(); it != pendiente_.cend(); ++it) {
    const qint32 i = it.key();
    // The key is the 1-based position at the time of storing, and the collection may have shrunk
    // since then.
    if (i < 1 || i > NumeroRenglones()) continue;
    typeRenglonSeriales& r = renglones_[i - 1];
    const typeRenglonSeriales& g = it.value();
    // The position may now hold another entry. Line number and item must both still match, or the
    // stored copy would overwrite an unrelated entry.
    if (r.Renglon != g.Renglon || r.idItem.compare(g.idItem, Qt::CaseInsensitive) != 0) continue;
    r = g;
  }
  // Has to run before DescartarGuardado, which clears the flag tested here.
  if (pendientePreguntar_ && ventana_) ventana_->PreguntarAutoGuardar(false);
  DescartarGuardado();
}

// Forgets the pending copies and leaves the live entries as they were before the store, which is
// what a rollback needs.
void clsRenglonSeriales::DescartarGuardado() {
  pendiente_.clear();
  pendientePreguntar_ = false;
}

// Stores every entry of line id under the given movement. The work is done on copies kept in
// pendiente_, so renglones_ does not change here even on success. After a failure, copies of
// entries already stored can remain there until DescartarGuardado is called.
bool clsRenglonSeriales::AgregarRenglonSeriales(qint32 NumeroRenglonMovimiento, qint32 id, bool CerrarCiclo,
                                                qint32 CodigoVentaLimpiar, const QString& DBExterno,
                                                const QString& InventarioDestino) {
  motivo_.clear();
  if (!db_) return falla(QStringLiteral("No hay base de datos para guardar los seriales."));
  // Each statement outside a transaction would be kept on its own: half a
  // line's serials could stay behind.
  if (db_->NivelTransaccion() < 1)
    return falla(QStringLiteral("Los seriales se guardan solo dentro de la transacción del documento."));
  const QString inv = InventarioDestino.isEmpty() ? inventario() : InventarioDestino;
  for (qint32 i = 1; i <= NumeroRenglones(); ++i) {
    if (renglones_[i - 1].Renglon != id) continue;
    // A second store of the entry in the same transaction starts from what
    // the first one gave it.
    typeRenglonSeriales r = pendiente_.contains(i) ? pendiente_.value(i) : renglones_[i - 1];
    // trasladoFijado_ runs parallel to renglones_: whatever adds or removes an entry must keep
    // both in step, or this index reads another entry's flag.
    if (!guardarEntrada(r, NumeroRenglonMovimiento, CerrarCiclo, CodigoVentaLimpiar, DBExterno, inv,
                        trasladoFijado_[i - 1]))
      return false;
    // Reached only when the whole entry was stored, so a pending copy never holds a half-written
    // one.
    pendiente_.insert(i, r);
  }
  pendientePreguntar_ = true;
  return true;
}

// The order for each serial matters: open the cycle, insert the row with that cycle, then stamp
// the earlier open rows. The form values and alternates follow once all serials are done. Changes
// to r, including new cycle ids, stay in the caller's copy until adopted.
bool clsRenglonSeriales::guardarEntrada(typeRenglonSeriales& r, qint32 idMovimiento, bool CerrarCiclo,
                                        qint32 CodigoVentaLimpiar, const QString& DBExterno, const QString& inv,
                                        bool conDestino) {
  r.idMovimientoInventario = idMovimiento;
  // An incomplete stock check first gains the uncounted serials, so that the loop below writes
  // them too, with Faltante set to 1.
  if (origen_ == DocumentoSerial::kChequeo && !r.Completo && !agregarFaltantes(r, inv)) return false;
  const clsSQLSyntaxEngine& sx = db_->Sintaxis();
  for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) {
    typeSerial& s = r.Slot(k);
    if (s.Serial.isEmpty()) continue;
    // In this mode the serials are only released from draft sales: no row is inserted and no cycle
    // is touched. The form values and alternates after the loop are still stored.
    if (CodigoVentaLimpiar > 0) {
      if (!liberarBorradores(r, s, inv)) return false;
      continue;
    }
    // The cycle is opened before the insert so that the serial's own row already carries it. A
    // serial that has one keeps it, so a second store in the same transaction does not create
    // another.
    if (CerrarCiclo && s.idCiclo == 0 && abreCiclo(origen_, r.Cantidad) && !abrirCiclo(r, s, inv)) return false;
    // A transfer's own rows say where the serial went.
    QString deposito = origen_ == DocumentoSerial::kTraslado && conDestino ? r.Deposito : s.Deposito;
    // The prefix form is the one TrasladarDepositos writes: "B1" and "DEF" give "B1:DEF", cut to
    // the last 25 characters.
    if (!DBExterno.isEmpty()) deposito = (DBExterno + QLatin1Char(':') + deposito).right(25);
    qint32 filas = 0;
    if (!db_->SentenciaReutilizable(
                QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, "
                               "Estado, Hex, DepositoActual, idCiclo, Faltante, idItemCompuesto) VALUES (?, ?, ?, ?, "
                               "?, ?, ?, ?, ?)"))
             .Ejecutar({sx.ValorStrg(inv, false), idMovimiento, sx.ValorStrg(s.Serial, false), s.Estado,
                        textoONulo(s.Hex), textoONulo(deposito), cicloONulo(s.idCiclo), s.Faltante ? 1 : 0,
                        sx.ValorStrg(r.idItem, false)},
                       &filas) ||
        filas != 1)
      return falla(QStringLiteral("No se pudo guardar el serial %1 del artículo %2.").arg(s.Serial, r.idItem));
    // Example: an entry row has a NULL cycle and a sale opens cycle 7. The sale's row is inserted
    // with 7, then this step sets 7 on the entry row. Inserting the sale's row with NULL first
    // would make it look like stock.
    if (CerrarCiclo && s.idCiclo > 0 && cierraCiclo(origen_) && !cerrarCiclo(r, s, inv)) return false;
  }
  return guardarValores(r) && guardarAlternos(r);
}

// Removes the serial from the lines of every sale still marked as a draft, not just one. Deleting
// no row counts as success.
bool clsRenglonSeriales::liberarBorradores(const typeRenglonSeriales& r, const typeSerial& s, const QString& inv) {
  // Only this item's rows: another item may carry the same number.
  const clsSQLSyntaxEngine& sx = db_->Sintaxis();
  if (!db_->SentenciaReutilizable(
              QStringLiteral("DELETE FROM MovimientoInventario_Seriales_A WHERE Serial = ? AND idItemCompuesto = ? "
                             "AND Inv = ? AND idMovimientoInventario IN (SELECT M.idMovimientoInventario FROM "
                             "MovimientoInventario_A M INNER JOIN Ventas V ON M.idVenta = V.idVenta WHERE "
                             "V.Borrador = 1)"))
           .Ejecutar({sx.ValorStrg(s.Serial, false), sx.ValorStrg(r.idItem, false), sx.ValorStrg(inv, false)}))
    return falla(QStringLiteral("No se pudo liberar el serial %1 de las ventas en borrador.").arg(s.Serial));
  return true;
}

// Creates the cycle row, with the document's origin as its reason, and leaves the new id in s for
// the insert and for cerrarCiclo.
bool clsRenglonSeriales::abrirCiclo(const typeRenglonSeriales& r, typeSerial& s, const QString& inv) {
  const clsSQLSyntaxEngine& sx = db_->Sintaxis();
  qint32 filas = 0;
  // A serial stored without the cycle it needed would stay in stock after
  // it left: the store fails instead.
  if (!db_->SentenciaReutilizable(QStringLiteral("INSERT INTO CiclosSeriales (Inv, idItem, Serial, CreadoPor, "
                                                 "MotivoCiclo) VALUES (?, ?, ?, ?, ?)"))
           .Ejecutar({sx.ValorStrg(inv, false), sx.ValorStrg(r.idItem, false), sx.ValorStrg(s.Serial, false),
                      textoONulo(usuario()), origen_},
                     &filas) ||
      filas != 1 || db_->UltimoIdInsertado() <= 0)
    return falla(QStringLiteral("No se pudo abrir el ciclo del serial %1.").arg(s.Serial));
  // Read before any other insert on this connection, since a later one would replace the last
  // inserted id.
  s.idCiclo = static_cast<qint32>(db_->UltimoIdInsertado());
  return true;
}

// Stamps the cycle on all rows of this serial, item and inventory that are still open. That ends
// its stay in stock, and the shared id is what later lets LiberarCiclos reopen those rows
// together.
bool clsRenglonSeriales::cerrarCiclo(const typeRenglonSeriales& r, const typeSerial& s, const QString& inv) {
  const clsSQLSyntaxEngine& sx = db_->Sintaxis();
  qint32 filas = 0;
  if (!db_->SentenciaReutilizable(
              QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET idCiclo = ? WHERE idCiclo IS NULL AND "
                             "Serial = ? AND idItemCompuesto = ? AND Inv = ?"))
           .Ejecutar({s.idCiclo, sx.ValorStrg(s.Serial, false), sx.ValorStrg(r.idItem, false),
                      sx.ValorStrg(inv, false)},
                     &filas))
    return falla(QStringLiteral("No se pudo cerrar el ciclo del serial %1.").arg(s.Serial));
  // A serial that never came in leaves with a cycle of its own: told to
  // the event log, and the store goes on.
  if (filas == 0)
    Servicio<ServiciosSeguridad>()->RegistrarEvento(12, QStringLiteral("SER"),
                                                    QStringLiteral("Ciclo no Cerrado: ") + s.Serial, 0, {}, -1, db_);
  return true;
}

// Adds to r the serials in stock in the entry's warehouse that were not counted. With A1, A2 and
// A3 in stock and A1 and A3 counted, A2 is appended with Faltante true.
bool clsRenglonSeriales::agregarFaltantes(typeRenglonSeriales& r, const QString& inv) {
  const clsSQLSyntaxEngine& sx = db_->Sintaxis();
  clsRecordset rs;
  if (!db_->SentenciaReutilizable(
              QStringLiteral("SELECT S.Serial, S.Hex ") + SerialEnExistencia::DesdeDonde(sx) +
              QStringLiteral(" AND S.idItemCompuesto = ? AND S.Inv = ? AND S.DepositoActual = ? ORDER BY S.Serial"))
           .Abrir(rs, {sx.ValorStrg(r.idItem, false), sx.ValorStrg(inv, false), sx.ValorStrg(r.Deposito, false)}))
    return falla(QStringLiteral("No se pudieron leer los seriales en existencia del artículo %1.").arg(r.idItem));
  QSet<QString> contados;
  // Upper case on both sides lets a counted "ab1" match a stored "AB1", which would otherwise be
  // reported as missing.
  for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) contados.insert(r.Slot(k).Serial.toUpper());
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString serial = rs.Texto(QStringLiteral("Serial"));
    if (serial.isEmpty() || contados.contains(serial.toUpper())) continue;
    // Remembering each added serial keeps it from being appended twice when the query returns it
    // in more than one row.
    contados.insert(serial.toUpper());
    typeSerial s;
    s.Serial = serial;
    s.Hex = rs.Texto(QStringLiteral("Hex"));
    s.Faltante = true;
    r.Seriales.push_back(s);
  }
  return true;
}

// Captions come from the principal() connection, while the values are written through db_. An
// entry with no mask or no values has nothing to store and succeeds.
bool clsRenglonSeriales::guardarValores(const typeRenglonSeriales& r) {
  if (r.idMascara.isEmpty() || r.NumeroValores < 1) return true;
  clsDB& p = principal();
  clsRecordset rs;
  if (!p.AbrirRsParam(rs, QStringLiteral("SELECT Caption FROM MascarasServiciosCampos WHERE idMascara = ? ORDER BY "
                                         "idCampo"),
                      {p.Sintaxis().ValorStrg(r.idMascara, false)}))
    return falla(QStringLiteral("No se pudieron leer los campos de la máscara %1.").arg(r.idMascara));
  QStringList titulos;
  for (; !rs.Eof(); rs.MoveNext()) titulos << rs.Texto(QStringLiteral("Caption")).left(kLargoTitulo);
  // Captions and values are paired by position alone, so a differing count would file values under
  // the wrong titles.
  if (titulos.size() != r.NumeroValores)
    return falla(QStringLiteral("La máscara %1 tiene %2 campos y los seriales traen %3 valores.")
                     .arg(r.idMascara)
                     .arg(titulos.size())
                     .arg(r.NumeroValores));
  const clsSQLSyntaxEngine& sx = db_->Sintaxis();
  // One row a serial, updated in place: its alternates stay with it.
  QList<clsSQLSyntaxEngine::ColumnaValor> valores{{QStringLiteral("Formato"), QStringLiteral("?")}};
  // The bound list below must follow this column order exactly: Serial, Formato, then T01, V01,
  // T02, V02 and so on.
  for (int k = 1; k <= kCamposFormulario; ++k)
    valores << clsSQLSyntaxEngine::ColumnaValor{QStringLiteral("T") + dosDigitos(k), QStringLiteral("?")}
            << clsSQLSyntaxEngine::ColumnaValor{QStringLiteral("V") + dosDigitos(k), QStringLiteral("?")};
  const QString sentencia =
      sx.SentenciaUpsert(QStringLiteral("InfoSeriales"), {{QStringLiteral("Serial"), QStringLiteral("?")}}, valores);
  for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) {
    const typeSerial& s = r.Slot(k);
    if (s.Serial.isEmpty()) continue;
    QVariantList v{sx.ValorStrg(s.Serial, false), 1};
    for (int c = 1; c <= kCamposFormulario; ++c) {
      // All five pairs are bound every time. A mask of 2 fields fills T01 to V02 and sets pairs 03
      // to 05 to NULL, so values from an earlier store do not linger. A serial with fewer values
      // than captions gets the title with a NULL value.
      const bool hay = c <= titulos.size();
      v << (hay ? textoONulo(titulos.at(c - 1)) : nulo())
        << (hay && c <= s.Valores.size() ? textoONulo(s.Valores.at(c - 1).left(kLargoValor)) : nulo());
    }
    if (!db_->SentenciaReutilizable(sentencia).Ejecutar(v))
      return falla(QStringLiteral("No se pudieron guardar los datos del serial %1.").arg(s.Serial));
  }
  return true;
}

// Applies to the entry origin only. It updates the same InfoSeriales row as guardarValores, keyed
// by Serial, but names only the alternate columns, so the form values just written are kept.
bool clsRenglonSeriales::guardarAlternos(const typeRenglonSeriales& r) {
  if (origen_ != DocumentoSerial::kEntrada) return true;
  const clsSQLSyntaxEngine& sx = db_->Sintaxis();
  QList<clsSQLSyntaxEngine::ColumnaValor> valores{{QStringLiteral("NumeroAlternos"), QStringLiteral("?")}};
  for (int k = 1; k <= kColumnasAlternos; ++k)
    valores << clsSQLSyntaxEngine::ColumnaValor{QStringLiteral("Alterno") + dosDigitos(k), QStringLiteral("?")};
  const QString sentencia =
      sx.SentenciaUpsert(QStringLiteral("InfoSeriales"), {{QStringLiteral("Serial"), QStringLiteral("?")}}, valores);
  for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) {
    const typeSerial& s = r.Slot(k);
    // A serial without alternates is passed over, which leaves untouched any alternates already
    // stored for it.
    if (s.Serial.isEmpty() || s.NumeroAlternos < 1) continue;
    if (s.NumeroAlternos > kColumnasAlternos)
      return falla(QStringLiteral("El serial %1 tiene más de %2 seriales alternos.").arg(s.Serial).arg(kColumnasAlternos));
    QVariantList v{sx.ValorStrg(s.Serial, false), s.NumeroAlternos};
    // With 2 alternates, Alterno01 and Alterno02 are filled and 03 to 09 become NULL, clearing
    // what a longer earlier list left there.
    for (int c = 1; c <= kColumnasAlternos; ++c)
      v << (c <= s.NumeroAlternos && c <= s.Alternos.size() ? textoONulo(s.Alternos.at(c - 1)) : nulo());
    if (!db_->SentenciaReutilizable(sentencia).Ejecutar(v))
      return falla(QStringLiteral("No se pudieron guardar los seriales alternos de %1.").arg(s.Serial));
  }
  return true;
}

// Collects the cycles found on each entry's stored rows and hands them to LiberarCiclos. It needs
// those rows to be still in place, so it must run before BorrarSeriales.
bool clsRenglonSeriales::DeshacerCicloSeriales(bool Forzar) {
  motivo_.clear();
  if (renglones_.isEmpty()) return true;
  if (!db_) return falla(QStringLiteral("No hay base de datos para deshacer los ciclos de los seriales."));
  for (const typeRenglonSeriales& r : renglones_) {
    // Entries with a negative quantity are left alone unless Forzar is set.
    if (!Forzar && r.Cantidad < 0) continue;
    // An entry without a movement id has no stored rows to read cycles from.
    if (r.idMovimientoInventario < 1) continue;
    // Read on the connection that undoes them: inside the void's
    // transaction it sees what that transaction already wrote.
    QList<qint32> ciclos;
    // The list is completed before anything is updated, because the release sets to NULL the very
    // column this query filters on.
    if (!db_->SentenciaReutilizable(QStringLiteral("SELECT DISTINCT idCiclo FROM MovimientoInventario_Seriales_A "
                                                   "WHERE idMovimientoInventario = ? AND idCiclo IS NOT NULL"))
             .Recorrer({r.idMovimientoInventario}, [&](const QSqlQuery& q) { ciclos << q.value(0).toInt(); }))
      return falla(QStringLiteral("No se pudieron leer los ciclos de los seriales del artículo %1.").arg(r.idItem));
    qint32 ciclo = 0;
    if (!LiberarCiclos(*db_, ciclos, &ciclo))
      return falla(QStringLiteral("No se pudo deshacer el ciclo %1 de los seriales.").arg(ciclo));
  }
  return true;
}

// Clears the cycle from every row that carries it, both the outgoing row and the stock rows it
// closed, so the serial counts as open again. The cycle row itself is kept and only marked
// inactive. An empty list succeeds without touching the database.
bool clsRenglonSeriales::LiberarCiclos(clsDB& db, const QList<qint32>& ciclos, qint32* fallido) {
  const QString inactivo = QStringLiteral("UPDATE CiclosSeriales SET Activo = ") + db.Sintaxis().sFalse() +
                           QStringLiteral(" WHERE idCiclo = ?");
  for (const qint32 ciclo : ciclos) {
    if (!db.SentenciaReutilizableSilenciosa(
                QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET idCiclo = NULL WHERE idCiclo = ?"))
             .Ejecutar({ciclo}) ||
        !db.SentenciaReutilizableSilenciosa(inactivo).Ejecutar({ciclo})) {
      // Stops at the first cycle that fails and reports it when the caller passed a pointer.
      // Cycles before it are already released, so undoing them depends on the caller's
      // transaction.
      if (fallido) *fallido = ciclo;
      return false;
    }
  }
  return true;
}

// Deletes only this movement's own rows. Rows of other movements keep their cycle, and once these
// are gone DeshacerCicloSeriales can no longer find it through them. Deleting nothing is not an
// error.
bool clsRenglonSeriales::BorrarSeriales(qint32 NumeroRenglonMovimiento) {
  motivo_.clear();
  if (!db_) return falla(QStringLiteral("No hay base de datos para borrar los seriales."));
  if (!db_->SentenciaReutilizable(
              QStringLiteral("DELETE FROM MovimientoInventario_Seriales_A WHERE idMovimientoInventario = ?"))
           .Ejecutar({NumeroRenglonMovimiento}))
    return falla(QStringLiteral("No se pudieron borrar los seriales del renglón de movimiento %1.")
                     .arg(NumeroRenglonMovimiento));
  return true;
}
