/*
 * Turns count rows or negative stock rows into adjustment lines and merges them into a collection.
 * Leer runs one query in which the database already decides why an item is refused, then completes
 * lines lacking a unit row and loads pattern cells. Agregar passes the result to the collection,
 * and Construir chains both. The summary travels through these steps collecting refused items and
 * totals, and TextoResumen turns it into the notice. Leer clears that summary, so it has to come
 * before Agregar.
 */
#include "ajustes/ConstructorAjuste.h"

#include <QSqlQuery>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "RegistroServicios.h"
#include "ServiciosInventario.h"
#include "ajustes/LlenadoLineaAjuste.h"
#include "ajustes/clsRenglonAjuste.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {

// Why a row of the query gives no line; 0 when it gives one.
enum Rechazo { kNinguno = 0, kSeriales = 1, kCompuesto = 2, kOculto = 3, kConPatron = 4, kSinUnidad = 5 };

// Columns: 0-3 the key, 4 the quantities, 5 the book quantity, 6 the item's
// description, 7 its pattern, 8 the unit cost, 9 the reason it is refused;
// then, for the counts on SQLite, 10 how many counts the key has, 11 and 12
// the least and the greatest of them.
QString columnas(const clsSQLSyntaxEngine& s, const char* t, const QString& cantidades, bool conPatron) {
  // The first matching WHEN wins, so an item that needs serials and is also hidden is named only
  // under serials. The missing unit row is tested last because it is the one code that does not
  // refuse the row at once.
  return QStringLiteral(
             "%1.idDeposito, %1.idItem, %1.idUnidad, %1.ItemCapaCodigo, %2, C.Cantidad, I.Descripcion, I.idPatron, "
             "IU.CostoActual, CASE WHEN I.RequiereSeriales <> %3 THEN 1 WHEN I.TipoItem <> 0 THEN 2 WHEN I.Oculto "
             "<> %3 THEN 3 %4WHEN IU.idItem IS NULL THEN 5 ELSE 0 END AS Rechazo")
      .arg(QLatin1String(t), cantidades, s.sFalse(),
           conPatron ? QStringLiteral("WHEN I.idPatron IS NOT NULL THEN 4 ") : QString());
}

// A LEFT JOIN keeps the row when the unit and lot have no record; the null IU.idItem then yields
// code 5 instead of the row vanishing unnoticed.
QString uniones(const char* t) {
  return QStringLiteral(
             "LEFT JOIN ItemsUnidadesInvCapas IU ON IU.Inv = %1.Inv AND IU.idItem = %1.idItem AND IU.idUnidad = "
             "%1.idUnidad AND IU.ItemCapaCodigo = %1.ItemCapaCodigo")
      .arg(QLatin1String(t));
}

// An item refused in several warehouses or lots is named once, whatever the case of its letters.
void nombrar(QStringList& lista, const QString& item) {
  if (!lista.contains(item, Qt::CaseInsensitive)) lista.append(item);
}

QString capaDe(const QString& c) { return c.trimmed().isEmpty() ? QStringLiteral("DEF") : c; }

// The counts of one key, as the engine gives them ("3.25,4", or the sum
// "7.2500"), added exactly; no value when one cannot be read or the
// sum leaves the range.
std::optional<Monto> sumar(const QString& lista) {
  // "3.25,4" gives 3.25 + 4 = 7.25, and a lone sum such as "7.2500" passes through the same loop
  // as a single part.
  Monto total(0);
  for (QStringView parte : QStringView(lista).split(QLatin1Char(','))) {
    const std::optional<Monto> v = Monto::leerInvariante(parte.trimmed());
    const std::optional<Monto> t = v ? total.sumar(*v) : std::nullopt;
    if (!t) return std::nullopt;
    total = *t;
  }
  return total;
}

}  // namespace

ConstructorAjuste::ConstructorAjuste(clsDB& db, QString inventario)
    : db_(db), inventario_(std::move(inventario)) {
  // The lambda holds this, so it works with the db_ and inventario_ of the very object it was
  // created in.
  asegurar_ = [this](const QString& item, const QString& unidad, const QString& capa) {
    return RegistroServicios::obtener<ServiciosInventario>()->CompletarInfoItemInvCapa(
        item, inventario_, unidad, capa, false, db_, db_.Sintaxis());
  };
}

