// The serial cost differential of report 53 over 1,000 serialised exits of
// one day, on SQLite and on MariaDB: the program's fill (the latest entry
// of each serial's cycle not after its exit, categories, codes and invoice
// numbers, in one statement and one transaction), against its natural
// baseline: one join of the day's exits with the entries of their cycle
// read back, and one multi-row insert of those pairs, in one transaction.
// Every serial also has an earlier cycle that both must pass over. Goal:
// within 1.5 times the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "numeros/Monto.h"
#include "querybuilder/DiferencialCostosSeriales.h"
#include "support/BancoDosMotores.h"

namespace {

// Also the number of rows vaciar expects after each pass, so the filling must keep giving exactly
// one entry and exit pair per serial in the period.
constexpr int kSalidas = 1000;
constexpr int kVentas = 50;
// Both sides write their rows under this one instance, which is why vaciar must remove them before
// the next pass.
const QString kInstancia = QStringLiteral("{BENCH-DIFERENCIAL}");
// The period is half open: kFin is the first instant of the following day and is itself outside,
// as the >= and < of the baseline's join show.
const QDateTime kInicio(QDate(2026, 5, 4), QTime(0, 0));
const QDateTime kFin(QDate(2026, 5, 5), QTime(0, 0));

// Fills everything in one transaction: the item and the entry document, then sales with their
// invoices, then four stock lines per serial. Any failure that is detected here goes to Abortar,
// as figures over partial data would mean nothing.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  const auto ejecutar = [&db](const QString& s) {
    if (!db.EjecutarSQL(s, nullptr, {.avisarError = false})) BancoDosMotores::Abortar("the filling", db);
  };
  ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('TV', 'TELEVISOR')"));
  ejecutar(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, Categoria, Documento) VALUES (1, 'NUEVO', 'F-1')"));
  {
    // The braces end the life of both inserters before the stock lines are written and before the
    // commit.
    InsercionEnBloqueDe<50> ventas(db,
                                   QStringLiteral("INSERT INTO Ventas (idVenta, Categoria, idCompania, idSedeCompania, "
                                                  "idCliente, idUsuario, VentaRealizada, FechaCreacion) VALUES"),
                                   QStringLiteral("(?, 'NUEVO', 'DEF', 'DEF', 'DEF', 'DEF', 1, ?)"));
    InsercionEnBloqueDe<50> documentos(
        db,
        QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero, Dia, Fecha) VALUES"),
        QStringLiteral("(?, ?, 0, ?, 'A-', ?, ?)"));
    for (int v = 1; v <= kVentas; ++v) {
      ventas.agregar({v, kInicio});
      // The invoice takes the sale's own id, and its number is offset by 1000: sale 7 gets number
      // 1007.
      documentos.agregar({v, v, 1000 + v, kInicio, kInicio});
    }
  }
  {
    InsercionEnBloqueDe<250> lineas(db,
                                    QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, "
                                                   "Fecha, idItem, idIngreso, idVenta, CostoUnitario, PrecioUnitario, "
                                                   "Cant, RequiereSeriales, Valido, Anulado, Quitado) VALUES"),
                                    QStringLiteral("(?, ?, ?, 'TV', ?, ?, ?, 150, 1, 1, 1, 0, 0)"));
    InsercionEnBloqueDe<250> seriales(db,
                                      QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A "
                                                     "(idMovimientoInventario, Serial, idItemCompuesto, CodigoCiclo) "
                                                     "VALUES"),
                                      QStringLiteral("(?, ?, 'TV', ?)"));
    const QVariant nulo;
    // Numbers the lines explicitly so that each serial row can name its line without reading an id
    // back. Serial i owns ids 4i-3 to 4i.
    int id = 0;
    for (int i = 1; i <= kSalidas; ++i) {
      const QString serial = QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'));
      // Stays within the sales created above, 1 to 50: serial 49 goes to sale 50 and serial 50 to
      // sale 1, giving 20 exits per sale.
      const QVariant venta = 1 + i % kVentas;
      // An earlier cycle, in and out before the period; then the current
      // one, in and sold on the day at another cost.
      const struct {
        // Type 0 is an entry and 2 an exit, the values the baseline's join filters on. Of the four
        // lines only the last, on 4 May, falls in the period; its match is the entry of cycle B at
        // 100, not the one of A at 90.
        int tipo;
        QDateTime fecha;
        bool entrada;
        const char* costo;
        const char* ciclo;
      } l[] = {{0, QDateTime(QDate(2026, 2, 1), QTime(9, 0)), true, "90", "A"},
               {2, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), false, "95", "A"},
               {0, QDateTime(QDate(2026, 4, 1), QTime(9, 0)), true, "100", "B"},
               {2, QDateTime(QDate(2026, 5, 4), QTime(10, 0)), false, "110", "B"}};
      for (const auto& x : l) {
        // The id advances here and is reused by the serial row below, so the line must be added
        // first. An entry carries the receipt and a null sale, an exit the reverse.
        lineas.agregar({++id, x.tipo, x.fecha, x.entrada ? QVariant(1) : nulo, x.entrada ? nulo : venta,
                        QString::fromLatin1(x.costo)});
        // The cycle code includes the serial, as in S00007-B, so no two serials share a cycle.
        seriales.agregar({id, serial, serial + QLatin1Char('-') + QLatin1String(x.ciclo)});
      }
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling", db);
}

