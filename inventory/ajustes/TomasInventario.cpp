/*
 * Keeps the counted quantities of one inventory in AjusteInventarioTomas, keyed by area,
 * warehouse, item, unit and lot. Single counts and loads check the warehouse, the item and its
 * unit first, then write with the same statement, which adds to a key already counted. A load
 * checks all its rows before it writes any, and writes them in one transaction. Reading joins the
 * book quantity to each count, and a separate area can be filled with zero counts for stock nobody
 * counted. Refusals by a rule return Rechazado and database failures Fallido where a Resultado is
 * returned, with the reason in motivo.
 */
#include "ajustes/TomasInventario.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {

QVariant monto(const Monto& m) { return QVariant::fromValue(m); }

// A blank lot is stored as "DEF". Writing, reading and deleting all pass through here, so a key
// given without a lot finds the row it was saved under.
QString capa(const QString& c) {
  const QString t = c.trimmed();
  return t.isEmpty() ? QStringLiteral("DEF") : t;
}

// The columns of a count row as Listar and Leer read them.
const char* const kSelectFilas =
    "SELECT AIT.idArea, AIT.idDeposito, AIT.idItem, AIT.idUnidad, AIT.ItemCapaCodigo, AIT.Cant, C.Cantidad, "
    "Items.Descripcion AS DescI FROM (AjusteInventarioTomas AIT LEFT JOIN Items ON AIT.idItem = Items.idItem) "
    "LEFT JOIN Cantidades C ON (C.Inv = AIT.Inv AND C.idDeposito = AIT.idDeposito AND C.idItem = AIT.idItem "
    "AND C.idUnidad = AIT.idUnidad AND C.ItemCapaCodigo = AIT.ItemCapaCodigo) WHERE AIT.Inv = ? AND AIT.idArea = ?";

TomaInventario fila(const clsRecordset& rs) {
  TomaInventario t;
  t.Clave.Area = rs.Texto(QStringLiteral("idArea"));
  t.Clave.Deposito = rs.Texto(QStringLiteral("idDeposito"));
  t.Clave.Item = rs.Texto(QStringLiteral("idItem"));
  t.Clave.Unidad = rs.Texto(QStringLiteral("idUnidad"));
  t.Clave.Capa = rs.Texto(QStringLiteral("ItemCapaCodigo"));
  t.Descripcion = rs.Texto(QStringLiteral("DescI"));
  t.Cant = rs.MontoCampo(QStringLiteral("Cant"));
  // The left join gives null when the inventory has no such stock row, which keeps "no row" apart
  // from a book quantity of 0.
  if (!rs.EsNulo(QStringLiteral("Cantidad"))) t.Teorica = rs.MontoCampo(QStringLiteral("Cantidad"));
  return t;
}

}  // namespace

// Service and user are looked up when the returned function is called, not when it is built, so a
// function kept for long asks about whoever is the user at that moment.
TomasInventario::Verificar TomasInventario::DelUsuarioActual() {
  return [](qint32 permiso) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(
        permiso, UsuarioActual::nombre(), QStringLiteral("INVENTARIO"), false, false);
  };
}

TomasInventario::TomasInventario(clsDB& db, QString inventario) : db_(db), inventario_(std::move(inventario)) {}

// Gives an area its stored form, and the methods that take an area apply it, so differently typed
// names meet in the same rows: " pasillo 3 " becomes "PASILLO_3". Each inner blank turns into its
// own underscore, and a text of blanks gives an empty area, which the adding and emptying methods
// refuse.
QString TomasInventario::NormalizarArea(const QString& texto) {
  QString t = texto.trimmed().toUpper();
  for (QChar& c : t)
    if (c.isSpace()) c = QLatin1Char('_');
  // The cut comes last because upper-casing can lengthen a text ("ß" becomes "SS").
  return t.left(kLargoArea);
}

QString TomasInventario::AvisoItemNoValido() {
  return QStringLiteral(
      "El Item a agregar debe cumplir las siguientes condiciones:\n\nNo debe estar serializado\n"
      "No debe manejar inventario por patrones\nNo debe ser un Item compuesto");
}

// Without an error text from the database, que stands alone with no trailing colon.
QString TomasInventario::error(const QString& que) const {
  const QString e = db_.UltimoError().text().trimmed();
  return e.isEmpty() ? que : que + QStringLiteral(": ") + e;
}