bool ConstructorAjuste::Leer(Origen origen, std::vector<LineaAjuste>& lineas, ResumenConstruccionAjuste& r) {
  r = {};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const bool sqlite = db_.SintaxisSQL() == esSQL_SQLite;
  QString sql;
  if (origen == Origen::Tomas) {
    // One row per key, its item, stock row and cost joined to the groups.
    // MariaDB adds the DECIMAL counts exactly. SQLite's SUM of them would be
    // a floating one: there a key counted once or twice (nearly every key)
    // gives its least and greatest count, added here, and only a key counted
    // in more areas lists its counts, in the same statement.
    QString aparte, cantidades = QStringLiteral("G.Cants");
    // These three extra columns land at positions 10 to 12 because they follow the ten of
    // columnas(); the row handler reads by position, so both must change together.
    if (sqlite) {
      aparte = QStringLiteral(", G.N, G.Menor, G.Mayor");
      // With one or two counts the CASE has no ELSE and gives null, which the row handler does not
      // read in that case.
      cantidades = QStringLiteral(
          "CASE WHEN G.N > 2 THEN (SELECT GROUP_CONCAT(T.Cant) FROM AjusteInventarioTomas T WHERE T.Inv = G.Inv "
          "AND T.idDeposito = G.idDeposito AND T.idItem = G.idItem AND T.idUnidad = G.idUnidad AND "
          "T.ItemCapaCodigo = G.ItemCapaCodigo) END");
    }
    sql = QStringLiteral("SELECT ") + columnas(s, "G", cantidades, true) + aparte +
          QStringLiteral(" FROM ((SELECT Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, ") +
          (sqlite ? QStringLiteral("COUNT(*) AS N, MIN(Cant) AS Menor, MAX(Cant) AS Mayor")
                  : QStringLiteral("SUM(Cant) AS Cants")) +
          QStringLiteral(
              " FROM AjusteInventarioTomas WHERE Inv = ? GROUP BY Inv, idDeposito, idItem, idUnidad, "
              "ItemCapaCodigo) G INNER JOIN Items I ON G.idItem = I.idItem) LEFT JOIN Cantidades C ON C.Inv = "
              "G.Inv AND C.idDeposito = G.idDeposito AND C.idItem = G.idItem AND C.idUnidad = G.idUnidad AND "
              "C.ItemCapaCodigo = G.ItemCapaCodigo ") +
          uniones("G");
  } else {
    // The WHERE already leaves out serial, compound and hidden items, so they are not named in the
    // summary for this origin. Items with a pattern are let through, since their cells can be read
    // from stock.
    sql = QStringLiteral("SELECT ") + columnas(s, "C", QStringLiteral("C.Cantidad"), false) +
          QStringLiteral(" FROM (Cantidades C INNER JOIN Items I ON C.idItem = I.idItem) ") + uniones("C") +
          QStringLiteral(" WHERE C.Inv = ? AND C.Cantidad < 0 AND I.TipoItem = 0 AND I.RequiereSeriales = %1 AND "
                         "I.Oculto = %1")
              .arg(s.sFalse());
  }

  std::vector<LineaAjuste> leidas;
  std::vector<size_t> sinCosto;
  // Both statements have a single placeholder, the inventory.
  const std::unique_ptr<clsSentenciaPreparada> q = db_.Preparar(sql, false);
  const bool ok = q && q->Recorrer({inventario_}, [&](const QSqlQuery& f) {
    LineaAjuste l;
    l.idDeposito = f.value(0).toString();
    l.idItem = f.value(1).toString();
    l.idUnidad = f.value(2).toString();
    l.ItemCapaCodigo = capaDe(f.value(3).toString());
    switch (f.value(9).toInt()) {
      case kSeriales:
        nombrar(r.Seriales, l.idItem);
        return;
      case kCompuesto:
        nombrar(r.Compuestos, l.idItem);
        return;
      case kOculto:
        nombrar(r.Ocultos, l.idItem);
        return;
      case kConPatron:
        // A count holds a total, no cells.
        nombrar(r.ConPatron, l.idItem);
        return;
      case kSinUnidad:
        sinCosto.push_back(leidas.size());
        break;
      default:
        break;
    }
    if (origen == Origen::Tomas) {
      std::optional<Monto> suma;
      const qint64 n = sqlite ? f.value(10).toLongLong() : 0;
      // With two counts, 3.25 and 4, least and greatest are added to give 7.25. With a single
      // count both columns hold the same number, so 0 is taken in place of the least or the count
      // would be doubled.
      if (sqlite && n <= 2) {
        const std::optional<Monto> mayor = Monto::desdeVariant(f.value(12));
        const std::optional<Monto> menor = n == 2 ? Monto::desdeVariant(f.value(11)) : Monto(0);
        if (mayor && menor) suma = mayor->sumar(*menor);
      } else {
        // Column 4 is the database's exact sum, or on SQLite the comma list of a key with three or
        // more counts.
        suma = sumar(clsRecordset::TextoDe(f.value(4)));
      }
      // A sum that cannot be formed drops the whole line rather than adjusting stock to part of
      // what was counted.
      if (!suma) {
        nombrar(r.FueraDeRango, l.idItem);
        return;
      }
      l.CantidadActual = *suma;
    }
    l.CantidadAnterior = clsRecordset::MontoDe(f.value(5));
    l.Descripcion = f.value(6).toString();
    const QString patron = f.value(7).toString();
    // The three patterns of a line share one id; their cells are filled further down, once the
    // rows are read.
    l.PatronActual.idPatron = l.PatronAnterior.idPatron = l.PatronDiferencia.idPatron = patron;
    l.CostoUnitario = clsRecordset::MontoDe(f.value(8));
    l.Valido = true;
    leidas.push_back(std::move(l));
  });
  if (!ok) {
    r.Motivo = QStringLiteral("No se pudieron leer los renglones: ") + db_.UltimoError().text().trimmed();
    return false;
  }
  // Counts the lines kept by the row handler: those refused there are not in it, those dropped
  // below for lack of a unit still are.
  r.Filas = static_cast<qint32>(leidas.size());

  std::vector<bool> fuera(leidas.size(), false);
  for (size_t i : sinCosto) {
    LineaAjuste& l = leidas[i];
    if (!asegurar_ || !asegurar_(l.idItem, l.idUnidad, l.ItemCapaCodigo)) {
      nombrar(r.SinUnidad, l.idItem);
      fuera[i] = true;
    }
  }
  LlenadoLineaAjuste llenado(db_, inventario_);
  for (size_t i = 0; i < leidas.size(); ++i) {
    LineaAjuste& l = leidas[i];
    // For the counts this loop loads nothing, because an item with a pattern was refused as
    // kConPatron.
    if (fuera[i] || l.PatronActual.idPatron.isEmpty()) continue;
    // Negative stock of an item with sizes: its own row's cells, all brought to 0.
    DatosPatron libro;
    if (!llenado.CeldasExistencia(l.idDeposito, l.idItem, l.idUnidad, l.ItemCapaCodigo, l.PatronActual.idPatron,
                                  libro)) {
      // Returning here leaves the caller's lineas untouched and Leido false, so no partial set of
      // lines can be added.
      r.Motivo = QStringLiteral("No se pudieron leer las celdas de ") + l.idItem;
      return false;
    }
    l.PatronAnterior = libro;
    l.PatronActual.C.fill(0);
    l.PatronActual.Cantidad = 0;
  }

  // In the order the database gave them; a refused row leaves no gap.
  size_t n = 0;
  // Closes the gaps in one pass: with the second of three lines refused, the third moves to index
  // 1 and n ends at 2. The n != i test avoids moving a line onto itself.
  for (size_t i = 0; i < leidas.size(); ++i)
    if (!fuera[i]) {
      if (n != i) leidas[n] = std::move(leidas[i]);
      ++n;
    }
  leidas.resize(n);
  lineas = std::move(leidas);
  r.Leido = true;
  return true;
}

