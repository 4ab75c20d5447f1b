/*
 * Applies a sale's lines to the stock table with relative updates and writes the resulting
 * balances back onto the lines and components it moves. DescontarInventario drives a run: it reads
 * item data in bulk, passes the lines in order through lineaOK, and has leerSaldos fill in the
 * balances that were put off. lineaOK tries a single guarded update first when selling; otherwise
 * it classifies the item, checks its stock, moves it and goes on to its components. The updates
 * issued here go through mover, whose log (movidas_) lets leerSaldos work out a line's balance
 * even after later lines touched the same row. A false return can leave earlier lines already
 * updated, so the caller's transaction has to be rolled back.
 */
#include "existencia/DescuentoInventarioVenta.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "existencia/ExistenciaRenglones.h"
#include "lineas/clsRenglonFactura.h"
#include "patrones/Patrones.h"
#include "stock/AjusteSistema.h"
#include "stock/AjustesSistema.h"
#include "stock/CapasInventario.h"
#include "stock/DescomposicionUnidades.h"
#include "stock/ExistenciasInventario.h"
#include "stock/LecturaVigente.h"
#include "texto/TablaCadenas.h"

namespace {

// The text table comes first; the built-in Spanish text, read as UTF-8, is used only when the
// table gives an empty string for that number.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// Used for message text only. The lines and components get their default lot assigned where they
// are moved, because the key of the update needs it.
QString capaDe(const QString& capa) { return capa.isEmpty() ? CapasInventario::kCapaPredeterminada : capa; }

}  // namespace

// The lines and the connection are held by reference, so both must outlive this object.
DescuentoInventarioVenta::DescuentoInventarioVenta(clsRenglonFactura& renglones, clsDB& db,
                                                   ContextoAjusteSistema contexto, Vecinos vecinos)
    : renglones_(renglones), db_(db), contexto_(std::move(contexto)), vecinos_(std::move(vecinos)) {
  // Taken from the member, since the parameter has already been moved from at this point.
  inventario_ = contexto_.Inventario;
}

// Defined here, where AjustesSistema and ExistenciaRenglones are complete types; the header only
// declares them, and unique_ptr needs the full type to destroy them.
DescuentoInventarioVenta::~DescuentoInventarioVenta() = default;

// Built from the line alone. When a component is the one that fails, the caller still passes its
// line, so the text names the composite's article and not the component's.
QString DescuentoInventarioVenta::TextoArticuloNoVerificado(const LineaVenta& l) {
  return cadena(10032, "Error al intentar verificar cantidad del artículo:") + QStringLiteral("\r\r") +
         cadena(35116, "Artículo:") + QLatin1Char(' ') + l.idItem + QLatin1Char('\r') +
         cadena(35016, "Descripción:") + QLatin1Char(' ') + l.Descripcion + QLatin1Char('\r') +
         cadena(35058, "Depósito:") + QLatin1Char(' ') + l.idDeposito;
}

QString DescuentoInventarioVenta::TextoSinFila(const LineaVenta& l) {
  return QStringLiteral("El artículo no tiene existencia registrada en este inventario, depósito, unidad y capa:\r\r") +
         cadena(35116, "Artículo:") + QLatin1Char(' ') + l.idItem + QLatin1Char('\r') +
         cadena(35016, "Descripción:") + QLatin1Char(' ') + l.Descripcion + QLatin1Char('\r') +
         cadena(35058, "Depósito:") + QLatin1Char(' ') + l.idDeposito + QStringLiteral("\n\nCapa/Lote: ") +
         capaDe(l.ItemCapaCodigo);
}

// Sets motivo_ only on failure. It tests that some transaction is open on the connection and does
// not open one itself.
bool DescuentoInventarioVenta::enTransaccion() {
  if (db_.NivelTransaccion() > 0) return true;
  motivo_ = QStringLiteral("El inventario de la venta solo se mueve dentro de la transacción que la guarda.");
  return false;
}

// Returns false in every case, so a caller can record the line, keep the reason and leave in one
// statement.
bool DescuentoInventarioVenta::fallar(qint32 n, const QString& motivo) {
  renglones_.ErrorRenglonCantidad = n;
  motivo_ = motivo;
  return false;
}

