// The count store over 50,000 stock rows (25,000 items in 2 warehouses, one
// item in ten already counted in an area), on SQLite and on MariaDB, from
// the shipped scripts:
// - the zero area (its old rows deleted, the uncounted rows written) against
//   the bare INSERT ... SELECT of the same rows in one transaction; goal
//   within 1.3 times;
// - a load of 5,000 collector rows (checked, then added) against 5,000
//   prepared upserts of the same rows in one transaction; goal within 1.5
//   times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

#include "SiembraArticulos.h"
#include "ajustes/TomasInventario.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"

namespace {

// With the step of five in cargados(), kCargados must stay at or below kItems / 5: row 5000 would
// wrap round to item 0 in D1 and repeat the key of row 0.
constexpr int kItems = 25000;
constexpr int kCargados = 5000;
const char* const kDepositos[] = {"D1", "D2"};

// The number is padded to six digits, so codigo(37) gives IT000037.
QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

// Fills a database before the measures: warehouses first, then items with their stock rows, then
// the counts. A failed warehouse or count aborts the run, since timings over a partial fill would
// mean nothing.
void llenar(clsDB& db) {
  for (const char* d : kDepositos)
    if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', '%1', '%1')")
                            .arg(QLatin1String(d))))
      BancoDosMotores::Abortar("the warehouses", db);
  SiembraArticulos siembra;
  siembra.articulos = kItems;
  siembra.codigo = codigo;
  siembra.existencias = [](int i) {
    QList<SiembraArticulos::Existencia> filas;
    // Stock runs from 0 to 8 by item number, the same in both warehouses: item 9 has 0 and item 10
    // has 1.
    for (const char* d : kDepositos) filas.append({QString::fromLatin1(d), QStringLiteral("DEF"), QString::number(i % 9)});
    return filas;
  };
  siembra.costo = [](int) { return std::optional<QString>(QStringLiteral("1")); };
  siembra.Sembrar(db);
  TomasInventario t(db, QStringLiteral("DEF"));
  std::vector<ConteoCargado> contados;
  // Only D1 gets these 2,500 counts, so IT000010 is counted in D1 while its D2 row stays
  // uncounted.
  for (int i = 0; i < kItems; i += 10)
    contados.push_back({{QStringLiteral("PASILLO"), QStringLiteral("D1"), codigo(i), QStringLiteral("UND")}, Monto(3)});
  QString motivo;
  if (t.Cargar(contados, motivo) != TomasInventario::Resultado::Guardado) BancoDosMotores::Abortar("the counts", db);
  // Statistics are gathered after the last insert, so that the planner chooses its plans from the
  // filled tables. The MySQL dialect must name the tables; a bare ANALYZE covers the whole SQLite
  // database.
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Items, Cantidades, AjusteInventarioTomas")
                                                 : QStringLiteral("ANALYZE"));
}

void cerosDirecto(benchmark::State& state, clsDB* db) {
  // NOT EXISTS looks at counts of every area, CEROS included. Rows loaded under COLECTOR therefore
  // also reduce what this statement writes.
  const QString insertar = QStringLiteral(
      "INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cant) SELECT "
      "C.Inv, 'CEROS', C.idDeposito, C.idItem, C.idUnidad, C.ItemCapaCodigo, 0 FROM Cantidades C WHERE C.Inv = 'DEF' "
      "AND NOT EXISTS (SELECT 1 FROM AjusteInventarioTomas T WHERE T.Inv = C.Inv AND T.idDeposito = C.idDeposito AND "
      "T.idItem = C.idItem AND T.idUnidad = C.idUnidad AND T.ItemCapaCodigo = C.ItemCapaCodigo)");
  qint32 filas = 0;
  for (auto _ : state) {
    db->vBeginTrans();
    // The DELETE must come first: zero rows left by the previous pass would count as existing, and
    // the INSERT would then write nothing.
    if (!db->EjecutarSQL(QStringLiteral("DELETE FROM AjusteInventarioTomas WHERE Inv = 'DEF' AND idArea = 'CEROS'")) ||
        !db->EjecutarSQL(insertar, &filas) || !db->vCommitTrans()) {
      state.SkipWithError("el INSERT ... SELECT falló");
      break;
    }
  }
  state.counters["filas"] = double(filas);
}