// The query holds all the conditions, so an empty result covers an unknown code as well as an item
// of the wrong kind. Guardado only means "may be counted" here; nothing is written.
TomasInventario::Resultado TomasInventario::ItemValidoParaConteo(const QString& item, QString& motivo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND TipoItem = 0 AND "
                                       "RequiereSeriales = %1 AND idPatron IS NULL AND Inventariar = %2 AND "
                                       "Oculto = %1")
                            .arg(s.sFalse(), s.sTrue()),
                        {s.ValorStrg(item, false)}, {.avisarError = false})) {
    motivo = error(QStringLiteral("No se encuentra este artículo: ") + item);
    return Resultado::Fallido;
  }
  if (rs.Eof()) {
    motivo = AvisoItemNoValido();
    return Resultado::Rechazado;
  }
  return Resultado::Guardado;
}

// A false return has two meanings, told apart by fallo: true when the query failed, false when the
// warehouse was read and is not open to adjustments or to the user.
bool TomasInventario::depositoValido(const QString& deposito, QString& motivo, bool& fallo) {
  clsRecordset rs;
  // The inventory and warehouse go in first because condicionDeposito appends its own values, and
  // its text stands after these two placeholders.
  QVariantList valores{inventario_, deposito};
  const QString condicion = condicionDeposito(valores);
  fallo = !db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT D.idDeposito FROM Depositos D WHERE D.Inv = ? AND D.idDeposito = ? "
                                           "AND ") +
                                condicion,
                            valores, {.avisarError = false});
  if (fallo) {
    motivo = error(QStringLiteral("No se pudo leer el depósito ") + deposito);
    return false;
  }
  if (rs.Eof()) {
    motivo = QStringLiteral("El depósito %1 no está disponible para ajustes en este inventario.").arg(deposito);
    return false;
  }
  return true;
}

// The unit must be registered for the item in this inventory and open to adjustments. As in
// depositoValido, fallo tells a failed query from a refusal.
bool TomasInventario::unidadValida(const QString& item, const QString& unidad, QString& motivo, bool& fallo) {
  clsRecordset rs;
  fallo = !db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT idUnidad FROM ItemsUnidadesInv WHERE Inv = ? AND idItem = ? AND "
                                           "idUnidad = ? AND DisponibleAjuste = %1")
                                .arg(db_.Sintaxis().sTrue()),
                            {inventario_, item, unidad}, {.avisarError = false});
  if (fallo) {
    motivo = error(QStringLiteral("No se pudo leer la unidad ") + unidad);
    return false;
  }
  if (rs.Eof()) {
    motivo = QStringLiteral(
        "Este Item no tiene unidades o presentaciones autorizadas para este tipo de transacción");
    return false;
  }
  return true;
}

// Runs the checks that need no database first, then warehouse, item and unit; the first to fail
// decides the message, and nothing is written before all have passed.
TomasInventario::Resultado TomasInventario::Agregar(const ClaveToma& clave, const Monto& cantidad,
                                                    QString& motivo) {
  const QString area = NormalizarArea(clave.Area);
  const QString deposito = clave.Deposito.trimmed();
  const QString item = clave.Item.trimmed();
  const QString unidad = clave.Unidad.trimmed();
  if (area.isEmpty()) {
    motivo = QStringLiteral("Debe colocar primero un valor en el campo módulo");
    return Resultado::Rechazado;
  }
  if (item.isEmpty() || deposito.isEmpty() || unidad.isEmpty()) {
    motivo = QStringLiteral("Faltan el artículo, el depósito o la unidad del conteo.");
    return Resultado::Rechazado;
  }
  // A zero is refused here because a typed count must hold something; zero rows come from
  // IncluirCeros or from a sheet load.
  if (cantidad <= Monto(0)) {
    motivo = QStringLiteral("La cantidad contada debe ser mayor que cero.");
    return Resultado::Rechazado;
  }
  bool fallo = false;
  if (!depositoValido(deposito, motivo, fallo)) return fallo ? Resultado::Fallido : Resultado::Rechazado;
  // Any result but Guardado is passed on unchanged, with the motivo the check has set.
  if (const Resultado r = ItemValidoParaConteo(item, motivo); r != Resultado::Guardado) return r;
  if (!unidadValida(item, unidad, motivo, fallo)) return fallo ? Resultado::Fallido : Resultado::Rechazado;

  // Adds to what the key already holds: a count of 5 followed by one of 3 leaves 8, not 3.
  if (!db_.EjecutarSQLParam(sentenciaSumar(), nullptr, {inventario_, area, deposito, item, unidad, capa(clave.Capa), monto(cantidad)},
                            {.avisarError = false})) {
    motivo = error(QStringLiteral("No se pudo guardar el conteo de ") + item);
    return Resultado::Fallido;
  }
  return Resultado::Guardado;
}

