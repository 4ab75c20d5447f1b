#!/usr/bin/env bash
# Builds the benchmarks and runs them all (the MariaDB ones against the
# private server the benchmarks' support starts), then prints, for every
# benchmark measured against a baseline of the same run, its ratio to the
# baseline beside its goal.
#
#   scripts/bench.sh [filter] [-- extra benchmark options]
#
# filter: a regular expression on the benchmark programs' names (all when
# empty). Extra options go to every program, e.g.
#   scripts/bench.sh PosteoVenta -- --benchmark_repetitions=3
# Environment: VELMORA_BUILD_DIR (default build), VELMORA_BENCH_SALIDA (the
# folder of the JSON and text results, default <build>/bench-resultados),
# VELMORA_SIN_MARIADB=1 to run on SQLite alone, VELMORA_BENCH_BIN=<folder>
# to run the programs already built there (nothing is built).
#
# Figures taken on a machine other work shares are noisy: compare a
# benchmark with its baseline of the same run, not with another run's.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
filtro=${1:-}
[[ $# -gt 0 ]] && shift
[[ ${1:-} == "--" ]] && shift
extra=("$@")

programas=$(find "$root/bench" -name 'bench_*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort | grep -E "${filtro:-.}")
[[ -n $programas ]] || { echo "no benchmark program matches '$filtro'" >&2; exit 1; }
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
if [[ -z ${VELMORA_BENCH_BIN:-} ]]; then
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_TESTS=ON \
  -DVELMORA_BUILD_BENCH=ON >/dev/null || exit 1
# shellcheck disable=SC2086
cmake --build "$build" --parallel "${VELMORA_JOBS:-8}" --target $programas || exit 1
fi

salida=${VELMORA_BENCH_SALIDA:-$build/bench-resultados}
mkdir -p "$salida"
export QT_QPA_PLATFORM=offscreen
fallos=()
for p in $programas; do
  bin="${VELMORA_BENCH_BIN:-$build/bin}/$p"
  [[ -x $bin ]] || bin=$(find "$build" -name "$p" -type f -perm -u+x | head -1)
  echo "== $p" >&2
  # A benchmark that hangs is a fault too.
  timeout "${VELMORA_BENCH_LIMITE:-1200}" "$bin" --benchmark_out="$salida/$p.json" --benchmark_out_format=json \
    "${extra[@]}" >"$salida/$p.txt" 2>"$salida/$p.err"
  rc=$?
  if [[ $rc -ne 0 ]]; then
    fallos+=("$p (exit $rc)")
  elif grep -q 'ERROR OCCURRED' "$salida/$p.txt"; then
    fallos+=("$p (a benchmark's own check failed)")
  fi
done

python3 - "$salida" $programas <<'EOF'
import json, os, re, sys

salida, programas = sys.argv[1], sys.argv[2:]

# program: [(measured, baseline, goal)]; names are regular expressions on
# the benchmark's name with its engine and arguments; the baseline's name
# is the measured one with the first pattern replaced.
PARES = {
    "bench_PosteoVenta": [("BM_PosteoVenta/", "BM_MinimoAMano/", 2.0)],
    "bench_EntradaPos": [("BM_VentanaEscaneo/", "BM_MotorEscaneo/", 3.0)],
    "bench_CeldasPatron": [("BM_CeldasDelPrograma/", "BM_CeldasAMano/", 2.0)],
    "bench_AjustePrecios": [("BM_AjustePorcentaje/", "BM_AjustePorcentaje_UpdateDeConjunto/", 5.0)],
    "bench_CargaCompuesto": [("BM_CargaFichaCompuesto/", "BM_SumaPorJoinDeReferencia/", 1.5)],
    "bench_CierreCaja": [("BM_CierreCaja/", "BM_EstampadoYSumaAMano/", 1.5)],
    "bench_PosteoBancosJornada": [("BM_PosteoBancosJornada/", "BM_EnlaceAMano/", 2.0)],
    "bench_UbicarPrecio": [("BM_UbicarPrecioDesatendido/", "BM_SelectPrecio/", 3.0)],
    "bench_GuardarItem": [("BM_GuardarItem$", "BM_GuardarItem_QtSql", None)],
    "bench_BusquedaCliente": [("BM_BusquedaCaptura/", "BM_SelectDesnudo/", 1.5)],
    "bench_DatosDocumentoFiscal": [("BM_DocumentoLeido/", "BM_ConsultasAMano/", 2.0)],
    "bench_EstadoCajaMillon": [("BM_EstadoCaja/", "BM_DosBusquedasAMano/", 2.0)],
    "bench_EstadoCaja": [("BM_EstadoCajaLeido/", "BM_DosBusquedasAMano/", 1.5)],
    "bench_RetencionesIVA": [("BM_GenerarListaRetenciones/", "BM_ListaAMano/", 1.5)],
    "bench_ReconocerRif": [("BM_ReconocerRif/", "BM_RecorridoSimple/", 3.0)],
    "bench_TotalizarCFDI": [("BM_Documento50Lineas", "BM_BaseCadenaMasFirma", 1.5)],
    "bench_ResumenDiario": [("BM_ResumenDiario/", "BM_ConsultasDeLasSeccionesSolas/", 1.3)],
}


def tiempos(programa):
    ruta = os.path.join(salida, programa + ".json")
    try:
        with open(ruta) as f:
            datos = json.load(f)
    except (OSError, ValueError):
        return {}, {}
    t, contadores = {}, {}
    for b in datos.get("benchmarks", []):
        if b.get("error_occurred"):
            continue
        # With repetitions, the median stands for the benchmark.
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        nombre = b.get("run_name", b["name"])
        if b.get("run_type") == "iteration" and nombre in t and b.get("repetitions", 1) > 1:
            continue
        t[nombre] = (b["real_time"], b["time_unit"])
        contadores[nombre] = b
    return t, contadores


def orden(nombre):
    # Numbers in a name sort as numbers: /5 before /20.
    return [int(x) if x.isdigit() else x for x in re.split(r"(\d+)", nombre)]


ESCALA = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def texto(v, unidad):
    return f"{v:.4g} {unidad}"


filas = []
for p in programas:
    t, contadores = tiempos(p)
    for medido, base, meta in PARES.get(p, []):
        for nombre, (v, u) in sorted(t.items(), key=lambda e: orden(e[0])):
            if not re.search(medido, nombre):
                continue
            nombre_base = re.sub(medido.rstrip("$"), base, nombre, count=1)
            if nombre_base not in t:
                continue
            vb, ub = t[nombre_base]
            razon = (v * ESCALA[u]) / (vb * ESCALA[ub])
            filas.append((nombre, texto(v, u), texto(vb, ub), razon, meta))
    # A benchmark that measures its own ratio in turns gives it as a counter.
    for nombre, b in sorted(contadores.items()):
        if "proporcion" in b:
            filas.append((nombre, "-", "-", float(b["proporcion"]), None))

if filas:
    ancho = max(len(f[0]) for f in filas)
    print()
    print(f"{'benchmark':<{ancho}}  {'measured':>12}  {'baseline':>12}  {'ratio':>6}  goal")
    for nombre, v, vb, razon, meta in filas:
        estado = "-" if meta is None else (f"{meta:g}x ok" if razon <= meta else f"{meta:g}x OVER")
        print(f"{nombre:<{ancho}}  {v:>12}  {vb:>12}  {razon:6.2f}  {estado}")
EOF

if [[ ${#fallos[@]} -gt 0 ]]; then
  echo >&2
  printf 'FAILED: %s\n' "${fallos[@]}" >&2
  exit 1
fi
echo "every benchmark ran to its end and passed its checks (results in $salida)" >&2
