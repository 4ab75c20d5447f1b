// One lot of 2,000 sales of five lines each, on SQLite and on MariaDB: the
// lot's content as the upload builds it, against its natural baseline, a
// plain pugixml writer running the same queries in the same order and
// writing each row as bare elements (no type, key or identity marks, no
// number forms). Goal: within 3 times the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <pugixml.hpp>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "intercambio/ContenidoLote.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/LoteTransporte.h"
#include "support/BancoDosMotores.h"

namespace {

// Both benchmarks must end with exactly kVentas sales in the document, so this count drives the
// filling and also the checks that decide whether a pass is valid. With kLineas it gives 2,000 x 5
// = 10,000 stock rows.
constexpr int kVentas = 2000;
constexpr int kLineas = 5;
// Has to agree with the literal 1 that llenar writes into Ventas.idLoteTransporte; with another
// value both passes would look for a lot that owns no sales.
constexpr int kLote = 1;

// Everything goes in under one transaction, and a failure of its start, the lot's insert or the
// commit ends the run. The block inserters live in inner scopes, so they are destroyed before the
// commit and whatever they still do on destruction falls inside the transaction. The row totals
// are exact multiples of the template arguments: 50 by 50, 2,000 by 100 and 10,000 by 250.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania, Cerrado) VALUES "
                                     "('DEF', 'DEF', 1)")))
    BancoDosMotores::Abortar("the lot", db);
  {
    InsercionEnBloqueDe<50> items(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
                                  QStringLiteral("(?, ?)"));
    for (int i = 0; i < 50; ++i) items.agregar({QStringLiteral("B%1").arg(i), QStringLiteral("ITEM %1").arg(i)});
  }
  {
    InsercionEnBloqueDe<100> ventas(
        db, QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idLoteTransporte) VALUES"),
        QStringLiteral("(?, 'DEF', 'DEF', 'DEF', 1)"));
    InsercionEnBloqueDe<100> documentos(db, QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero) VALUES"),
                                        QStringLiteral("(?, ?, 0, ?)"));
    InsercionEnBloqueDe<250> lineas(
        db, QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idItem, idVenta, Fecha) VALUES"),
        QStringLiteral("(?, ?, ?, ?)"));
    // Runs on across sales and is never reset, so it serves as the unique id of each stock row:
    // sale 1 gets 1 to 5, sale 2 gets 6 to 10.
    int linea = 0;
    for (int v = 1; v <= kVentas; ++v) {
      ventas.agregar({v});
      documentos.agregar({v, v, v});
      // A braced list is evaluated from left to right, so ++linea takes effect before linea % 50
      // picks the item: row 1 uses B1 and row 50 uses B0, all within the 50 items inserted above.
      // The time depends on the sale alone, so its five rows share it: sale 61 gives hour 8 + 61 /
      // 600 = 08 and minute 61 % 60 = 01, the same 08:01 as sale 1.
      for (int l = 0; l < kLineas; ++l)
        lineas.agregar({++linea, QStringLiteral("B%1").arg(linea % 50),
                        v, QStringLiteral("2026-03-01 %1:%2:00").arg(8 + v / 600, 2, 10, QLatin1Char('0')).arg(v % 60, 2, 10, QLatin1Char('0'))});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling's commit", db);
}

// Callback for ContenidoLote that adds nothing to the document and reports success.
bool sinBloque(DocumentoSolicitud&, const QString&, const QString&) { return true; }

// The ContenidoLote object is built once and reused, while the document is new in each pass, so
// the cost of creating and destroying the document is timed here as it is in base.
void programa(benchmark::State& state, clsDB* db) {
  ContenidoLote contenido(*db, sinBloque);
  for (auto _ : state) {
    DocumentoSolicitud s;
    s.IniciarDocumento({});
    // SkipWithError only marks the run as failed; the return is what leaves the loop.
    if (!contenido.AgregarLote(s, kLote, false)) {
      state.SkipWithError("the lot's content failed");
      return;
    }
    // Counts the direct children of the content node, one for each sale. Without it, a pass that
    // wrote fewer sales would show up as a faster time.
    if (std::distance(s.Contenido().begin(), s.Contenido().end()) != kVentas) {
      state.SkipWithError("not every sale was written");
      return;
    }
    // Keeps the optimiser from treating the finished document as an unused result.
    benchmark::DoNotOptimize(s.Raiz());
  }
}

