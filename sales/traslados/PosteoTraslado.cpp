/*
 * Posts a warehouse transfer inside one database transaction: stock leaves the source and enters
 * the target, and a system adjustment, a header, ledger rows and serial movements record it.
 * ValidarTraslado drives the steps, and their order follows the data: moverExistencia fills the
 * quantities that the adjustment and the ledger write, leerCostos fills costoUnidad_ and
 * costoCapa_ by line index for both, and the header yields the key the ledger rows carry. Steps
 * report failure by returning false, with the first reason kept in motivo_ and the first failing
 * line in renglonError_. AsegurarDepositoBloqueo stands apart and needs no posting.
 */
#include "traslados/PosteoTraslado.h"

#include <QVariant>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "RegistroServicios.h"
#include "patrones/Patrones.h"
#include "servicios/IAlmacenSeriales.h"
#include "stock/AjustesSistema.h"
#include "stock/ExistenciasInventario.h"
#include "stock/UnidadesInventario.h"

namespace {

// Empty text is bound as a typed null, so the column receives NULL and not an empty string.
QVariant TextoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
// An invalid date becomes a typed null in the same way, so a header without a creation date can
// still be inserted.
QVariant FechaONula(const QDateTime& f) {
  return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDateTime));
}

}  // namespace

PosteoTraslado::PosteoTraslado(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

QString PosteoTraslado::TextoSinRenglones() { return QStringLiteral("Esta operación no tiene renglones"); }

QString PosteoTraslado::TextoSerialesNoDisponibles() {
  return QStringLiteral("El registro de seriales no está disponible en esta instalación.");
}

// Asks the optional hook o_.fallar whether the posting may go on past this step; a false answer
// ends it as if the step itself had failed. Without a hook it lets the step through.
bool PosteoTraslado::paso(Paso p) {
  if (o_.fallar && !o_.fallar(p)) return fallo(QStringLiteral("El traslado no se pudo completar."));
  return true;
}

// Returns false so that callers can write "return fallo(...)". The first reason wins: the detailed
// text of a line survives the general "no se pudo completar" that ValidarTraslado adds after the
// transaction has failed.
bool PosteoTraslado::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

bool PosteoTraslado::falloRenglon(qint32 n, const RenglonTraslado& r, const QString& que) {
  if (renglonError_ == 0) renglonError_ = n;
  const QString item = r.Descripcion.isEmpty() ? r.idItem : r.idItem + QStringLiteral(" ") + r.Descripcion;
  return fallo(QStringLiteral("Renglón %1 (%2): %3").arg(n).arg(item, que));
}

// Runs before the transaction opens and only reads, so a refusal here leaves nothing to undo. It
// works on the caller's lines as they came, before completar has filled in units and lots.
bool PosteoTraslado::revisarAntes(const std::vector<RenglonTraslado>& renglones) {
  if (renglones.empty()) return fallo(TextoSinRenglones());
  for (size_t i = 0; i < renglones.size(); ++i) {
    const RenglonTraslado& r = renglones[i];
    const qint32 n = static_cast<qint32>(i + 1);
    // The quantity must be above zero, since the direction comes from the two warehouses and not
    // from a sign. The warehouses are compared without case: "dep1" to "DEP1" is the same
    // warehouse and is refused.
    if (r.Cant <= Monto() || r.idDepositoOrigen.isEmpty() || r.idDepositoDestino.isEmpty() ||
        r.idDepositoOrigen.compare(r.idDepositoDestino, Qt::CaseInsensitive) == 0) {
      renglonError_ = n;
      return fallo(QStringLiteral("El renglón %1 (%2) no tiene una cantidad o unos depósitos válidos para el traslado.")
                       .arg(renglonError_)
                       .arg(r.idItem));
    }
    if (r.RequiereSerial && !serialesCompletos(n, r)) return false;
  }
  // The line's own flag is not enough: an item that needs serials is
  // refused whatever the line says, before anything is written.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // One placeholder for each unflagged line, with its value added to v in the same pass so that
  // both stay in step. Two lines with the same item simply repeat it in the IN list.
  QString marcas;
  QVariantList v;
  for (const RenglonTraslado& r : renglones) {
    if (r.RequiereSerial) continue;
    marcas += marcas.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    v << s.ValorStrg(r.idItem, false);
  }
  // With every line flagged there is nothing left to look up, and an empty "IN ()" would not be
  // valid SQL in common databases.
  if (v.isEmpty()) return true;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem FROM Items WHERE (RequiereSeriales = ") + s.sTrue() +
                            QStringLiteral(" OR RequiereSerialesCompuesto = ") + s.sTrue() +
                            QStringLiteral(") AND idItem IN (") + marcas + QStringLiteral(")"),
                        v, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudieron leer los artículos del traslado."));
  // No row means that none of the unflagged items needs serials. A single row is enough to refuse
  // the transfer, so the rest of the result is not read.
  if (rs.Eof()) return true;
  // The item comes back in the database's spelling, which may differ in case from the line's,
  // hence the comparison without case. The first unflagged line with that item is reported; if
  // none matches, the refusal still stands but names no line.
  const QString conSerial = rs.Texto(QStringLiteral("idItem"));
  for (size_t i = 0; i < renglones.size(); ++i)
    if (!renglones[i].RequiereSerial && renglones[i].idItem.compare(conSerial, Qt::CaseInsensitive) == 0)
      return falloRenglon(static_cast<qint32>(i + 1), renglones[i], textoSinSeriales());
  return fallo(textoSinSeriales());
}

// Chooses the reason by whether the serial store is available: the user can add missing serials
// only where there is a store to keep them.
QString PosteoTraslado::textoSinSeriales() {
  return RegistroServicios::obtener<IAlmacenSeriales>()->Disponible()
             ? QStringLiteral("el artículo requiere seriales y el renglón no los trae.")
             : TextoSerialesNoDisponibles();
}

// Checks a flagged line in memory, without touching the database. The store's availability comes
// first, because a complete list of serials is of no use when it cannot be recorded.
bool PosteoTraslado::serialesCompletos(qint32 n, const RenglonTraslado& r) {
  if (!RegistroServicios::obtener<IAlmacenSeriales>()->Disponible())
    return falloRenglon(n, r, TextoSerialesNoDisponibles());
  // One serial a whole unit, each once (without case, as the database
  // compares them).
  const qint64 diez = r.Cant.diezmilesimas();
  QSet<QString> distintos;
  for (const QString& serial : r.Seriales) distintos.insert(serial.trimmed().toUpper());
  // A blank serial becomes an empty string after trimming. Removing it makes the distinct count
  // fall short of the list size, so blanks are refused along with duplicates.
  distintos.remove(QString());
  // The scaled quantity must be a whole multiple of kEscala, so 2.5 units are refused whatever the
  // serials. For 3 units the list "a1", "A1 ", "b2" has the right size, but its first two entries
  // both become "A1": 2 distinct against 3 listed, refused.
  if (diez % Monto::kEscala != 0 || r.Seriales.size() != diez / Monto::kEscala ||
      distintos.size() != r.Seriales.size())
    return falloRenglon(n, r,
                        QStringLiteral("requiere un serial distinto por unidad: se trasladan %1 y hay %2 seriales.")
                            .arg(r.Cant.toString())
                            .arg(distintos.size()));
  return true;
}

// Called by escribirRenglones right after the line's ledger row is inserted, because the serial
// movement is tied to that row through idMovimiento. A line that is not flagged, or has no
// serials, passes without any work.
bool PosteoTraslado::guardarSeriales(qint32 n, const RenglonTraslado& r, qint64 idMovimiento,
                                     const QString& dbDestino) {
  if (!r.RequiereSerial || r.Seriales.isEmpty()) return true;
  auto almacen = RegistroServicios::obtener<IAlmacenSeriales>();
  // Passed to both store calls, which may put their own reason in it; when it stays empty a
  // general text is used, so the failure still has a message.
  QString porque;
  // First the serials leave the source (their open rows now name the
  // target), then the transfer's own rows are written; a transfer into
  // another database takes them out of this one's stock.
  if (!paso(Paso::Seriales) ||
      !almacen->TrasladarDepositos(db_, o_.contexto.Inventario, r.idItem, r.Seriales, r.idDepositoOrigen, r.idDepositoDestino, dbDestino,
                                   porque))
    return falloRenglon(n, r, porque.isEmpty() ? QStringLiteral("no se pudieron trasladar sus seriales.") : porque);
  SerialesMovimiento m;
  m.Origen = 4;
  m.idMovimiento = idMovimiento;
  m.idItem = r.idItem;
  m.Descripcion = r.Descripcion;
  m.idDeposito = r.idDepositoDestino;
  m.Seriales = r.Seriales;
  // An empty dbDestino means a transfer within this database. A filled one marks the movement as
  // closing the cycle here and names the other database.
  m.CerrarCiclo = !dbDestino.isEmpty();
  m.DBExterno = dbDestino;
  m.Inventario = o_.contexto.Inventario;
  if (!almacen->GuardarMovimiento(db_, m, porque))
    return falloRenglon(n, r, porque.isEmpty() ? QStringLiteral("no se pudieron guardar sus seriales.") : porque);
  return true;
}

// Same posting, but on success the caller's lines are replaced by the posted ones, with the
// default lot, the main unit and the quantities filled in. On failure the caller's lines stay as
// they were.
bool PosteoTraslado::ValidarTrasladoConLecturas(RegistroTraslado& encabezado, std::vector<RenglonTraslado>& renglones) {
  if (!ValidarTraslado(encabezado, renglones)) return false;
  renglones = posteados_;
  return true;
}

// Starts by clearing what an earlier call left, so one object can post several transfers in turn.
// After a failure posteados_ is empty and the caller's header is unchanged, while motivo_ holds
// the reason. At least one attempt is made, even when o_.intentos is 0 or negative.
bool PosteoTraslado::ValidarTraslado(RegistroTraslado& encabezado, const std::vector<RenglonTraslado>& renglones) {
  motivo_.clear();
  renglonError_ = 0;
  posteados_.clear();
  if (!revisarAntes(renglones)) return false;
  RegistroTraslado copia;
  std::vector<RenglonTraslado> lineas;
  // A posting the server undid (a deadlock with another station, a lock
  // waited for in vain) is posted again from the start, a few times.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion(
      [&] {
        // Header and lines are posted as copies: the caller's adopt the
        // key, the state and the quantities read only after the commit.
        copia = encabezado;
        lineas = renglones;
        // Cleared again for each attempt: fallo keeps the first reason, so one left by an undone
        // attempt would hide why the last one failed.
        motivo_.clear();
        renglonError_ = 0;
        if (copia.idUsuario.isEmpty()) copia.idUsuario = o_.contexto.Usuario;
        // One time serves the whole attempt: the stock rows, the ledger rows and the header's
        // validation date all carry it. It comes from the database server unless o_.ahora supplies
        // it, so stations whose clocks differ still write comparable dates.
        QDateTime ahora;
        if (o_.ahora) {
          ahora = o_.ahora();
        } else {
          clsRecordset rs;
          if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor() +
                                   QStringLiteral(" AS Ahora")) ||
              rs.Eof())
            return fallo(QStringLiteral("No se pudo leer la hora del servidor."));
          ahora = rs.Valor(QStringLiteral("Ahora")).toDateTime();
        }
        copia.FechaValidacion = ahora;
        qint32 idAjuste = 0;
        // The && chain stops at the first step that fails, and the lambda then returns false. The
        // order is needed: completar fixes the unit and lot that form the stock keys,
        // moverExistencia and leerCostos produce what registrarAjuste and escribirRenglones write,
        // and copia.idTraslado does not exist until escribirEncabezado has run.
        bool ok = completar(lineas) && paso(Paso::Existencia) &&
                  moverExistencia(lineas, ahora, !copia.DBDestino.isEmpty()) && paso(Paso::Costo) &&
                  leerCostos(lineas) && paso(Paso::AjusteSistema) && registrarAjuste(lineas, idAjuste) &&
                  paso(Paso::Encabezado) && escribirEncabezado(copia) && paso(Paso::Renglones) &&
                  escribirRenglones(copia.idTraslado, lineas, ahora, copia.Anulado, copia.DBDestino) && paso(Paso::Realizado);
        copia.idAjusteSistema = idAjuste;
        if (ok) {
          qint32 n = 0;
          // The header was inserted with MovimientoRealizado at 0 and is switched to 1 only after
          // all its rows are in. Exactly one row must change; any other count fails the posting.
          ok = db_.EjecutarSQLParam(
                   QStringLiteral("UPDATE TrasladoMercancia SET MovimientoRealizado = ?, FechaValidacion = ? "
                                  "WHERE idTraslado = ?"),
                   &n, {1, ahora, copia.idTraslado}, {.avisarError = false}) &&
               n == 1;
          if (!ok) fallo(QStringLiteral("No se pudo marcar el traslado como realizado."));
        }
        // The ledger rows were written valid, with the header's void state:
        // nobody sees them before the commit.
        ok = ok && paso(Paso::Estado);
        ok = ok && paso(Paso::RevisarSerial);
        if (ok) {
          // Inside the transaction: the flag is there exactly when the
          // transfer is.
          const clsSQLSyntaxEngine& s = db_.Sintaxis();
          // The items are found through the ledger rows just written for this transfer, so this
          // must come after escribirRenglones. No row count is asked for, since a transfer without
          // serial items rightly changes none.
          ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE Items SET RevisarSerial = ") + s.sTrue() +
                                        QStringLiteral(" WHERE RequiereSeriales = ") + s.sTrue() +
                                        QStringLiteral(" AND idItem IN (SELECT idItem FROM MovimientoInventario_A "
                                                       "WHERE idTraslado = ? AND Tipo = 4)"),
                                    nullptr, {copia.idTraslado}, {.avisarError = false});
          if (!ok) fallo(QStringLiteral("No se pudieron marcar los artículos para revisar sus seriales."));
        }
        return ok && paso(Paso::Confirmar);
      },
      qMax(1, o_.intentos));
  // The three outcomes below get different texts. For a failure inside the lambda the text given
  // here is only a fallback, as the step concerned has usually set its own reason already.
  if (fin == clsDB::FinTransaccion::NoIniciada)
    return fallo(QStringLiteral("No se pudo iniciar la transacción del traslado."));
  if (fin == clsDB::FinTransaccion::NoConfirmada) return fallo(QStringLiteral("No se pudo confirmar el traslado."));
  if (fin != clsDB::FinTransaccion::Confirmada) return fallo(QStringLiteral("El traslado no se pudo completar."));
  // Only a confirmed transaction gets here, so the caller's header never shows a key or a done
  // state that was rolled back.
  copia.MovimientoRealizado = true;
  encabezado = copia;
  posteados_ = std::move(lineas);
  return true;
}

