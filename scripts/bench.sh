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
# benchmark with its baseline of the same run, not with another run's. Each
# benchmark runs 5 times by default (its median stands for it); the table
# gives each ratio's spread (the larger coefficient of variation of the two
# sides) and the machine's load while its program ran, and a verdict taken
# with fewer than 5 runs, a spread above 10 % or a load above 5 says so
# ("untrusted") instead of "ok" or "OVER". VELMORA_BENCH_CARGA_MAXIMA and
# VELMORA_BENCH_CV_MAXIMO change those limits.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
filtro=${1:-}
[[ $# -gt 0 ]] && shift
[[ ${1:-} == "--" ]] && shift
extra=("$@")
# Five runs of each benchmark unless the caller says otherwise.
if [[ ! " ${extra[*]:-} " =~ --benchmark_repetitions ]]; then
  extra+=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
fi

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
  carga_antes=$(cut -d' ' -f1 /proc/loadavg)
  # A benchmark that hangs is a fault too.
  timeout "${VELMORA_BENCH_LIMITE:-1200}" "$bin" --benchmark_out="$salida/$p.json" --benchmark_out_format=json \
    "${extra[@]}" >"$salida/$p.txt" 2>"$salida/$p.err"
  rc=$?
  # The load the program ran under: the higher of the one-minute averages
  # at its start and at its end.
  carga_despues=$(cut -d' ' -f1 /proc/loadavg)
  python3 -c "import sys; print(max(float(sys.argv[1]), float(sys.argv[2])))" \
    "$carga_antes" "$carga_despues" >"$salida/$p.carga"
  if [[ $rc -ne 0 ]]; then
    fallos+=("$p (exit $rc)")
  elif grep 'ERROR OCCURRED' "$salida/$p.txt" | grep -vq "MariaDB skipped:"; then
    fallos+=("$p (a benchmark's own check failed)")
  fi
done

python3 - "$salida" $programas <<'EOF'
import json, os, re, sys

salida, programas = sys.argv[1], sys.argv[2:]
CARGA_MAXIMA = float(os.environ.get("VELMORA_BENCH_CARGA_MAXIMA", "5"))
CV_MAXIMO = float(os.environ.get("VELMORA_BENCH_CV_MAXIMO", "0.10"))
RUNS_MINIMOS = 5

# program: [(measured, baseline, goal)]; names are regular expressions on
# the benchmark's name with its engine and arguments; the baseline's name
# is the measured one with the first pattern replaced.
PARES = {
    "bench_PosteoVenta": [("BM_PosteoVenta/", "BM_MinimoAMano/", 2.0)],
    "bench_EntradaPos": [("BM_VentanaEscaneo/", "BM_MotorEscaneo/", 3.0)],
    "bench_CeldasPatron": [("BM_CeldasDelPrograma/", "BM_CeldasAMano/", 2.0)],
    "bench_AjustePrecios": [("BM_AjustePorcentaje/", "BM_AjustePorcentaje_UpdateDeConjunto/", 5.0)],
    "bench_CargaCompuesto": [("BM_CargaFichaCompuesto/", "BM_ConsultasAMano/", 1.5)],
    "bench_CierreCaja": [("BM_CierreCaja/", "BM_EstampadoYSumaAMano/", 1.5)],
    "bench_PosteoBancosJornada": [("BM_PosteoBancosJornada/", "BM_EnlaceAMano/", 2.0)],
    "bench_UbicarPrecio": [("BM_UbicarPrecioDesatendido/", "BM_SelectPrecio/", 3.0)],
    "bench_GuardarItem": [("BM_GuardarItem$", "BM_GuardarItem_QtSql", 1.5)],
    "bench_ImpuestosVenta": [("BM_GuardarImpuestos/", "BM_InsercionesAMano/", 1.3),
                             ("BM_RecargarImpuestos/", "BM_ConsultasAMano/", 1.5)],
    "bench_PosteoMercancia": [("BM_PosteoMercancia1000/", "BM_PisoPosteo1000/", 2.0),
                              ("BM_CargarRenglones1000/", "BM_ConsultasDocumento1000/", 1.5)],
    "bench_BusquedaCliente": [("BM_BusquedaCaptura/", "BM_SelectDesnudo/", 1.5)],
    "bench_DatosDocumentoFiscal": [("BM_DocumentoLeido/", "BM_ConsultasAMano/", 2.0)],
    "bench_EstadoCajaMillon": [("BM_EstadoCaja/", "BM_DosBusquedasAMano/", 2.0)],
    "bench_EstadoCaja": [("BM_EstadoCajaLeido/", "BM_DosBusquedasAMano/", 1.5)],
    "bench_RetencionesIVA": [("BM_GenerarListaRetenciones/", "BM_ListaAMano/", 1.5)],
    "bench_ReconocerRif": [("BM_ReconocerRif/", "BM_RecorridoSimple/", 3.0)],
    "bench_TotalizarCFDI": [("BM_Documento50Lineas", "BM_BaseCadenaMasFirma", 1.5)],
    "bench_ResumenDiario": [("BM_ResumenDiario/", "BM_ConsultasDeLasSeccionesSolas/", 1.3)],
    "bench_CargaDisenos": [("BM_LeerDisenos$", "BM_PugixmlDisenos", 2.0)],
}


def tiempos(programa):
    """name -> (median time, unit, coefficient of variation or None, runs)"""
    ruta = os.path.join(salida, programa + ".json")
    try:
        with open(ruta) as f:
            datos = json.load(f)
    except (OSError, ValueError):
        return {}, {}
    t, contadores, corridas, agregados = {}, {}, {}, {}
    for b in datos.get("benchmarks", []):
        if b.get("error_occurred"):
            continue
        nombre = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate":
            agregados.setdefault(nombre, {})[b.get("aggregate_name")] = b
            continue
        corridas.setdefault(nombre, []).append(b)
    for nombre in set(corridas) | set(agregados):
        a = agregados.get(nombre, {})
        filas = corridas.get(nombre, [])
        # With repetitions, the median stands for the benchmark.
        b = a.get("median") or (filas[0] if filas else None)
        if b is None:
            continue
        runs = int(b.get("repetitions", len(filas) or 1)) if a else max(len(filas), 1)
        cv = None
        if "cv" in a:
            # A fraction, whatever unit the report names.
            cv = a["cv"]["real_time"]
        elif "mean" in a and "stddev" in a and a["mean"]["real_time"]:
            cv = a["stddev"]["real_time"] / a["mean"]["real_time"]
        elif len(filas) > 1:
            v = [f["real_time"] for f in filas]
            m = sum(v) / len(v)
            cv = (sum((x - m) ** 2 for x in v) / (len(v) - 1)) ** 0.5 / m if m else None
        t[nombre] = (b["real_time"], b["time_unit"], cv, runs)
        contadores[nombre] = b
    return t, contadores


def carga(programa):
    try:
        with open(os.path.join(salida, programa + ".carga")) as f:
            return float(f.read().strip())
    except (OSError, ValueError):
        return None


def orden(nombre):
    # Numbers in a name sort as numbers: /5 before /20.
    return [int(x) if x.isdigit() else x for x in re.split(r"(\d+)", nombre)]


ESCALA = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def texto(v, unidad):
    return f"{v:.4g} {unidad}"


filas = []
for p in programas:
    t, contadores = tiempos(p)
    c = carga(p)
    for medido, base, meta in PARES.get(p, []):
        for nombre, (v, u, cv, runs) in sorted(t.items(), key=lambda e: orden(e[0])):
            if not re.search(medido, nombre):
                continue
            nombre_base = re.sub(medido.rstrip("$"), base, nombre, count=1)
            if nombre_base not in t:
                continue
            vb, ub, cvb, runsb = t[nombre_base]
            razon = (v * ESCALA[u]) / (vb * ESCALA[ub])
            dispersion = None if cv is None or cvb is None else max(cv, cvb)
            filas.append((nombre, texto(v, u), texto(vb, ub), razon, meta, dispersion, min(runs, runsb), c))
    # A benchmark that measures its own ratio in turns gives it as a counter.
    for nombre, b in sorted(contadores.items()):
        if "proporcion" in b:
            filas.append((nombre, "-", "-", float(b["proporcion"]), None, None, 0, c))


def veredicto(razon, meta, dispersion, runs, c):
    if meta is None:
        return "-"
    base = f"{meta:g}x " + ("ok" if razon <= meta else "OVER")
    dudas = []
    if runs < RUNS_MINIMOS:
        dudas.append(f"{runs} run" + ("" if runs == 1 else "s"))
    if dispersion is None or dispersion > CV_MAXIMO:
        dudas.append("spread unknown" if dispersion is None else f"spread {dispersion:.0%}")
    if c is None or c > CARGA_MAXIMA:
        dudas.append("load unknown" if c is None else f"load {c:g}")
    return base + (" (untrusted: " + ", ".join(dudas) + ")" if dudas else "")


if filas:
    ancho = max(len(f[0]) for f in filas)
    print()
    print(f"{'benchmark':<{ancho}}  {'measured':>12}  {'baseline':>12}  {'ratio':>6}  {'cv':>6}  {'load':>5}  goal")
    for nombre, v, vb, razon, meta, dispersion, runs, c in filas:
        cv = "-" if dispersion is None else f"{dispersion:.1%}"
        cg = "-" if c is None else f"{c:g}"
        print(f"{nombre:<{ancho}}  {v:>12}  {vb:>12}  {razon:6.2f}  {cv:>6}  {cg:>5}  "
              f"{veredicto(razon, meta, dispersion, runs, c)}")
EOF

if [[ ${#fallos[@]} -gt 0 ]]; then
  echo >&2
  printf 'FAILED: %s\n' "${fallos[@]}" >&2
  exit 1
fi
echo "every benchmark ran to its end and passed its checks (results in $salida)" >&2
