// Building a long goods document whose lines keep meeting equal ones: the
// collection finds the line to merge into by its key's hash. Beside it, the
// same lines put in the plainest way (appended without any search and
// registered in the same tax engine), and the search as a scan of the lines,
// which is what the key's hash replaces.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "mercancia/ClaveLineaMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "taxes/clsImpuesto.h"

namespace {

std::shared_ptr<clsImpuesto> Impuestos() {
  auto m = std::make_shared<clsImpuesto>();
  FilaImpuesto f;
  f.idImpuesto = QStringLiteral("IVA");
  f.siglas = QStringLiteral("IVA");
  f.alicuota = *TasaImpuesto::leerInvariante(u"0.16");
  m->Inicializar({f});
  return m;
}

// Scan n of a receipt: a quarter of the scans repeat an earlier item and
// lot, so they merge.
DatosLineaMercancia LecturaN(int n) {
  const int item = n % 4 == 3 ? n / 4 : n;
  DatosLineaMercancia d;
  d.idItem = QStringLiteral("ITEM%1").arg(item, 6, 10, QLatin1Char('0'));
  d.Descripcion = QStringLiteral("Artículo %1").arg(item);
  d.Cant = Monto(1 + n % 3);
  d.idDeposito = QStringLiteral("PRINCIPAL");
  d.Unidad = QStringLiteral("UND");
  d.PrecioUnitario = Monto::desdeDiezmilesimas(125000 + item * 37);
  d.Capa = QStringLiteral("L%1").arg(item % 5);
  d.ClaseI = 0;
  return d;
}

void BM_AgregarCondensandoPorClave(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<DatosLineaMercancia> lecturas;
  for (int i = 0; i < n; ++i) lecturas.push_back(LecturaN(i));
  for (auto _ : state) {
    clsRenglonESInventario c(Impuestos(), nullptr, QStringLiteral("DEF"));
    for (DatosLineaMercancia d : lecturas) {
      bool condensar = true;
      benchmark::DoNotOptimize(c.Agregar(d, condensar));
    }
    benchmark::DoNotOptimize(c.Renglones());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AgregarCondensandoPorClave)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floor: every scan appended as its own line, no search, the same tax
// registration.
void BM_AnexarSinBuscar(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<DatosLineaMercancia> lecturas;
  for (int i = 0; i < n; ++i) lecturas.push_back(LecturaN(i));
  for (auto _ : state) {
    auto impuesto = Impuestos();
    QList<LineaMovimientoInventario> lineas;
    for (DatosLineaMercancia d : lecturas) {
      LineaMovimientoInventario l;
      l.idItem = d.idItem;
      l.Descripcion = d.Descripcion;
      l.Cant = d.Cant;
      l.idDeposito = d.idDeposito;
      l.idUnidad = d.Unidad;
      l.CostoUnitario = d.PrecioUnitario;
      l.CostoTotal = l.CostoUnitario * l.Cant;
      l.ItemCapaCodigo = d.Capa;
      lineas.append(l);
      const auto r = impuesto->AgregarEditarDatos_Item(false, l.CostoUnitario, l.Cant,
                                                       static_cast<qint32>(lineas.size()), false, 0);
      benchmark::DoNotOptimize(r);
    }
    benchmark::DoNotOptimize(lineas.size());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AnexarSinBuscar)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The merge search alone over a document of n lines: by the key's hash, and
// as a scan of the lines comparing their fields.
std::vector<LineaMovimientoInventario> Documento(int n) {
  std::vector<LineaMovimientoInventario> v;
  for (int i = 0; i < n; ++i) {
    const DatosLineaMercancia d = LecturaN(i * 4);
    LineaMovimientoInventario l;
    l.idItem = d.idItem;
    l.idUnidad = d.Unidad;
    l.idDeposito = d.idDeposito;
    l.ItemCapaCodigo = d.Capa;
    l.CostoUnitario = d.PrecioUnitario;
    l.Cant = d.Cant;
    v.push_back(l);
  }
  return v;
}

void BM_BuscarPorHash(benchmark::State& state) {
  const auto lineas = Documento(static_cast<int>(state.range(0)));
  QHash<ClaveLineaMercancia, qint32> indice;
  for (size_t i = 0; i < lineas.size(); ++i) indice.insert(ClaveLineaMercancia::De(lineas[i]), qint32(i + 1));
  const ClaveLineaMercancia buscada = ClaveLineaMercancia::De(lineas.back());
  for (auto _ : state) benchmark::DoNotOptimize(indice.value(buscada, 0));
}
BENCHMARK(BM_BuscarPorHash)->Arg(1000)->Arg(5000);

void BM_BuscarRecorriendo(benchmark::State& state) {
  const auto lineas = Documento(static_cast<int>(state.range(0)));
  const LineaMovimientoInventario& b = lineas.back();
  for (auto _ : state) {
    qint32 k = 0;
    for (size_t i = 0; i < lineas.size(); ++i) {
      const LineaMovimientoInventario& l = lineas[i];
      if (l.Cant > Monto() && l.idDeposito == b.idDeposito && l.idItem == b.idItem && l.Exento == b.Exento &&
          l.Patron.idPatron == b.Patron.idPatron && l.idUnidad == b.idUnidad && l.CostoUnitario == b.CostoUnitario &&
          l.ItemCapaCodigo == b.ItemCapaCodigo && l.DescuentoUnitario == b.DescuentoUnitario) {
        k = qint32(i + 1);
        break;
      }
    }
    benchmark::DoNotOptimize(k);
  }
}
BENCHMARK(BM_BuscarRecorriendo)->Arg(1000)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