// Fills the gaps in the working lines before anything uses them: an empty lot becomes "DEF" and an
// empty unit the item's main one. Both are part of the key of the stock row, so an empty value
// would look for a different row.
bool PosteoTraslado::completar(std::vector<RenglonTraslado>& lineas) {
  for (size_t i = 0; i < lineas.size(); ++i) {
    RenglonTraslado& r = lineas[i];
    if (r.ItemCapaCodigo.isEmpty()) r.ItemCapaCodigo = QStringLiteral("DEF");
    if (r.idUnidad.isEmpty()) {
      r.idUnidad = UnidadesInventario(db_).UnidadPrincipalItem(r.idItem);
      if (r.idUnidad.isEmpty())
        return falloRenglon(static_cast<qint32>(i + 1), r, QStringLiteral("el artículo no tiene unidad principal."));
    }
    // Quantities that came in with the line are discarded. They are outputs of moverExistencia,
    // and with an external target the target figures keep these zeros.
    r.CantDepositoAnterior = r.CantDeposito = r.SaldoExistencia = Monto();
    r.TieneSaldoExistencia = false;
  }
  return true;
}

// Moves one line's quantity in one stock row and returns the number of rows changed: 1 is the
// normal result, 0 means that no row matched the key or the guard, and -1 that the statement
// failed. mover depends on telling these apart.
qint32 PosteoTraslado::actualizar(const RenglonTraslado& r, const QString& deposito, bool sale, bool guardar,
                                  const QDateTime& fecha) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const bool celdas = !r.Patron.idPatron.isEmpty();
  const QString op = sale ? QStringLiteral("-") : QStringLiteral("+");
  // The previous quantity is taken before the quantity changes (MariaDB
  // assigns from left to right), and the database works out the new one.
  QString sql = QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, CantidadAnterior = Cantidad, Cantidad = "
                               "Cantidad ") +
                op + QStringLiteral(" (?), FechaAjuste = ?, idUsuario = ?");
  // The values must follow the placeholders in the text: quantity, date and user, then the cells,
  // then the five key parts, and last the guards. A new condition needs its value added at the
  // same point.
  QVariantList v{QVariant::fromValue(r.Cant), fecha, s.ValorStrg(o_.contexto.Usuario)};
  if (celdas) {
    sql += Patrones::SQLActualizarCeldasLigadas(op, false);
    Patrones::AgregarValoresCeldas(r.Patron, false, v);
  }
  sql += QStringLiteral(" WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?");
  v << s.ValorStrg(o_.contexto.Inventario, false) << s.ValorStrg(deposito, false) << s.ValorStrg(r.idItem, false)
    << s.ValorStrg(r.idUnidad, false) << s.ValorStrg(r.ItemCapaCodigo, false);
  // The guard sits in the WHERE, so checking and taking are one statement and no other posting can
  // slip in between. With 5 in stock and 8 asked for, no row matches, nothing changes and the
  // result is 0.
  if (guardar) {
    sql += QStringLiteral(" AND Cantidad >= ?");
    v << QVariant::fromValue(r.Cant);
    // Each cell that leaves is guarded too: another station may have taken
    // a size since the line was added, and no cell is left below zero.
    if (celdas)
      for (int c = 1; c <= DatosPatron::kCeldas; ++c)
        if (r.Patron.celda(c) > 0) {
          sql += QStringLiteral(" AND ") + Patrones::ColumnaCelda(c) + QStringLiteral(" >= ?");
          v << static_cast<qint64>(r.Patron.celda(c));
        }
  }
  qint32 n = 0;
  return db_.SentenciaReutilizableSilenciosa(sql).Ejecutar(v, &n) ? n : -1;
}