void ConstructorAjuste::Agregar(clsRenglonAjuste& destino, const std::vector<LineaAjuste>& lineas,
                                ResumenConstruccionAjuste& r) {
  // The collection's own setting is kept and put back at the end, so lines the user adds later
  // announce merges as before.
  const bool avisar = destino.AvisarCondensado;
  destino.AvisarCondensado = false;
  // Reserves for the case in which no line merges, the most the collection can reach.
  destino.Reservar(destino.Renglones() + static_cast<qint32>(lineas.size()));
  for (const LineaAjuste& l : lineas) {
    // Goes in as a request to merge and comes back telling whether the line was merged, so it must
    // be set again for each line.
    bool condensar = true;
    // A result of 0 means the collection did not take the line; the run goes on with the others.
    if (destino.Agregar(l, condensar) == 0) {
      nombrar(r.FueraDeRango, l.idItem);
      continue;
    }
    if (condensar)
      ++r.Condensadas;
    else
      ++r.Agregadas;
  }
  destino.AvisarCondensado = avisar;
}

bool ConstructorAjuste::Construir(Origen origen, clsRenglonAjuste& destino, ResumenConstruccionAjuste& r) {
  std::vector<LineaAjuste> lineas;
  // On failure the collection has not been touched yet; the reason is in the summary.
  if (!Leer(origen, lineas, r)) return false;
  Agregar(destino, lineas, r);
  return true;
}

QString ConstructorAjuste::TextoResumen(Origen origen, const ResumenConstruccionAjuste& r) {
  if (!r.Leido) return r.Motivo;
  QStringList partes;
  // Tests both counters, so a run in which all lines merged reports 0 added plus the merged ones
  // instead of saying there was nothing. The lists of refused items follow in either case.
  if (r.Agregadas == 0 && r.Condensadas == 0)
    partes << (origen == Origen::Tomas ? QStringLiteral("No hay conteos de la toma física para ajustar.")
                                       : QStringLiteral("No hay existencias negativas para ajustar."));
  else
    partes << QStringLiteral("Renglones agregados: %1").arg(r.Agregadas);
  if (r.Condensadas > 0)
    partes << QStringLiteral("Renglones sumados a uno existente: %1").arg(r.Condensadas);
  const auto lista = [&partes](const QString& texto, const QStringList& items) {
    if (!items.isEmpty()) partes << texto + QLatin1Char('\n') + items.join(QStringLiteral(", "));
  };
  lista(LlenadoLineaAjuste::TextoSeriales(), r.Seriales);
  lista(LlenadoLineaAjuste::TextoCompuesto(), r.Compuestos);
  lista(LlenadoLineaAjuste::TextoOculto(), r.Ocultos);
  lista(QStringLiteral("Los artículos con patrón de tallas no se ajustan desde la toma física:"), r.ConPatron);
  lista(QStringLiteral("Este Item no tiene unidades o presentaciones autorizadas para este tipo de transacción:"),
        r.SinUnidad);
  lista(QStringLiteral("La cantidad está fuera de rango:"), r.FueraDeRango);
  return partes.join(QStringLiteral("\n\n"));
}
