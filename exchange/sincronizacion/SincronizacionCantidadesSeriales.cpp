/*
 * Checks, item by item, that the stock of a serialised item's principal unit matches the count of
 * its serials in each warehouse, and corrects the stock when asked. The list of items is read
 * first; for each one RevisarItemSeriales reads serials and stock, hands the warehouses with
 * serials to one comparison and the rest to another, and both fill a Revision that informar logs
 * once the outcome is known. When correcting, an item has its own transaction, and ajustes_ points
 * to the adjustment writer only while that transaction runs, so ajustar must not be called outside
 * it.
 */
#include "sincronizacion/SincronizacionCantidadesSeriales.h"

#include <QSqlQuery>
#include <QVariant>
#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "seguridad/Seguridad.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "stock/AjustesSistema.h"

namespace {
const QString kCapa = QStringLiteral("DEF");
// The adjustment's reason: a correction made by the system.
constexpr qint32 kMotivoCorreccion = 2;

// Codes compare as the tables compare them: without case, blanks after
// them ignored.
QString clave(const QString& codigo) {
  // Only trailing blanks go: "def  " and "DEF" both give "DEF", and a code made of blanks alone
  // gives an empty key.
  QString c = codigo;
  while (c.endsWith(QLatin1Char(' '))) c.chop(1);
  return c.toUpper();
}
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
}  // namespace

SincronizacionCantidadesSeriales::SincronizacionCantidadesSeriales(clsDB& db, IProgresoProceso& progreso,
                                                                   ContextoAjusteSistema contexto)
    : db_(db), progreso_(progreso), contexto_(std::move(contexto)) {}

QString SincronizacionCantidadesSeriales::L12(const QString& texto) {
  // Padding comes before the cut, so "A1" gains ten blanks and a 15-character code loses its last
  // three characters.
  return (texto + QString(12, QLatin1Char(' '))).left(12);
}

// idAjuste goes in and out: a caller that passes the same variable again keeps its rows in one
// adjustment, and one that starts from 0 gets another.
bool SincronizacionCantidadesSeriales::ajustar(const QString& idItem, const QString& deposito, const Monto& cantidad,
                                               const QString& unidad, const QString& capa, qint32& idAjuste) {
  if (AlCorregir) AlCorregir(idItem);
  AjusteSistema a;
  a.idItem = idItem;
  a.Deposito = deposito;
  // This is the stock the row is left with, not the difference; callers pass the value they have
  // just written.
  a.Cantidad = cantidad;
  a.Presentacion = unidad;
  a.Inventario = contexto_.Inventario;
  a.Capa = capa;
  a.Motivo = kMotivoCorreccion;
  a.Tipo = AjusteSistema::kAjuste;
  return ajustes_->InsertarAjusteSistema(a, idAjuste);
}