// Every line of every posting asks these: their statements are prepared
// once on the connection and kept.
DescuentoInventarioVenta::Clase DescuentoInventarioVenta::clasificar(const QString& idItem, qint32& tipo) {
  // Cleared first so that an item not found, or a failed query, never leaves the kind of an
  // earlier item in the caller's variable.
  tipo = 0;
  bool hay = false, inventariar = false;
  // The data leerItems gathered is used when it has this code; the single query below runs only on
  // a miss.
  if (const DatosItem* d = itemLeido(idItem)) {
    hay = true;
    tipo = d->tipo;
    inventariar = d->inventariar;
  } else if (!db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT TipoItem, Inventariar FROM Items WHERE idItem = ?"))
           .Recorrer({db_.Sintaxis().ValorStrg(idItem, false)}, [&](const QSqlQuery& q) {
             hay = true;
             tipo = clsRecordset::EnteroDe(q.value(0));
             inventariar = clsRecordset::LogicoDe(q.value(1));
           }))
    return Clase::Error;
  if (!hay) return Clase::NoExiste;
  // Tested before the flag: a composite with Inventariar false still moves, because its stock lies
  // in its components.
  if (tipo == ExistenciasInventario::kCompuesto) return Clase::Mueve;
  // A service has no stock row, whatever its flag says.
  if (tipo == ExistenciasInventario::kServicio) return Clase::NoInventariado;
  return inventariar ? Clase::Mueve : Clase::NoInventariado;
}

// Stricter than clasificar, because a component has to be a plain article. NoExiste here also
// covers items that do exist but cannot be used as components, and it makes the whole line fail.
DescuentoInventarioVenta::Clase DescuentoInventarioVenta::clasificarComponente(const QString& idItem) {
  bool hay = false, inventariar = false, seriales = false;
  qint32 tipo = 0;
  if (const DatosItem* d = itemLeido(idItem)) {
    hay = true;
    tipo = d->tipo;
    inventariar = d->inventariar;
    seriales = d->seriales;
  } else if (!db_.SentenciaReutilizableSilenciosa(
              QStringLiteral("SELECT TipoItem, Inventariar, RequiereSeriales FROM Items WHERE idItem = ?"))
           .Recorrer({db_.Sintaxis().ValorStrg(idItem, false)}, [&](const QSqlQuery& q) {
             hay = true;
             tipo = clsRecordset::EnteroDe(q.value(0));
             inventariar = clsRecordset::LogicoDe(q.value(1));
             seriales = clsRecordset::LogicoDe(q.value(2));
           }))
    return Clase::Error;
  if (!hay) return Clase::NoExiste;
  // This comes before the test of the kind, so the flag decides first: a service component with
  // Inventariar false is skipped, while one with the flag true falls through to NoExiste and stops
  // the line.
  if (!inventariar) return Clase::NoInventariado;
  // A component of another kind, or one followed by serials, cannot be
  // taken from stock on its own.
  if (tipo != ExistenciasInventario::kArticulo || seriales) return Clase::NoExiste;
  return Clase::Mueve;
}

// The amount is changed relative to what the row holds when the statement runs, not written from a
// figure read earlier, so a change made in between is not overwritten. Callers tell three results
// apart: -1 for a failed statement, 0 for no matching row (or too little in it, with hasta), 1 for
// a row moved.
qint32 DescuentoInventarioVenta::mover(const QString& signo, const Monto& cantidad, const QString& celdas,
                                       const QString& item, const QString& deposito, const QString& unidad,
                                       const QString& capa, bool hasta) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The order follows the markers in the text: quantity, then the five key fields. With hasta the
  // quantity is bound a second time, at the end.
  QVariantList valores{QVariant::fromValue(cantidad), s.ValorStrg(inventario_, false), s.ValorStrg(item, false),
                       s.ValorStrg(deposito, false), s.ValorStrg(unidad, false), s.ValorStrg(capa, false)};
  QString sql = QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, Cantidad = Cantidad ") + signo +
                QStringLiteral(" (?)") + celdas +
                QStringLiteral(" WHERE Inv = ? AND idItem = ? AND idDeposito = ? AND idUnidad = ? AND "
                               "ItemCapaCodigo = ?");
  if (hasta) {
    // Taking 3 from a row that holds 10 leaves 7. If the row holds 2, the condition 2 >= 3 fails,
    // no row changes and the caller sees 0.
    sql += QStringLiteral(" AND Cantidad >= ?");
    valores << QVariant::fromValue(cantidad);
  }
  qint32 n = 0;
  // Without cells the text is one of four, kept; the cells' fragment
  // carries its figures, so it is run once.
  const bool ok = celdas.isEmpty() ? db_.SentenciaReutilizableSilenciosa(sql).Ejecutar(valores, &n)
                                   : db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false});
  // Only a change of exactly one row is logged. The delta carries its sign, so a sale of 3 is kept
  // as -3 and leerSaldos can undo it by subtraction.
  if (ok && n == 1)
    movidas_.push_back({clave(inventario_, item, deposito, unidad, capa), signo == QLatin1String("-") ? -cantidad : cantidad});
  return ok ? n : -1;
}

