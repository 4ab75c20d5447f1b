/*
 * Reads the history of an item, a department, a department class or a brand from the database:
 * stock movements, sales, daily stock, average costs and prices, totals per day or month, and
 * rankings. The dated queries take their range through CondicionFechas, and those that join Ventas
 * add CondicionVentas, so the same test of what counts as a sale holds in them. A reader walks its
 * recordset once, fills the result the caller passes in, and returns false when the query cannot
 * be opened; LeerMovimientos and LeerVentasItem also return false when an amount cannot be worked
 * out. No result is kept between calls: what the methods share is the connection db_ and the codes
 * compania_ and inventario_ they filter by.
 */
#include "historial/ConsultasHistorial.h"

#include <QStringList>

#include <cmath>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "stock/UnidadesInventario.h"

namespace {

// Serves two comparisons: the client code that LeerVentasItem leaves blank, and the unit code
// UnidadPrincipal falls back to.
const QString kDefecto = QStringLiteral("DEF");

// Keeps a database null apart from a stored zero, so a row with no cost is not shown as costing 0
// and a null total can be left out of a sum.
std::optional<Monto> MontoONulo(const clsRecordset& rs, const QString& campo) {
  if (rs.EsNulo(campo)) return std::nullopt;
  return rs.MontoCampo(campo);
}

// A null gives an invalid QDate. When the recordset cannot read the value as a date and time, the
// first ten characters are tried as an ISO day, so a text starting with "2024-03-01" still gives 1
// March 2024.
QDate Dia(const clsRecordset& rs, const QString& campo) {
  const QVariant v = rs.Valor(campo);
  if (v.isNull()) return {};
  const QDateTime f = rs.FechaHora(campo);
  if (f.isValid()) return f.date();
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The stored text form of a date and time read without a format parser: a
// history of a busy item reads hundreds of them at once.
QDateTime FechaHora(const clsRecordset& rs, const QString& campo) {
  const QVariant v = rs.Valor(campo);
  // Only text is read by hand; a value the driver already delivers as another type goes straight
  // to the recordset's own conversion at the end.
  if (v.typeId() == QMetaType::QString) {
    const QString t = v.toString();
    // The shape is checked before any digit is read: exactly 19 characters, as in "2024-03-01
    // 14:05:09". A text with fractions of a second or with a T between day and time does not match
    // and takes the slower path.
    if (t.size() == 19 && t[4] == u'-' && t[7] == u'-' && t[10] == u' ' && t[13] == u':' && t[16] == u':') {
      auto n = [&t](int desde, int largo) {
        int r = 0;
        for (int i = desde; i < desde + largo; ++i) {
          const int d = t[i].unicode() - u'0';
          if (d < 0 || d > 9) return -1;
          r = r * 10 + d;
        }
        return r;
      };
      // The offsets follow the shape just checked: the year at 0, month at 5, day at 8, hour at
      // 11, minute at 14 and second at 17.
      const QDate d(n(0, 4), n(5, 2), n(8, 2));
      const QTime h(n(11, 2), n(14, 2), n(17, 2));
      // Digits in the right places can still name an impossible day or time, such as month 13.
      // Those are not returned from here but left to the recordset below.
      if (d.isValid() && h.isValid()) return QDateTime(d, h);
    }
  }
  return rs.FechaHora(campo);
}

// The ledger kinds the history counts as entries and as exits.
bool EsEntrante(int tipo) { return tipo == 0 || tipo == 3 || tipo == 8; }
// The two sets do not overlap, so a movement is an entry, an exit or neither. LeerMovimientos
// skips a kind in neither set, such as 4.
bool EsSaliente(int tipo) { return tipo == 1 || tipo == 2 || tipo == 9; }

}  // namespace

// Puts a reversed range in order: from 10 March to 1 March becomes 1 to 10 March. With either day
// invalid there is nothing to compare, and the range comes back as it was.
RangoHistorial ConsultasHistorial::Ordenado(const RangoHistorial& r) {
  if (r.desde.isValid() && r.hasta.isValid() && r.desde > r.hasta) return {r.hasta, r.desde};
  return r;
}

// Builds a half-open test that takes in the whole last day. For 1 to 31 March it asks for dates
// from 1 March 00:00 and before 1 April 00:00, so a row of 31 March at 23:59 counts. A range of a
// single day works the same way. Both days should be valid, as there is no open-ended form. The
// column goes into the SQL as given, so it must be a column name or expression and not a value.
QString ConsultasHistorial::CondicionFechas(const clsSQLSyntaxEngine& s, const QString& columna,
                                            const RangoHistorial& rango) {
  const RangoHistorial r = Ordenado(rango);
  return QStringLiteral("(") + columna + QStringLiteral(" >= ") + s.Fecha(QDateTime(r.desde, QTime(0, 0)), false) +
         QStringLiteral(" AND ") + columna + QStringLiteral(" < ") +
         s.Fecha(QDateTime(r.hasta.addDays(1), QTime(0, 0)), false) + QStringLiteral(")");
}

QString ConsultasHistorial::CondicionTiposMovimiento(const TiposMovimientoHistorial& t) {
  QStringList partes;
  if (t.entrada) partes << QStringLiteral("M.Tipo = 0");
  if (t.venta) partes << QStringLiteral("M.Tipo = 2");
  if (t.salida) partes << QStringLiteral("M.Tipo = 1");
  // With no kind chosen the condition must still be valid SQL after an AND, and it must match
  // nothing rather than everything.
  if (partes.isEmpty()) return QStringLiteral("(1 = 0)");
  // The parentheses are needed because the callers join this with AND, which binds tighter than
  // OR. Without them the company and date tests would apply to only one of the kinds.
  return QStringLiteral("(") + partes.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

// Keeps the sales of this company that are completed and not annulled. The text names the alias V,
// so a query that uses it must give Ventas that alias.
QString ConsultasHistorial::CondicionVentas(const clsSQLSyntaxEngine& s) const {
  return QStringLiteral("V.idCompania = ") + s.Strg(compania_, false) + QStringLiteral(" AND V.VentaRealizada = ") +
         s.Logico(true) + QStringLiteral(" AND V.Anulado = ") + s.Logico(false);
}

// Builds the movement list as two SELECTs joined by UNION ALL. The first fills CantC and
// CostoUnitarioC with NULL, and LeerMovimientos tells the item's own rows from component rows by
// that. The second takes only components held in unidadPrincipal. The final ORDER BY applies to
// the whole union and so uses the output column names without an alias.
QString ConsultasHistorial::SQLMovimientos(const QString& idItem, const QString& unidadPrincipal,
                                           const RangoHistorial& r, const TiposMovimientoHistorial& t) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Both halves of the union must list the same columns in the same order, so they share this
  // text. A column added here appears in both.
  const QString columnas = QStringLiteral(
      "M.Tipo, M.idMovimientoInventario, M.idUnidad, M.Fecha, M.CostoUnitario, M.PrecioUnitario, "
      "M.DescuentoUnitario, M.Cant, M.idIngreso, M.idEgreso, M.idVenta, ");
  // The same company, date and kind tests are appended to each half; a filter put in only one
  // would make own rows and component rows follow different rules.
  const QString comunes = QStringLiteral(" AND M.idCompania = ") + s.Strg(compania_, false) + QStringLiteral(" AND ") +
                          CondicionFechas(s, QStringLiteral("M.Fecha"), r) + QStringLiteral(" AND ") +
                          CondicionTiposMovimiento(t);
  // Two branches instead of one OR across the join, so each is read through
  // its own index: the item's own rows (shown once, whatever components a
  // composite of its own holds) and the composites' rows that hold it.
  return QStringLiteral("SELECT ") + columnas +
         QStringLiteral("NULL AS CantC, NULL AS CostoUnitarioC FROM MovimientoInventario_A M WHERE M.idItem = ") +
         s.Strg(idItem, false) + comunes + QStringLiteral(" UNION ALL SELECT ") + columnas +
         QStringLiteral(
             "C.Cant AS CantC, C.CostoUnitario AS CostoUnitarioC FROM MovimientoInventario_A M INNER JOIN "
             "MovimientoInventario_CompuestoDetalle_A C ON M.idMovimientoInventario = C.idMovimientoInventario "
             "WHERE C.idItem = ") +
         s.Strg(idItem, false) + QStringLiteral(" AND C.idUnidad = ") + s.Strg(unidadPrincipal, false) +
         QStringLiteral(" AND M.idItem <> ") + s.Strg(idItem, false) + comunes +
         QStringLiteral(" ORDER BY Fecha DESC, idMovimientoInventario DESC");
}

// Turns the ledger lines into rows and counts entries and exits as it goes. The result is written
// directly into m, so after a false from the middle of the loop m can hold the rows read so far
// and should not be used.
bool ConsultasHistorial::LeerMovimientos(const QString& idItem, const QString& unidadPrincipal,
                                         const RangoHistorial& r, const TiposMovimientoHistorial& t,
                                         MargenHistorial margen, MovimientosHistorial& m) const {
  m = MovimientosHistorial{};
  clsRecordset rs;
  if (!db_.AbrirRs(rs, SQLMovimientos(idItem, unidadPrincipal, r, t), {.soloAvance = true})) return false;
  const QString cTipo = QStringLiteral("Tipo"), cCodigo = QStringLiteral("idMovimientoInventario"),
                cUnidad = QStringLiteral("idUnidad"), cFecha = QStringLiteral("Fecha"),
                cCosto = QStringLiteral("CostoUnitario"), cPrecio = QStringLiteral("PrecioUnitario"),
                cDesc = QStringLiteral("DescuentoUnitario"), cCant = QStringLiteral("Cant"),
                cCantC = QStringLiteral("CantC"), cCostoC = QStringLiteral("CostoUnitarioC");
  for (; !rs.Eof(); rs.MoveNext()) {
    const int tipo = rs.Valor(cTipo).toInt();
    const bool entra = EsEntrante(tipo);
    if (!entra && !EsSaliente(tipo)) continue;
    FilaMovimientoHistorial f;
    f.tipo = tipo;
    f.codigo = rs.Valor(cCodigo).toLongLong();
    f.fecha = FechaHora(rs, cFecha);
    f.idIngreso = rs.Valor(QStringLiteral("idIngreso"));
    f.idEgreso = rs.Valor(QStringLiteral("idEgreso"));
    f.idVenta = rs.Valor(QStringLiteral("idVenta"));
    const QString unidad = rs.Texto(cUnidad);
    // The unit is set only when it differs from the main one, ignoring case, so an empty idUnidad
    // means the main unit. On a component row the unit read here is that of the composite's line,
    // not of the component.
    if (unidad.compare(unidadPrincipal, Qt::CaseInsensitive) != 0) f.idUnidad = unidad;
    // Only the composite half of the union can give a CantC, so a value there marks the item as a
    // component of what was moved.
    f.componente = !rs.EsNulo(cCantC);
    // For a component the cost comes from its own detail line; the ledger line holds the cost of
    // the whole composite.
    f.costoUnitario = MontoONulo(rs, f.componente ? cCostoC : cCosto);
    if (tipo == 2) {
      // The net price is the unit price less the unit discount. On a component row both belong to
      // the composite, so precioNeto is the composite's price.
      const Monto neto = rs.MontoCampo(cPrecio) - rs.MontoCampo(cDesc);
      f.precioNeto = neto;
      const Monto costo = rs.MontoCampo(cCosto);
      // The margin divides by the price or by the cost, so both must differ from zero. Component
      // rows get none, since the price and cost read here are those of the composite.
      if (!f.componente && !costo.esCero() && !neto.esCero()) {
        const double c = static_cast<double>(costo.diezmilesimas());
        const double p = static_cast<double>(neto.diezmilesimas());
        // Both amounts are in the same scaled units, so the scale cancels out. With a cost of 60
        // and a net price of 80, the margin on price is 1 - 60/80 = 0.25 and the margin on cost is
        // (80 - 60)/60 = 0.3333 after the rounding below.
        const double v = margen == MargenHistorial::SobrePrecio ? 1.0 - c / p : (p - c) / c;
        f.margen = std::round(v * 10000.0) / 10000.0;
      }
    }
    Monto cant = rs.MontoCampo(cCant);
    if (f.componente) {
      // The ledger counts composites and CantC says how much of the item each one holds: 3
      // composites with 2 each move 6. If the product cannot be given, the whole read fails
      // instead of showing a wrong quantity.
      const std::optional<Monto> p = cant.multiplicar(rs.MontoCampo(cCantC));
      if (!p) return false;
      cant = *p;
    }
    // Only one of entra and sale is set per row. Kinds in neither set were skipped above, so the
    // else branch holds exits alone.
    if (entra) {
      f.entra = cant;
      ++m.entradas;
    } else {
      f.sale = cant;
      ++m.salidas;
    }
    m.filas << std::move(f);
  }
  return true;
}

// Lists the item's sale lines, newest first, with their totals. The document is joined with an
// outer join and its Tipo = 0 test stands in the ON part; moved to the WHERE, that test would drop
// the sales that have no such document.
bool ConsultasHistorial::LeerVentasItem(const QString& idItem, const QString& unidadPrincipal,
                                        const RangoHistorial& r, VentasHistorial& v) const {
  v = VentasHistorial{};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sql =
      QStringLiteral(
          "SELECT M.idMovimientoInventario AS Codigo, D.PrefijoNumero AS PrefijoFact, D.Numero AS NumeroFact, "
          "V.idVenta AS CodigoVenta, M.Cant, M.idUnidad, M.CostoUnitario, M.PrecioUnitario, M.DescuentoUnitario, "
          "M.PrecioTotalNeto, V.FechaValidacion AS Fecha, V.idCliente AS CodigoCliente, C.Descripcion AS "
          "NombreCliente FROM MovimientoInventario_A M INNER JOIN Ventas V ON M.idVenta = V.idVenta INNER JOIN "
          "Clientes C ON V.idCliente = C.idCliente LEFT OUTER JOIN Documentos D ON D.idVenta = V.idVenta AND "
          "D.Tipo = 0 WHERE ") +
      CondicionVentas(s) + QStringLiteral(" AND M.idItem = ") + s.Strg(idItem, false) + QStringLiteral(" AND ") +
      CondicionFechas(s, QStringLiteral("V.FechaValidacion"), r) +
      QStringLiteral(" ORDER BY V.FechaValidacion DESC, M.idMovimientoInventario DESC");
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  // Rows and totals build up in a local result that is moved into v only at the end. If the sum
  // fails halfway, v stays empty as it was reset above, not half filled.
  VentasHistorial leido;
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaVentaHistorial f;
    f.codigo = rs.Valor(QStringLiteral("Codigo")).toLongLong();
    f.venta = rs.Valor(QStringLiteral("CodigoVenta")).toLongLong();
    f.fecha = FechaHora(rs, QStringLiteral("Fecha"));
    // A sale without a joined document has a null number and keeps factura empty.
    if (!rs.EsNulo(QStringLiteral("NumeroFact")))
      f.factura = FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoFact")), rs.Texto(QStringLiteral("NumeroFact")));
    const QString cliente = rs.Texto(QStringLiteral("CodigoCliente"));
    // The default client is treated as no client: its code and name stay empty in the row.
    if (cliente.compare(kDefecto, Qt::CaseInsensitive) != 0) {
      f.cliente = cliente;
      f.nombreCliente = rs.Texto(QStringLiteral("NombreCliente"));
    }
    f.cant = rs.MontoCampo(QStringLiteral("Cant"));
    const QString unidad = rs.Texto(QStringLiteral("idUnidad"));
    // Lines in the main unit add to unidadesSimples; lines in another unit carry its code and stay
    // out of that count, because nothing here converts them. Sales of 5 in the main unit and 2 in
    // another give 5.
    if (unidad.compare(unidadPrincipal, Qt::CaseInsensitive) != 0)
      f.idUnidad = unidad;
    else
      leido.unidadesSimples += f.cant.aEntero64();
    f.costoUnitario = MontoONulo(rs, QStringLiteral("CostoUnitario"));
    f.precioUnitario = MontoONulo(rs, QStringLiteral("PrecioUnitario"));
    f.descuentoUnitario = MontoONulo(rs, QStringLiteral("DescuentoUnitario"));
    f.precioTotalNeto = MontoONulo(rs, QStringLiteral("PrecioTotalNeto"));
    // A null total stays null in the row and adds nothing to the sum. A sum that cannot be given
    // ends the read with false.
    if (f.precioTotalNeto) {
      const std::optional<Monto> t = leido.total.sumar(*f.precioTotalNeto);
      if (!t) return false;
      leido.total = *t;
    }
    leido.filas << std::move(f);
  }
  v = std::move(leido);
  return true;
}