// The plain writer: every row of a query as an element of bare text
// children.
class Escritor {
 public:
  explicit Escritor(clsDB& db) : db_(db) {}
  // Appends one element called nombre to padre for each row, with one child per column named after
  // that column. An empty result adds nothing and still returns true; false means that the query
  // did not open. The UTF-8 temporaries live only until the end of the statement, which is enough
  // because pugixml copies names and texts.
  bool filas(const QString& sql, const QVariantList& v, pugi::xml_node padre, const char* nombre) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, sql, v, {.soloAvance = true, .avisarError = false})) return false;
    const int n = rs.NumeroCampos();
    for (; !rs.Eof(); rs.MoveNext()) {
      pugi::xml_node e = padre.append_child(nombre);
      for (int i = 0; i < n; ++i)
        e.append_child(rs.NombreCampo(i).toUtf8().constData())
            .text()
            .set(rs.Valor(i).toString().toUtf8().constData());
    }
    return true;
  }
  // Appends to r without clearing it, so the caller passes an empty list.
  bool claves(const QString& sql, QList<qint64>& r) {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return false;
    // Columns count from zero: in the stock query 0 is FechaOrden and 1 is idVenta, so changing
    // that query's column order changes what is read here.
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(1).toLongLong();
    return true;
  }
  clsDB& db_;
};

// Writes one sale with 49 statements on the filled data: five for related tables, three for the
// sale's own tables, one for the list of its lines and eight for each of its five lines. Over
// 2,000 sales that makes 98,000 statements a pass, besides the stock query. The first failure
// stops it and leaves a partly written document, which base then abandons.
bool ventaPlana(Escritor& w, pugi::xml_node pre, pugi::xml_node cont, qint64 id) {
  const QVariantList v{id};
  // Each tuple holds a table, its key column and the column of Ventas that points to it; the last
  // two differ for Personal and Monedas. Names cannot be bound as parameters, so they are put into
  // the text and only the sale's id is bound. Rows go to pre for each sale, with no check for one
  // already written by an earlier sale.
  for (const auto& [t, c, cv] : {std::tuple{"Clientes", "idCliente", "idCliente"},
                                 std::tuple{"ClientesSedes", "idCliente", "idCliente"},
                                 std::tuple{"ClientesSedesDirecciones", "idCliente", "idCliente"},
                                 std::tuple{"Personal", "idPersonal", "idUsuario"},
                                 std::tuple{"Monedas", "idMoneda", "MonedaExtranjeraUtilizada"}})
    if (!w.filas(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (SELECT %3 FROM Ventas WHERE idVenta = ?)")
                     .arg(QLatin1String(t), QLatin1String(c), QLatin1String(cv)),
                 v, pre, t))
      return false;
  pugi::xml_node doc = cont.append_child("Venta");
  doc.append_attribute("id") = static_cast<long long>(id);
  // The || operators run the queries in order and stop at the first failure. The Documentos and
  // Impuestos containers are created as arguments of the call, so they appear even when their
  // query returns no rows.
  if (!w.filas(QStringLiteral("SELECT * FROM Ventas WHERE idVenta = ?"), v, doc, "Ventas") ||
      !w.filas(QStringLiteral("SELECT * FROM Documentos WHERE idVenta = ?"), v, doc.append_child("Documentos"),
               "Documentos") ||
      !w.filas(QStringLiteral("SELECT * FROM Ventas_Impuestos WHERE idVenta = ?"), v, doc.append_child("Impuestos"),
               "Ventas_Impuestos"))
    return false;
  pugi::xml_node renglones = doc.append_child("Renglones");
  QList<qint64> lineas;
  {
    // The ids are gathered first and the recordset is destroyed at the end of this scope, so the
    // eight queries of each line do not run inside the walk of another result.
    clsRecordset rs;
    if (!w.db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT idMovimientoInventario, idItem, ItemCapaCodigo FROM "
                                           "MovimientoInventario_A WHERE idVenta = ? ORDER BY idMovimientoInventario"),
                            v, {.soloAvance = true, .avisarError = false}))
      return false;
    for (; !rs.Eof(); rs.MoveNext()) lineas << rs.Valor(0).toLongLong();
  }
  for (const qint64 l : lineas) {
    const QVariantList lv{l};
    pugi::xml_node r = renglones.append_child("RenglonMI");
    r.append_attribute("id") = static_cast<long long>(l);
    if (!w.filas(QStringLiteral("SELECT * FROM MovimientoInventario_A WHERE idMovimientoInventario = ?"), lv, r,
                 "MovimientoInventario_A"))
      return false;
    // Each of the four tables gets its own element called Sub, present even when empty, so a line
    // has four siblings of that name.
    for (const char* t : {"MovimientoInventario_Seriales_A", "MovimientoInventario_Patrones_A",
                          "MovimientoInventario_Impuestos_A", "MovimientoInventario_CompuestoDetalle_A"})
      if (!w.filas(QStringLiteral("SELECT * FROM %1 WHERE idMovimientoInventario = ?").arg(QLatin1String(t)), lv,
                   r.append_child("Sub"), t))
        return false;
    // The last of these three queries binds the line's id twice: the first excludes the line's own
    // serial rows, the second finds the serials it holds. The result is the rows of other
    // movements that share both serial and cycle with this line; rows without a cycle are left
    // out.
    if (!w.filas(QStringLiteral("SELECT DISTINCT idItem, ItemCapaCodigo FROM MovimientoInventario_CompuestoDetalle_A "
                                "WHERE idMovimientoInventario = ?"),
                 lv, r, "Componente") ||
        !w.filas(QStringLiteral("SELECT * FROM CiclosSeriales WHERE idCiclo IN (SELECT idCiclo FROM "
                                "MovimientoInventario_Seriales_A WHERE idMovimientoInventario = ?)"),
                 lv, r.append_child("CiclosSeriales"), "CiclosSeriales") ||
        !w.filas(QStringLiteral("SELECT S.* FROM MovimientoInventario_Seriales_A S WHERE S.idMovimientoInventario <> ? "
                                "AND S.idCiclo IS NOT NULL AND EXISTS (SELECT 1 FROM MovimientoInventario_Seriales_A P "
                                "WHERE P.idMovimientoInventario = ? AND P.Serial = S.Serial AND P.idCiclo = "
                                "S.idCiclo)"),
                 {l, l}, r.append_child("SerialesAfectadosCiclo"), "MovimientoInventario_Seriales_A"))
      return false;
  }
  return true;
}