// Checks that the pass wrote the expected rows, then deletes them, all with the clock stopped. A
// wrong count marks the benchmark as failed, so a side that wrote too little cannot pass for a
// fast one.
void vaciar(benchmark::State& state, clsDB* db, int esperados) {
  state.PauseTiming();
  clsRecordset rs;
  if (!db->AbrirRsParam(rs,
                        QStringLiteral("SELECT COUNT(*) AS n FROM RptTemporal_SerialesCategorias WHERE "
                                       "idInstancia = ?"),
                        {kInstancia}, {.avisarError = false}) ||
      rs.Entero(QStringLiteral("n")) != esperados)
    state.SkipWithError("not every pair was written");
  // The count's set is closed before rows are deleted from the same table on the same connection.
  rs.Close();
  db->EjecutarSQLParam(QStringLiteral("DELETE FROM RptTemporal_SerialesCategorias WHERE idInstancia = ?"), nullptr,
                       {kInstancia}, {.avisarError = false});
  state.ResumeTiming();
}

void programa(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    if (!DiferencialCostosSeriales::Llenar(*db, kInstancia, kInicio, kFin)) {
      state.SkipWithError(qPrintable(QStringLiteral("the fill failed: ") + db->UltimoError().text()));
      return;
    }
    vaciar(state, db, kSalidas);
  }
}