// Expects in filas the rows of this warehouse only. False means that a write failed and the item
// must be undone; a difference found is no failure and shows only in r.
bool SincronizacionCantidadesSeriales::CompararCantidadDeposito(const QString& idItem, const Grupo& g,
                                                                const QList<Fila>& filas, const QString& idUnidad,
                                                                bool corregir, Revision& r) {
  const QString inicio =
      QStringLiteral("Item ") + L12(idItem) + QStringLiteral("- Dep: ") + L12(g.deposito) + QStringLiteral("- Cant: ");
  const QString serie = QString::number(g.seriales);
  // Every lot of the warehouse counts: the serials lie in the warehouse,
  // whatever lot their stock was entered in.
  Monto suma;
  const Fila* def = nullptr;
  bool otrasCapas = false;
  QString deposito = g.deposito;
  for (const Fila& f : filas) {
    suma += f.cantidad;
    // The stock rows' spelling of the warehouse replaces the one that came with the serials, as
    // the two may differ in case or trailing blanks. A new row and the adjustment below use it.
    deposito = f.deposito;
    if (clave(f.capa) == kCapa)
      def = &f;
    else
      otrasCapas = true;
  }
  // A warehouse with serials but no stock row is a difference by itself: with 4 serials the line
  // reads "(0) Ser: 4 Dif: 4".
  if (filas.isEmpty()) {
    ++r.errores;
    r.lineas << inicio + QStringLiteral("(0) Ser: ") + serie + QStringLiteral(" Dif: ") + serie +
                    QStringLiteral(" Und: ") + idUnidad;
    r.alRegistro << true;
    if (!corregir) return true;
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    qint32 n = 0;
    // The insert names no lot, so the row takes the column's default, while the adjustment is
    // written for "DEF".
    if (!db_.SentenciaReutilizable(
                QStringLiteral("INSERT INTO Cantidades (Inv, idItem, idDeposito, Cantidad, idUnidad, "
                               "EsUnidadPrincipal) VALUES (?, ?, ?, ?, ?, ") +
                s.sTrue() + QStringLiteral(")"))
             .Ejecutar(
                 {s.ValorStrg(contexto_.Inventario, false), s.ValorStrg(idItem, false), s.ValorStrg(g.deposito, false),
                  monto(Monto::desdeEntero(g.seriales)), s.ValorStrg(idUnidad, false)},
                 &n) ||
        n != 1)
      return false;
    qint32 idAjuste = 0;
    return ajustar(idItem, g.deposito, Monto::desdeEntero(g.seriales), idUnidad, kCapa, idAjuste);
  }
  // Whole units, halves to even: 2.5 pieces are 2.
  const qint64 cantidad = suma.aEntero64();
  // Stock of 2.5 against 2 serials passes here, and the stored fraction stays as it is.
  if (cantidad == g.seriales) return true;
  ++r.errores;
  // Dif is serials minus stock: 7 in stock and 10 serials give 3, while 10 in stock and 7 serials
  // give -3. The lot is named only when other lots have rows, to show which one takes the
  // difference.
  r.lineas << inicio + QString::number(cantidad) + QStringLiteral(" Ser: ") + serie + QStringLiteral(" Dif: ") +
                  QString::number(g.seriales - cantidad) + QStringLiteral(" Und: ") + idUnidad +
                  (otrasCapas ? QStringLiteral(" Lote: ") + kCapa : QString());
  r.alRegistro << true;
  if (!corregir) return true;
  // The other lots keep theirs; lot "DEF" takes the difference.
  const Monto nueva = Monto::desdeEntero(g.seriales) - (suma - (def ? def->cantidad : Monto()));
  // Example for the quantity above: 10 serials, 4 pieces in "DEF" and 3 in another lot. The sum is
  // 7, the other lots hold 7 - 4 = 3, and "DEF" becomes 10 - 3 = 7. With 2 serials, no "DEF" row
  // and 5 pieces elsewhere it becomes -3, so the total still equals the serials. The exact sum is
  // used, not the rounded one, so the new total has no fraction.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 n = 0;
  if (def) {
    // The row is looked up by the warehouse and lot texts as they were read, and exactly one must
    // change. Any other count means the table no longer matches what was compared, and false
    // undoes the item.
    if (!db_.SentenciaReutilizable(QStringLiteral("UPDATE Cantidades SET Cantidad = ? WHERE Inv = ? AND idDeposito = ? "
                                                  "AND idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"))
             .Ejecutar({monto(nueva), s.ValorStrg(contexto_.Inventario, false), s.ValorStrg(def->deposito, false),
                        s.ValorStrg(idItem, false), s.ValorStrg(idUnidad, false), s.ValorStrg(def->capa, false)},
                       &n) ||
        n != 1)
      return false;
  } else if (!db_.SentenciaReutilizable(QStringLiteral("INSERT INTO Cantidades (Inv, idItem, idDeposito, Cantidad, "
                                                       "idUnidad, EsUnidadPrincipal) VALUES (?, ?, ?, ?, ?, ") +
                                        s.sTrue() + QStringLiteral(")"))
                  .Ejecutar({s.ValorStrg(contexto_.Inventario, false), s.ValorStrg(idItem, false),
                             s.ValorStrg(deposito, false), monto(nueva), s.ValorStrg(idUnidad, false)},
                            &n) ||
             n != 1) {
    return false;
  }
  // Starts from 0 for each warehouse, so each one corrected here gets an adjustment of its own.
  qint32 idAjuste = 0;
  return ajustar(idItem, deposito, nueva, idUnidad, kCapa, idAjuste);
}