// Called by mover when an update without a guard found no row. The existence service takes the
// unit, type and quantity by reference, hence the local copies; here only the type is looked at
// afterwards.
bool PosteoTraslado::crearFila(const RenglonTraslado& r, qint32 n, const QString& deposito) {
  qint32 tipo = 0;
  QString unidad = r.idUnidad;
  Monto cantidad;
  if (!ExistenciasInventario(db_).RegistroExistenciaOK(r.idItem, deposito, tipo, unidad, o_.contexto.Inventario,
                                                       r.ItemCapaCodigo, cantidad))
    return falloRenglon(n, r,
                        QStringLiteral("no se pudo crear su existencia en el depósito %1 (el artículo no existe o no "
                                       "guarda existencia).")
                            .arg(deposito));
  // Only a plain article keeps stock under its own code, so any other type is refused even though
  // the service call succeeded.
  if (tipo != ExistenciasInventario::kArticulo)
    return falloRenglon(
        n, r, QStringLiteral("un artículo compuesto no guarda existencia propia en el depósito %1.").arg(deposito));
  return true;
}

// Applies one side of a line: the source when sale is true, otherwise the target. The guard
// applies only to the source, and not at all when o_.sinVerificarExistencia is set; the source may
// then go below zero.
bool PosteoTraslado::mover(const RenglonTraslado& r, qint32 n, bool sale, const QDateTime& fecha) {
  const QString& deposito = sale ? r.idDepositoOrigen : r.idDepositoDestino;
  const bool guardar = sale && !o_.sinVerificarExistencia;
  qint32 filas = actualizar(r, deposito, sale, guardar, fecha);
  // With the guard on, a missing source row and one with too little look the same, and both are
  // reported as insufficient stock. No row is created for them.
  if (filas == 0 && guardar)
    return falloRenglon(n, r,
                        QStringLiteral("no hay existencia suficiente en el depósito %1 para trasladar %2.")
                            .arg(deposito, r.Cant.toString()));
  if (filas == 0) {
    // A row the move may make: with 0, then moved like any other.
    if (!crearFila(r, n, deposito)) return false;
    // The second try runs without a guard, as only unguarded moves get this far. It is not
    // repeated: if the new row is not found either, the check below fails the line.
    filas = actualizar(r, deposito, sale, false, fecha);
  }
  // Also catches the -1 of a failed statement, which passes both tests for 0 above.
  if (filas != 1)
    return falloRenglon(n, r, QStringLiteral("no se pudo actualizar su existencia en el depósito %1.").arg(deposito));
  return true;
}

