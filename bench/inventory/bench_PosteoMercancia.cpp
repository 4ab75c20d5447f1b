// A goods entry of 1,000 lines (1,000 stocked articles, each with its tax
// row) posted whole from its line collection, against the bare floor of
// such a posting: the same 1,000 ledger rows inserted and 1,000 stock rows
// updated by prepared statements in one transaction. And the posted
// document loaded back into a collection, against one SELECT of each of
// its tables (rows, cells, components, serials, taxes) reading each column.
// Both on SQLite and on MariaDB; the database comes from the shipped
// scripts. Goals: the posting within 2 times its floor, the loading within
// 1.5 times its SELECTs, on each engine.
//
// Both postings are measured in a steady state: the ledger is filled first
// with kDocumentosPrevios documents posted as the program posts them (and
// the engines' statistics taken over it), and what each timed posting
// added (its ledger and tax rows, its header) is removed again with the
// clock stopped, so every repetition posts into a ledger of the same size
// and neither side slows down as the run goes on.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

#include "DocumentoEntradaSalida.h"
#include "SiembraArticulos.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/FilasMovimientoMercancia.h"
#include "mercancia/PosteoLineasMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kLineas = 1000;
// The documents already in the ledger when the measures start.
constexpr int kDocumentosPrevios = 20;

QString codigo(int i) { return QStringLiteral("AR%1").arg(i, 5, 10, QLatin1Char('0')); }
[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

std::shared_ptr<clsImpuesto> motor() {
  auto m = std::make_shared<clsImpuesto>();
  FilaImpuesto f;
  f.idImpuesto = QStringLiteral("IVA");
  f.siglas = QStringLiteral("IVA");
  f.alicuota = *TasaImpuesto::leerInvariante(u"0.12");
  m->Inicializar({f});
  return m;
}

PosteoEntradaSalida::Entorno entorno() {
  PosteoEntradaSalida::Entorno e;
  e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
  e.Contexto.Usuario = QStringLiteral("ALMACEN");
  e.Estacion = QStringLiteral("WS1");
  e.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
  e.PermitirBajoCero = false;
  return e;
}

std::unique_ptr<clsRenglonESInventario> coleccion() {
  auto c = std::make_unique<clsRenglonESInventario>(motor(), nullptr, QStringLiteral("DEF"));
  for (int i = 0; i < kLineas; ++i) {
    DatosLineaMercancia d;
    d.idItem = codigo(i);
    d.Descripcion = QStringLiteral("ARTICULO ") + d.idItem;
    d.Cant = Monto(1 + i % 7);
    d.idDeposito = QStringLiteral("PRINCIPAL");
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = *Monto::leerInvariante(QStringLiteral("%1.25").arg(i % 90 + 1));
    d.ClaseI = 0;
    bool condensar = false;
    c->Agregar(d, condensar);
  }
  return c;
}

DocumentoEntradaSalida documento(clsRenglonESInventario& c) {
  DocumentoEntradaSalida e;
  e.EsEntrada = true;
  e.TipoEntrada = 1;
  e.idProveedor = QStringLiteral("P01");
  return PosteoLineasMercancia::Documento(c, e, Monto());
}

qint32 documentoCargado = 0;

void llenar(clsDB& db) {
  SiembraArticulos siembra;
  siembra.articulos = kLineas;
  siembra.codigo = codigo;
  siembra.existencias = [](int) {
    return QList<SiembraArticulos::Existencia>{{QStringLiteral("PRINCIPAL"), QStringLiteral("DEF"), QStringLiteral("100")}};
  };
  siembra.Sembrar(db);
  if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'P')"),
                           nullptr, {}))
    abortar("the supplier", db);
  // The ledger a shop has after some weeks, posted as the program posts
  // it; the first document is the one loaded back.
  auto c = coleccion();
  PosteoEntradaSalida p(entorno());
  for (int k = 0; k < kDocumentosPrevios; ++k) {
    DocumentoEntradaSalida d = documento(*c);
    QString numero, error;
    if (!p.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error)) {
      std::fprintf(stderr, "bench_PosteoMercancia: posting failed: %s\n", qPrintable(error));
      std::abort();
    }
    if (k == 0) documentoCargado = d.idDocumento;
  }
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE Items, ItemsUnidades, ItemsUnidadesInv, ItemsUnidadesInvCapas, "
                                      "Cantidades, MovimientoInventario_A, MovimientoInventario_Impuestos_A")
                     : QStringLiteral("ANALYZE"));
}

