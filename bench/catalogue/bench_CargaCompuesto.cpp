// Showing a composite on its card reads the item and its whole component
// list with each component's cost (on a server in one statement), however
// many items the master holds. The baseline is what the card shows read by
// hand: the item's row with its principal unit and cost, and the component
// rows with their descriptions and costs, by two prepared statements, each
// value taken out and the costs summed; the card's load should stay within
// 1.5 times it, on SQLite and on MariaDB. The one SUM join SELECT that
// gives only the line count and the cost sum stays beside it for
// reference: it hands over one row where the card must show fifty, so it
// is less than any card can do.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

#include "../support/BancoDosMotores.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "DecimalComoTexto.h"
#include "clsSentenciaPreparada.h"
#include "compuestos/AlmacenCompuestos.h"

#include <QSqlQuery>

namespace {

constexpr int kItems = 100000;
constexpr int kComponentes = 50;

void llenar(clsDB& db) {
  // The unit every item is counted in (MariaDB holds the rows to their keys).
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) "
                                     "VALUES ('UND', 'UNIDAD', 'UNIDAD', 'Und.')")))
    BancoDosMotores::Abortar("the unit", db);
  db.vBeginTrans();
  for (int desde = 0; desde < kItems; desde += 1000) {
    QStringList items, unidades, costos, capas;
    for (int i = desde; i < desde + 1000; ++i) {
      const QString c = QStringLiteral("'I%1'").arg(i, 6, 10, QLatin1Char('0'));
      items << QStringLiteral("(%1, 'ITEM %2')").arg(c).arg(i);
      unidades << QStringLiteral("(%1, 'UND', 1)").arg(c);
      costos << QStringLiteral("('DEF', %1, 'UND', %2.25)").arg(c).arg(i % 97);
      capas << QStringLiteral("('DEF', %1, 'UND', 'DEF')").arg(c);
    }
    if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ") + items.join(u',')) ||
        !db.EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ") +
                        unidades.join(u',')) ||
        !db.EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ") +
                        costos.join(u',')) ||
        !db.EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                                       "VALUES ") +
                        capas.join(u',')))
      BancoDosMotores::Abortar("the items", db);
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the items' commit", db);
  AlmacenCompuestos a(db, QStringLiteral("DEF"));
  for (int i = 1; i <= kComponentes; ++i)
    a.AgregarComponente(QStringLiteral("I000000"), QStringLiteral("I%1").arg(i * 1913, 6, 10, QLatin1Char('0')),
                        Monto(i % 3 + 1), {}, 0);
}

void cargaFichaCompuesto(benchmark::State& state, clsDB* db) {
  AlmacenCompuestos a(*db, QStringLiteral("DEF"));
  for (auto _ : state) {
    DatosCompuesto d;
    RechazoCompuesto r;
    ListaCompuesto l;
    if (a.LeerConRenglones(QStringLiteral("I000000"), d, r, l) != LecturaFicha::Leido)
      state.SkipWithError("item not read");
    benchmark::DoNotOptimize(l.SumaCostos);
    if (l.renglones.size() != kComponentes) state.SkipWithError("components missing");
  }
}

// The list alone, to tell the item's read from the list's.
void listaComponentes(benchmark::State& state, clsDB* db) {
  AlmacenCompuestos a(*db, QStringLiteral("DEF"));
  for (auto _ : state) {
    ListaCompuesto l;
    a.CargarRenglones(QStringLiteral("I000000"), l);
    benchmark::DoNotOptimize(l.SumaCostos);
  }
}

// The item's read alone.
void lecturaItem(benchmark::State& state, clsDB* db) {
  AlmacenCompuestos a(*db, QStringLiteral("DEF"));
  for (auto _ : state) {
    DatosCompuesto d;
    RechazoCompuesto r;
    if (a.Leer(QStringLiteral("I000000"), d, r) != LecturaFicha::Leido) state.SkipWithError("item not read");
    benchmark::DoNotOptimize(d.CostoActual);
  }
}