// Runs one query over the lines' items in chunks and hands each row to fila. inicio must have the
// inventory as its first placeholder and end in an open "IN (", since the item marks and the
// closing bracket are added here. With 450 different items it runs three times, for 200, 200 and
// 50; the first two texts are identical, so the prepared statement can be reused. Without lines it
// runs nothing and succeeds.
bool PosteoTraslado::porTramos(const std::vector<RenglonTraslado>& lineas, const QString& inicio,
                               const std::function<void(const clsRecordset&)>& fila) {
  // The lines' items, each once, a few hundred a statement.
  constexpr qsizetype kTramo = 200;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QStringList items;
  QSet<QString> vistos;
  // Items are told apart without case, and the first spelling found is the one sent to the
  // database.
  for (const RenglonTraslado& r : lineas)
    if (!vistos.contains(r.idItem.toUpper())) {
      vistos.insert(r.idItem.toUpper());
      items << r.idItem;
    }
  for (qsizetype desde = 0; desde < items.size(); desde += kTramo) {
    const qsizetype hasta = qMin(items.size(), desde + kTramo);
    QVariantList v{s.ValorStrg(o_.contexto.Inventario, false)};
    QString marcas;
    for (qsizetype k = desde; k < hasta; ++k) {
      marcas += k == desde ? QStringLiteral("?") : QStringLiteral(", ?");
      v << s.ValorStrg(items[k], false);
    }
    clsRecordset rs;
    if (!db_.SentenciaReutilizableSilenciosa(inicio + marcas + QStringLiteral(")")).Abrir(rs, v)) return false;
    for (; !rs.Eof(); rs.MoveNext()) fila(rs);
  }
  return true;
}