// Removes, with the clock stopped, what one timed posting added: the
// ledger rows above `desde` (with their tax rows) and the entry's header
// when there is one.
void quitarAgregado(benchmark::State& state, clsDB& db, qint64 desde, qint32 entrada) {
  state.PauseTiming();
  if (!db.vBeginTrans()) abortar("BEGIN", db);
  const QVariantList v{desde};
  if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_Impuestos_A WHERE idMovimientoInventario > ?"),
                           nullptr, v) ||
      !db.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario > ?"), nullptr,
                           v) ||
      (entrada > 0 && !db.EjecutarSQLParam(QStringLiteral("DELETE FROM IngresoMercancia WHERE idIngreso = ?"), nullptr,
                                           {entrada})))
    abortar("removing a posting", db);
  if (!db.vCommitTrans()) abortar("COMMIT", db);
  state.ResumeTiming();
}

// The last ledger row's number.
qint64 ultimoRenglon(clsDB& db) {
  qint64 n = 0;
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A"))
           .Recorrer({}, [&](const QSqlQuery& q) { n = q.value(0).toLongLong(); }))
    abortar("the last ledger row", db);
  return n;
}

// The floor: the ledger rows and the stock updates alone.
void piso(benchmark::State& state, clsDB* db) {
  auto c = coleccion();
  const DocumentoEntradaSalida d = documento(*c);
  const std::unique_ptr<clsSentenciaPreparada> ins = db->Preparar(QStringLiteral(
      "INSERT INTO MovimientoInventario_A (Inv, Tipo, Fecha, idItem, idDeposito, idUnidad, ItemCapaCodigo, idIngreso, "
      "Cant, CostoUnitario, CostoTotalNeto, Impuesto, AlicuotaImpuesto, Valido) VALUES ('DEF', 0, ?, ?, ?, ?, ?, 0, "
      "?, ?, ?, ?, ?, 1)"));
  const std::unique_ptr<clsSentenciaPreparada> upd = db->Preparar(QStringLiteral(
      "UPDATE Cantidades SET Cantidad = Cantidad + (?) WHERE Inv = 'DEF' AND idItem = ? AND idDeposito = ? AND "
      "idUnidad = ? AND ItemCapaCodigo = ?"));
  const QDateTime ahora(QDate(2026, 3, 14), QTime(10, 30));
  const qint64 desde = ultimoRenglon(*db);
  for (auto _ : state) {
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    for (const RenglonEntradaSalida& r : d.Renglones) {
      qint32 n = 0;
      if (!upd->Ejecutar({r.Cantidad.toStringFijo(), r.idItem, r.idDeposito, r.idUnidad, r.ItemCapaCodigo}, &n) ||
          n != 1)
        abortar("the stock update", *db);
      if (!ins->Ejecutar({ahora, r.idItem, r.idDeposito, r.idUnidad, r.ItemCapaCodigo, r.Cantidad.toStringFijo(),
                          r.PrecioUnitario.toStringFijo(), r.Total.toStringFijo(), r.Impuesto.toStringFijo(),
                          r.AlicuotaImpuesto.toStringFijo()}))
        abortar("the ledger row", *db);
    }
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
    quitarAgregado(state, *db, desde, 0);
  }
  state.counters["renglones"] = double(d.Renglones.size());
}

void posteo(benchmark::State& state, clsDB* db) {
  auto c = coleccion();
  PosteoEntradaSalida p(entorno());
  const qint64 desde = ultimoRenglon(*db);
  for (auto _ : state) {
    DocumentoEntradaSalida d = documento(*c);
    QString numero, error;
    if (!p.ValidarEntradaSalidaInventario(d, nullptr, *db, numero, error)) {
      state.SkipWithError(qPrintable(error));
      break;
    }
    quitarAgregado(state, *db, desde, d.idDocumento);
  }
  state.counters["renglones"] = double(kLineas);
}

