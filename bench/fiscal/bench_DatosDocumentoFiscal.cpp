// A stored credit note of ten lines read as its fiscal document prints it
// (header, customer, branch address, lines, taxes, payments with the cash
// tendered, and the invoice it refers to), against the same look-ups
// written by hand, on SQLite and on MariaDB, among 2,000 stored sales.
// Goal: the reading within 2 times the bare look-ups.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "impresora/DocumentoAfectadoFiscal.h"
#include "impresora/LectorVentaFiscal.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kVentas = 2000;
constexpr int kLineas = 10;
// Both identifiers must lie within 1 to kVentas, since the credit note and its invoice are two of
// the bulk sales.
constexpr int kFactura = 1233;
constexpr int kNotaCredito = 1234;

// Fills an empty base in dependency order: customer, register, item and tax first, then the sales,
// then the rows that point at them. One transaction spans all the inserts, sparing a commit per
// statement.
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  db.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF) VALUES ('C1', 'UNO', 'J-1')"));
  // The register the movements name.
  db.EjecutarSQL(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')"));
  db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A1', 'ARROZ')"));
  db.EjecutarSQL(
      QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) "
                     "VALUES ('ZG', 'G', 0.16, 0, 1)"));
  {
    // The row has no placeholders, hence the empty agregar calls. The engine assigns idVenta, and
    // the later loops count on it running from 1 to 2000. The braces end the inserter before the
    // UPDATE, which needs sale 1234 to exist.
    InsercionEnBloqueDe<100> v(db, QStringLiteral("INSERT INTO Ventas (idCliente, SubTotal, GranTotal) VALUES"),
                               QStringLiteral("('C1', 1000, 1160)"));
    for (int i = 0; i < kVentas; ++i) v.agregar({});
  }
  // Turns sale 1234 into the note that refers to sale 1233; CargarDocumentoAfectado and the last
  // hand-written query both follow this link.
  db.EjecutarSQL(
      QStringLiteral("UPDATE Ventas SET idVentaAfectada = %1 WHERE idVenta = %2").arg(kFactura).arg(kNotaCredito));
  {
    // Ten lines for each sale make 20,000 rows, of which a reading wants ten.
    InsercionEnBloqueDe<100> m(db,
                               QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idVenta, Cant, "
                                              "PrecioUnitario, AlicuotaImpuesto, CategoriaRenglon) VALUES"),
                               QStringLiteral("('A1', ?, 1, 100, 0.16, 'GAR')"));
    for (int i = 1; i <= kVentas; ++i)
      for (int l = 0; l < kLineas; ++l) m.agregar({i});
  }
  {
    // The amounts fit together: the total of 1160 less the 10 withheld gives 1150, and 1200 is
    // recorded as paid. The check in leida needs a non-zero EfectivoEntregado.
    InsercionEnBloqueDe<100> c(db,
                               QStringLiteral("INSERT INTO MovimientoCaja (idFormaDePago, Monto, MontoPagadoVenta, "
                                              "idVenta, idCaja, idOperacionCaja) VALUES"),
                               QStringLiteral("('EFECTIVO', 1150, 1200, ?, 'C1', NULL)"));
    for (int i = 1; i <= kVentas; ++i) c.agregar({i});
  }
  {
    InsercionEnBloqueDe<100> t(db,
                               QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, "
                                              "Impuesto, Alicuota, MontoRetencion) VALUES"),
                               QStringLiteral("(?, 'ZG', 1000, 160, 0.16, 10)"));
    for (int i = 1; i <= kVentas; ++i) t.agregar({i});
  }
  {
    // Numero repeats idVenta, which is why leida can compare the affected document's number with
    // kFactura, 1233. Tipo 0 is the value aMano searches for.
    InsercionEnBloqueDe<100> d(db,
                               QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha, "
                                              "SerialImpresoraFiscal) VALUES"),
                               QStringLiteral("(?, 0, ?, '2026-01-01 10:00:00', 'Z1')"));
    for (int i = 1; i <= kVentas; ++i) d.agregar({i, i});
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  // Refreshes the planner's statistics after the bulk load. It comes after the commit because
  // ANALYZE TABLE commits implicitly on MariaDB, which also wants its tables named, while SQLite's
  // bare ANALYZE covers the whole base.
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE MovimientoInventario_A, Documentos")
                                                 : QStringLiteral("ANALYZE"));
}