// Text and values must be used together, in a query that names Depositos as D and has this
// condition after its own placeholders. Without a user the warehouse flags alone decide. With one,
// a user who has no row in UsuariosDepositos sees every open warehouse, while a user with some row
// sees only those assigned in the inventory.
QString TomasInventario::condicionDeposito(QVariantList& valores) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString c = QStringLiteral("D.Tipo = 0 AND D.DisponibleAjuste = %1 AND D.Sistema = %2").arg(s.sTrue(), s.sFalse());
  if (!usuario_.isEmpty()) {
    c += QStringLiteral(
        " AND (NOT EXISTS (SELECT 1 FROM UsuariosDepositos U WHERE U.idUsuario = ?) OR EXISTS (SELECT 1 FROM "
        "UsuariosDepositos U WHERE U.idUsuario = ? AND U.Inv = D.Inv AND U.idDeposito = D.idDeposito))");
    valores << s.ValorStrg(usuario_, false) << s.ValorStrg(usuario_, false);
  }
  return c;
}

// Takes seven values in column order, the quantity last. Both forms need a unique key over the six
// columns before it: without one, SQLite rejects the conflict clause and the other form would
// insert a second row instead of adding. excluded.Cant and VALUES(Cant) both mean the quantity the
// insert brought.
QString TomasInventario::sentenciaSumar() const {
  // The engine adds to the stored quantity itself: nothing read here can be
  // stale when another station counts the same key at once.
  const bool sqlite = db_.SintaxisSQL() == esSQL_SQLite;
  return QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                        "Cant) VALUES (?, ?, ?, ?, ?, ?, ?) ") +
         (sqlite ? QStringLiteral("ON CONFLICT (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo) DO UPDATE "
                                  "SET Cant = AjusteInventarioTomas.Cant + excluded.Cant")
                 : QStringLiteral("ON DUPLICATE KEY UPDATE Cant = Cant + VALUES(Cant)"));
}

// Refuses counts of zero or less, as Agregar does.
TomasInventario::Resultado TomasInventario::Cargar(const std::vector<ConteoCargado>& filas, QString& motivo) {
  return cargar(filas, false, motivo, nullptr);
}

// Takes the quantities as the sheet has them, zero and negative included, and tells the caller
// which row was refused, so it can be traced back to its sheet row.
TomasInventario::Resultado TomasInventario::CargarHoja(const std::vector<ConteoCargado>& filas, QString& motivo,
                                                       qsizetype* rechazada) {
  return cargar(filas, true, motivo, rechazada);
}

