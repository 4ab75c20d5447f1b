#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer and the address and
# undefined-behaviour sanitizers (build folder build-fuzz), then runs each one
# in turn for the given seconds (60 unless told), one fuzzer at a time, and
# prints per target its executions and findings. A finding's input is kept in
# build-fuzz/hallazgos/<target>/ until the target's next run; the new inputs
# the fuzzer finds go to build-fuzz/corpus/<target>/, never into the tree's
# seed corpus.
#
#   scripts/fuzz.sh [seconds] [target...]     e.g. scripts/fuzz.sh 30 respuesta_epson
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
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
hallazgos_total=0
printf '%-22s %12s %9s\n' objetivo ejecuciones hallazgos
for o in "${objetivos[@]}"; do
  corpus=$build/corpus/$o
  hall=$build/hallazgos/$o
  # Only this run's findings are counted (a mended one goes into the seeds).
  rm -rf "$hall"
  mkdir -p "$corpus" "$hall"
  registro=$build/registros/$o.log
  mkdir -p "$(dirname "$registro")"
  # With -jobs the fuzzer runs in a child process that logs to fuzz-0.log
  # in the working folder.
  trabajo=$build/trabajo/$o
  rm -rf "$trabajo"
  mkdir -p "$trabajo"
  set +e
  (cd "$trabajo" && "$build/bin/fuzz_$o" -max_total_time="$segundos" -workers=1 -jobs=1 -max_len=8192 \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$hall/" \
      "$corpus" "$root/fuzz/corpus/$o") >"$registro" 2>&1
  set -e
  cat "$trabajo"/fuzz-*.log >>"$registro" 2>/dev/null || true
  ejecuciones=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$registro" | tail -1 | grep -o '[0-9]*$' || true)
  if [ -z "$ejecuciones" ]; then
    ejecuciones=$(grep -oE '^#[0-9]+' "$registro" | tail -1 | tr -d '#' || true)
  fi
  n=$(find "$hall" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  hallazgos_total=$((hallazgos_total + n))
  printf '%-22s %12s %9s\n' "$o" "${ejecuciones:-?}" "$n"
  if [ "$n" -gt 0 ]; then
    grep -m3 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$registro" | sed 's/^/    /' || true
  fi
done
echo "Findings: $hallazgos_total (logs in $build/registros/)"
[ "$hallazgos_total" -eq 0 ]