// Gives one point per snapshot day with the stock summed over the warehouses that pass the Tipo
// and ExistenciaReal tests. Without a unit, quantities are converted by their multiplier: 2 boxes
// of 12 and 5 singles make 29. With a unit, only that unit's quantity is summed, unconverted. A
// day without a matching snapshot has no point, not a zero.
bool ConsultasHistorial::LeerExistenciasDia(const QString& idItem, const QString& unidad, const RangoHistorial& r,
                                            SerieHistorial& serie) const {
  // Only the points are cleared; anything else the caller set in the series stays.
  serie.puntos.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Only this inventory's snapshots: the warehouse codes of one inventory
  // are repeated in the others, and their stock is not this one's.
  QString sql = unidad.isEmpty()
                    ? QStringLiteral(
                          "SELECT II.Dia, SUM(D.Cantidad * IU.Multiplicador) AS SumaExistencia FROM "
                          "InstantaneasInventario_Detalle D INNER JOIN ItemsUnidades IU ON D.idItem = IU.idItem AND "
                          "D.idUnidad = IU.idUnidad ")
                    : QStringLiteral(
                          "SELECT II.Dia, SUM(D.Cantidad) AS SumaExistencia FROM InstantaneasInventario_Detalle D ");
  // Warehouses are matched on inventory and code together, since the code alone could match a
  // warehouse of another inventory.
  sql += QStringLiteral(
             "INNER JOIN InstantaneasInventario II ON D.Codigo = II.Codigo INNER JOIN Depositos P ON P.Inv = II.Inv "
             "AND P.idDeposito = D.idDeposito WHERE D.idItem = ") +
         s.Strg(idItem, false) + QStringLiteral(" AND II.Inv = ") + s.Strg(inventario_, false) +
         QStringLiteral(" AND P.Tipo = 0 AND P.ExistenciaReal = ") + s.Logico(true) + QStringLiteral(" AND ") +
         CondicionFechas(s, QStringLiteral("II.Dia"), r);
  // This extends the WHERE part, so it has to come before the GROUP BY is added.
  if (!unidad.isEmpty()) sql += QStringLiteral(" AND D.idUnidad = ") + s.Strg(unidad, false);
  sql += QStringLiteral(" GROUP BY II.Dia ORDER BY II.Dia");
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    PuntoHistorial p;
    p.dia = Dia(rs, QStringLiteral("Dia"));
    p.valor = rs.MontoCampo(QStringLiteral("SumaExistencia"));
    serie.puntos << p;
  }
  return true;
}