// Each row given here is stock without a serial, so its target is zero. Rows are judged one by one
// and not summed by warehouse: 3 pieces in "DEF" and 2 in another lot count as two differences.
bool SincronizacionCantidadesSeriales::RevisarDepositosSinSeriales(const QString& idItem, const QList<Fila>& filas,
                                                                   const QString& idUnidad, bool corregir,
                                                                   Revision& r) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // One adjustment for all of them.
  qint32 idAjuste = 0;
  for (const Fila& f : filas) {
    const qint64 cantidad = f.cantidad.aEntero64();
    // Rounding decides here too: a row of 0.4 counts as 0 and is left alone.
    if (cantidad == 0) continue;
    ++r.errores;
    if (corregir) {
      qint32 n = 0;
      if (!db_.SentenciaReutilizable(QStringLiteral("UPDATE Cantidades SET Cantidad = ? WHERE Inv = ? AND idDeposito = "
                                                    "? AND idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"))
               .Ejecutar({monto(Monto()), s.ValorStrg(contexto_.Inventario, false), s.ValorStrg(f.deposito, false),
                          s.ValorStrg(idItem, false), s.ValorStrg(idUnidad, false), s.ValorStrg(f.capa, false)},
                         &n) ||
          n != 1)
        return false;
      // The adjustment names the row's own lot with quantity zero, unlike the other comparison,
      // where "DEF" takes the whole change.
      if (!ajustar(idItem, f.deposito, Monto(), idUnidad, f.capa, idAjuste)) return false;
    }
    // The line is added after the writes, so a row whose write failed is counted in r but leaves
    // no line.
    r.lineas << QStringLiteral("Item ") + L12(idItem) + QStringLiteral("- Dep: ") + L12(f.deposito) +
                    QStringLiteral("- Cant: ") + QString::number(cantidad) + QStringLiteral(" Ser: (0) Dif: ") +
                    QString::number(-cantidad);
    // False keeps the line out of the event log; it goes to the progress log only.
    r.alRegistro << false;
  }
  return true;
}

// Serials and stock are both read before the first write, so each warehouse is compared with the
// item as it stood at the start. A failed read or write ends the check at once with false.
bool SincronizacionCantidadesSeriales::RevisarItemSeriales(const QString& idItem, const QString& idUnidad,
                                                           bool corregir, Revision& r) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant inv = s.ValorStrg(contexto_.Inventario, false);
  const QVariant item = s.ValorStrg(idItem, false);
  // While correcting, what is read stays as read until the item's
  // transaction ends.
  const auto leer = [&](const QString& sql) { return corregir ? s.LecturaCompartida(sql) : sql; };

  // The serials of the item by the warehouse where they lie now: those of
  // valid movements that are not annulled, stock checks or transfers, and
  // carry no cycle.
  QList<Grupo> grupos;
  // The first placeholder sits in the join, so the inventory must come before the item in the
  // bound values. A null warehouse becomes an empty code, which the loop below passes over.
  if (!db_.SentenciaReutilizable(
              leer(QStringLiteral("SELECT MISE.DepositoActual DEP, COUNT(MISE.Serial) Cuenta FROM "
                                  "MovimientoInventario_A MI INNER JOIN MovimientoInventario_Seriales_A MISE ON "
                                  "(MI.Inv = ? AND MI.idMovimientoInventario = MISE.idMovimientoInventario) WHERE "
                                  "MISE.idItemCompuesto = ? AND MI.Valido = ") +
                   s.sTrue() + QStringLiteral(" AND MI.Anulado <> ") + s.sTrue() +
                   QStringLiteral(" AND MI.Tipo <> 7 AND (MISE.idCiclo IS NULL) AND MI.Tipo <> 4 GROUP BY "
                                  "MISE.DepositoActual")))
           .Recorrer({inv, item}, [&](const QSqlQuery& q) {
             grupos.append({q.value(0).isNull() ? QString() : q.value(0).toString(), q.value(1).toLongLong()});
           }))
    return false;

  // The item's stock of the unit in every warehouse and lot, read once for
  // the warehouses with serials and those without.
  QList<Fila> filas;
  // Stock rows in other units are neither counted nor corrected.
  if (!db_.SentenciaReutilizable(
              leer(QStringLiteral("SELECT idDeposito, ItemCapaCodigo, Cantidad FROM Cantidades WHERE "
                                  "Inv = ? AND idItem = ? AND idUnidad = ? ORDER BY idDeposito, "
                                  "ItemCapaCodigo")))
           .Recorrer({inv, item, s.ValorStrg(idUnidad, false)}, [&](const QSqlQuery& q) {
             filas.append(
                 {q.value(0).toString(), q.value(1).toString(), clsRecordset::MontoDe(q.value(2))});
           }))
    return false;

  // Holds normalised codes, because the stock rows may spell a warehouse differently from the
  // serials.
  QStringList conSeriales;
  for (const Grupo& g : grupos) {
    // Serials that lie in no warehouse are stock nowhere; they neither
    // count for a warehouse nor hide the warehouses without serials.
    if (clave(g.deposito).isEmpty()) continue;
    conSeriales << clave(g.deposito);
    QList<Fila> delDeposito;
    for (const Fila& f : filas)
      if (clave(f.deposito) == clave(g.deposito)) delDeposito << f;
    if (!CompararCantidadDeposito(idItem, g, delDeposito, idUnidad, corregir, r)) return false;
  }
  // What is left belongs to warehouses where none of the counted serials lie; for an item without
  // such serials, that is all its rows.
  QList<Fila> sinSeriales;
  for (const Fila& f : filas)
    if (!conSeriales.contains(clave(f.deposito))) sinSeriales << f;
  return RevisarDepositosSinSeriales(idItem, sinSeriales, idUnidad, corregir, r);
}

