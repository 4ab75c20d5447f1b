/*
 * Turns a choice of register, shift or extra condition into one SQL condition with its bound
 * values and wording, then reads cash movements through it. ConstruirFiltro serves both Leer,
 * which builds display rows and adds them up, and LeerTotales, which reaches the same sums from
 * grouped amounts, so a change to the filter moves both together. The pending shifts and the other
 * registers have queries of their own. A failed main query gives nullopt, while an empty result
 * gives an empty list or zero totals; a failed look-up of the country or the shift's dates does
 * not stop the read.
 */
#include "ventana/ListaMovimientosCaja.h"

#include <QVariant>

#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "formato/FormatoValores.h"
#include "texto/TablaCadenas.h"

namespace {

// Pads with zeros to at least five digits: 42 becomes 00042, while 1234567 keeps all its digits.
QString cinco(qint32 n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); }

QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }

}  // namespace

QString ListaMovimientosCaja::TextoFecha(const QDateTime& fecha) { return FormatoValores::formatear(fecha, kMascaraFecha); }

// Conditions and values grow side by side: each question mark added to the text needs its value
// appended in the same order, or the later ones bind to the wrong column.
ListaMovimientosCaja::Filtro ListaMovimientosCaja::ConstruirFiltro(const PedidoFiltro& p) {
  // With alias "m" the columns read "m.idCompania" and so on; with none they stay bare. A query
  // that joins tables sharing a column name, as Leer does with Anulado in Ventas, needs the alias
  // to avoid an ambiguous column.
  const QString a = p.alias.isEmpty() ? QString() : p.alias + QLatin1Char('.');
  QStringList condiciones;
  Filtro f;
  condiciones << a + QStringLiteral("idCompania = ?") << a + QStringLiteral("idSedeCompania = ?")
              << a + QStringLiteral("Anulado = ") + db_.Sintaxis().sFalse();
  f.valores << sesion_.idCompania << sesion_.idSedeCompania;
  // A positive shift number takes over: the scope, the register and the extra condition are then
  // ignored.
  if (p.idJornada > 0) {
    condiciones << a + QStringLiteral("idJornada = ?");
    f.valores << p.idJornada;
    f.descripcion = cadena(35306);
    // These dates only complete the wording. If the shift cannot be read the description keeps its
    // label alone and the condition is unaffected.
    clsRecordset rs;
    if (db_.AbrirRsParam(rs, QStringLiteral("SELECT FechaApertura, FechaCierre FROM JornadaCaja WHERE idJornada = ?"),
                         {p.idJornada}, {.soloAvance = true, .avisarError = false}) &&
        !rs.Eof())
      f.descripcion += QLatin1Char(' ') + cadena(35308) + QLatin1Char(' ') +
                       TextoFecha(rs.FechaHora(QStringLiteral("FechaApertura"))) + QLatin1Char(' ') + cadena(35309) +
                       QLatin1Char(' ') + TextoFecha(rs.FechaHora(QStringLiteral("FechaCierre")));
  } else {
    // Here the register code is not used, neither in the condition nor in the wording.
    if (p.alcance == Alcance::Todas) {
      condiciones << a + QStringLiteral("idJornada IS NULL");
      f.descripcion = cadena(35233);
    } else {
      // Above the latest closing the rows are found by their key: the
      // register's own index would walk every shift it ever had (the unary
      // plus keeps SQLite off it and is nothing to MariaDB).
      const bool desdeCierre = p.condicionExtra.isEmpty();
      condiciones << (desdeCierre ? QStringLiteral("+") : QString()) + a + QStringLiteral("idCaja = ?");
      f.valores << p.idCaja;
      f.descripcion = p.cajaEstacion ? cadena(35211) + QStringLiteral(" (") + p.idCaja + QLatin1Char(')')
                                     : QStringLiteral("Caja: ") + p.idCaja;
    }
    // The extra condition goes in as written, without the alias being applied, so the caller
    // qualifies its columns and supplies one value for each of its question marks. It also
    // switches off the closing bound below.
    if (!p.condicionExtra.isEmpty()) {
      condiciones << p.condicionExtra;
      f.valores << p.valoresExtra;
      if (!p.descripcionExtra.isEmpty()) f.descripcion += QStringLiteral(", ") + p.descripcionExtra;
    } else if (p.alcance == Alcance::UnaCaja) {
      // Above the register's latest closing; all of it when never closed.
      condiciones << a + QStringLiteral(
                             "idMovimiento > COALESCE((SELECT MAX(c.idMovimiento) FROM MovimientoCaja c WHERE "
                             "c.idCaja = ? AND c.idOperacionCaja = ? AND c.idCompania = ? AND "
                             "c.idSedeCompania = ?), 0)");
      // In the order of the subquery's question marks. The comparison is strict, so the closing
      // movement itself stays out: with closings at 120 and 180 the list starts at 181.
      f.valores << p.idCaja << CajaVentas::OperacionCierre() << sesion_.idCompania << sesion_.idSedeCompania;
      f.descripcion += QStringLiteral(", ") + cadena(63205);
    }
  }
  f.descripcion += QLatin1Char('.');
  // The parentheses keep the conditions one unit when the caller appends them to a WHERE of its
  // own, which is what the leading AND is for.
  f.condicion = (p.conAnd ? QStringLiteral(" AND (") : QStringLiteral("(")) +
                condiciones.join(QStringLiteral(" AND ")) + QLatin1Char(')');
  return f;
}