namespace {
// Builds a map key that ignores case. The control character between the parts keeps "AB" + "C"
// apart from "A" + "BC". Parts left out still count as empty ones, so keys for the same map must
// be built with the same parts in the same order.
QString Clave(const QString& a, const QString& b, const QString& c = {}, const QString& d = {}) {
  return QStringList{a.toUpper(), b.toUpper(), c.toUpper(), d.toUpper()}.join(QChar(0x1f));
}
}  // namespace

// Moves the stock of all lines, then works out for each line what its source and target held right
// after it. It sets CantDepositoAnterior for the source, and CantDeposito and SaldoExistencia for
// the target.
bool PosteoTraslado::moverExistencia(std::vector<RenglonTraslado>& lineas, const QDateTime& fecha, bool externo) {
  // Every stock row the transfer touches is taken in the order of its key
  // (item, unit, lot, warehouse), so that two postings over the same rows,
  // even in opposite directions, wait for each other instead of crossing.
  // A target in an external database is not touched here: the goods reach
  // it by the export.
  struct Movimiento {
    std::tuple<QString, QString, QString, QString> clave;
    size_t renglon;
    bool sale;
  };
  std::vector<Movimiento> movimientos;
  for (size_t i = 0; i < lineas.size(); ++i) {
    const RenglonTraslado& r = lineas[i];
    // A line gives two movements, or only the outgoing one when the target is external. Each keeps
    // its line's index, so after sorting the results and errors still go to the right line.
    for (bool sale : {true, false}) {
      if (!sale && externo) continue;
      movimientos.push_back({std::tuple(r.idItem.toUpper(), r.idUnidad.toUpper(), r.ItemCapaCodigo.toUpper(),
                                        (sale ? r.idDepositoOrigen : r.idDepositoDestino).toUpper()),
                             i, sale});
    }
  }
  // The stable sort keeps movements with an equal key in line order, so the balances of a repeated
  // stock row follow the order of the document.
  std::stable_sort(movimientos.begin(), movimientos.end(),
                   [](const Movimiento& a, const Movimiento& b) { return a.clave < b.clave; });
  for (const Movimiento& m : movimientos)
    if (!mover(lineas[m.renglon], static_cast<qint32>(m.renglon + 1), m.sale, fecha)) return false;

  // Both quantities of every line as this transaction leaves them, read at
  // once: the rows are this posting's until it ends. A row two lines moved
  // showed, after the earlier one, what it holds now less the later moves.
  QHash<QString, Monto> queda;
  if (!porTramos(lineas,
                 QStringLiteral("SELECT idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad FROM Cantidades WHERE "
                                "Inv = ? AND idItem IN ("),
                 [&](const clsRecordset& rs) {
                   // The query filters by item alone, so it also returns other warehouses, units
                   // and lots. They stay in the map unused; the full four-part key picks the right
                   // row.
                   queda.insert(Clave(rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("idUnidad")),
                                      rs.Texto(QStringLiteral("ItemCapaCodigo")),
                                      rs.Texto(QStringLiteral("idDeposito"))),
                                rs.MontoCampo(QStringLiteral("Cantidad")));
                 }))
    return fallo(QStringLiteral("No se pudo leer la existencia que dejó el traslado."));
  for (auto m = movimientos.rbegin(); m != movimientos.rend(); ++m) {
    RenglonTraslado& r = lineas[m->renglon];
    const QString clave = Clave(r.idItem, r.idUnidad, r.ItemCapaCodigo, m->sale ? r.idDepositoOrigen : r.idDepositoDestino);
    const auto hay = queda.find(clave);
    if (hay == queda.end())
      return falloRenglon(static_cast<qint32>(m->renglon + 1), r, QStringLiteral("no se pudo leer su existencia."));
    if (m->sale) {
      r.CantDepositoAnterior = *hay;
      *hay += r.Cant;
    } else {
      // An external target never gets here, so its line keeps TieneSaldoExistencia false and the
      // ledger row stores a null balance.
      r.CantDeposito = r.SaldoExistencia = *hay;
      r.TieneSaldoExistencia = true;
      *hay -= r.Cant;
    }
  }
  return true;
}