QString DescuentoInventarioVenta::clave(const QString& inv, const QString& item, const QString& deposito,
                                        const QString& unidad, const QString& capa) {
  // As the servers compare codes: blanks at the end and case do not count.
  const QChar sep(0x1f);
  // The separator keeps neighbouring fields apart: without it, item "AB" in warehouse "C" and item
  // "A" in warehouse "BC" would give the same key.
  return inv.trimmed().toUpper() + sep + item.trimmed().toUpper() + sep + deposito.trimmed().toUpper() + sep +
         unidad.trimmed().toUpper() + sep + capa.trimmed().toUpper();
}

namespace {

// Statements with a list of codes take them in parts of this size.
constexpr size_t kParte = 200;

// Gives "?, ?, ?" for 3. It never returns less than one marker; the callers' loops run only while
// codes remain, so n is at least 1.
QString marcas(size_t n) {
  QString t = QStringLiteral("?");
  for (size_t i = 1; i < n; ++i) t += QStringLiteral(", ?");
  return t;
}

}  // namespace

// Rebuilds items_ from scratch for each run. Components are included so that clasificarComponente
// can also answer from memory.
void DescuentoInventarioVenta::leerItems() {
  items_.clear();
  std::vector<QString> codigos;
  std::map<QString, bool> vistos;
  const auto agregar = [&](const QString& c) {
    // Empty codes are left out, and a repeated code is asked for once, in the order it first
    // appears.
    if (!c.isEmpty() && vistos.emplace(c, true).second) codigos.push_back(c);
  };
  for (qint32 n = 1; n <= renglones_.Renglones(); ++n) {
    const LineaVenta& l = renglones_.Linea(n);
    if (l.Quitado) continue;
    agregar(l.idItem);
    for (const ComponenteCompuesto& c : l.Componentes) agregar(c.idItem);
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // With 450 codes this runs three times, for 200, 200 and 50. Full parts share one statement
  // text, so the prepared statement is used again.
  for (size_t i = 0; i < codigos.size(); i += kParte) {
    const size_t k = std::min(kParte, codigos.size() - i);
    QVariantList valores;
    for (size_t j = 0; j < k; ++j) valores << s.ValorStrg(codigos[i + j], false);
    // Kept apart from items_ until the part has been read to its end, so a reading that breaks off
    // halfway adds nothing.
    std::map<QString, DatosItem> leidos;
    // A failed reading leaves the items to be read one by one.
    if (!db_.SentenciaReutilizableSilenciosa(
                QStringLiteral("SELECT idItem, TipoItem, Inventariar, RequiereSeriales FROM Items WHERE idItem IN (") +
                marcas(k) + QLatin1Char(')'))
             .Recorrer(valores, [&](const QSqlQuery& q) {
               DatosItem d;
               d.tipo = clsRecordset::EnteroDe(q.value(1));
               d.inventariar = clsRecordset::LogicoDe(q.value(2));
               d.seriales = clsRecordset::LogicoDe(q.value(3));
               leidos[clsRecordset::TextoDe(q.value(0))] = d;
             }))
      continue;
    items_.merge(leidos);
  }
}

// The pointer refers into items_ and is good only until leerItems fills the map again. Null means
// "not read", not "does not exist".
const DescuentoInventarioVenta::DatosItem* DescuentoInventarioVenta::itemLeido(const QString& idItem) const {
  // An item not found as it is written is asked on its own: the server
  // may compare codes otherwise.
  const auto it = items_.find(idItem);
  return it == items_.end() ? nullptr : &it->second;
}

bool DescuentoInventarioVenta::lineaDirecta(qint32 n, bool& fallo) {
  fallo = false;
  LineaVenta& l = renglones_.LineaEditable(n);
  // Lines with a pattern need their cells updated, composites need their components moved, and a
  // quantity of zero or less would make the guard Cantidad >= ? meaningless. These, and lines
  // without a unit, go through the rest of lineaOK.
  if (!l.Patron.idPatron.isEmpty() || !l.Componentes.empty() || l.NumeroComponentes != 0 || !(l.Cant > Monto()) ||
      l.idUnidad.isEmpty())
    return false;
  const DatosItem* d = itemLeido(l.idItem);
  // A miss in items_ is not an error here: the long way asks for the item on its own through
  // clasificar.
  if (!d || d->tipo != ExistenciasInventario::kArticulo || !d->inventariar) return false;
  // Set before the update because the lot is part of the row's key. It stays on the line even if
  // the update is then refused.
  if (l.ItemCapaCodigo.isEmpty()) l.ItemCapaCodigo = CapasInventario::kCapaPredeterminada;
  // Only while the row holds the quantity: a row that does not goes the
  // long way, which may break a larger unit or let it go short.
  const qint32 filas = mover(QStringLiteral("-"), l.Cant, QString(), l.idItem, l.idDeposito, l.idUnidad,
                             l.ItemCapaCodigo, true);
  if (filas < 0) {
    fallo = true;
    return fallar(n, db_.UltimoError().text());
  }
  // No row changed, either because it is missing or because it holds too little. Nothing has to be
  // undone before the long way starts.
  if (filas != 1) return false;
  // mover logs a change when one row moved, so the last entry of movidas_ is this line's own.
  pendientes_.push_back({n, movidas_.size() - 1});
  return true;
}

// Settles the lines in pendientes_ and then empties both lists. It must run before anything
// changes stock rows without going through mover, since such a change would not be in the log and
// the balances would come out wrong.
bool DescuentoInventarioVenta::leerSaldos() {
  if (pendientes_.empty()) {
    // The log serves only pending lines. With none waiting, earlier moves can no longer matter.
    movidas_.clear();
    return true;
  }
  std::vector<QString> codigos;
  std::map<QString, bool> vistos;
  for (const Pendiente& p : pendientes_) {
    const QString& c = renglones_.Linea(p.n).idItem;
    if (vistos.emplace(c, true).second) codigos.push_back(c);
  }
  // Each row's amount now; nothing for a key two rows share.
  std::map<QString, std::optional<Monto>> finales;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool leido = true;
  for (size_t i = 0; i < codigos.size() && leido; i += kParte) {
    const size_t k = std::min(kParte, codigos.size() - i);
    QVariantList valores{s.ValorStrg(inventario_, false)};
    for (size_t j = 0; j < k; ++j) valores << s.ValorStrg(codigos[i + j], false);
    // Selects by inventory and item only, so rows of other warehouses, units and lots come back
    // too; the full key picks out the right one afterwards.
    leido = db_.SentenciaReutilizableSilenciosa(
                   QStringLiteral("SELECT idItem, idDeposito, idUnidad, ItemCapaCodigo, Cantidad FROM Cantidades "
                                  "WHERE Inv = ? AND idItem IN (") +
                   marcas(k) + QLatin1Char(')'))
                .Recorrer(valores, [&](const QSqlQuery& q) {
                  const QString c = clave(inventario_, clsRecordset::TextoDe(q.value(0)),
                                          clsRecordset::TextoDe(q.value(1)), clsRecordset::TextoDe(q.value(2)),
                                          clsRecordset::TextoDe(q.value(3)));
                  const auto [it, nueva] = finales.emplace(c, clsRecordset::MontoDe(q.value(4)));
                  // Two rows whose codes differ only in case or outer blanks fall on one key. The
                  // amount is dropped rather than guessed, and the line's row is read by itself
                  // below.
                  if (!nueva) it->second.reset();
                });
  }
  for (const Pendiente& p : pendientes_) {
    LineaVenta& l = renglones_.LineaEditable(p.n);
    const QString& c = movidas_[p.movida].clave;
    // A failed bulk reading is treated like a missing key: each pending line is then read one by
    // one.
    const auto it = leido ? finales.find(c) : finales.end();
    Monto saldo;
    if (it != finales.end() && it->second) {
      // What the row held right after this line: now, less what moved it
      // since.
      saldo = *it->second;
      for (size_t j = p.movida + 1; j < movidas_.size(); ++j)
        if (movidas_[j].clave == c) saldo -= movidas_[j].delta;
    } else {
      qint32 t = 0;
      QString unidad = l.idUnidad;
      if (!ExistenciasInventario(db_).RegistroExistenciaOK(l.idItem, l.idDeposito, t, unidad, inventario_,
                                                           l.ItemCapaCodigo, saldo))
        return fallar(p.n, ExistenciaRenglones::TextoExistenciaIlegible(l));
    }
    l.TieneSaldoExistencia = true;
    l.SaldoExistencia = saldo;
  }
  // Cleared together, because each Pendiente holds an index into movidas_.
  pendientes_.clear();
  movidas_.clear();
  return true;
}

// Picks the message for an update that changed nothing. If the row can be read, the refusal quotes
// the amount it holds; otherwise the text says that no stock is registered. item, unidad and capa
// may be a component's, while the article named comes from the line.
QString DescuentoInventarioVenta::motivoSinFila(const LineaVenta& linea, const QString& item, const QString& unidad,
                                                const QString& capa) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // The figure quoted is the row as it stands under this transaction's
  // lock, not as the transaction first saw it.
  const QString vigente = db_.NivelTransaccion() > 0 ? LecturaVigente::Sufijo(s) : QString();
  if (db_.AbrirRsParam(rs,
                       QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = ? AND idItem = ? AND idDeposito = ? "
                                      "AND idUnidad = ? AND ItemCapaCodigo = ?") +
                           vigente,
                       {s.ValorStrg(inventario_, false), s.ValorStrg(item, false),
                        s.ValorStrg(linea.idDeposito, false), s.ValorStrg(unidad, false), s.ValorStrg(capa, false)},
                       {.soloAvance = true, .avisarError = false}) &&
      !rs.Eof())
    return ExistenciaRenglones::TextoRechazo(linea, QString(), true, rs.MontoCampo(QStringLiteral("Cantidad")));
  return TextoSinFila(linea);
}