// The database is held by reference and must outlive this object; the session is kept as the
// object's own copy.
ListaMovimientosCaja::ListaMovimientosCaja(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

// The request keeps its other defaults, so a single register is worded as the workstation's own
// and bounded by its latest closing.
std::optional<ListaMovimientosCaja::Lista> ListaMovimientosCaja::Leer(Alcance alcance, const QString& idCaja) {
  PedidoFiltro pedido;
  pedido.alcance = alcance;
  pedido.idCaja = idCaja;
  return Leer(std::move(pedido));
}

std::optional<ListaMovimientosCaja::Lista> ListaMovimientosCaja::Leer(PedidoFiltro pedido) {
  // The numbers the customer holds, the sale's invoice, else its credit
  // note, spelled whole as the paper reads them (a series prefix, a
  // Dominican NCF): the first of the kind the sale issued.
  QString pais;
  {
    // When the company cannot be read the country stays empty and the list is read all the same.
    clsRecordset c;
    if (db_.AbrirRsParam(c, QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"), {sesion_.idCompania},
                         {.soloAvance = true, .avisarError = false}) &&
        !c.Eof())
      pais = c.Texto(QStringLiteral("idPais")).trimmed();
  }
  // A subquery tied to the movement's sale: the lowest idFactura of the given type, or NULL when
  // the sale issued none. The arg call applies to the last literal only, so a percent sign in the
  // number's SQL is not mistaken for a placeholder.
  const auto documento = [&](int tipo) {
    return QStringLiteral("(SELECT ") +
           FormatoNumeroDocumento::SQL(db_.Sintaxis(), QStringLiteral("d.PrefijoNumero"), QStringLiteral("d.Numero"),
                                       pais) +
           QStringLiteral(" FROM Documentos d WHERE d.idFactura = (SELECT MIN(d2.idFactura) FROM Documentos d2 WHERE "
                          "d2.idVenta = m.idVenta AND d2.Tipo = %1))")
               .arg(tipo);
  };
  // The joins are LEFT joins so that a movement with no operation, account entry or sale still
  // appears, with those columns NULL.
  QString sql = QStringLiteral(
                    "SELECT m.idMovimiento, m.Fecha, m.idCaja, m.idOperacionCaja, m.idVenta, m.Monto, "
                    "m.idFormaDePago, m.idPuntoVenta, m.Documento, o.Descripcion AS DescripcionOperacion, "
                    "mc.Concepto AS ConceptoCuenta, mc.idCliente AS ClienteCuenta, v.idCliente AS ClienteVenta, "
                    "v.Anulado AS VentaAnulada, v.GranTotal, ") +
                documento(0) + QStringLiteral(" AS NumeroFactura, ") + documento(6) +
                QStringLiteral(" AS NumeroNotaCredito, "
                    // The sale's first line: the description of its first item.
                    "(SELECT i.Descripcion FROM MovimientoInventario_A a JOIN Items i ON i.idItem = a.idItem "
                    "WHERE a.idMovimientoInventario = (SELECT MIN(a2.idMovimientoInventario) FROM "
                    "MovimientoInventario_A a2 WHERE a2.idVenta = m.idVenta)) AS PrimeraLinea "
                    "FROM MovimientoCaja m "
                    "LEFT JOIN OperacionCaja o ON o.idOperacionCaja = m.idOperacionCaja "
                    "LEFT JOIN MovimientoCuenta mc ON mc.idMovimientoCuenta = m.idMovimientoCuenta "
                    "LEFT JOIN Ventas v ON v.idVenta = m.idVenta "
                    "WHERE ");
  // Overwrites what the caller asked for: this query names the table m and already ends in WHERE,
  // so a leading AND would break it.
  pedido.alias = QStringLiteral("m");
  pedido.conAnd = false;
  const Filtro filtro = ConstruirFiltro(pedido);
  sql += filtro.condicion;
  const QVariantList& p = filtro.valores;
  sql += QStringLiteral(" ORDER BY m.idMovimiento DESC");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, p, {.soloAvance = true, .avisarError = false})) return std::nullopt;
  Lista l;
  l.descripcion = filtro.descripcion;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idMovimiento = rs.Entero(QStringLiteral("idMovimiento"));
    f.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
    f.idCaja = rs.Texto(QStringLiteral("idCaja"));
    // The sign picks the column: -50 becomes an outgoing of 50, while zero and a NULL amount count
    // as an incoming of zero. Both columns therefore hold magnitudes, which is why the balance
    // subtracts one from the other.
    const Monto monto = rs.EsNulo(QStringLiteral("Monto")) ? Monto() : rs.MontoCampo(QStringLiteral("Monto"));
    if (monto < Monto()) f.Egreso = -monto;
    else f.Ingreso = monto;
    f.Medio = rs.Texto(QStringLiteral("idFormaDePago")).left(3);
    f.Punto = rs.Texto(QStringLiteral("idPuntoVenta"));
    f.Numero = rs.Texto(QStringLiteral("Documento"));
    // The sale's customer comes first; the account entry's is used when there is no sale or the
    // sale names no customer.
    f.Cliente = rs.EsNulo(QStringLiteral("ClienteVenta")) ? rs.Texto(QStringLiteral("ClienteCuenta"))
                                                          : rs.Texto(QStringLiteral("ClienteVenta"));
    const QString operacion = rs.Texto(QStringLiteral("idOperacionCaja")).trimmed();
    const qint32 idVenta = rs.EsNulo(QStringLiteral("idVenta")) ? 0 : rs.Entero(QStringLiteral("idVenta"));
    // An empty operation code is treated as a sale or return; any other code takes its concept
    // from the account entry or the operation.
    if (operacion.isEmpty()) {
      const QString primera = rs.Texto(QStringLiteral("PrimeraLinea"));
      // A sale is named by the document it issued, as its paper reads; by
      // its own number only while it has none.
      QString venta = QStringLiteral("VTA/DEV ") + cinco(idVenta);
      if (!rs.EsNulo(QStringLiteral("NumeroFactura")))
        venta = QStringLiteral("FAC ") + rs.Texto(QStringLiteral("NumeroFactura"));
      else if (!rs.EsNulo(QStringLiteral("NumeroNotaCredito")))
        venta = QStringLiteral("NC ") + rs.Texto(QStringLiteral("NumeroNotaCredito"));
      // Without a sale number or a first item description the generic label replaces the name
      // built above, even if a document number was found.
      if (idVenta <= 0 || rs.EsNulo(QStringLiteral("PrimeraLinea"))) {
        f.Concepto = QStringLiteral("VTA, DEVOL.");
      } else if (rs.Entero(QStringLiteral("VentaAnulada")) != 0) {
        // The grand total in whole units, as the sale number is shown.
        const Monto total = rs.MontoCampo(QStringLiteral("GranTotal"));
        // An annulled sale 42 with no document and a total of 1500 reads "VTA/DEV 00042: *** A N U
        // L A D A: Monto: 01500".
        f.Concepto = venta + QStringLiteral(": *** A N U L A D A: Monto: ") +
                     cinco(static_cast<qint32>(total.aEntero64()));
      } else {
        f.Concepto = venta + QStringLiteral(": ") + primera;
      }
    } else {
      const QString cuenta = rs.Texto(QStringLiteral("ConceptoCuenta"));
      // The account entry's own concept is more specific, so the operation's general description
      // serves only when that is empty.
      f.Concepto = cuenta.isEmpty() ? rs.Texto(QStringLiteral("DescripcionOperacion")) : cuenta;
    }
    // Added up before the row is moved into the list, after which f must not be read.
    l.Ingresos += f.Ingreso;
    l.Egresos += f.Egreso;
    l.filas.push_back(std::move(f));
  }
  return l;
}

