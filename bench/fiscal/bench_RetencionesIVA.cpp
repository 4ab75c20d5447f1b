// A fortnight of 2,000 VAT withholding rows (1,000 purchases of 40
// suppliers, two taxes withheld each), on SQLite and on MariaDB: listing
// them with their proposed voucher numbers against walking the bare list
// query, and writing the tax portal's file of the same rows, numbered,
// against walking the bare voucher query it reads.
// Goal: both within 1.5 times their bare query.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "InsercionEnBloque.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"
#include "taxes/ArchivoPortalRetencionesIVA.h"
#include "taxes/RetencionesIVACompras.h"

namespace {

// Purchases per company. Two companies make 2,000 purchases and 4,000 tax rows, of which each
// query has to return its own company's 2,000.
constexpr int kCompras = 1000;
constexpr int kProveedores = 40;
// Has to be the first of a month: the fill adds 0 to 14 days to it, which keeps every purchase
// within days 1 to 15, the fortnight that motor asks for.
const QDate kMes(2024, 3, 1);

// Company LST has no numbers yet (the list proposes them all); ARC has
// every purchase numbered (the file writes them all).
void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  db.EjecutarSQL(QStringLiteral(
      "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
      "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1), ('IVA_080', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)"));
  {
    InsercionEnBloqueDe<50> p(db, QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES"),
                              QStringLiteral("(?, ?, ?)"));
    for (int i = 0; i < kProveedores; ++i)
      p.agregar({QStringLiteral("P%1").arg(i), QStringLiteral("PROVEEDOR %1").arg(i), QStringLiteral("J-%1-0").arg(i)});
  }
  for (const char* compania : {"LST", "ARC"}) {
    // Decides both the voucher number and the issued flag, so the two always agree within a
    // company.
    const bool numerada = QLatin1String(compania) == QLatin1String("ARC");
    InsercionEnBloqueDe<100> c(
        db,
        QStringLiteral("INSERT INTO Compras (Fiscal, idCompania, idSedeCompania, idProveedor, FechaCreacion, "
                       "FechaFactura, TipoDocumento, Documento, NumeroControl, Total, CreditoFiscal, "
                       "ComprobanteRetencion, ComprobanteRetencionEmitido) VALUES"),
        QStringLiteral("(1, ?, 'S1', ?, ?, ?, 0, ?, ?, 1200, 1, ?, ?)"));
    for (int i = 0; i < kCompras; ++i) {
      // Spreads the purchases over 15 days and 17 seconds apart. For i = 999 that is 10 March at
      // 12:43:03. QTime wraps at midnight, so from i = 3389 on the hours would start again at
      // 00:00.
      const QDateTime f(kMes.addDays(i % 15), QTime(8, 0).addSecs(i * 17));
      // ARC's numbers run from 1 to 1000 in order of insertion. LST gets a null that still has the
      // string type, so the parameter is bound as text in both cases.
      c.agregar({QString::fromLatin1(compania), QStringLiteral("P%1").arg(i % kProveedores), f, f,
                 QStringLiteral("F-%1").arg(i), QStringLiteral("00-%1").arg(i),
                 numerada ? QVariant(RetencionesIVACompras::Numero(QStringLiteral("202403"), i + 1))
                          : QVariant(QMetaType(QMetaType::QString)),
                 numerada ? 1 : 0});
    }
  }
  // One row for each purchase of both companies; the second statement adds the other tax. The
  // amounts withheld are 75 % of the tax: 120 of 160, and 6 of 8 plus one ten-thousandth, a value
  // that two decimals cannot hold.
  db.EjecutarSQL(QStringLiteral(
      "INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Exento, Alicuota, "
      "MontoRetencion) SELECT idCompra, 'IVA_160', 1000, 160, 5, 0.16, 120 FROM Compras"));
  db.EjecutarSQL(QStringLiteral(
      "INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Exento, Alicuota, "
      "MontoRetencion) SELECT idCompra, 'IVA_080', 100, 8, 0, 0.08, 6.0001 FROM Compras"));
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
}