// The order matters: serials are undone before any stock returns, items are read before the lines
// use them, put-off balances are settled after the last line, and the layaway is consumed only
// once all lines have succeeded.
bool DescuentoInventarioVenta::DescontarInventario(bool descontar, bool esDevolucion, bool devolucionEsAnulacion) {
  motivo_.clear();
  idAjuste_ = 0;
  if (!enTransaccion()) return false;
  // Both helpers are made anew for each run, with the same context, so nothing they hold carries
  // over from an earlier run.
  ajustes_ = std::make_unique<AjustesSistema>(db_, contexto_);
  verificacion_ = std::make_unique<ExistenciaRenglones>(renglones_, db_, ExistenciaRenglones::Avisos::Silencioso,
                                                        contexto_);
  if (!descontar) {
    bool conSeriales = false;
    for (qint32 n = 1; n <= renglones_.Renglones(); ++n) {
      const LineaVenta& l = renglones_.Linea(n);
      if (!l.Quitado && (l.RequiereSeriales || l.RequiereSerialesCompuesto)) conSeriales = true;
    }
    if (conSeriales) {
      // Refused before any row has been touched, so a sale with serials is never returned to stock
      // with its serials left as they were.
      if (!vecinos_.DeshacerSeriales) {
        motivo_ = QStringLiteral("Los seriales de esta venta no se pueden devolver: el control de seriales no está "
                                 "disponible en esta instalación.");
        return false;
      }
      if (!vecinos_.DeshacerSeriales(db_, renglones_, motivo_)) return false;
    }
  }
  // Declared outside the loop so that it keeps its value from one line to the next.
  bool sinAvisos = false;
  const QString progreso = cadena(35692, "Actualizando Inventario");
  // A run that failed midway leaves entries in these lists; their indexes would point at the wrong
  // moves in this one.
  movidas_.clear();
  pendientes_.clear();
  leerItems();
  for (qint32 n = 1; n <= renglones_.Renglones(); ++n) {
    if (!lineaOK(n, descontar, esDevolucion, devolucionEsAnulacion, sinAvisos)) return false;
    if (vecinos_.Progreso) vecinos_.Progreso(progreso, n, renglones_.Renglones());
  }
  // Lines taken by lineaDirecta have no balance until this call, so success cannot be reported
  // before it.
  if (!leerSaldos()) return false;
  if (descontar && vecinos_.ConsumirApartado && !vecinos_.ConsumirApartado(db_, renglones_, motivo_)) return false;
  return true;
}

