/*
 * Adds up the lines of a count, sets the stock rows to what was counted, and writes one ledger row
 * per line. For an adjustment, EstablecerAjuste must run before AgregarRenglones: it leaves in
 * reemplazadas_ the quantity each stock row held, and in each line the unit that was used, and the
 * ledger rows are built from both. A stock check goes straight to AgregarRenglones and takes its
 * book quantities from the lines themselves. The totals can be asked for either way, with the book
 * quantities of the lines or with the replaced ones. Amounts that leave their range and statements
 * that fail end the call with false, leaving the caller to roll back.
 */
#include "ajustes/RenglonesConteo.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <numeric>
#include <tuple>

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "patrones/Patrones.h"
#include "stock/ContextoAjusteSistema.h"

namespace {
const QString kCapaPredeterminada = QStringLiteral("DEF");
// Sorting, look-ups and bound values all take the layer through here, so a line with an empty code
// and one with the default code written out meet on the same stock row.
QString capa(const RenglonConteo& r) { return r.ItemCapaCodigo.isEmpty() ? kCapaPredeterminada : r.ItemCapaCodigo; }
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
QString error(const clsDB& db, const QString& que) { return que + QStringLiteral(": ") + db.TextoUltimoError(); }
}  // namespace

bool RenglonesConteo::TotalCantidades(Monto& fisica, Monto& inventario, Monto& cFisica, Monto& cInventario) const {
  return totales(false, fisica, inventario, cFisica, cInventario);
}

bool RenglonesConteo::TotalCantidadesPosteo(Monto& fisica, Monto& inventario, Monto& cFisica,
                                            Monto& cInventario) const {
  // Equal sizes mean that EstablecerAjuste has finished for these lines. A line added afterwards
  // makes the sizes differ, and the book quantities of the lines are used again.
  return totales(reemplazadas_.size() == renglones_.size(), fisica, inventario, cFisica, cInventario);
}

// Sums into locals and fills the four results only at the end, so a total out of range leaves the
// caller's values untouched. With a cost of 2.50, 8 counted and 10 on the books, a line adds 8 and
// 10 to the quantities, and 20.00 and 25.00 to the costs.
bool RenglonesConteo::totales(bool reemplazadas, Monto& fisica, Monto& inventario, Monto& cFisica,
                              Monto& cInventario) const {
  Monto f, i, cf, ci;
  for (size_t n = 0; n < renglones_.size(); ++n) {
    const RenglonConteo& r = renglones_[n];
    const Monto libros = reemplazadas ? reemplazadas_[n] : r.CantidadInventario;
    const auto costoF = r.CostoUnitario.multiplicar(r.CantidadFisica);
    const auto costoI = r.CostoUnitario.multiplicar(libros);
    if (!costoF || !costoI) return false;
    const auto nf = f.sumar(r.CantidadFisica), ni = i.sumar(libros), ncf = cf.sumar(*costoF),
               nci = ci.sumar(*costoI);
    if (!nf || !ni || !ncf || !nci) return false;
    f = *nf, i = *ni, cf = *ncf, ci = *nci;
  }
  fisica = f, inventario = i, cFisica = cf, cInventario = ci;
  return true;
}

// The description comes apart from the line because the caller may have taken it from the item
// when the line has none.
QString RenglonesConteo::AvisoExistencia(const RenglonConteo& r, const QString& descripcion, bool noSimple) {
  QString t = QStringLiteral("Error al intentar actualizar la cantidad del artículo: \r\rArtículo: ") + r.idItem +
              QStringLiteral("\rDescripción: ") + descripcion + QStringLiteral("\rDepósito: ") + r.idDeposito;
  if (noSimple)
    t += QStringLiteral("\r\n\r\nVerifique que el Item ") + r.idItem +
         QStringLiteral(" no sea un artículo compuesto o servicio");
  return t;
}