bool PosteoTraslado::leerCostos(const std::vector<RenglonTraslado>& lineas) {
  // Every line's costs in one reading: the unit's current cost in the
  // inventory for the ledger row, the lot's own (the unit's when the lot
  // has none) for the system adjustment.
  QHash<QString, Monto> unidad, capa;
  // The LEFT JOIN gives one row per lot and repeats the unit's cost on each, so inserting it again
  // changes nothing. A unit without lots still gives one row, with a null lot, and only its unit
  // cost is kept.
  if (!porTramos(lineas,
                 QStringLiteral("SELECT U.idItem, U.idUnidad, U.CostoActual, C.ItemCapaCodigo, C.CostoActual AS "
                                "CostoCapa FROM ItemsUnidadesInv U LEFT JOIN ItemsUnidadesInvCapas C ON (C.Inv = U.Inv "
                                "AND C.idItem = U.idItem AND C.idUnidad = U.idUnidad) WHERE U.Inv = ? AND U.idItem IN ("),
                 [&](const clsRecordset& rs) {
                   const QString item = rs.Texto(QStringLiteral("idItem"));
                   const QString u = rs.Texto(QStringLiteral("idUnidad"));
                   unidad.insert(Clave(item, u), rs.MontoCampo(QStringLiteral("CostoActual")));
                   if (!rs.EsNulo(QStringLiteral("ItemCapaCodigo")))
                     capa.insert(Clave(item, u, rs.Texto(QStringLiteral("ItemCapaCodigo"))),
                                 rs.MontoCampo(QStringLiteral("CostoCapa")));
                 }))
    return fallo(QStringLiteral("No se pudo leer el costo de los renglones del traslado."));
  costoUnidad_.assign(lineas.size(), Monto());
  costoCapa_.assign(lineas.size(), Monto());
  for (size_t i = 0; i < lineas.size(); ++i) {
    const RenglonTraslado& r = lineas[i];
    // A unit without a cost moves at cost 0.
    costoUnidad_[i] = unidad.value(Clave(r.idItem, r.idUnidad));
    // With a unit cost of 10 and lot L1 at 12, a line of L1 is adjusted at 12 while its ledger row
    // uses 10. A lot that is not in the map takes the 10 for both.
    costoCapa_[i] = capa.value(Clave(r.idItem, r.idUnidad, r.ItemCapaCodigo), costoUnidad_[i]);
  }
  return true;
}