// Works in stages: normalize and check the rows in memory, read the open warehouses, read which
// items may be counted in which units, compare each row with both, then write. A refusal at any
// stage comes before the transaction, so it leaves the table unchanged. An empty load passes all
// stages and returns Guardado.
TomasInventario::Resultado TomasInventario::cargar(const std::vector<ConteoCargado>& filas, bool comoEstan,
                                                   QString& motivo, qsizetype* rechazada) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Stays -1 when the failure belongs to no single row, such as a query that could not run.
  if (rechazada) *rechazada = -1;
  // Also records the row as a side effect, so call it only for the row being reported. The index
  // counts from 0 and the message from 1: n = 4 sets rechazada to 4 and says "Renglón 5".
  const auto nombrar = [&](size_t n, const QString& porque) {
    if (rechazada) *rechazada = qsizetype(n);
    return QStringLiteral("Renglón %1 (%2): ").arg(n + 1).arg(filas[n].Clave.Item.trimmed()) + porque;
  };
  // Each row as the adding statement binds it, and the codes it is checked
  // by (upper case: codes compare without regard to case, as the tables do).
  struct Fila {
    // In the order sentenciaSumar binds them. Later steps pick values by position, 2 for the
    // warehouse, 3 for the item and 4 for the unit, so a change of order must reach them too.
    QVariantList valores;
    QString deposito;  // upper case
    QString unidadItem;  // unit and item, upper case
  };
  std::vector<Fila> cargadas;
  cargadas.reserve(filas.size());
  // Rows of a load mostly share their area, warehouse and unit.
  QHash<QString, QString> areas, mayusculas;
  // Remembers each conversion, so a repeated warehouse or unit is upper-cased once. Items skip it,
  // as they seldom repeat.
  const auto mayuscula = [&](const QString& t) {
    auto i = mayusculas.constFind(t);
    if (i == mayusculas.constEnd()) i = mayusculas.insert(t, t.toUpper());
    return *i;
  };
  for (size_t n = 0; n < filas.size(); ++n) {
    const ClaveToma& c = filas[n].Clave;
    auto a = areas.constFind(c.Area);
    if (a == areas.constEnd()) a = areas.insert(c.Area, NormalizarArea(c.Area));
    // Refers into the hash; it stays valid because nothing is inserted in areas until the next
    // turn of the loop.
    const QString& area = *a;
    const QString deposito = c.Deposito.trimmed();
    const QString item = c.Item.trimmed();
    const QString unidad = c.Unidad.trimmed();
    QString porque;
    if (area.isEmpty())
      porque = QStringLiteral("Debe colocar primero un valor en el campo módulo");
    else if (item.isEmpty() || deposito.isEmpty() || unidad.isEmpty())
      porque = QStringLiteral("Faltan el artículo, el depósito o la unidad del conteo.");
    else if (!comoEstan && filas[n].Cant <= Monto(0))
      porque = QStringLiteral("La cantidad contada debe ser mayor que cero.");
    if (!porque.isEmpty()) {
      motivo = nombrar(n, porque);
      return Resultado::Rechazado;
    }
    // The null character keeps unit and item apart in the joined key: "A" with "BC" and "AB" with
    // "C" would otherwise both read "ABC".
    cargadas.push_back({{inventario_, area, deposito, item, unidad, capa(c.Capa), monto(filas[n].Cant)},
                        mayuscula(deposito),
                        mayuscula(unidad) + QChar(0) + item.toUpper()});
  }

  // What may be counted, read once for the load: the warehouses open to
  // adjustments, and whether the load's items may be counted in their
  // units (open to adjustments).
  QSet<QString> depositos;
  {
    // condicionDeposito appends the user's values after the inventory, matching the order of the
    // placeholders.
    QVariantList deLaLista{inventario_};
    const QString condicion = condicionDeposito(deLaLista);
    clsSentenciaPreparada q(db_, QStringLiteral("SELECT D.idDeposito FROM Depositos D WHERE D.Inv = ? AND ") + condicion,
                            false);
    if (!q.Recorrer(deLaLista, [&](const QSqlQuery& r) {
          // Upper case, to match Fila::deposito.
          depositos.insert(clsRecordset::TextoDe(r.value(0)).toUpper());
        })) {
      motivo = error(QStringLiteral("No se pudieron leer los depósitos"));
      return Resultado::Fallido;
    }
  }
  // The distinct items of each unit.
  struct Grupo {
    QString unidad;
    // Parallel to claves: the same position is the same item, so both must grow together.
    QStringList items;
    QStringList claves;  // as Fila::unidadItem
  };
  std::vector<Grupo> grupos;
  {
    // Maps the upper-case unit to a position in grupos; a pointer would break when the vector
    // grows and moves its groups.
    QHash<QString, size_t> porUnidad;
    QSet<QString> vistos;
    for (const Fila& f : cargadas) {
      // An item repeated in the same unit, for instance in several areas or lots, is asked about
      // once.
      if (vistos.contains(f.unidadItem)) continue;
      vistos.insert(f.unidadItem);
      const QString u = mayuscula(f.valores[4].toString());
      auto g = porUnidad.constFind(u);
      if (g == porUnidad.constEnd()) {
        // The position is taken before the push_back, when the current size is the index the new
        // group will get.
        g = porUnidad.insert(u, grupos.size());
        grupos.push_back({f.valores[4].toString(), {}, {}});
      }
      grupos[*g].items << f.valores[3].toString();
      grupos[*g].claves << f.unidadItem;
    }
  }
  // The statements take a fixed number of items (the last one repeated to
  // fill them), so each is prepared once and kept by the connection. A
  // group whose items all may be counted in its unit is told by one count;
  // only a group that falls short reads which ones may.
  constexpr qsizetype kPorConsulta = 200;
  // Joins the item conditions of ItemValidoParaConteo with the unit conditions of unidadValida. A
  // rule changed in one place must change in the other, or loads and single counts would accept
  // different items.
  const QString condicion =
      QStringLiteral(" FROM ItemsUnidadesInv IUI INNER JOIN Items I ON I.idItem = IUI.idItem WHERE IUI.Inv = ? AND "
                     "IUI.idUnidad = ? AND IUI.DisponibleAjuste = %2 AND I.TipoItem = 0 AND I.RequiereSeriales = %1 "
                     "AND I.idPatron IS NULL AND I.Inventariar = %2 AND I.Oculto = %1 AND IUI.idItem IN (%3)")
          .arg(s.sFalse(), s.sTrue(), QStringList(kPorConsulta, QStringLiteral("?")).join(QStringLiteral(", ")));
  clsSentenciaPreparada& contar = db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT COUNT(*)") + condicion);
  clsSentenciaPreparada& leer = db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT IUI.idItem") + condicion);
  QSet<QString> contables;
  for (const Grupo& g : grupos) {
    for (qsizetype desde = 0; desde < g.items.size(); desde += kPorConsulta) {
      // With 450 items the blocks are 0 to 199, 200 to 399 and 400 to 449. In the last, positions
      // 450 to 599 repeat item 449; a repeat inside IN matches no further rows, so 50 is still the
      // count expected.
      const qsizetype hasta = std::min(desde + kPorConsulta, g.items.size());
      QVariantList claves{inventario_, g.unidad};
      for (qsizetype i = desde; i < desde + kPorConsulta; ++i) claves << g.items[std::min(i, hasta - 1)];
      // A value no block can expect: without a result row the comparison below fails and the items
      // are read one by one.
      qint64 halladas = -1;
      if (!contar.Recorrer(claves, [&](const QSqlQuery& r) { halladas = r.value(0).toLongLong(); })) {
        motivo = error(QStringLiteral("No se pudieron leer las unidades de los artículos"));
        return Resultado::Fallido;
      }
      // Equal numbers prove the whole block countable only while ItemsUnidadesInv has a single row
      // per inventory, item and unit, since a double row could hide a missing item.
      if (halladas == hasta - desde) {
        for (qsizetype i = desde; i < hasta; ++i) contables.insert(g.claves[i]);
        continue;
      }
      // Builds the key in the shape of Fila::unidadItem, unit, null character, item; any
      // difference would make valid rows look refused.
      const QString u = mayuscula(g.unidad) + QChar(0);
      if (!leer.Recorrer(claves, [&](const QSqlQuery& r) {
            contables.insert(u + clsRecordset::TextoDe(r.value(0)).toUpper());
          })) {
        motivo = error(QStringLiteral("No se pudieron leer las unidades de los artículos"));
        return Resultado::Fallido;
      }
    }
  }
  // Goes through the rows in their given order, so the refusal names the first one that fails.
  for (size_t n = 0; n < cargadas.size(); ++n) {
    const Fila& f = cargadas[n];
    if (depositos.contains(f.deposito) && contables.contains(f.unidadItem)) continue;
    // The reason, read for this row alone.
    const QString deposito = f.valores[2].toString();
    const QString item = f.valores[3].toString();
    QString porque;
    bool fallo = false;
    // The chain stops at the first check that fails, which has put its reason in porque. If all
    // three pass now, as when the data changed between the two reads, the general notice is used
    // instead.
    if (depositoValido(deposito, porque, fallo) && ItemValidoParaConteo(item, porque) == Resultado::Guardado &&
        unidadValida(item, f.valores[4].toString(), porque, fallo))
      porque = AvisoItemNoValido();
    motivo = nombrar(n, porque);
    return Resultado::Rechazado;
  }

  // The adding statement, prepared once and kept.
  const QString sql = sentenciaSumar();
  // The failed row counted from 1, so that 0 can mean no row failed and the transaction itself did
  // not complete.
  size_t fallida = 0;
  // One transaction for all rows matters because the statement adds: if half a load stayed behind,
  // loading it again would count that half twice.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Cleared inside the body, so a repeated run would not report the row of an earlier one.
    fallida = 0;
    clsSentenciaPreparada& sumar = db_.SentenciaReutilizableSilenciosa(sql);
    for (size_t n = 0; n < cargadas.size(); ++n) {
      if (!sumar.Ejecutar(cargadas[n].valores)) {
        fallida = n + 1;
        return false;
      }
      // Called after each row with the rows done and the total, while the transaction is still
      // open; a slow callback therefore keeps it open longer.
      if (avance_) avance_(n + 1, cargadas.size());
    }
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Guardado;
  // Row 3 failing leaves fallida at 3, and nombrar(2) names it "Renglón 3" and sets rechazada to
  // 2. With 0 the message names no row.
  motivo = error(fallida ? nombrar(fallida - 1, QStringLiteral("no se pudo guardar el conteo"))
                         : QStringLiteral("No se pudieron guardar los conteos"));
  return Resultado::Fallido;
}

