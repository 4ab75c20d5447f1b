// The stock a sale of 100 lines takes inside its posting: every line
// classified, checked again against its committed row, taken by a guarded
// relative update and its balance read back, against the baseline of the
// 100 guarded relative updates alone (prepared once), the least a posting
// that cannot sell what is not there must run. Both in a transaction that
// is rolled back, so every run finds the same stock; on SQLite (the disk's
// flush off) and on MariaDB. The figure tells what the check and the
// read-back cost a line; there is no goal on it yet.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "existencia/DescuentoInventarioVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kLineas = 100;

QString codigo(int i) { return QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) "
                                     "VALUES ('UND', 'UNIDAD', 'UNIDAD', 'Und.')")))
    BancoDosMotores::Abortar("the unit", db);
  db.vBeginTrans();
  for (int i = 0; i < kLineas; ++i) {
    const QString c = codigo(i);
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"), nullptr,
                             {c, c}) ||
        !db.EjecutarSQLParam(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, "
                                            "'UND', 1)"),
                             nullptr, {c}) ||
        !db.EjecutarSQLParam(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, "
                                            "ItemCapaCodigo, Cantidad, EsUnidadPrincipal) VALUES ('DEF', 'PRINCIPAL', "
                                            "?, 'UND', 'DEF', 1000, 1)"),
                             nullptr, {c}))
      BancoDosMotores::Abortar("the items", db);
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the items", db);
}

ContextoAjusteSistema contexto() {
  ContextoAjusteSistema c;
  c.Inventario = c.Compania = c.Sede = QStringLiteral("DEF");
  c.Usuario = QStringLiteral("CAJERO");
  c.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
  return c;
}

clsRenglonFactura& venta() {
  static clsRenglonFactura r = [] {
    clsRenglonFactura v;
    for (int i = 0; i < kLineas; ++i) {
      LineaVenta l;
      l.idItem = codigo(i);
      l.Cant = Monto(2);
      l.idDeposito = QStringLiteral("PRINCIPAL");
      l.idUnidad = QStringLiteral("UND");
      l.ItemCapaCodigo = QStringLiteral("DEF");
      bool condensar = false;
      v.AgregarLinea(l, condensar);
    }
    return v;
  }();
  return r;
}

void descuentoVenta(benchmark::State& state, clsDB* db) {
  clsRenglonFactura& r = venta();
  for (auto _ : state) {
    db->vBeginTrans();
    DescuentoInventarioVenta d(r, *db, contexto());
    if (!d.DescontarInventario(true, false, false)) state.SkipWithError("the discount failed");
    db->vRollBackTrans();
  }
}

void updatesGuardados(benchmark::State& state, clsDB* db) {
  const clsRenglonFactura& r = venta();
  for (auto _ : state) {
    db->vBeginTrans();
    auto s = db->Preparar(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, Cantidad = Cantidad - (?) WHERE Inv = "
                                         "? AND idItem = ? AND idDeposito = ? AND idUnidad = ? AND ItemCapaCodigo = ? "
                                         "AND Cantidad >= ?"));
    for (qint32 n = 1; n <= r.Renglones(); ++n) {
      const LineaVenta& l = r.Linea(n);
      qint32 filas = 0;
      if (!s->Ejecutar({QVariant::fromValue(l.Cant), QStringLiteral("DEF"), l.idItem, l.idDeposito, l.idUnidad,
                        l.ItemCapaCodigo, QVariant::fromValue(l.Cant)},
                       &filas) ||
          filas != 1)
        state.SkipWithError("an update failed");
    }
    s.reset();
    db->vRollBackTrans();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_DescuentoInventario", llenar);
    bases.Registrar("BM_UpdatesGuardados100", updatesGuardados, benchmark::kMillisecond);
    bases.Registrar("BM_DescuentoVenta100", descuentoVenta, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