std::optional<ListaMovimientosCaja::Totales> ListaMovimientosCaja::LeerTotales(Alcance alcance,
                                                                               const QString& idCaja) {
  PedidoFiltro pedido;
  pedido.alcance = alcance;
  pedido.idCaja = idCaja;
  pedido.alias = QStringLiteral("m");
  const Filtro filtro = ConstruirFiltro(pedido);
  // The database only counts: the amounts are read and multiplied here in
  // fixed point, as the list reads and adds them one by one.
  clsRecordset rs;
  // Grouping returns one row for each distinct amount, so the rows to fetch depend on how many
  // different amounts there are, not on how many movements.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT m.Monto, COUNT(*) AS Veces FROM MovimientoCaja m WHERE ") +
                            filtro.condicion + QStringLiteral(" GROUP BY m.Monto"),
                        filtro.valores, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  Totales t;
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto monto = rs.EsNulo(QStringLiteral("Monto")) ? Monto() : rs.MontoCampo(QStringLiteral("Monto"));
    // Three movements of -50 come as one row and give -150; subtracting that raises the outgoings
    // by 150, keeping them positive as in Leer.
    const Monto suma = monto * rs.Largo(QStringLiteral("Veces"));
    if (monto < Monto()) t.Egresos -= suma;
    else t.Ingresos += suma;
  }
  return t;
}