// Works in three passes: reads the items and missing units, reads and locks the stock rows, then
// sets them line by line. The locks last only as long as the transaction, so the caller must have
// opened one. The lines and reemplazadas_ change only after every row was set; a failed run leaves
// them as they were and can be repeated from the start.
bool RenglonesConteo::EstablecerAjuste(clsDB& db, const ContextoAjusteSistema& contexto, QString& motivo,
                                       const QDateTime& fecha) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool mariadb = db.SintaxisSQL() == esSQL_MySQL;
  // Indexes are sorted instead of the lines, so the list keeps its order for the ledger rows and
  // an error can still tell the line's place in it.
  std::vector<size_t> orden(renglones_.size());
  std::iota(orden.begin(), orden.end(), size_t{0});
  auto clave = [&](size_t n) {
    const RenglonConteo& r = renglones_[n];
    return std::make_tuple(r.idDeposito, r.idItem, r.idUnidad, capa(r));
  };
  // Two lines on one row are set in the order they were listed.
  std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return clave(a) < clave(b); });
  std::vector<Monto> reemplazadas(renglones_.size());
  std::vector<QString> unidades(renglones_.size());
  // The five marks are bound from llave, which must keep this order: inventory, warehouse, item,
  // unit, layer.
  const QString donde = QStringLiteral(" WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND idUnidad = ? "
                                       "AND ItemCapaCodigo = ?");
  // CantidadAnterior must be assigned before Cantidad: MariaDB evaluates a SET from left to right,
  // so the other way round it would copy the new quantity. A row holding 10 and counted as 8 ends
  // with CantidadAnterior 10 and Cantidad 8.
  const QString fijar = QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, idUsuario = ?, FechaAjuste = ?, "
                                       "CantidadAnterior = Cantidad, Cantidad = ?");
  // A line with a size pattern binds its counted cells; one without sets
  // every cell to 0 with no value to bind.
  QString ceros;
  for (int c = 1; c <= DatosPatron::kCeldas; ++c) ceros += QStringLiteral(", ") + Patrones::ColumnaCelda(c) + QStringLiteral(" = 0");
  // The two updates differ in their number of marks: this one expects the cell values between the
  // quantity and the key, the next one goes from the quantity straight to the key.
  clsSentenciaPreparada& ajustarCeldas = db.SentenciaReutilizableSilenciosa(
      fijar + Patrones::SQLActualizarCeldasLigadas(QStringLiteral("="), true) + donde);
  clsSentenciaPreparada& ajustarSinCeldas = db.SentenciaReutilizableSilenciosa(fijar + ceros + donde);
  clsSentenciaPreparada& leerAnterior = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("SELECT CantidadAnterior FROM Cantidades") + donde);

  // MariaDB compares codes without regard to case, SQLite exactly: the
  // look-ups below do as the engine does.
  auto plegar = [&](const QString& c) { return mariadb ? c.toCaseFolded() : c; };
  // Runs `prefijo` + "(marcas)" + `sufijo` over the values by blocks of
  // kBloque groups of `ancho` values, each block one query, handing every
  // row read to `fila`.
  constexpr qsizetype kBloque = 200;
  // With 450 values of width 1 it runs blocks of 200, 200 and 50. With no values it runs nothing
  // and answers true, so an empty IN list is never sent.
  auto porBloques = [&](const QVariantList& fijos, const QVariantList& valores, int ancho, const QString& prefijo,
                        const QString& sufijo, const std::function<void(const QSqlQuery&)>& fila) {
    const QString grupo = ancho == 1 ? QStringLiteral("?")
                                     : QLatin1Char('(') + QStringList(ancho, QStringLiteral("?")).join(QStringLiteral(", ")) +
                                           QLatin1Char(')');
    const qsizetype grupos = valores.size() / ancho;
    for (qsizetype desde = 0; desde < grupos; desde += kBloque) {
      const qsizetype cuantos = std::min(kBloque, grupos - desde);
      QVariantList v = fijos;
      // The fixed values go first because their marks stand in the prefix, ahead of the list. The
      // offset counts values, not groups, hence the product with ancho.
      v.append(valores.mid(desde * ancho, cuantos * ancho));
      // The text depends on the block only through its number of groups, so all full blocks of a
      // query share one statement and only a shorter last block needs another.
      const QString sql = prefijo + QStringList(cuantos, grupo).join(QStringLiteral(", ")) + sufijo;
      if (!db.SentenciaReutilizableSilenciosa(sql).Recorrer(v, fila)) return false;
    }
    return true;
  };

  // The kind and description of every item of the document, and the
  // principal unit of those with a line without unit.
  struct DatosItem {
    qint32 tipo = 0;
    QString descripcion;
  };
  QHash<QString, DatosItem> items;
  QHash<QString, QString> principales;
  {
    QVariantList codigos, sinUnidad;
    QSet<QString> vistos, vistosSinUnidad;
    for (const RenglonConteo& r : renglones_) {
      // The sets compare codes as written, so two spellings differing in case are both asked for;
      // on MariaDB their answers meet in one entry, since the maps are keyed through plegar.
      if (!vistos.contains(r.idItem)) vistos.insert(r.idItem), codigos << s.ValorStrg(r.idItem, false);
      if (r.idUnidad.trimmed().isEmpty() && !vistosSinUnidad.contains(r.idItem))
        vistosSinUnidad.insert(r.idItem), sinUnidad << s.ValorStrg(r.idItem, false);
    }
    if (!porBloques({}, codigos, 1, QStringLiteral("SELECT idItem, TipoItem, Descripcion FROM Items WHERE idItem IN ("),
                    QStringLiteral(")"), [&](const QSqlQuery& q) {
                      // The code read back is folded too, because MariaDB may find an item stored
                      // in another case than the line has it.
                      items.insert(plegar(q.value(0).toString()), {q.value(1).toInt(), q.value(2).toString()});
                    })) {
      motivo = error(db, QStringLiteral("No se pudieron leer los artículos del ajuste"));
      return false;
    }
    // Only items with a line whose unit is blank are asked for, and a unit made of spaces counts
    // as blank. If an item had several principal units, the last one read would stay.
    if (!porBloques({}, sinUnidad, 1,
                    QStringLiteral("SELECT idItem, idUnidad FROM ItemsUnidades WHERE EsPrincipal = ") + s.sTrue() +
                        QStringLiteral(" AND idItem IN ("),
                    QStringLiteral(")"), [&](const QSqlQuery& q) {
                      principales.insert(plegar(q.value(0).toString()), q.value(1).toString());
                    })) {
      motivo = error(db, QStringLiteral("No se pudieron leer las unidades principales del ajuste"));
      return false;
    }
  }
  // Gives an empty text when the item has no principal unit; the loop that sets the rows refuses
  // such a line.
  auto unidadDe = [&](const RenglonConteo& r) {
    if (!r.idUnidad.trimmed().isEmpty()) return r.idUnidad;
    return principales.value(plegar(r.idItem));
  };

  // What the stock rows of the simple items' lines hold now, read by
  // blocks of items of one warehouse, unit and lot (a look-up on a single
  // column is what both engines do fastest). On MariaDB the read locks the
  // rows, so nothing another station posts slips in before they are set;
  // SQLite holds the whole database since BEGIN.
  auto claveFila = [&](const QString& deposito, const QString& item, const QString& unidad, const QString& lote) {
    // The separator keeps neighbouring codes apart: without it, warehouse A with item B1 would
    // give the same key as warehouse AB with item 1. The inventory is left out because one run
    // works on a single inventory.
    return plegar(deposito) + QChar(0x1f) + plegar(item) + QChar(0x1f) + plegar(unidad) + QChar(0x1f) + plegar(lote);
  };
  QHash<QString, Monto> actuales;
  {
    // The groups in the order of their keys, so that two stations lock
    // alike; each with its items in the order of the lines.
    std::map<std::tuple<QString, QString, QString>, QVariantList> grupos;
    QSet<QString> vistas;
    for (size_t n : orden) {
      const RenglonConteo& r = renglones_[n];
      const auto hallado = items.constFind(plegar(r.idItem));
      // Unknown and non-simple items are passed over here without an error; the loop that sets the
      // rows refuses them, where the failing line can be named.
      if (hallado == items.constEnd() || hallado->tipo != 0) continue;
      const QString unidad = unidadDe(r);
      if (unidad.trimmed().isEmpty() || r.idDeposito.trimmed().isEmpty()) continue;
      const QString k = claveFila(r.idDeposito, r.idItem, unidad, capa(r));
      if (vistas.contains(k)) continue;
      vistas.insert(k);
      // Lines sharing warehouse, unit and layer become one query over their items. The map walks
      // its keys in order, which gives the fixed order of locking between groups.
      grupos[std::make_tuple(r.idDeposito, unidad, capa(r))] << s.ValorStrg(r.idItem, false);
    }
    const QString prefijo = QStringLiteral("SELECT idItem, Cantidad FROM Cantidades WHERE Inv = ? AND idDeposito = ? "
                                           "AND idUnidad = ? AND ItemCapaCodigo = ? AND idItem IN (");
    const QString sufijo = mariadb ? QStringLiteral(") FOR UPDATE") : QStringLiteral(")");
    for (const auto& [grupo, codigos] : grupos) {
      // Named references, not a structured binding: the lambda below uses
      // them, which clang before 16 does not accept.
      const QString& deposito = std::get<0>(grupo);
      const QString& unidad = std::get<1>(grupo);
      const QString& lote = std::get<2>(grupo);
      // The row callback returns nothing, so this flag carries an unreadable quantity out of it.
      // The run then stops; otherwise the row would pass for one not stored yet.
      bool legible = true;
      const bool leidas = porBloques(
          {s.ValorStrg(contexto.Inventario, false), s.ValorStrg(deposito, false), s.ValorStrg(unidad, false),
           s.ValorStrg(lote, false)},
          codigos, 1, prefijo, sufijo, [&](const QSqlQuery& q) {
            const std::optional<Monto> c = Monto::desdeVariant(q.value(1));
            if (!c) {
              legible = false;
              return;
            }
            // The query returns only item and quantity; the rest of the key comes from the group,
            // which is the same for every row of the answer.
            actuales.insert(claveFila(deposito, q.value(0).toString(), unidad, lote), *c);
          });
      if (!leidas || !legible) {
        motivo = error(db, QStringLiteral("No se pudo leer la existencia del ajuste"));
        return false;
      }
    }
  }

  for (size_t n : orden) {
    const RenglonConteo& r = renglones_[n];
    auto fallar = [&](const QString& porQue) {
      // n is the place in the list, not in the sorted order: the third line listed is reported as
      // 3 even when it is the first to be set.
      ErrorRenglonCantidad = static_cast<qint32>(n) + 1;
      motivo = porQue;
      return false;
    };
    // Only a simple item has a stock row of its own to set.
    const auto hallado = items.constFind(plegar(r.idItem));
    if (hallado == items.constEnd()) return fallar(AvisoExistencia(r, r.Descripcion, false));
    const QString descripcion = r.Descripcion.isEmpty() ? hallado->descripcion : r.Descripcion;
    if (hallado->tipo != 0) return fallar(AvisoExistencia(r, descripcion, true));
    const QString unidad = unidadDe(r);
    if (unidad.trimmed().isEmpty()) return fallar(AvisoExistencia(r, descripcion, false));
    const QVariantList llave{s.ValorStrg(contexto.Inventario, false), s.ValorStrg(r.idDeposito, false),
                             s.ValorStrg(r.idItem, false), s.ValorStrg(unidad, false),
                             s.ValorStrg(capa(r), false)};
    const bool conCeldas = !r.PatronActual.idPatron.isEmpty();
    clsSentenciaPreparada& ajustar = conCeldas ? ajustarCeldas : ajustarSinCeldas;
    // The values follow the marks of the update: user, date, quantity, the cells if there are any,
    // then the key. Without a valid date a null of date type is bound, so FechaAjuste is cleared.
    QVariantList valores{s.ValorStrg(contexto.Usuario),
                         fecha.isValid() ? QVariant(fecha) : QVariant(QMetaType::fromType<QDateTime>()),
                         monto(r.CantidadFisica)};
    if (conCeldas) Patrones::AgregarValoresCeldas(r.PatronActual, false, valores);
    valores += llave;
    const QString k = claveFila(r.idDeposito, r.idItem, unidad, capa(r));
    const auto leida = actuales.find(k);
    qint32 filas = 0;
    if (leida != actuales.end()) {
      // The row was read, and is held, above: what it held is what the
      // update replaces.
      if (!ajustar.Ejecutar(valores, &filas)) return fallar(error(db, AvisoExistencia(r, descripcion, false)));
      if (filas != 1) return fallar(AvisoExistencia(r, descripcion, false));
      // If a row holds 10 and two lines count it as 8 and then 12, the first replaces 10 and the
      // second replaces 8. Their ledger differences are -2 and +4, which add up to the real change
      // of +2.
      reemplazadas[n] = *leida;
    } else {
      // A row never stored held nothing: it is created empty and then set.
      // When another station created it meanwhile, the insert is refused
      // and the row, now there, is set as any other; what it replaced is
      // then read after the update, under its lock.
      QString fallaAlta;
      // For a missing row, the first pass updates nothing and inserts it with 0, and the second
      // sets it. If the row has appeared since the read, the first update finds it and nothing is
      // inserted. A refused insert is not final: its error is kept and told only if the second
      // update does not set exactly one row.
      for (int intento = 0; intento < 2; ++intento) {
        if (!ajustar.Ejecutar(valores, &filas)) return fallar(error(db, AvisoExistencia(r, descripcion, false)));
        if (filas != 0 || intento > 0) break;
        // Copying the key works because the insert lists its columns in the same order, with the
        // quantity last.
        QVariantList fila = llave;
        fila << monto(Monto(0));
        qint32 altas = 0;
        if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, "
                                                "ItemCapaCodigo, Cantidad) VALUES (?, ?, ?, ?, ?, ?)"),
                                 &altas, fila, {.avisarError = false}) ||
            altas != 1)
          fallaAlta = error(db, AvisoExistencia(r, descripcion, false));
      }
      if (filas != 1 && !fallaAlta.isEmpty()) return fallar(fallaAlta);
      if (filas != 1) return fallar(AvisoExistencia(r, descripcion, false));
      std::optional<Monto> anterior;
      // The update has just copied the old quantity into CantidadAnterior, so this gives 0 for a
      // row created here, or what another station had stored. No row or an unreadable value leaves
      // anterior empty and stops the run.
      if (!leerAnterior.Recorrer(llave, [&](const QSqlQuery& q) { anterior = Monto::desdeVariant(q.value(0)); }) ||
          !anterior)
        return fallar(error(db, QStringLiteral("No se pudo leer la existencia de ") + r.idItem));
      reemplazadas[n] = *anterior;
    }
    // A later line on the same row replaces what this one set.
    actuales.insert(k, r.CantidadFisica);
    unidades[n] = unidad;
    if (conCeldas && !Patrones::DescripcionCeldasExistencia(contexto.Inventario, capa(r), r.idItem, r.idDeposito, db,
                                                            r.PatronActual.idPatron))
      return fallar(error(db, QStringLiteral("No se pudo describir las celdas de ") + r.idItem));
  }
  // The resolved units are written into the lines only now that nothing can fail any more;
  // AgregarRenglones stores them as the unit of each ledger row.
  for (size_t n = 0; n < renglones_.size(); ++n) renglones_[n].idUnidad = unidades[n];
  reemplazadas_ = std::move(reemplazadas);
  return true;
}

