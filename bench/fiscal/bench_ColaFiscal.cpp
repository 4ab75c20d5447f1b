// The queue server's tick when nothing waits, which is what it does every
// five seconds nearly all day: against the baseline of the bare query for
// the oldest waiting entry (LIMIT 1 on the EnUso, Fecha index), both through
// the same database object, on a base holding 10,000 sales printed and
// registered, on SQLite and on MariaDB. The base comes from the shipped
// scripts; the disk's flush is off on SQLite. Goal: the tick within twice
// the bare query on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "InsercionEnBloque.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "cola/IImpresionVentaCola.h"
#include "cola/ServidorColaFiscal.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kVentas = 10000;

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')")))
    abortar("the customer", db);
  {
    InsercionEnBloqueDe<200> v(db, QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, VentaRealizada) VALUES"),
                               QStringLiteral("(?, 'C1', 1)"));
    for (int i = 1; i <= kVentas; ++i) v.agregar({i});
  }
  InsercionEnBloqueDe<200> d(
      db, QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, SerialImpresoraFiscal, SerialNumeracion) VALUES"),
      QStringLiteral("(?, 0, ?, 'IF-01', 'IF-01')"));
  for (int i = 1; i <= kVentas; ++i) d.agregar({i, i});
}

// Never called: nothing waits.
class SinImpresora : public IImpresionVentaCola {
 public:
  Resultado Imprimir(qint32, bool) override { return {}; }
  QString NumeroSerialImpresora() override { return QStringLiteral("IF-01"); }
  std::optional<qint32> UltimoNumeroImpreso(qint32) override { return std::nullopt; }
  bool RegistrarImpreso(qint32, bool, qint32, qint32, const QString&) override { return false; }
  bool Resetear() override { return false; }
  bool ReporteZ() override { return false; }
};

void consultaDesnuda(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine s(db->SintaxisSQL());
  const QString sql = s.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT idVenta, EsAnulacion FROM ColaImpresionFiscal WHERE EnUso = 0 ORDER BY Fecha"));
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false}) || !rs.Eof()) {
      state.SkipWithError("the query failed or found an entry");
      break;
    }
  }
}

void ticColaVacia(benchmark::State& state, clsDB* db) {
  ServidorColaFiscal servidor(*db, std::make_shared<SinImpresora>(), QStringLiteral("WS-Q"));
  for (auto _ : state) {
    if (servidor.Trabajar() != 0 || servidor.EnPausa()) {
      state.SkipWithError("the tick did something");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ColaFiscal", llenar);
    bases.Registrar("BM_ColaConsultaDesnuda", consultaDesnuda, benchmark::kMicrosecond);
    bases.Registrar("BM_ColaTicVacia", ticColaVacia, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