// No value means the read failed; an inventory without counts gives an empty list.
std::optional<QStringList> TomasInventario::Areas() {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT DISTINCT idArea FROM AjusteInventarioTomas WHERE Inv = ? ORDER BY idArea"),
                        {inventario_}, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  QStringList l;
  for (; !rs.Eof(); rs.MoveNext()) l << rs.Texto(QStringLiteral("idArea"));
  return l;
}

// Adds the quantities of all rows whatever their unit. An area without rows gives 0; no value
// means the read failed or sumar could not give a sum.
std::optional<Monto> TomasInventario::TotalArea(const QString& area) {
  // Summed here, exactly, rather than by the engine's floating sum.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Cant FROM AjusteInventarioTomas WHERE Inv = ? AND idArea = ?"),
                        {inventario_, NormalizarArea(area)}, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  Monto total(0);
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::optional<Monto> t = total.sumar(rs.MontoCampo(QStringLiteral("Cant")));
    if (!t) return std::nullopt;
    total = *t;
  }
  return total;
}

bool TomasInventario::Listar(const QString& area, std::vector<TomaInventario>& filas, QString& motivo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QLatin1String(kSelectFilas) +
                            QStringLiteral(" ORDER BY AIT.idDeposito, AIT.idItem, AIT.idUnidad, AIT.ItemCapaCodigo"),
                        {inventario_, NormalizarArea(area)}, {.soloAvance = true, .avisarError = false})) {
    motivo = error(QStringLiteral("No se pudieron leer los conteos del area ") + area);
    return false;
  }
  // Emptied only after the query has opened, so a failed one leaves the caller's list as it was.
  filas.clear();
  for (; !rs.Eof(); rs.MoveNext()) filas.push_back(fila(rs));
  return true;
}