// Gives average unit cost per day from receipts, or average cost and net price per day from sales.
// With receipts as the source, the price series stays empty.
bool ConsultasHistorial::LeerCostosPrecios(const QString& idItem, const QString& unidad, FuenteCostosHistorial fuente,
                                           const RangoHistorial& r, CostosPreciosHistorial& c) const {
  c.costo.puntos.clear();
  c.precio.puntos.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString item = QStringLiteral("M.idItem = ") + s.Strg(idItem, false) + QStringLiteral(" AND M.idUnidad = ") +
                       s.Strg(unidad, false);
  QString sql;
  if (fuente == FuenteCostosHistorial::Entradas) {
    // The point stands on the document's day; the lines are chosen by
    // their own date.
    const QString dia = s.FechaDia(QStringLiteral("I.FechaValidacion"));
    // The day expression is repeated in SELECT, GROUP BY and ORDER BY, and the three must stay the
    // same so that each group is exactly one day.
    sql = QStringLiteral("SELECT ") + dia +
          QStringLiteral(
              " AS Dia, AVG(M.CostoUnitario) AS Costo FROM MovimientoInventario_A M INNER JOIN IngresoMercancia I ON "
              "M.idIngreso = I.idIngreso WHERE I.idCompania = ") +
          s.Strg(compania_, false) + QStringLiteral(" AND I.MovimientoRealizado = ") + s.Logico(true) +
          QStringLiteral(" AND I.Anulado = ") + s.Logico(false) + QStringLiteral(" AND ") + item +
          QStringLiteral(" AND ") + CondicionFechas(s, QStringLiteral("M.Fecha"), r) + QStringLiteral(" GROUP BY ") +
          dia + QStringLiteral(" ORDER BY ") + dia;
  } else {
    // The averages are per line and not weighted by quantity: a line of 1 unit at 10 and a line of
    // 9 units at 20 give 15, not 19.
    sql = QStringLiteral(
              "SELECT V.DiaValidacion AS Dia, AVG(M.CostoUnitario) AS Costo, AVG(M.PrecioUnitario - "
              "M.DescuentoUnitario) AS Precio FROM MovimientoInventario_A M INNER JOIN Ventas V ON M.idVenta = "
              "V.idVenta WHERE ") +
          CondicionVentas(s) + QStringLiteral(" AND ") + item + QStringLiteral(" AND ") +
          CondicionFechas(s, QStringLiteral("V.FechaValidacion"), r) +
          QStringLiteral(" GROUP BY V.DiaValidacion ORDER BY V.DiaValidacion");
  }
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    PuntoHistorial p;
    p.dia = Dia(rs, QStringLiteral("Dia"));
    p.valor = rs.MontoCampo(QStringLiteral("Costo"));
    c.costo.puntos << p;
    // The same point is used again with its value replaced, so cost and price stand on the same
    // day. The receipts query has no Precio column, so it must not be read for that source.
    if (fuente == FuenteCostosHistorial::Ventas) {
      p.valor = rs.MontoCampo(QStringLiteral("Precio"));
      c.precio.puntos << p;
    }
  }
  return true;
}