// Handles one line from start to end. Removed lines and items not kept in stock count as done; any
// other outcome either moves stock or ends in fallar.
bool DescuentoInventarioVenta::lineaOK(qint32 n, bool descontar, bool esDevolucion, bool devolucionEsAnulacion,
                                       bool& sinAvisos) {
  LineaVenta& l = renglones_.LineaEditable(n);
  if (l.Quitado) return true;
  // An annulment stays off the short way because each of its moves also needs an adjustment,
  // written with the balance at that moment.
  if (descontar && !devolucionEsAnulacion) {
    bool fallo = false;
    if (lineaDirecta(n, fallo)) return true;
    // Tells a failed statement from a line that merely has to go the long way; both return false
    // from lineaDirecta.
    if (fallo) return false;
  }
  qint32 tipo = 0;
  switch (clasificar(l.idItem, tipo)) {
    case Clase::Mueve:
      break;
    // Leaves before the components are looked at, so a line of this class moves nothing at all.
    case Clase::NoInventariado:
      return true;
    case Clase::NoExiste:
      return fallar(n, TextoArticuloNoVerificado(l));
    case Clase::Error:
      return fallar(n, db_.UltimoError().text());
  }
  // An empty lot would match no stock row: the line is the default lot's.
  if (l.ItemCapaCodigo.isEmpty()) l.ItemCapaCodigo = CapasInventario::kCapaPredeterminada;
  const ExistenciaRenglones::Verificacion v =
      verificacion_->VerificarExistenciaRenglonOK(l, descontar, n, inventario_, false, sinAvisos);
  if (v.Detener) return fallar(n, verificacion_->Motivo());
  const bool compuesto = tipo == ExistenciasInventario::kCompuesto;
  // A unit broken moves rows the balances still to be read may share:
  // they are read first.
  if (v.Suficiente && !compuesto && !leerSaldos()) return false;
  if (v.Suficiente && !compuesto)
    DescomposicionUnidades(*ajustes_).Descomponer({l.idItem, l.Cant, l.idUnidad, l.idDeposito, l.ItemCapaCodigo},
                                                  DescomposicionUnidades::Operacion::Venta, idAjuste_);

  const QString signo = descontar ? QStringLiteral("-") : QStringLiteral("+");
  // The cells' fragment goes into the same UPDATE as the quantity, so the row's total and its
  // cells change together or not at all.
  const QString celdas = l.Patron.idPatron.isEmpty() ? QString()
                                                     : Patrones::SQLActualizarCeldas(signo, l.Patron, false, false);
  // Only what leaves stock can run it short; a line that may go short is
  // taken whatever the row holds.
  const bool hasta = descontar && !compuesto && l.Cant > Monto() && !verificacion_->PuedeQuedarCorta(l);
  // A composite is tried here as well. Finding no row of its own is accepted for it below, as its
  // components carry the stock.
  qint32 filas = mover(signo, l.Cant, celdas, l.idItem, l.idDeposito, l.idUnidad, l.ItemCapaCodigo, hasta);
  if (filas < 0) return fallar(n, db_.UltimoError().text());
  // An article never entered into this warehouse, unit and lot has no row
  // yet: a line let through without reading its stock (one that may go
  // short unasked) would find none. The row is made with nothing in it,
  // as the check makes it, and the line is taken from it like any other.
  if (filas == 0 && !compuesto && !l.idUnidad.isEmpty()) {
    qint32 t = 0;
    // A copy is passed, so the line's own unit stays as entered.
    QString unidad = l.idUnidad;
    Monto ninguna;
    if (!ExistenciasInventario(db_).RegistroExistenciaOK(l.idItem, l.idDeposito, t, unidad, inventario_,
                                                         l.ItemCapaCodigo, ninguna))
      return fallar(n, ExistenciaRenglones::TextoExistenciaIlegible(l));
    // With the guard on, a new row holding 0 refuses a sale of 2 again and the line fails below.
    // Without the guard the same sale leaves -2.
    filas = mover(signo, l.Cant, celdas, l.idItem, l.idDeposito, l.idUnidad, l.ItemCapaCodigo, hasta);
    if (filas < 0) return fallar(n, db_.UltimoError().text());
  }
  if (filas != 1 && !compuesto) return fallar(n, motivoSinFila(l, l.idItem, l.idUnidad, l.ItemCapaCodigo));

  if (!compuesto) {
    // The row the check read is held by this transaction and only this
    // update moved it since: what it holds now is known without reading.
    Monto saldo;
    // Applies when the check read the row and found it short but let the line pass: with 5 in
    // stock and 8 sold, the balance is -3. After a sufficient check a larger unit may have been
    // broken into this row, so it is read again, as it is when restar gives no value.
    const std::optional<Monto> calculado = v.Leida && !v.Suficiente && descontar ? v.Existencia.restar(l.Cant)
                                                                                   : std::nullopt;
    if (calculado) {
      saldo = *calculado;
    } else {
      qint32 t = 0;
      QString unidad = l.idUnidad;
      if (!ExistenciasInventario(db_).RegistroExistenciaOK(l.idItem, l.idDeposito, t, unidad, inventario_,
                                                           l.ItemCapaCodigo, saldo))
        return fallar(n, ExistenciaRenglones::TextoExistenciaIlegible(l));
    }
    l.TieneSaldoExistencia = true;
    l.SaldoExistencia = saldo;
    if (devolucionEsAnulacion) {
      // With 2 units put back and 12 now in the row, the adjustment goes from 10 to 12 with a
      // difference of 2. Passing idAjuste_ on each call keeps the run's adjustments in one
      // document.
      AjusteSistema a;
      a.idItem = l.idItem;
      a.Deposito = l.idDeposito;
      a.Cantidad = saldo;
      a.Presentacion = l.idUnidad;
      a.Inventario = inventario_;
      a.Capa = l.ItemCapaCodigo;
      a.Diferencia = l.Cant;
      // The row goes from what the warehouse held before the goods came
      // back to what it holds now, and is costed by the goods put back.
      a.Anterior = saldo - l.Cant;
      a.Tipo = AjusteSistema::kAjuste;
      if (!ajustes_->InsertarAjusteSistema(a, idAjuste_)) return fallar(n, db_.UltimoError().text());
    }
  }
  if (!l.Patron.idPatron.isEmpty() &&
      !Patrones::DescripcionCeldasExistencia(inventario_, l.ItemCapaCodigo, l.idItem, l.idDeposito, db_,
                                             l.Patron.idPatron))
    return fallar(n, db_.UltimoError().text());
  // Every line that moved ends here; one without components comes straight back with true.
  return DescontarInventarioCompuesto(n, descontar, esDevolucion, devolucionEsAnulacion, idAjuste_);
}