// Needs the quantities from moverExistencia and the costs from leerCostos. idAjuste starts at 0
// and is passed by reference through all the insertions; ValidarTraslado then puts it in the
// header copy.
bool PosteoTraslado::registrarAjuste(std::vector<RenglonTraslado>& lineas, qint32& idAjuste) {
  // One system adjustment for the whole posting, one row a line, for the
  // source side.
  AjustesSistema ajustes(db_, o_.contexto);
  for (size_t i = 0; i < lineas.size(); ++i) {
    const RenglonTraslado& r = lineas[i];
    AjusteSistema a;
    a.idItem = r.idItem;
    a.Deposito = r.idDepositoOrigen;
    a.Cantidad = r.CantDepositoAnterior;
    a.Presentacion = r.idUnidad;
    a.Inventario = o_.contexto.Inventario;
    a.Capa = r.ItemCapaCodigo;
    // If the source held 10 and the line takes 3, Cantidad is 7, Diferencia is -3 and Anterior is
    // 7 + 3 = 10. For a source row shared by several lines these are the figures at that line's
    // turn, so consecutive rows join up.
    a.Diferencia = Monto() - r.Cant;
    // What the source held before the line took its quantity: the row
    // tells the stock moved, from what it was to what is left, and is
    // costed by the quantity moved.
    a.Anterior = r.CantDepositoAnterior + r.Cant;
    a.Motivo = kMotivoAjusteTraslado;
    a.Costo = costoCapa_[i];
    a.Tipo = AjusteSistema::kAjuste;
    if (!ajustes.InsertarAjusteSistema(a, idAjuste))
      return falloRenglon(static_cast<qint32>(i + 1), r,
                          QStringLiteral("no se pudo registrar el ajuste de sistema del depósito %1.")
                              .arg(r.idDepositoOrigen));
  }
  return true;
}
// Inserts the transfer's header and stores its new key in c.idTraslado, which everything written
// afterwards refers to.
bool PosteoTraslado::escribirEncabezado(RegistroTraslado& c) {
  const ContextoAjusteSistema& x = o_.contexto;
  // The open batch is looked up only when the context supplies a function for it. A result of 0 or
  // less is stored as null, not as a batch number.
  const qint32 lote = x.LoteAbierto ? x.LoteAbierto(db_, x.Compania, x.Sede) : 0;
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  QVariantList valores;
  // Adds a column and its value together, so the two lists cannot get out of step when optional
  // columns are left out.
  auto poner = [&](const char* columna, const QVariant& v) {
    columnas.push_back({QLatin1String(columna), QStringLiteral("?")});
    valores.push_back(v);
  };
  poner("idLoteTransporte", lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)));
  poner("idCompania", TextoONulo(x.Compania));
  poner("idSedeCompania", TextoONulo(x.Sede));
  poner("Inv", x.Inventario);
  poner("RenglonesArchivados", 0);
  poner("MovimientoRealizado", 0);
  poner("Anulado", 0);
  poner("idUsuario", TextoONulo(c.idUsuario));
  poner("Diferido", c.Diferido ? 1 : 0);
  if (!c.DBDestino.isEmpty()) poner("DBDestino", c.DBDestino);
  poner("Observaciones", TextoONulo(c.Observaciones));
  poner("FechaCreacion", FechaONula(c.FechaCreacion));
  poner("Borrador", 0);
  poner("Entregado", 0);
  // A negative value leaves the column out of the insert, so the table's own default applies.
  if (o_.desdeVentanaSerial >= 0) poner("DesdeVentanaSerial", o_.desdeVentanaSerial);
  if (!db_.EjecutarSQLParam(db_.Sintaxis().SentenciaInsertar(QStringLiteral("TrasladoMercancia"), columnas), nullptr,
                            valores, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo registrar el documento del traslado."));
  // Must be read before any other insert on this connection, which would replace the last key. A
  // key that is not positive counts as a failed insert.
  c.idTraslado = static_cast<qint32>(db_.UltimoIdInsertado());
  return c.idTraslado > 0 || fallo(QStringLiteral("No se pudo registrar el documento del traslado."));
}

// Writes one ledger row per line, then the line's serials and cells, which both hang from that
// row's key.
bool PosteoTraslado::escribirRenglones(qint32 id, const std::vector<RenglonTraslado>& lineas, const QDateTime& fecha,
                                       bool anulado, const QString& dbDestino) {
  const ContextoAjusteSistema& x = o_.contexto;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Posting the same transfer again replaces its rows.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idTraslado = ? AND Tipo = 4"),
                            nullptr, {id}, {.avisarError = false}))
    return fallo(QStringLiteral("Error al intentar asentar entrada/salida de artículos"));
  // The statement is obtained once and run for each line. The column names need care: Cant takes
  // the target's balance after the move, CantDepositoAnterior what is left at the source, and
  // DiferenciaAjuste the quantity moved. Moving 3 from a source with 10 to a target with 1 writes
  // 4, 7 and 3.
  clsSentenciaPreparada& insertar = db_.SentenciaReutilizableSilenciosa(QStringLiteral(
      "INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, ItemCapaCodigo, idTraslado, ClaseI, "
      "Fecha, idItem, Cant, CantDepositoAnterior, DiferenciaAjuste, idDeposito, idDepositoAnterior, "
      "RequiereSeriales, RequiereSerialesCompuesto, idUnidad, TieneSaldoExistencia, SaldoExistencia, CostoUnitario, "
      "CostoTotalNeto, Valido, Anulado) VALUES (?, ?, ?, 4, ?, ?, -1, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 1, ?)"));
  Patrones patrones(db_);
  for (size_t i = 0; i < lineas.size(); ++i) {
    const RenglonTraslado& r = lineas[i];
    const qint32 n = static_cast<qint32>(i + 1);
    qint32 filas = 0;
    if (!insertar.Ejecutar({TextoONulo(x.Compania), TextoONulo(x.Sede), s.ValorStrg(x.Inventario, false),
                            s.ValorStrg(r.ItemCapaCodigo, false), id, fecha, s.ValorStrg(r.idItem, false),
                            QVariant::fromValue(r.CantDeposito), QVariant::fromValue(r.CantDepositoAnterior),
                            QVariant::fromValue(r.Cant), s.ValorStrg(r.idDepositoDestino, false),
                            s.ValorStrg(r.idDepositoOrigen, false), r.RequiereSerial ? 1 : 0,
                            s.ValorStrg(r.idUnidad, false), r.TieneSaldoExistencia ? 1 : 0,
                            r.TieneSaldoExistencia ? QVariant::fromValue(r.SaldoExistencia)
                                                   : QVariant(QMetaType(QMetaType::Double)),
                            QVariant::fromValue(costoUnidad_[i]),
                            QVariant::fromValue(costoUnidad_[i].multiplicar(r.Cant).value_or(Monto())),
                            anulado ? 1 : 0},
                           &filas) ||
        filas != 1)
      return falloRenglon(n, r, QStringLiteral("Error al intentar asentar entrada/salida de artículos"));
    // Taken before guardarSeriales, whose own inserts could change the last key.
    const qint64 idMovimiento = db_.UltimoIdInsertado();
    if (!guardarSeriales(n, r, idMovimiento, dbDestino)) return false;
    // The cells are the last work of the loop body; anything added after this point would be
    // skipped for lines without a pattern.
    if (r.Patron.idPatron.isEmpty()) continue;
    if (idMovimiento <= 0 ||
        patrones.GuardarPatronMovimiento(static_cast<qint32>(idMovimiento), r.Patron, DatosPatron(), 1, false, db_) ==
            Patrones::GuardadoCeldas::Fallo)
      return falloRenglon(n, r, QStringLiteral("no se pudieron registrar sus celdas."));
  }
  return true;
}