// Sums units, cost and net price of completed sales by day or by month. The unit matters only when
// the scope is an item; for a department, class or brand it is ignored and quantities are
// converted by their multiplier.
bool ConsultasHistorial::LeerVentasPeriodo(AmbitoHistorial ambito, const QString& codigo, const QString& unidad,
                                           IntervaloHistorial intervalo, const RangoHistorial& r,
                                           VentasPeriodoHistorial& v) const {
  v.unidades.puntos.clear();
  v.costo.puntos.clear();
  v.precio.puntos.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // This expression is used for selecting, grouping and ordering, so switching it is all that
  // turns daily points into monthly ones.
  const QString grupo = intervalo == IntervaloHistorial::Mensual ? s.FechaMes(QStringLiteral("V.DiaValidacion"))
                                                                 : QStringLiteral("V.DiaValidacion");
  const bool porUnidad = ambito == AmbitoHistorial::Item && !unidad.isEmpty();
  QString sql = QStringLiteral("SELECT ") + grupo + QStringLiteral(" AS Dia, SUM(M.Cant") +
                (porUnidad ? QString() : QStringLiteral(" * IU.Multiplicador")) +
                QStringLiteral(
                    ") AS SumaExistencia, SUM(M.CostoTotalNeto) AS SumaCosto, SUM(M.PrecioTotalNeto - "
                    "M.DescuentoTotalNeto) AS SumaPrecio FROM Ventas V INNER JOIN MovimientoInventario_A M ON "
                    "V.idVenta = M.idVenta ");
  // With one unit fixed, quantities need no conversion, so the units table is neither joined nor
  // used in the sum. The alias IU exists only in the other branch, which is why the sum above
  // depends on the same flag.
  if (porUnidad) {
    sql += QStringLiteral("INNER JOIN Items I ON M.idItem = I.idItem WHERE M.idItem = ") + s.Strg(codigo, false) +
           QStringLiteral(" AND M.idUnidad = ") + s.Strg(unidad, false);
  } else {
    QString filtro;
    switch (ambito) {
      case AmbitoHistorial::Item: filtro = QStringLiteral("M.idItem"); break;
      case AmbitoHistorial::Departamento: filtro = QStringLiteral("I.idDepartamento"); break;
      case AmbitoHistorial::ClaseDepartamento: filtro = QStringLiteral("D.ClaseDepartamento"); break;
      case AmbitoHistorial::Marca: filtro = QStringLiteral("I.idMarca"); break;
    }
    // These are inner joins: a line counts only if its item and unit have a multiplier row and its
    // item has a department row. SQLRanking uses an outer join for departments and keeps such
    // items.
    sql += QStringLiteral(
               "INNER JOIN ItemsUnidades IU ON M.idItem = IU.idItem AND M.idUnidad = IU.idUnidad INNER JOIN Items I "
               "ON M.idItem = I.idItem INNER JOIN Departamentos D ON I.idDepartamento = D.idDepartamento WHERE ") +
           filtro + QStringLiteral(" = ") + s.Strg(codigo, false);
  }
  // Both branches above end inside an open WHERE with one condition, so the shared tests can begin
  // with AND.
  sql += QStringLiteral(" AND ") + CondicionVentas(s) + QStringLiteral(" AND ") +
         CondicionFechas(s, QStringLiteral("V.DiaValidacion"), r) + QStringLiteral(" GROUP BY ") + grupo +
         QStringLiteral(" ORDER BY ") + grupo;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Each row adds one point to all three series, so they keep the same length and the same days
    // at the same positions.
    PuntoHistorial p;
    p.dia = Dia(rs, QStringLiteral("Dia"));
    p.valor = rs.MontoCampo(QStringLiteral("SumaExistencia"));
    v.unidades.puntos << p;
    p.valor = rs.MontoCampo(QStringLiteral("SumaCosto"));
    v.costo.puntos << p;
    p.valor = rs.MontoCampo(QStringLiteral("SumaPrecio"));
    v.precio.puntos << p;
  }
  return true;
}