void base(benchmark::State& state, clsDB* db) {
  Escritor w(*db);
  // The lot's stock documents, joined as the content joins them.
  const auto f = [](const char* a) { return LoteTransporte::FiltroLote(QLatin1String(a), kLote); };
  // Builds the condition that accepts an entry or an exit through a purchase of the lot, even when
  // the document's own filter does not match; entries use Tipo 0 and exits Tipo 1. The literals
  // have no blank next to the filter's text, here and in the stock query, so FiltroLote has to
  // bring its own on both sides.
  const auto compras = [&](int tipo) {
    return QStringLiteral(" IN (SELECT CI.idMovimiento FROM ComprasInventario CI INNER JOIN Compras C ON C.idCompra = "
                          "CI.idCompra WHERE CI.Tipo = %1 AND")
               .arg(tipo) +
           f("C") + QStringLiteral(")");
  };
  // The lot filters stand in the ON clauses, so a movement survives the joins whichever kind of
  // document it belongs to, and the WHERE then keeps those where at least one join matched.
  // Grouping by the five document keys turns the 10,000 rows into 2,000, one for each sale. Equal
  // dates are settled by the highest movement id: sales 1 and 61 share 08:01, and 5 comes before
  // 305. The text is built once, outside the timed loop.
  const QString stock =
      QStringLiteral("SELECT MAX(M.Fecha) AS FechaOrden, MAX(V.idVenta) AS idVenta FROM MovimientoInventario_A M "
                     "LEFT JOIN Ventas V ON V.idVenta = M.idVenta AND") +
      f("V") + QStringLiteral("LEFT JOIN IngresoMercancia I ON I.idIngreso = M.idIngreso AND (") + f("I") +
      QStringLiteral("OR I.idIngreso") + compras(0) +
      QStringLiteral(") LEFT JOIN EgresoMercancia E ON E.idEgreso = M.idEgreso AND (") + f("E") +
      QStringLiteral("OR E.idEgreso") + compras(1) +
      QStringLiteral(") LEFT JOIN AjusteInventario A ON A.idAjuste = M.idAjuste AND") + f("A") +
      QStringLiteral("LEFT JOIN TrasladoMercancia T ON T.idTraslado = M.idTraslado AND") + f("T") +
      QStringLiteral("WHERE V.idVenta IS NOT NULL OR I.idIngreso IS NOT NULL OR E.idEgreso IS NOT NULL OR A.idAjuste "
                     "IS NOT NULL OR T.idTraslado IS NOT NULL GROUP BY M.idVenta, M.idIngreso, M.idEgreso, M.idAjuste, "
                     "M.idTraslado ORDER BY MAX(M.Fecha), MAX(M.idMovimientoInventario)");
  for (auto _ : state) {
    pugi::xml_document d;
    pugi::xml_node raiz = d.append_child("reportevelmora");
    pugi::xml_node pre = raiz.append_child("predata");
    pugi::xml_node cont = raiz.append_child("contenido");
    QList<qint64> ventas;
    if (!w.claves(stock, ventas)) {
      state.SkipWithError("the stock query failed");
      return;
    }
    for (const qint64 v : ventas)
      if (!ventaPlana(w, pre, cont, v)) {
        state.SkipWithError("a sale failed");
        return;
      }
    // The counterpart of the check in programa: a pass counts only if the stock query found all
    // the sales.
    if (ventas.size() != kVentas) {
      state.SkipWithError("not every sale was written");
      return;
    }
    benchmark::DoNotOptimize(raiz);
  }
}

// At least two seconds of measuring per benchmark; the bool that comes with the callback makes no
// difference here.
void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(2.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys bases before benchmark::Shutdown and while the QCoreApplication
    // still exists. The application object comes first because Qt's SQL drivers are plugins that
    // need it. Initialize must see the arguments before Correr so that its flags take effect.
    BancoDosMotores bases("bench_ContenidoLote", llenar);
    bases.Registrar("BM_EscritorPugixml", base, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_ContenidoLote", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
