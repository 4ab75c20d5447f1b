#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer and the address and
# undefined-behaviour sanitizers (build folder build-fuzz), then runs each one
# for the given seconds (60 unless told), -j of them at once (1 unless told),
# and prints per target its executions, the edges it reached and its
# findings. A finding's input is kept in build-fuzz/hallazgos/<target>/ until
# the target's next run; the new inputs the fuzzer finds go to
# build-fuzz/corpus/<target>/, never into the tree's seed corpus.
#
# A target that stays under a million executions says why on a line of its
# source that starts with "// Under a million runs:"; the table prints it.
#
#   scripts/fuzz.sh [-j N] [seconds] [target...]    e.g. scripts/fuzz.sh -j 3 30 epson
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
paralelos=1
if [ "${1:-}" = "-j" ]; then
  paralelos=${2:?"-j needs a number"}
  shift 2
fi
[[ "$paralelos" =~ ^[1-9][0-9]*$ ]] || { echo "-j needs a number above 0" >&2; exit 1; }
segundos=${1:-60}
shift || true
build=${VELMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${VELMORA_FUZZ_JOBS:-8}

# clang 14 and its libFuzzer runtime: only for fuzzing, so not in
# debian-packages.txt (the build and the tests need neither).
paquetes=(clang-14 libclang-rt-14-dev)
faltan=()
for p in "${paquetes[@]}"; do
  st=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$st" = "installed" ] || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo." >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  echo "Installing: ${faltan[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
"$root/scripts/install-deps.sh"

# The libraries are shared: they take the sanitizers' shared runtime, found
# beside clang's own libraries.
rt=$(clang-14 -print-file-name=libclang_rt.asan-x86_64.so)
rtdir=$(dirname "$rt")
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
enlace="-fsanitize=address,undefined -shared-libasan -Wl,-rpath,$rtdir"
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCMAKE_CXX_FLAGS="$san -fsanitize=fuzzer-no-link" \
    -DCMAKE_EXE_LINKER_FLAGS="$enlace" -DCMAKE_SHARED_LINKER_FLAGS="$enlace" \
    -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF >/dev/null
fi
mapfile -t todos < <(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
objetivos=("$@")
[ ${#objetivos[@]} -gt 0 ] || objetivos=("${todos[@]}")
mkdir -p "$build/registros"
# Every source that clang does not take is listed at once (ninja goes on
# past a failed one), not only the first: the normal build compiles with g++,
# which accepts some things clang 14 refuses.
if ! cmake --build "$build" --parallel "$jobs" --target "${objetivos[@]/#/fuzz_}" -- -k 0 \
    >"$build/registros/construccion.log" 2>&1; then
  echo "The fuzzing build failed; the sources clang refused and why:" >&2
  grep -E '^FAILED: |error: ' "$build/registros/construccion.log" | sort -u | head -80 >&2
  echo "(whole log: $build/registros/construccion.log)" >&2
  exit 1
fi

# The shared runtime is loaded by the program, not preloaded: its place in
# the library list does not matter here.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}:verify_asan_link_order=0
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
# One target's run; its table line goes to registros/<target>.linea.
correr() {
  local o=$1
  local corpus=$build/corpus/$o hall=$build/hallazgos/$o
  local registro=$build/registros/$o.log trabajo=$build/trabajo/$o
  # Only this run's findings are counted (a mended one goes into the seeds).
  rm -rf "$hall" "$trabajo"
  mkdir -p "$corpus" "$hall" "$trabajo"
  # With -jobs the fuzzer runs in a child process that logs to fuzz-0.log
  # in the working folder.
  # A format whose inputs are short by nature bounds them ("// Longest
  # input: N" in the target's source): longer ones would only be refused
  # sooner and slow every run.
  local largo
  largo=$(sed -n 's|^// Longest input: *\([0-9][0-9]*\).*|\1|p' "$root/fuzz/fuzz_$o.cpp" | head -1)
  (cd "$trabajo" && "$build/bin/fuzz_$o" -max_total_time="$segundos" -workers=1 -jobs=1 -max_len="${largo:-8192}" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$hall/" \
      "$corpus" "$root/fuzz/corpus/$o") >"$registro" 2>&1 || true
  cat "$trabajo"/fuzz-*.log >>"$registro" 2>/dev/null || true
  local ejecuciones aristas n porque=""
  ejecuciones=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$registro" | tail -1 | grep -o '[0-9]*$' || true)
  if [ -z "$ejecuciones" ]; then
    ejecuciones=$(grep -oE '^#[0-9]+' "$registro" | tail -1 | tr -d '#' || true)
  fi
  aristas=$(grep -oE '^#[0-9]+.* cov: [0-9]+' "$registro" | tail -1 | grep -oE '[0-9]+$' || true)
  n=$(find "$hall" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  if [ "${ejecuciones:-0}" -lt 1000000 ]; then
    porque=$(sed -n 's|^// Under a million runs: *||p' "$root/fuzz/fuzz_$o.cpp" | head -1)
    porque="  (under a million: ${porque:-no reason given})"
  fi
  {
    printf '%-28s %12s %8s %9s%s\n' "$o" "${ejecuciones:-?}" "${aristas:-?}" "$n" "$porque"
    if [ "$n" -gt 0 ]; then
      grep -m3 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$registro" | sed 's/^/    /' || true
    fi
  } >"$build/registros/$o.linea"
  echo "$n" >"$build/registros/$o.hallazgos"
}

printf '%-28s %12s %8s %9s\n' objetivo ejecuciones aristas hallazgos
activos=()
for o in "${objetivos[@]}"; do
  rm -f "$build/registros/$o.linea" "$build/registros/$o.hallazgos"
  while [ "$(jobs -rp | wc -l)" -ge "$paralelos" ]; do wait -n || true; done
  correr "$o" &
done
wait
hallazgos_total=0
for o in "${objetivos[@]}"; do
  cat "$build/registros/$o.linea"
  hallazgos_total=$((hallazgos_total + $(cat "$build/registros/$o.hallazgos")))
done
echo "Findings: $hallazgos_total (logs in $build/registros/)"
[ "$hallazgos_total" -eq 0 ]
