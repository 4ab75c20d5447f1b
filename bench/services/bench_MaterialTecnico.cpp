// A file of 20 MB stored in the technical library and read back by its
// store (name and bytes checked, written in a transaction of its own, read
// by its key), against the bare floor: one bound INSERT of the same bytes
// and one bound SELECT of them. Both on SQLite and on MariaDB; the
// database comes from the shipped scripts. Goal: within 1.5 times the floor
// on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "catalogo/AlmacenMaterialTecnico.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "support/BancoDosMotores.h"

namespace {

// 20,971,520 bytes, the exact length that both benchmarks demand of what they read back.
constexpr qsizetype kBytes = 20 * 1024 * 1024;

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

// Built on the first call and shared from then on. Its three values must match the MaterialTecnico
// row that llenar inserts, the entry the files hang from.
const clsClaveRegistroMaterialTecnico& clave() {
  static const clsClaveRegistroMaterialTecnico c{QStringLiteral("TALLER"), QStringLiteral("SONY"),
                                                 QStringLiteral("X100")};
  return c;
}

// Built once and kept, so filling 20 MB falls outside the loops unless the first call comes from
// inside one. It opens with a PDF header, in keeping with the .pdf names used below.
const QByteArray& archivo() {
  static const QByteArray b = [] {
    QByteArray r("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n");
    const qsizetype cabeza = r.size();
    r.resize(kBytes);
    // The pattern goes on from the end of the header: at i = 35 it gives 35 * 131 + 5 = 4590,
    // whose low byte is 238. Near the end i * 131 passes 2,700 million, too much for a 32-bit int,
    // so the index is a qsizetype.
    for (qsizetype i = cabeza; i < kBytes; ++i) r[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return r;
  }();
  return b;
}

// The department and the brand go in before the entry that names them, and the first failure stops
// the chain.
void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('TALLER', "
                                     "'TALLER')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('SONY', 'SONY')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO MaterialTecnico (idDepartamento, idMarca, Modelo, Descripcion) "
                                     "VALUES ('TALLER', 'SONY', 'X100', 'MANUAL')")))
    abortar("entry", db);
}

// Empties the table with the clock stopped, so that each iteration stores into an empty table and
// the 20 MB rows do not pile up.
void vaciar(benchmark::State& state, clsDB& db) {
  state.PauseTiming();
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM MaterialTecnico_Archivos"))) abortar("clean", db);
  state.ResumeTiming();
}

void piso(benchmark::State& state, clsDB* db) {
  int n = 0;
  for (auto _ : state) {
    const QString nombre = QStringLiteral("planos%1.pdf").arg(++n);
    if (!db->EjecutarSQLParam(QStringLiteral("INSERT INTO MaterialTecnico_Archivos (idDepartamento, idMarca, Modelo, "
                                             "NombreArchivo, Extension, Contenido) VALUES (?, ?, ?, ?, ?, ?)"),
                              nullptr,
                              {clave().Departamento, clave().Marca, clave().Modelo, nombre, QStringLiteral("pdf"),
                               archivo()}))
      abortar("INSERT", *db);
    clsRecordset rs;
    // Only the length is compared, which forces the whole content to be fetched without adding a
    // comparison of 20 MB to the floor.
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT Contenido FROM MaterialTecnico_Archivos WHERE idDepartamento = ? AND "
                                         "idMarca = ? AND Modelo = ? AND NombreArchivo = ?"),
                          {clave().Departamento, clave().Marca, clave().Modelo, nombre}, {.soloAvance = true}) ||
        rs.Eof() || rs.Bytes(QStringLiteral("Contenido")).size() != kBytes)
      abortar("SELECT", *db);
    vaciar(state, *db);
  }
  // Times two because the same bytes travel once in and once out.
  state.SetBytesProcessed(state.iterations() * kBytes * 2);
}

void almacen(benchmark::State& state, clsDB* db) {
  AlmacenMaterialTecnico a(*db);
  int n = 0;
  for (auto _ : state) {
    const QString nombre = QStringLiteral("planos%1.pdf").arg(++n);
    QString motivo;
    // Any result other than Guardado ends the benchmark with the store's own reason.
    if (a.GuardarArchivo(clave(), nombre, archivo(), &motivo) != AlmacenMaterialTecnico::ResultadoArchivo::Guardado) {
      state.SkipWithError(qPrintable(motivo));
      break;
    }
    QByteArray leido;
    bool existe = false;
    // existe is not looked at: leido starts empty, so a file that was not found fails on its
    // length.
    if (!a.LeerArchivo(clave(), nombre, leido, existe) || leido.size() != kBytes) {
      state.SkipWithError("the file did not come back");
      break;
    }
    vaciar(state, *db);
  }
  state.SetBytesProcessed(state.iterations() * kBytes * 2);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_MaterialTecnico", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      // Few rounds, since each one moves 40 MB: 5 iterations in each of 3 repetitions.
      b->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoArchivo20MB", piso, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_AlmacenArchivo20MB", almacen, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