// Makes sure the inventory has a system warehouse, creating one if needed. It works on the
// connection it is given and opens no transaction; calling it again finds the existing warehouse
// and writes nothing.
bool PosteoTraslado::AsegurarDepositoBloqueo(clsDB& db, const QString& inv) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idDeposito FROM Depositos WHERE Sistema = ") +
                                                    s.sTrue() + QStringLiteral(" AND Inv = ?")),
                       {s.ValorStrg(inv, false)}, {.avisarError = false}))
    return false;
  if (!rs.Eof()) return true;
  // A code another warehouse holds is skipped: the next tries are numbered.
  for (int i = 0; i <= 999; ++i) {
    // Gives "BLOQUEO", then "BLOQUEO001" up to "BLOQUEO999", padded to three digits.
    const QString codigo =
        i == 0 ? QStringLiteral("BLOQUEO") : QStringLiteral("BLOQUEO%1").arg(i, 3, 10, QLatin1Char('0'));
    clsRecordset hay;
    // Looks for the code in all inventories, not just inv, so a code used in another one is
    // skipped too.
    if (!db.AbrirRsParam(hay, QStringLiteral("SELECT idDeposito FROM Depositos WHERE idDeposito = ?"),
                         {s.ValorStrg(codigo, false)}, {.avisarError = false}))
      return false;
    if (!hay.Eof()) continue;
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO Depositos (idDeposito, Descripcion, Sistema, Inv) "
                                              "VALUES (?, ?, 1, ?)"),
                               nullptr,
                               {codigo, QStringLiteral("EXISTENCIA BLOQUEADA POR SISTEMA"), s.ValorStrg(inv, false)},
                               {.avisarError = false});
  }
  // Reached only when all the candidate codes are taken; nothing has been inserted then.
  return false;
}