// Area and lot are normalized, but warehouse, item and unit are used as given, so pass a key as
// Listar returned it. A row that is gone also returns false, and t changes only on success.
bool TomasInventario::Leer(const ClaveToma& clave, TomaInventario& t, QString& motivo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QLatin1String(kSelectFilas) +
                            QStringLiteral(" AND AIT.idDeposito = ? AND AIT.idItem = ? AND AIT.idUnidad = ? AND "
                                           "AIT.ItemCapaCodigo = ?"),
                        {inventario_, NormalizarArea(clave.Area), clave.Deposito, clave.Item, clave.Unidad,
                         capa(clave.Capa)},
                        {.avisarError = false})) {
    motivo = error(QStringLiteral("No se pudo leer el conteo de ") + clave.Item);
    return false;
  }
  if (rs.Eof()) {
    motivo = QStringLiteral("El conteo ya no existe.");
    return false;
  }
  t = fila(rs);
  return true;
}

// The number of deleted rows shows whether the count was still there: 0 means it was removed in
// the meantime, which is reported as a refusal and not as a database failure.
TomasInventario::Resultado TomasInventario::Quitar(const ClaveToma& clave, QString& motivo) {
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM AjusteInventarioTomas WHERE Inv = ? AND idArea = ? AND "
                                           "idDeposito = ? AND idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"),
                            &filas,
                            {inventario_, NormalizarArea(clave.Area), clave.Deposito, clave.Item, clave.Unidad,
                             capa(clave.Capa)},
                            {.avisarError = false})) {
    motivo = error(QStringLiteral("No se pudo quitar el conteo de ") + clave.Item);
    return Resultado::Fallido;
  }
  if (filas != 1) {
    motivo = QStringLiteral("El conteo ya no existe.");
    return Resultado::Rechazado;
  }
  return Resultado::Guardado;
}