// The least the work takes: the exits of the day joined with the entries
// of their cycle, read, and written back in one statement whose values are
// the dialect's literals (binding eleven thousand values costs SQLite's
// driver more than the work itself).
void base(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  // X and XS are the exit and its serial, N and NS the entry and its serial. Matching on the cycle
  // code keeps the earlier cycle out. A cycle with two entries would give two rows for one exit
  // and break the count in vaciar.
  const QString junta = QStringLiteral(
      "SELECT X.idItem, XS.Serial, N.Fecha AS FE, N.CostoUnitario AS CE, N.idIngreso, X.Fecha AS FS, "
      "X.CostoUnitario AS CS, X.PrecioUnitario - X.DescuentoUnitario AS PVP, X.idVenta "
      "FROM MovimientoInventario_Seriales_A XS "
      "INNER JOIN MovimientoInventario_A X ON X.idMovimientoInventario = XS.idMovimientoInventario "
      "INNER JOIN MovimientoInventario_Seriales_A NS ON (NS.Serial = XS.Serial AND NS.CodigoCiclo = XS.CodigoCiclo) "
      "INNER JOIN MovimientoInventario_A N ON N.idMovimientoInventario = NS.idMovimientoInventario "
      "WHERE X.Fecha >= ? AND X.Fecha < ? AND X.Tipo = 2 AND X.Cant > 0 AND N.Tipo = 0");
  const QString cabecera = QStringLiteral(
      "INSERT INTO RptTemporal_SerialesCategorias (idInstancia, idItem, Serial, CategoriaEntrada, FechaEntrada, "
      "CostoEntrada, CodigoEntrada, DocumentoEntrada, CategoriaSalida, FechaSalida, CostoSalida, PVPSalida, "
      "EnMismaCategoria, Contador, CodigoSalida, DocumentoSalida, DiferenciaCosto) VALUES ");
  const QString instancia = s.Strg(kInstancia);
  for (auto _ : state) {
    if (!db->vBeginTrans()) {
      state.SkipWithError("no transaction");
      return;
    }
    // Starts again from the heading each pass; appending detaches this copy and leaves cabecera
    // unchanged.
    QString insertar = cabecera;
    {
      // The block destroys the recordset before the insert and the commit run on the same
      // connection.
      clsRecordset rs;
      if (!db->AbrirRsParam(rs, junta, {kInicio, kFin}, {.soloAvance = true, .avisarError = false})) {
        state.SkipWithError("the join failed");
        return;
      }
      // The flag puts a comma before every row but the first. With no rows at all the statement
      // would end at VALUES, and the insert would fail.
      for (bool primera = true; !rs.Eof(); rs.MoveNext(), primera = false) {
        const Monto entrada = rs.MontoCampo(QStringLiteral("CE"));
        const Monto salida = rs.MontoCampo(QStringLiteral("CS"));
        if (!primera) insertar += QStringLiteral(", ");
        // Category and document texts are constants here, so the baseline pays for no lookup of
        // them. The last value is entry cost less exit cost: 100 - 110 gives -10, handed over as
        // -100000 ten-thousandths.
        insertar += u'(' + instancia + QStringLiteral(", ") + s.Strg(rs.Texto(QStringLiteral("idItem"))) +
                    QStringLiteral(", ") + s.Strg(rs.Texto(QStringLiteral("Serial"))) + QStringLiteral(", 'NUEVO', ") +
                    s.Fecha(rs.FechaHora(QStringLiteral("FE")), true) + QStringLiteral(", ") +
                    s.CampoMonedaMoneda(entrada.diezmilesimas()) + QStringLiteral(", ") +
                    s.Strg(rs.Texto(QStringLiteral("idIngreso"))) + QStringLiteral(", 'F-1', 'NUEVO', ") +
                    s.Fecha(rs.FechaHora(QStringLiteral("FS")), true) + QStringLiteral(", ") +
                    s.CampoMonedaMoneda(salida.diezmilesimas()) + QStringLiteral(", ") +
                    s.CampoMonedaMoneda(rs.MontoCampo(QStringLiteral("PVP")).diezmilesimas()) +
                    QStringLiteral(", 1, 1, ") + s.Strg(rs.Texto(QStringLiteral("idVenta"))) +
                    QStringLiteral(", 'A-1', ") + s.CampoMonedaMoneda((entrada - salida).diezmilesimas()) + u')';
      }
    }
    // The commit runs only if the insert succeeded. On failure the error text is taken before the
    // rollback, which could replace it.
    if (!db->EjecutarSQL(insertar, nullptr, {.avisarError = false}) || !db->vCommitTrans(false)) {
      state.SkipWithError(qPrintable(QStringLiteral("the insert failed: ") + db->UltimoError().text()));
      db->vRollBackTrans();
      return;
    }
    vaciar(state, db, kSalidas);
  }
}

// Both sides get the same minimum of two seconds of measuring, so neither figure rests on fewer
// timed seconds than that.
void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(2.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // Benchmarks are registered at run time because they need the filled databases. The inner
    // block destroys those before Shutdown and while the QCoreApplication still exists.
    BancoDosMotores bases("bench_DiferencialCostosSeriales", llenar);
    bases.Registrar("BM_UnaJuntaYUnaInsercion", base, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_LlenarDiferencialCostosSeriales", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