// An engine for one company, with its period already set, since the queries built from it depend
// on that period.
RetencionesIVACompras motor(clsDB& db, const char* compania) {
  RetencionesIVACompras m(db, QString::fromLatin1(compania));
  m.Periodo(QuincenaRetencion(kMes, 1));
  return m;
}

// Every column read once, as the list reads them.
void walk(benchmark::State& state, clsDB& db, const QString& sql, int columnas, int filas) {
  // Runs a query that takes no bound values, so the SQL must carry them itself. The row count is
  // checked on each pass, because a baseline that returned fewer rows would make the comparison
  // meaningless.
  for (auto _ : state) {
    qint64 suma = 0;
    int n = 0;
    const bool ok = db.SentenciaReutilizable(sql).Recorrer({}, [&](const QSqlQuery& r) {
      ++n;
      for (int c = 0; c < columnas; ++c) suma += clsRecordset::TextoDe(r.value(c)).size();
    });
    if (!ok || n != filas) return state.SkipWithError("the bare query");
    benchmark::DoNotOptimize(suma);
  }
}

// Takes its condition from the engine itself, so both timings select the same rows. The condition
// has to supply the aliases C, P and I, and 13 is the number of columns listed here.
void listaAMano(benchmark::State& state, clsDB* db) {
  auto m = motor(*db, "LST");
  walk(state, *db,
       QStringLiteral("SELECT C.idCompra CodigoCompra, C.idSedeCompania Sede, C.CorteComprobanteRetencion Corte, "
                      "C.FechaCreacion Fecha, C.ComprobanteRetencionEmitido, C.FechaFactura FechaDoc, C.idProveedor, "
                      "P.Descripcion Proveedor, C.Documento Factura, C.Total MontoCompra, I.idImpuesto Impuesto, "
                      "I.MontoRetencion MontoRetenido, C.ComprobanteRetencion ComprobanteRetencion") +
           m.CondicionListaRetenciones(true, QString(), true, true),
       13, 2 * kCompras);
}

void generarLista(benchmark::State& state, clsDB* db) {
  auto m = motor(*db, "LST");
  for (auto _ : state) {
    // One engine is reused for all passes, so the exact count also shows that no rows pile up from
    // one list to the next.
    if (!m.GenerarListaRetenciones(true) || m.Renglones().size() != 2 * kCompras)
      return state.SkipWithError("the list");
    benchmark::DoNotOptimize(m.Totales().nuevos);
  }
}

// Shared by the bare query and the file, so that both are built with the same header.
const RetencionesIVACompras::Cabecera kCabecera{QStringLiteral("ARC"), QStringLiteral("J-9-9"), QStringLiteral("x")};

// The SQL is built once, before walk starts timing, and its 32 columns are all read.
void consultaAMano(benchmark::State& state, clsDB* db) {
  walk(state, *db, motor(*db, "ARC").ConsultaComprobante(QString(), kCabecera).sql, 32, 2 * kCompras);
}

void archivoPortal(benchmark::State& state, clsDB* db) {
  auto m = motor(*db, "ARC");
  // Each pass writes to the same path, and the folder is removed with its contents when the
  // benchmark returns.
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("r.txt"));
  for (auto _ : state) {
    // Here the SQL is built anew in each pass, so that cost counts towards the file. The file must
    // hold one line per purchase and tax, 2,000 in all.
    const auto r = ArchivoPortalRetencionesIVA::Generar(*db, m.ConsultaComprobante(QString(), kCabecera).sql, 2, ruta);
    if (!r.escrito || r.lineas != 2 * kCompras) return state.SkipWithError("the file");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // Each bare query is registered just before the operation it is compared with.
    BancoDosMotores bases("bench_RetencionesIVA", llenar);
    bases.Registrar("BM_ListaAMano", listaAMano, benchmark::kMillisecond);
    bases.Registrar("BM_GenerarListaRetenciones", generarLista, benchmark::kMillisecond);
    bases.Registrar("BM_ConsultaComprobanteAMano", consultaAMano, benchmark::kMillisecond);
    bases.Registrar("BM_ArchivoPortal", archivoPortal, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