// Rebuilds the AreaCeros area with a zero count for every matching stock row that no other area
// has counted. Filters left blank do not narrow the choice.
bool TomasInventario::IncluirCeros(const FiltroCeros& filtro, qint32& agregadas, QString& motivo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral(
                    "INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                    "Cant) SELECT C.Inv, ?, C.idDeposito, C.idItem, C.idUnidad, C.ItemCapaCodigo, 0 FROM (Cantidades C "
                    "INNER JOIN Depositos D ON (D.Inv = C.Inv AND D.idDeposito = C.idDeposito)) INNER JOIN Items I ON "
                    "I.idItem = C.idItem WHERE C.Inv = ? AND D.Tipo = 0 AND I.TipoItem = 0 AND I.RequiereSeriales = %1 "
                    "AND I.idPatron IS NULL AND I.Inventariar = %2 AND I.Oculto = %1")
                    .arg(s.sFalse(), s.sTrue());
  // The values follow the placeholders of the finished text: area in the SELECT list, inventory,
  // the optional brand and department, and the area again in NOT EXISTS. A new filter must add its
  // text and its value at the same point.
  QVariantList valores{AreaCeros(), inventario_};
  if (!filtro.Marca.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND I.idMarca = ?");
    valores << filtro.Marca.trimmed();
  }
  if (!filtro.Departamento.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND I.idDepartamento = ?");
    valores << filtro.Departamento.trimmed();
  }
  // Compares the full stock key, lot included: an item counted in one lot still gets a zero row
  // for its other lots.
  sql += QStringLiteral(
      " AND NOT EXISTS (SELECT 1 FROM AjusteInventarioTomas T WHERE T.Inv = C.Inv AND T.idArea <> ? AND "
      "T.idDeposito = C.idDeposito AND T.idItem = C.idItem AND T.idUnidad = C.idUnidad AND "
      "T.ItemCapaCodigo = C.ItemCapaCodigo)");
  valores << AreaCeros();

  qint32 filas = 0;
  // The old rows must go first, because this is a plain insert and would collide with them on the
  // key. Doing both in one transaction keeps the earlier area when the insert fails.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    filas = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM AjusteInventarioTomas WHERE Inv = ? AND idArea = ?"),
                              nullptr, {inventario_, AreaCeros()}, {.avisarError = false}))
      return false;
    return db_.EjecutarSQLParam(sql, &filas, valores, {.avisarError = false});
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    motivo = error(QStringLiteral("No se pudo crear el area ") + AreaCeros());
    return false;
  }
  // Set only on success; after a failure the caller's number is unchanged.
  agregadas = filas;
  return true;
}

// An empty function counts as no permission.
bool TomasInventario::PuedeVaciarArea(const Verificar& verificar) const {
  return verificar && verificar(kPermisoVaciarArea);
}

// Asks for the permission itself, so the rule also holds for a caller that did not try
// PuedeVaciarArea first. An area without counts is a success with borradas at 0.
TomasInventario::Resultado TomasInventario::VaciarArea(const QString& area, const Verificar& verificar,
                                                       qint32& borradas, QString& motivo) {
  if (!PuedeVaciarArea(verificar)) {
    motivo = QStringLiteral("No tiene permiso para eliminar los conteos de un área.");
    return Resultado::Rechazado;
  }
  const QString a = NormalizarArea(area);
  if (a.isEmpty()) {
    motivo = QStringLiteral("Debe colocar primero un valor en el campo módulo");
    return Resultado::Rechazado;
  }
  qint32 filas = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    filas = 0;
    return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM AjusteInventarioTomas WHERE Inv = ? AND idArea = ?"),
                                &filas, {inventario_, a}, {.avisarError = false});
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    motivo = error(QStringLiteral("No se pudieron eliminar los conteos del area ") + a);
    return Resultado::Fallido;
  }
  borradas = filas;
  return Resultado::Guardado;
}