// The class decides the document column, the kind, the book quantity, how the cost is worked out
// and whether a stock balance is stored. Rows are written in the order of the list.
bool RenglonesConteo::AgregarRenglones(clsDB& db, Clase clase, qint32 idDocumento, const QDateTime& fecha,
                                       const ContextoAjusteSistema& contexto, QString& motivo) const {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool ajuste = clase == Clase::Ajuste;
  // Refuses an adjustment whose stock rows were not set, or that gained a line afterwards, since
  // the replaced quantities are matched to the lines by index.
  if (ajuste && reemplazadas_.size() != renglones_.size()) {
    motivo = QStringLiteral("La existencia del ajuste no fue establecida");
    return false;
  }
  const QString p = QStringLiteral("?");
  // The marks must stay in the order of the values given to Ejecutar below. The two logical
  // columns are written into the text itself and take no value there.
  const QString sql = s.SentenciaInsertar(QStringLiteral("MovimientoInventario_A"),
                                          {{QStringLiteral("idCompania"), p},
                                           {QStringLiteral("idSedeCompania"), p},
                                           {QStringLiteral("Inv"), p},
                                           {QStringLiteral("Tipo"), p},
                                           {ajuste ? QStringLiteral("idAjuste") : QStringLiteral("idChequeo"), p},
                                           {QStringLiteral("Fecha"), p},
                                           {QStringLiteral("idItem"), p},
                                           {QStringLiteral("idDeposito"), p},
                                           {QStringLiteral("idUnidad"), p},
                                           {QStringLiteral("ItemCapaCodigo"), p},
                                           {QStringLiteral("Cant"), p},
                                           {QStringLiteral("CantAnterior"), p},
                                           {QStringLiteral("DiferenciaAjuste"), p},
                                           {QStringLiteral("CostoUnitario"), p},
                                           {QStringLiteral("CostoTotalNeto"), p},
                                           {QStringLiteral("TieneSaldoExistencia"), s.Logico(ajuste)},
                                           {QStringLiteral("SaldoExistencia"), p},
                                           {QStringLiteral("Valido"), s.sTrue()}});
  // Prepared once for all lines. A failed preparation is noticed inside the loop and told with the
  // first line; a document without lines writes nothing and answers true.
  auto sentencia = db.Preparar(sql, false);
  for (size_t n = 0; n < renglones_.size(); ++n) {
    const RenglonConteo& r = renglones_[n];
    const Monto anterior = ajuste ? reemplazadas_[n] : r.CantidadInventario;
    // With a cost of 2.50, 8 counted and 10 before, the difference is -2 for both classes, but the
    // total is -5.00 for an adjustment and 20.00 for a check.
    const auto diferencia = r.CantidadFisica.restar(anterior);
    // An adjustment's cost is that of what it changed; a check's, that of
    // what was found.
    const auto total = ajuste ? (diferencia ? r.CostoUnitario.multiplicar(*diferencia) : std::nullopt)
                              : r.CostoUnitario.multiplicar(r.CantidadFisica);
    if (!diferencia || !total) {
      motivo = QStringLiteral("La cantidad del renglón de ") + r.idItem + QStringLiteral(" está fuera de rango");
      return false;
    }
    qint32 filas = 0;
    // An adjustment stores the counted quantity as its balance, because that is what the stock row
    // holds after the line. A check does not move stock, so its balance is null.
    if (!sentencia ||
        !sentencia->Ejecutar({s.ValorStrg(contexto.Compania), s.ValorStrg(contexto.Sede),
                              s.ValorStrg(contexto.Inventario, false), ajuste ? kTipoAjuste : kTipoChequeo,
                              idDocumento, fecha, s.ValorStrg(r.idItem, false), s.ValorStrg(r.idDeposito),
                              s.ValorStrg(r.idUnidad, false), s.ValorStrg(capa(r), false), monto(r.CantidadFisica),
                              monto(anterior), monto(*diferencia), monto(r.CostoUnitario), monto(*total),
                              ajuste ? monto(r.CantidadFisica) : QVariant(QMetaType::fromType<qint32>())},
                             &filas) ||
        filas != 1) {
      ErrorRenglonCantidad = static_cast<qint32>(n) + 1;
      motivo = error(db, QStringLiteral("No se pudo guardar el movimiento de ") + r.idItem);
      return false;
    }
    // Only adjustment lines with a size pattern go on. The id of the ledger row is taken right
    // after its insert, before the calls that store the cells, so that it is still the one the
    // cells belong to.
    if (!ajuste || r.PatronActual.idPatron.isEmpty()) continue;
    // The counted cells (their text naming the cells that changed), the
    // book cells and the differences, each in its own row.
    const qint64 id = db.UltimoIdInsertado();
    Patrones patrones(db);
    const DatosPatron sinReferencia;
    // The id comes as 64 bits and is passed on as 32, so its range is checked before the casts.
    // The calls are chained, so the first one that fails keeps the following ones from running.
    const bool guardado =
        id > 0 && id <= INT32_MAX &&
        patrones.GuardarPatronMovimiento(static_cast<qint32>(id), r.PatronActual, r.PatronDiferencia, 1, true, db) !=
            Patrones::GuardadoCeldas::Fallo &&
        patrones.GuardarPatronMovimiento(static_cast<qint32>(id), r.PatronAnterior, sinReferencia, 2, false, db) !=
            Patrones::GuardadoCeldas::Fallo &&
        patrones.GuardarPatronMovimiento(static_cast<qint32>(id), r.PatronDiferencia, sinReferencia, 3, false, db) !=
            Patrones::GuardadoCeldas::Fallo;
    if (!guardado) {
      ErrorRenglonCantidad = static_cast<qint32>(n) + 1;
      motivo = error(db, QStringLiteral("No se pudieron guardar las celdas del movimiento de ") + r.idItem);
      return false;
    }
  }
  return true;
}