// Two independent choices shape the query: tipo sets what is ranked and ambito sets which sales
// lines count. Ranking brands within a department, for example, groups by I.idMarca and filters on
// I.idDepartamento. Units are converted by their multiplier so that different packings can be
// added up.
QString ConsultasHistorial::SQLRanking(RankingHistorial tipo, AmbitoHistorial ambito, const QString& codigo,
                                       bool porUnidades, const RangoHistorial& r) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString elemento, descripcion;
  switch (tipo) {
    case RankingHistorial::Items:
      elemento = QStringLiteral("I.idItem");
      descripcion = QStringLiteral("I.Descripcion");
      break;
    case RankingHistorial::Marcas:
      elemento = QStringLiteral("I.idMarca");
      descripcion = QStringLiteral("MA.Descripcion");
      break;
    case RankingHistorial::Departamentos:
      elemento = QStringLiteral("I.idDepartamento");
      descripcion = QStringLiteral("D.Descripcion");
      break;
  }
  QString alcance;
  switch (ambito) {
    case AmbitoHistorial::Departamento: alcance = QStringLiteral("I.idDepartamento"); break;
    case AmbitoHistorial::ClaseDepartamento: alcance = QStringLiteral("D.ClaseDepartamento"); break;
    case AmbitoHistorial::Marca: alcance = QStringLiteral("I.idMarca"); break;
    case AmbitoHistorial::Item: alcance = QStringLiteral("I.idItem"); break;
  }
  // An item whose brand or department (or its class) has no row still sold:
  // it is ranked, with an empty description where the row is missing.
  const QString sql =
      QStringLiteral("SELECT ") + elemento + QStringLiteral(" AS CodigoElem, ") + descripcion +
      QStringLiteral(
          " AS Descripcion, SUM(M.Cant * IU.Multiplicador) AS SumaUnidades, SUM(M.PrecioTotalNeto - "
          "M.DescuentoTotalNeto) AS SumaPrecio FROM Ventas V INNER JOIN MovimientoInventario_A M ON V.idVenta = "
          "M.idVenta INNER JOIN ItemsUnidades IU ON M.idItem = IU.idItem AND M.idUnidad = IU.idUnidad INNER JOIN "
          "Items I ON M.idItem = I.idItem LEFT OUTER JOIN Departamentos D ON I.idDepartamento = D.idDepartamento "
          "LEFT OUTER JOIN Marcas MA ON I.idMarca = MA.idMarca WHERE ") +
      alcance + QStringLiteral(" = ") + s.Strg(codigo, false) + QStringLiteral(" AND ") + CondicionVentas(s) +
      QStringLiteral(" AND ") + CondicionFechas(s, QStringLiteral("V.DiaValidacion"), r) +
      QStringLiteral(" GROUP BY ") + elemento + QStringLiteral(", ") + descripcion + QStringLiteral(" ORDER BY ") +
      (porUnidades ? QStringLiteral("SumaUnidades") : QStringLiteral("SumaPrecio")) +
      QStringLiteral(" DESC, CodigoElem");
  // The limit must keep the best rows, so it is applied to a query that is already sorted. Ties
  // are ordered by code, which keeps the cut the same from one run to the next.
  return s.LimitarRegistrosSQL(kLimiteRanking, sql);
}