// One SELECT of each table of the document, reading the columns a
// loaded line takes, each column of each row read.
void consultas(benchmark::State& state, clsDB* db) {
  const char* const tablas[] = {
      "SELECT M.idMovimientoInventario, M.idItem, M.idDeposito, M.ClaseI, M.idUnidad, M.AlicuotaImpuesto, M.Cant, "
      "M.CostoModificadoManual, M.CostoUnitario, M.CostoTotalNeto, M.DescuentoUnitario, M.DescuentoTotalNeto, "
      "M.Impuesto, M.SaldoExistencia, M.ItemCapaCodigo, M.Exento, M.RequiereSeriales, M.Valido, M.idLista, "
      "M.EsImportado, M.Ext_Moneda, M.Ext_FactorCambio, M.Ext_FactorCambioDEF, M.Ext_CostoModificadoManual, "
      "M.Ext_CostoModalidad, M.Ext_CostoUnitarioFOB, M.Ext_CostoUnitarioFlete, M.Ext_CostoUnitarioSeguro, "
      "M.Ext_CostoUnitarioOtros, M.Ext_CostoUnitario, M.Imp_ValorAduana, M.Imp_MontoArancel, M.Imp_MontoNac, "
      "M.Imp_MontoNac2, M.Imp_Comisiones, I.Descripcion FROM MovimientoInventario_A M LEFT JOIN Items I ON M.idItem = "
      "I.idItem WHERE M.idIngreso = ? AND M.Tipo = 0 ORDER BY M.idMovimientoInventario",
      "SELECT X.* FROM MovimientoInventario_Patrones_A X INNER JOIN MovimientoInventario_A M ON "
      "M.idMovimientoInventario = X.idMovimientoInventario WHERE M.idIngreso = ? AND M.Tipo = 0 AND X.TipoCantidad = 1",
      "SELECT X.idMovimientoInventario, X.idItem, X.Cant, X.idUnidad, X.EsMP, X.SaldoExistencia FROM "
      "MovimientoInventario_CompuestoDetalle_A X INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
      "X.idMovimientoInventario WHERE M.idIngreso = ? AND M.Tipo = 0",
      "SELECT X.idMovimientoInventario, X.idImpuesto, X.Exento, X.BaseImponible, X.Impuesto FROM "
      "MovimientoInventario_Impuestos_A X INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
      "X.idMovimientoInventario WHERE M.idIngreso = ? AND M.Tipo = 0 ORDER BY X.idMovimientoInventario_Impuesto"};
  std::vector<std::unique_ptr<clsSentenciaPreparada>> q;
  for (const char* t : tablas) q.push_back(db->Preparar(QString::fromLatin1(t)));
  qint64 filas = 0;
  for (auto _ : state) {
    filas = 0;
    for (auto& s : q) {
      int columnas = -1;
      if (!s->Recorrer({documentoCargado}, [&](const QSqlQuery& r) {
            if (columnas < 0) columnas = r.record().count();
            for (int c = 0; c < columnas; ++c) benchmark::DoNotOptimize(r.value(c));
            ++filas;
          })) {
        state.SkipWithError("la consulta falló");
        return;
      }
    }
  }
  state.counters["filas"] = double(filas);
}

void carga(benchmark::State& state, clsDB* db) {
  clsRenglonESInventario c(motor(), nullptr, QStringLiteral("DEF"));
  FilasMovimientoMercancia filas(*db);
  for (auto _ : state) {
    QString error;
    if (!filas.CargarRenglones(c, documentoCargado, true, &error)) {
      state.SkipWithError(qPrintable(error));
      break;
    }
    benchmark::DoNotOptimize(c.Renglones());
  }
  state.counters["renglones"] = double(c.Renglones());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_PosteoMercancia", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) { b->Iterations(20); };
    bases.Registrar("BM_PisoPosteo1000", piso, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PosteoMercancia1000", posteo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_ConsultasDocumento1000", consultas, benchmark::kMillisecond);
    bases.Registrar("BM_CargarRenglones1000", carga, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