void sumaPorJoinDeReferencia(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    clsRecordset rs;
    db->AbrirRsParam(rs,
                     QStringLiteral("SELECT COUNT(*) AS N, SUM(ICD.Cant * IUI.CostoActual) AS S FROM "
                                    "ItemCompuestoDetalle ICD LEFT JOIN ItemsUnidades IU ON (IU.idItem = "
                                    "ICD.idRenglon AND IU.EsPrincipal = 1) LEFT JOIN ItemsUnidadesInv IUI ON "
                                    "(IUI.Inv = ? AND IUI.idItem = IU.idItem AND IUI.idUnidad = IU.idUnidad) WHERE "
                                    "ICD.idItem = ?"),
                     {QStringLiteral("DEF"), QStringLiteral("I000000")}, {.soloAvance = true});
    benchmark::DoNotOptimize(rs.MontoCampo(QStringLiteral("S")));
  }
}

// What the card shows, read by hand. DECIMAL columns come as the card
// takes them (as text from a server: see DecimalComoTexto), so both sides
// pay the driver alike.
void consultasAMano(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  const std::unique_ptr<clsSentenciaPreparada> item = db->Preparar(
      QStringLiteral("SELECT I.idItem, I.Descripcion, I.TipoItem, I.RequiereSeriales, I.CantidadAutomaticaCompuesto, "
                     "IU.idUnidad, ") +
      DecimalComoTexto(s, QStringLiteral("IUI.CostoActual")) +
      QStringLiteral(" FROM Items I LEFT JOIN ItemsUnidades IU ON (IU.idItem = I.idItem AND IU.EsPrincipal = ") +
      s.sTrue() +
      QStringLiteral(") LEFT JOIN ItemsUnidadesInv IUI ON (IUI.Inv = ? AND IUI.idItem = IU.idItem AND IUI.idUnidad = "
                     "IU.idUnidad) WHERE I.idItem = ?"));
  const std::unique_ptr<clsSentenciaPreparada> lista = db->Preparar(
      QStringLiteral("SELECT ICD.idRenglon, ") + DecimalComoTexto(s, QStringLiteral("ICD.Cant")) +
      QStringLiteral(", ICD.DescripcionMedida, ICD.Opcion, ICD.TipoRenglon, ICD.OpcionSeleccionMultiple, "
                     "I.Descripcion, ") +
      DecimalComoTexto(s, QStringLiteral("IUI.CostoActual")) +
      QStringLiteral(" FROM ItemCompuestoDetalle ICD LEFT JOIN Items I ON I.idItem = ICD.idRenglon LEFT JOIN "
                     "ItemsUnidades IU ON (IU.idItem = ICD.idRenglon AND IU.EsPrincipal = ") +
      s.sTrue() +
      QStringLiteral(") LEFT JOIN ItemsUnidadesInv IUI ON (IUI.Inv = ? AND IUI.idItem = IU.idItem AND IUI.idUnidad = "
                     "IU.idUnidad) WHERE ICD.idItem = ?"));
  const QVariantList claves{QStringLiteral("DEF"), QStringLiteral("I000000")};
  for (auto _ : state) {
    bool hay = false;
    if (!item->Recorrer(claves, [&](const QSqlQuery& q) {
          hay = true;
          for (int c = 0; c < 7; ++c) benchmark::DoNotOptimize(q.value(c));
        }) ||
        !hay) {
      state.SkipWithError("item not read");
      return;
    }
    int renglones = 0;
    Monto suma;
    if (!lista->Recorrer(claves, [&](const QSqlQuery& q) {
          ++renglones;
          for (int c : {0, 2, 3, 4, 5, 6}) benchmark::DoNotOptimize(q.value(c));
          suma += clsRecordset::MontoDe(q.value(1)) * clsRecordset::MontoDe(q.value(7));
        })) {
      state.SkipWithError("list not read");
      return;
    }
    benchmark::DoNotOptimize(suma);
    if (renglones != kComponentes) state.SkipWithError("components missing");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    BancoDosMotores bases("bench_CargaCompuesto", llenar);
    const auto realTime = [](benchmark::internal::Benchmark* b, bool) { b->UseRealTime(); };
    bases.Registrar("BM_CargaFichaCompuesto", cargaFichaCompuesto, benchmark::kMicrosecond, realTime);
    bases.Registrar("BM_ListaComponentes", listaComponentes, benchmark::kMicrosecond, realTime);
    bases.Registrar("BM_LecturaItem", lecturaItem, benchmark::kMicrosecond, realTime);
    bases.Registrar("BM_ConsultasAMano", consultasAMano, benchmark::kMicrosecond, realTime);
    bases.Registrar("BM_SumaPorJoinDeReferencia", sumaPorJoinDeReferencia, benchmark::kMicrosecond, realTime);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