// Marks the benchmark as failed before returning false, so the caller's || chain stops at the
// first look-up that fails and only has to return.
bool abrir(benchmark::State& state, clsDB* db, clsRecordset& rs, const char* sql, const QVariantList& valores) {
  if (db->AbrirRsParam(rs, QString::fromLatin1(sql), valores, {.soloAvance = true, .avisarError = false})) return true;
  state.SkipWithError("the look-up failed");
  return false;
}

// The baseline runs seven queries, with the customer and branch keys written in as constants
// instead of taken from the sale's row. The recordsets live inside the loop, so closing them is
// timed too.
void aMano(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    clsRecordset v, c, s, l, t, p, d;
    if (!abrir(state, db, v,
               "SELECT idCliente, idSede, SubTotal, Descuentos, OtroDescuento, GranTotal, Notas "
               "FROM Ventas WHERE idVenta = ?",
               {kNotaCredito}) ||
        !abrir(state, db, c,
               "SELECT Descripcion, RIF, Direccion FROM Clientes WHERE idCliente = ? AND "
               "idCliente <> ?",
               {QStringLiteral("C1"), QStringLiteral("DEF")}) ||
        !abrir(state, db, s,
               "SELECT S.Direccion FROM ClientesSedes S INNER JOIN ClientesSedesDirecciones D ON "
               "(S.idCliente = D.idCliente AND S.idSede = D.idSede) WHERE S.idCliente = ? AND "
               "S.idSede = ?",
               {QStringLiteral("C1"), QStringLiteral("DEF")}) ||
        !abrir(state, db, l,
               "SELECT idItem, Cant, PrecioUnitario, AlicuotaImpuesto, CategoriaRenglon "
               "FROM MovimientoInventario_A WHERE idVenta = ?",
               {kNotaCredito}) ||
        !abrir(state, db, t, "SELECT idImpuesto, MontoRetencion FROM Ventas_Impuestos WHERE idVenta = ?",
               {kNotaCredito}) ||
        !abrir(state, db, p,
               "SELECT F.Descripcion, M.idFormaDePago, M.Monto, M.MontoPagadoVenta FROM MovimientoCaja M "
               "LEFT JOIN FormasDePago F ON M.idFormaDePago = F.idFormaDePago WHERE M.idVenta = ?",
               {kNotaCredito}) ||
        !abrir(state, db, d,
               "SELECT V.GranTotal, D.Numero, D.Fecha FROM Documentos D INNER JOIN Ventas V ON "
               "D.idVenta = V.idVenta WHERE D.Tipo = ? AND D.idVenta IN (SELECT idVentaAfectada FROM "
               "Ventas WHERE idVenta = ?)",
               {0, kNotaCredito}))
      return;
    int n = 0;
    // Only the line rows are walked; the other recordsets are opened and not read.
    for (; !l.Eof(); l.MoveNext()) ++n;
    benchmark::DoNotOptimize(n);
  }
}

void leida(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    // A new reader on each pass, so its construction is timed and nothing held in the object
    // carries over to the next one.
    LectorVentaFiscal lector(*db);
    auto v = lector.Leer(kNotaCredito);
    DocumentoAfectadoFiscal d;
    // Guards against timing an incomplete reading: ten lines, invoice number 1233 and some cash
    // tendered. The test of v must stay first, because the later ones dereference it.
    if (!v || v->Renglones.size() != kLineas || !lector.CargarDocumentoAfectado(kNotaCredito, d) ||
        d.Numero != kFactura || v->Pagos.EfectivoEntregado.esCero()) {
      state.SkipWithError("the read failed");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The braces destroy the bases while the application object still exists and before the
    // benchmark library shuts down. Both functions must be registered before Correr.
    BancoDosMotores bases("bench_DatosDocumentoFiscal", llenar);
    bases.Registrar("BM_ConsultasAMano", aMano, benchmark::kMicrosecond);
    bases.Registrar("BM_DocumentoLeido", leida, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