void incluirCeros(benchmark::State& state, clsDB* db) {
  // Built outside the loop, so its construction is not timed.
  TomasInventario t(*db, QStringLiteral("DEF"));
  qint32 filas = 0;
  for (auto _ : state) {
    QString motivo;
    if (!t.IncluirCeros({}, filas, motivo)) {
      state.SkipWithError(qPrintable(motivo));
      break;
    }
  }
  // Published under the same counter name as in cerosDirecto, so a difference in the rows written
  // by the two shows beside their times.
  state.counters["filas"] = double(filas);
}

// Both load benchmarks take their rows from here, so they write the same keys and amounts. Row 1
// is IT000005 in D2 with 2, and row 4999 is IT024995 in D2 with 4. Amounts stay between 1 and 4,
// never zero.
std::vector<ConteoCargado> cargados() {
  std::vector<ConteoCargado> r;
  for (int i = 0; i < kCargados; ++i)
    r.push_back({{QStringLiteral("COLECTOR"), QString::fromLatin1(kDepositos[i % 2]), codigo(i * 5 % kItems),
                  QStringLiteral("UND")},
                 Monto(1 + i % 4)});
  return r;
}

// The rows stay between passes: once a pass has committed, the next ones take the update branch,
// and row 1 grows by 2 each time.
void upsertsSueltos(benchmark::State& state, clsDB* db) {
  const bool sqlite = db->SintaxisSQL() == esSQL_SQLite;
  // SQLite needs a unique key on exactly the columns named in ON CONFLICT; the other dialect
  // reacts to whichever unique key is hit.
  const QString sql =
      QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                     "Cant) VALUES (?, ?, ?, ?, ?, ?, ?) ") +
      (sqlite ? QStringLiteral("ON CONFLICT (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo) DO UPDATE "
                               "SET Cant = AjusteInventarioTomas.Cant + excluded.Cant")
              : QStringLiteral("ON DUPLICATE KEY UPDATE Cant = Cant + VALUES(Cant)"));
  const std::vector<ConteoCargado> filas = cargados();
  for (auto _ : state) {
    db->vBeginTrans();
    // Prepared anew in each pass, so the cost of preparing is part of the measured time.
    const std::unique_ptr<clsSentenciaPreparada> q = db->Preparar(sql);
    bool ok = q && q->Preparada();
    for (size_t n = 0; ok && n < filas.size(); ++n) {
      const ClaveToma& c = filas[n].Clave;
      // The values are bound by position and must keep the order of the column list above.
      ok = q->Ejecutar({QStringLiteral("DEF"), c.Area, c.Deposito, c.Item, c.Unidad, c.Capa,
                        QVariant::fromValue(filas[n].Cant)});
    }
    if (!ok || !db->vCommitTrans()) {
      state.SkipWithError("los upserts fallaron");
      break;
    }
  }
}

void cargaColector(benchmark::State& state, clsDB* db) {
  TomasInventario t(*db, QStringLiteral("DEF"));
  const std::vector<ConteoCargado> filas = cargados();
  for (auto _ : state) {
    QString motivo;
    // Any result other than Guardado ends the benchmark with the reason as its error, so a refused
    // load is not reported as a fast one.
    if (t.Cargar(filas, motivo) != TomasInventario::Resultado::Guardado) {
      state.SkipWithError(qPrintable(motivo));
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Created before any database work, because Qt's SQL drivers are plugins that expect an
  // application object.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys this object before the benchmark library is shut down and while the
    // application object still exists.
    BancoDosMotores bases("bench_TomasInventario", llenar);
    // Each bare version is registered just before the class method it is compared with.
    bases.Registrar("BM_CerosInsertSelect", cerosDirecto, benchmark::kMillisecond);
    bases.Registrar("BM_IncluirCeros", incluirCeros, benchmark::kMillisecond);
    bases.Registrar("BM_UpsertsSueltos", upsertsSueltos, benchmark::kMillisecond);
    bases.Registrar("BM_CargaColector", cargaColector, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