std::optional<std::vector<ListaMovimientosCaja::JornadaPendiente>> ListaMovimientosCaja::JornadasPendientes(
    const QString& idCaja) {
  QString sql = QStringLiteral(
                    "SELECT idJornada, idCaja, FechaCierre, MontoCierre FROM JornadaCaja WHERE idCompania = ? AND "
                    "idSedeCompania = ? AND BancosPendiente = ") +
                db_.Sintaxis().sTrue();
  // The true literal is part of the SQL text and takes no value here; the optional register is
  // appended last, matching its place in the condition.
  QVariantList p{sesion_.idCompania, sesion_.idSedeCompania};
  if (!idCaja.isEmpty()) {
    sql += QStringLiteral(" AND idCaja = ?");
    p << idCaja;
  }
  sql += QStringLiteral(" ORDER BY idJornada");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, p, {.soloAvance = true, .avisarError = false})) return std::nullopt;
  std::vector<JornadaPendiente> v;
  for (; !rs.Eof(); rs.MoveNext())
    v.push_back({rs.Entero(QStringLiteral("idJornada")), rs.Texto(QStringLiteral("idCaja")),
                 rs.FechaHora(QStringLiteral("FechaCierre")), rs.MontoCampo(QStringLiteral("MontoCierre"))});
  return v;
}

// Filters by register code alone; the session's company and branch play no part.
std::optional<QStringList> ListaMovimientosCaja::OtrasCajas(const QString& idCaja) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCaja FROM Cajas WHERE idCaja <> ? ORDER BY idCaja"), {idCaja},
                        {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  QStringList l;
  for (; !rs.Eof(); rs.MoveNext()) l << rs.Texto(QStringLiteral("idCaja"));
  return l;
}