// Runs after the item's transaction has ended, so the prefix can tell whether the correction was
// kept. lineas and alRegistro run in parallel: whoever adds a line must add its flag, or the index
// below runs past the end.
void SincronizacionCantidadesSeriales::informar(const QString& idItem, const Revision& r, bool corregida, bool exito) {
  const QString prefijo = QStringLiteral("Sincronizar cantidad con seriales: ") +
                          (corregida ? QStringLiteral("(Corregido) ") : QStringLiteral("(No Corregido) "));
  for (qsizetype i = 0; i < r.lineas.size(); ++i) {
    progreso_.AgregarLog(r.lineas[i]);
    if (r.alRegistro[i])
      EventosZel::Eventos_RegistrarMensaje(Seguridad::NombreProducto(), LogWarning, prefijo + r.lineas[i]);
  }
  if (exito) return;
  // What could not be read or corrected stays as it was, marked for review.
  if (r.lineas.isEmpty()) progreso_.AgregarLog(QStringLiteral("Item ") + L12(idItem));
  // The database may have left no text; then only the failed mark is logged, without a reason.
  const QString motivo = db_.UltimoError().text().trimmed();
  progreso_.LogOK(false);
  if (!motivo.isEmpty()) progreso_.AgregarLog(motivo);
}

bool SincronizacionCantidadesSeriales::SincronizarCantidadesSeriales(bool preguntar, bool soloMarcados) {
  // The trace is kept even when the user declines the run.
  progreso_.SolicitarTraza();
  errores_ = 0;
  bool corregir = true;
  // soloMarcados wins over preguntar: with it no question is shown and the run corrects.
  if (!soloMarcados && preguntar) {
    const qint32 opcion = progreso_.ElegirOpcion(QStringLiteral("Como desea realizar la operacion"),
                                                 {QStringLiteral("Corregir errores y mostrar informe"),
                                                  QStringLiteral("Sólo mostrar informe sin cambiar la BD")},
                                                 2, 2);
    // Any other answer is a refusal, and nothing has been read from the tables or changed by then.
    if (opcion != 1 && opcion != 2) return false;
    corregir = opcion == 1;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString cierre =
      corregir ? QStringLiteral("Errores encontrados y corregidos: ") : QStringLiteral("Errores encontrados: ");

  // unidad is the item's principal unit, the only one whose stock is compared.
  struct Item {
    QString id;
    QString unidad;
  };
  QList<Item> items;
  progreso_.AgregarLog(QStringLiteral("Abriendo lista de Items serializados"));
  {
    // The items are copied to a list and the recordset goes out of scope before the first item's
    // transaction, so this reader is not open during the writes.
    clsRecordset rs;
    const bool abierta = db_.AbrirRs(
        rs,
        QStringLiteral("SELECT I.idItem, I.RevisarSerial, IU.idUnidad FROM Items I INNER JOIN VistaItemsUnidades IU ON "
                       "(IU.Inv = ") +
            s.Strg(contexto_.Inventario, false) +
            QStringLiteral(" AND I.idItem = IU.idItem) WHERE I.RequiereSeriales = ") + s.sTrue() +
            QStringLiteral(" AND IU.EsPrincipal = ") + s.sTrue() +
            (soloMarcados ? QStringLiteral(" AND I.RevisarSerial = ") + s.sTrue() : QString()) +
            QStringLiteral(" ORDER BY I.idItem"),
        {.soloAvance = true});
    progreso_.LogOK(abierta);
    if (!abierta) {
      // The closing total is logged even when the list could not be opened, so the log ends in the
      // same form.
      progreso_.AgregarLog(cierre + QStringLiteral("0"));
      return false;
    }
    for (; !rs.Eof(); rs.MoveNext())
      items.append({rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("idUnidad"))});
  }

  // An empty list still gets a range of 1, so the progress is not started with 0 steps.
  progreso_.IniciarProgreso(items.isEmpty() ? 1 : static_cast<qint32>(items.size()), false);
  progreso_.AgregarLog(QStringLiteral("Chequeando cantidades y seriales, favor esperar"));
  for (const Item& it : items) {
    Revision r;
    bool exito = false;
    if (corregir) {
      // Quantities, adjustments and the review mark of one item go
      // together or not at all; a transaction the server undid starts again.
      const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
        // A repeated attempt must start from an empty Revision; otherwise the lines and
        // differences of the undone attempt would appear twice.
        r = Revision();
        AjustesSistema ajustes(db_, contexto_);
        // The writer lives for one attempt only: the pointer is set before the check can call
        // ajustar and cleared before the object is destroyed.
        ajustes_ = &ajustes;
        // The mark is cleared for items without differences too, but only after a check that
        // succeeded, since && skips the update otherwise.
        const bool ok = RevisarItemSeriales(it.id, it.unidad, true, r) &&
                        db_.SentenciaReutilizable(QStringLiteral("UPDATE Items SET RevisarSerial = ") + s.sFalse() +
                                                  QStringLiteral(" WHERE idItem = ?"))
                            .Ejecutar({s.ValorStrg(it.id, false)});
        ajustes_ = nullptr;
        return ok;
      });
      // Only a confirmed commit counts, so lines of an undone item are reported as not corrected.
      exito = fin == clsDB::FinTransaccion::Confirmada;
      informar(it.id, r, exito, exito);
    } else {
      exito = RevisarItemSeriales(it.id, it.unidad, false, r);
      informar(it.id, r, false, exito);
    }
    // Differences of an item that failed are added as well, and its failure neither stops the
    // remaining items nor changes the result.
    errores_ += r.errores;
    progreso_.AvanzarProgreso(1, true);
  }
  progreso_.IniciarProgreso(100, true);
  progreso_.AgregarLog(cierre + QString::number(errores_));
  return true;
}

void SincronizacionCantidadesSeriales::Registrar() {
  // The three processes differ only in these two flags: ask first and check all items, correct all
  // without asking, or correct the marked ones. The adjustment context is taken when the process
  // runs, not when it is registered.
  const auto cuerpo = [](bool preguntar, bool soloMarcados) {
    return [preguntar, soloMarcados](ContextoProceso& c, const ArgumentosProceso&) {
      return SincronizacionCantidadesSeriales(c.Local, c.Progreso, ContextoAjusteSistema::Actual())
          .SincronizarCantidadesSeriales(preguntar, soloMarcados);
    };
  };
  CuerposSincronizacion::Registrar(CodigoProceso::SincronizarCantidad, cuerpo(true, false));
  CuerposSincronizacion::Registrar(CodigoProceso::SincronizarCantidad2, cuerpo(false, false));
  CuerposSincronizacion::Registrar(CodigoProceso::SincronizarCantidad3, cuerpo(false, true));
}
