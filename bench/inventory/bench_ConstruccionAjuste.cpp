// Bringing an adjustment in from the counts: 10,000 count groups (10,000
// items counted in two areas each, 20,000 count rows) of one inventory, on
// SQLite and on MariaDB, from the shipped scripts. The builder (one query of
// the groups with their item, book quantity and cost joined on the group
// key, the counts added exactly, merged into the line collection through its
// hash) against the bare GROUP BY of the same groups read through a
// recordset; goal within 1.5 times.
// The builder reads more than the GROUP BY does: each group's item, stock
// row and cost, three key look-ups a group (the last two on four and five
// case-blind text columns), which is most of the gap.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <vector>

#include "SiembraArticulos.h"
#include "ajustes/ConstructorAjuste.h"
#include "ajustes/clsRenglonAjuste.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kGrupos = 10000;

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'D1', 'D1')")))
    BancoDosMotores::Abortar("the warehouse", db);
  SiembraArticulos siembra;
  siembra.articulos = kGrupos;
  siembra.codigo = codigo;
  siembra.existencias = [](int i) {
    return QList<SiembraArticulos::Existencia>{{QStringLiteral("D1"), QStringLiteral("DEF"), QString::number(i % 9)}};
  };
  siembra.costo = [](int) { return std::optional<QString>(QStringLiteral("1.5")); };
  siembra.capas = [](int) { return QList<SiembraArticulos::Capa>{{QStringLiteral("DEF"), QStringLiteral("1.5")}}; };
  siembra.Sembrar(db);
  db.vBeginTrans();
  const std::unique_ptr<clsSentenciaPreparada> q = db.Preparar(QStringLiteral(
      "INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cant) VALUES "
      "('DEF', ?, 'D1', ?, 'UND', 'DEF', ?)"));
  bool ok = q && q->Preparada();
  for (int i = 0; ok && i < kGrupos; ++i)
    for (const char* area : {"PASILLO", "FONDO"})
      ok = ok && q->Ejecutar({QString::fromLatin1(area), codigo(i), QStringLiteral("%1.25").arg(i % 7)});
  if (!ok || !db.vCommitTrans()) BancoDosMotores::Abortar("the counts", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE Items, Cantidades, ItemsUnidadesInvCapas, AjusteInventarioTomas")
                     : QStringLiteral("ANALYZE"));
}

// Reads every group of sql bare, touching the text and amount columns
// named, as a caller that makes nothing of them would.
void leerGrupos(benchmark::State& state, clsDB* db, const QString& sql, std::initializer_list<const char*> textos,
                std::initializer_list<const char*> montos) {
  QStringList columnasTexto, columnasMonto;
  for (const char* t : textos) columnasTexto << QString::fromLatin1(t);
  for (const char* m : montos) columnasMonto << QString::fromLatin1(m);
  qint64 grupos = 0;
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(rs, sql, {QStringLiteral("DEF")}, {.soloAvance = true, .avisarError = false})) {
      state.SkipWithError("el GROUP BY falló");
      break;
    }
    grupos = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      for (const QString& t : columnasTexto) benchmark::DoNotOptimize(rs.Texto(t));
      for (const QString& m : columnasMonto) benchmark::DoNotOptimize(rs.MontoCampo(m));
      ++grupos;
    }
  }
  state.counters["grupos"] = double(grupos);
}

void agrupado(benchmark::State& state, clsDB* db) {
  leerGrupos(state, db,
             QStringLiteral("SELECT idItem, idDeposito, idUnidad, ItemCapaCodigo, SUM(Cant) SumaCantidad "
                            "FROM AjusteInventarioTomas WHERE Inv = ? GROUP BY idItem, idDeposito, "
                            "idUnidad, ItemCapaCodigo"),
             {"idItem", "idDeposito", "idUnidad", "ItemCapaCodigo"}, {"SumaCantidad"});
}

// The same groups with what a line needs beside them (the item, its stock
// row and its cost), read bare: what the builder reads, without building.
void agrupadoConFilas(benchmark::State& state, clsDB* db) {
  leerGrupos(
      state, db,
      QStringLiteral(
          "SELECT G.idItem, G.idDeposito, G.idUnidad, G.ItemCapaCodigo, G.SumaCantidad, C.Cantidad, "
          "I.Descripcion, IU.CostoActual FROM ((SELECT Inv, idItem, idDeposito, idUnidad, ItemCapaCodigo, "
          "SUM(Cant) SumaCantidad FROM AjusteInventarioTomas WHERE Inv = ? GROUP BY Inv, idDeposito, idItem, "
          "idUnidad, ItemCapaCodigo) G INNER JOIN Items I ON G.idItem = I.idItem) LEFT JOIN Cantidades C ON "
          "C.Inv = G.Inv AND C.idDeposito = G.idDeposito AND C.idItem = G.idItem AND C.idUnidad = G.idUnidad "
          "AND C.ItemCapaCodigo = G.ItemCapaCodigo LEFT JOIN ItemsUnidadesInvCapas IU ON IU.Inv = G.Inv AND "
          "IU.idItem = G.idItem AND IU.idUnidad = G.idUnidad AND IU.ItemCapaCodigo = G.ItemCapaCodigo"),
      {"idItem", "idDeposito", "idUnidad", "ItemCapaCodigo", "Descripcion"},
      {"SumaCantidad", "Cantidad", "CostoActual"});
}

void construir(benchmark::State& state, clsDB* db) {
  qint64 lineas = 0;
  for (auto _ : state) {
    clsRenglonAjuste r;
    ResumenConstruccionAjuste res;
    if (!ConstructorAjuste(*db, QStringLiteral("DEF")).Construir(ConstructorAjuste::Origen::Tomas, r, res) ||
        res.Omitidas() != 0) {
      state.SkipWithError(qPrintable(res.Motivo));
      break;
    }
    lineas = r.Renglones();
  }
  state.counters["grupos"] = double(lineas);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ConstruccionAjuste", llenar);
    bases.Registrar("BM_GroupByTomas", agrupado, benchmark::kMillisecond);
    bases.Registrar("BM_GroupByTomasConSusFilas", agrupadoConFilas, benchmark::kMillisecond);
    bases.Registrar("BM_ConstruirDesdeTomas", construir, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