// Numbers the rows in the order the query returns them, so the rank depends on SQLRanking's ORDER
// BY. The same porUnidades must reach the query and the value read below, or the values would not
// follow the order.
bool ConsultasHistorial::LeerRanking(RankingHistorial tipo, AmbitoHistorial ambito, const QString& codigo,
                                     bool porUnidades, const RangoHistorial& r, SerieHistorial& serie) const {
  serie.puntos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, SQLRanking(tipo, ambito, codigo, porUnidades, r), {.soloAvance = true})) return false;
  int n = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    PuntoHistorial p;
    p.rango = ++n;
    p.valor = rs.MontoCampo(porUnidades ? QStringLiteral("SumaUnidades") : QStringLiteral("SumaPrecio"));
    // The rank is padded to two digits: code A10 in third place is labelled "A10: 03".
    p.etiqueta = rs.Texto(QStringLiteral("CodigoElem")) + QStringLiteral(": ") +
                 QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    p.descripcion = rs.Texto(QStringLiteral("Descripcion"));
    p.destacado = n == 1;
    serie.puntos << p;
  }
  return true;
}

// An item for which no main unit is found gets the default code, so callers do not receive an
// empty unit.
QString ConsultasHistorial::UnidadPrincipal(const QString& idItem) const {
  const QString u = UnidadesInventario(db_).UnidadPrincipalItem(idItem);
  return u.isEmpty() ? kDefecto : u;
}

// Lists the item's units with the main one first, then by code. An empty list with true means the
// item has no units; with false, the query failed.
bool ConsultasHistorial::UnidadesItem(const QString& idItem, QStringList& unidades) const {
  unidades.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs, QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY EsPrincipal DESC, idUnidad"),
          {db_.Sintaxis().ValorStrg(idItem, false)}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) unidades << rs.Texto(QStringLiteral("idUnidad"));
  return true;
}
