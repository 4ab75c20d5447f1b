// Building a card's look-up query is on the way of every Space in a code
// box and every combo search: the item query in its widest variant
// (warehouse and price list, caller's conditions) and the customer query.
#include <benchmark/benchmark.h>

#include "ConsultasBusquedaClientes.h"
#include "RegistroConsultasCatalogo.h"
#include "clsSQLSyntaxEngine.h"
#include "registro/ConsultasBusquedaFichas.h"
#include "registro/ConsultasBusquedaPendientes.h"

namespace {

ConsultasBusquedaFichas::Entorno entorno() {
  ConsultasBusquedaFichas::Entorno e;
  e.compania = QStringLiteral("EMP1");
  e.sede = QStringLiteral("S1");
  e.inventario = QStringLiteral("INV1");
  e.capItems2Descripciones = true;
  e.siglasImpuestoPredeterminado = [] { return std::optional<QString>(QStringLiteral("I.V.A.")); };
  return e;
}

void BM_ConsultaItemsConDepositoYLista(benchmark::State& state) {
  const clsSQLSyntaxEngine s(esSQL_MySQL);
  const ConsultasBusquedaFichas consultas(s, entorno());
  for (auto _ : state) {
    ServiciosRegistroFichas::BusquedaFicha b;
    b.ficha = 2;
    b.texto = QStringLiteral("disco duro");
    b.soloActivo = true;
    b.infoAdic01 = QStringLiteral("DEF");
    b.infoAdic02 = QStringLiteral("01");
    b.filtros = {{QStringLiteral("I.idDepartamento"), FiltroBusqueda::Operador::Igual, QStringLiteral("ROPA")}};
    benchmark::DoNotOptimize(consultas.CadenaBusquedaFicha(b));
  }
}
BENCHMARK(BM_ConsultaItemsConDepositoYLista);

void BM_ConsultaClientes(benchmark::State& state) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  const ConsultasBusquedaFichas consultas(s, entorno());
  for (auto _ : state) {
    ServiciosRegistroFichas::BusquedaFicha b;
    b.ficha = 0;
    b.texto = QStringLiteral("ferreteria");
    benchmark::DoNotOptimize(consultas.CadenaBusquedaFicha(b));
  }
}
BENCHMARK(BM_ConsultaClientes);

}  // namespace

int main(int argc, char** argv) {
  // The items' query is the catalogue's, the customers' one the framework
  // holds until that part arrives: registered as the start-up does.
  RegistrarConsultasCatalogo();
  ConsultasBusquedaPendientes::Registrar();
  ConsultasBusquedaClientes::Registrar();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