// Can also be called on its own, which is why it checks the transaction and makes the helpers if
// DescontarInventario has not done so. The components are handled one after another, and a failure
// leaves the earlier ones moved until the rollback.
bool DescuentoInventarioVenta::DescontarInventarioCompuesto(qint32 n, bool descontar, bool esDevolucion,
                                                            bool esDevolucionAnulacion, qint32& idAjuste) {
  (void)esDevolucion;
  LineaVenta& l = renglones_.LineaEditable(n);
  if (l.Componentes.empty()) return true;
  if (!enTransaccion()) return fallar(n, motivo_);
  if (!ajustes_) ajustes_ = std::make_unique<AjustesSistema>(db_, contexto_);
  if (!verificacion_)
    verificacion_ = std::make_unique<ExistenciaRenglones>(renglones_, db_, ExistenciaRenglones::Avisos::Silencioso,
                                                          contexto_);
  const QString signo = descontar ? QStringLiteral("-") : QStringLiteral("+");
  // Asked once for the line: its permission to go short covers all of its components.
  const bool puedeQuedarCorta = verificacion_->PuedeQuedarCorta(l);
  bool sinAvisos = false;
  for (size_t i = 0; i < l.Componentes.size(); ++i) {
    ComponenteCompuesto& c = l.Componentes[i];
    // A composite with 2 of a component, sold 3 times, moves 6. If the product cannot be given,
    // the line fails before this component is touched.
    const std::optional<Monto> total = c.Cant.multiplicar(l.Cant);
    if (!total) return fallar(n, ExistenciaRenglones::TextoExistenciaIlegible(l));
    switch (clasificarComponente(c.idItem)) {
      case Clase::Mueve:
        break;
      case Clase::NoInventariado:
        continue;
      case Clase::NoExiste:
        return fallar(n, TextoArticuloNoVerificado(l));
      case Clase::Error:
        return fallar(n, db_.UltimoError().text());
    }
    if (c.ItemCapaCodigo.isEmpty()) c.ItemCapaCodigo = CapasInventario::kCapaPredeterminada;
    // Starts empty and is handed to the check; the move, the balance and the adjustment below all
    // use what it holds afterwards.
    QString unidad;
    const ExistenciaRenglones::Verificacion v = verificacion_->VerificarExistenciaComponenteOK(
        l, i, *total, descontar, n, inventario_, false, sinAvisos, unidad);
    if (v.Detener) return fallar(n, verificacion_->Motivo());
    // Same order as in lineaOK: pending balances are settled before a unit is broken.
    if (v.Suficiente && !leerSaldos()) return false;
    if (v.Suficiente)
      DescomposicionUnidades(*ajustes_).Descomponer({c.idItem, *total, unidad, l.idDeposito, c.ItemCapaCodigo},
                                                    DescomposicionUnidades::Operacion::Venta, idAjuste);
    const bool hasta = descontar && *total > Monto() && !puedeQuedarCorta;
    // Components have no cells, so the kept statement is used. The move is logged too, so a direct
    // line still pending on the same row has it subtracted from its balance.
    const qint32 filas = mover(signo, *total, QString(), c.idItem, l.idDeposito, unidad, c.ItemCapaCodigo, hasta);
    if (filas < 0) return fallar(n, db_.UltimoError().text());
    if (filas != 1) return fallar(n, motivoSinFila(l, c.idItem, unidad, c.ItemCapaCodigo));
    qint32 t = 0;
    Monto saldo;
    // Read straight after the move, so if two components share a row, each keeps the amount left
    // after its own turn.
    if (!ExistenciasInventario(db_).RegistroExistenciaOK(c.idItem, l.idDeposito, t, unidad, inventario_,
                                                         c.ItemCapaCodigo, saldo))
      return fallar(n, ExistenciaRenglones::TextoExistenciaIlegible(l));
    c.TieneSaldoExistencia = true;
    c.SaldoExistencia = saldo;
    // The unit it was taken in goes with the stored component, so that an
    // annulment puts it back in the same one.
    if (c.idUnidad.isEmpty()) c.idUnidad = unidad;
    if (esDevolucionAnulacion) {
      AjusteSistema a;
      a.idItem = c.idItem;
      a.Deposito = l.idDeposito;
      a.Cantidad = saldo;
      a.Presentacion = unidad;
      a.Inventario = inventario_;
      a.Capa = c.ItemCapaCodigo;
      a.Diferencia = *total;
      // Putting back 6 in a row that now holds 16 records a previous amount of 10.
      a.Anterior = saldo - *total;
      a.Motivo = 0;
      a.Tipo = AjusteSistema::kAjuste;
      if (!ajustes_->InsertarAjusteSistema(a, idAjuste)) return fallar(n, db_.UltimoError().text());
    }
  }
  return true;
}
