#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
#
#   scripts/test.sh              the normal build in ./build
#   scripts/test.sh --sanitize   a build with AddressSanitizer and
#                                UndefinedBehaviorSanitizer in ./build-sanitize;
#                                any finding fails its test
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

sanitize=0
for a in "$@"; do
  case "$a" in
    --sanitize) sanitize=1 ;;
    *) echo "Unknown option: $a" >&2; exit 2 ;;
  esac
done

# Runs ctest with the arguments given, its output also kept in
# Testing/Temporary/SalidaCtest.log, and afterwards names every test that
# failed at first and passed only on its repeat: such a test is a flake to
# mend, not a pass. Leaves ctest's own exit status in rc.
correr_ctest() {
  local salida=Testing/Temporary/SalidaCtest.log
  mkdir -p Testing/Temporary
  set +e
  ctest "$@" 2>&1 | tee "$salida"
  rc=${PIPESTATUS[0]}
  set -e
  # Every attempt that did not pass prints "Test #N: name ...***<why>"; the
  # tests still failing at the end are in LastTestsFailed.log as "N:name".
  local finales=Testing/Temporary/LastTestsFailed.log
  [ "$rc" -ne 0 ] && [ -f "$finales" ] || finales=/dev/null
  local repetidos
  # A skipped or disabled test prints "***Skipped" or "***Not Run": no attempt failed.
  repetidos=$(grep -vE '\*\*\*(Skipped|Not Run)' "$salida" |
    sed -nE 's/^ *([0-9]+\/[0-9]+ +)?Test +#([0-9]+): .*\*\*\*.*/\2/p' | sort -un |
    while read -r n; do
      grep -q "^$n:" "$finales" && continue
      sed -nE "s/^ *Start +$n: (.*)\$/\1/p" "$salida" | head -1
    done)
  if [ -n "$repetidos" ]; then
    echo "Tests that passed only on their repeat (flakes to mend):"
    sed 's/^/    /' <<<"$repetidos"
  else
    echo "No test passed only on its repeat."
  fi
}

# The tests' temporary files in memory when there is room: thousands of
# small databases and files are made and thrown away, and the disk's flushes
# are most of a run's waiting otherwise. VELMORA_TMPDIR_PRUEBAS names another
# folder ("-" keeps TMPDIR as it is).
carpeta_temporal() {
  local propia=${VELMORA_TMPDIR_PRUEBAS:-}
  [ "$propia" = "-" ] && return 0
  if [ -z "$propia" ]; then
    local libre
    libre=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')
    [ -n "$libre" ] && [ -w /dev/shm ] && [ "$libre" -ge $((6 * 1024 * 1024)) ] || return 0
    propia=/dev/shm
  fi
  TMPDIR=$(mktemp -d "$propia/velmora-tmp.XXXXXX")
  # As a system's temporary folder is to other users: the private print
  # server runs its queues' devices as its own user, which must reach the
  # test's folders inside (each of them the test's own, 0700 unless it
  # says otherwise).
  chmod 755 "$TMPDIR"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
}

t0=$(date +%s)
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

if [ "$sanitize" -eq 0 ]; then
  t1=$(date +%s)
  # VELMORA_PRUEBAS_SIN_DEPURACION=1 (what .ci/run sets) compiles the test
  # programs' own files without debug information: their objects and links
  # were more than half of the build tree. The code under test keeps its
  # line tables, so a back-trace still names the program's files and lines.
  optimizacion="-Og"
  [ "${VELMORA_PRUEBAS_SIN_DEPURACION:-0}" = 1 ] && optimizacion="-Og;-g0"
  "$root/scripts/build.sh" -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON \
    "-DVELMORA_OPTIMIZACION_PRUEBAS=$optimizacion"
  t2=$(date +%s)
  cd "${VELMORA_BUILD_DIR:-$root/build}"
  # A test that fails is run once more, so that a window test starved of the
  # processor under a full parallel run does not hide the real result; a fault
  # fails both times.
  carpeta_temporal
  rc=0
  correr_ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --repeat until-pass:2
  t3=$(date +%s)
  echo "Packages: $((t1 - t0)) s; build: $((t2 - t1)) s; tests: $((t3 - t2)) s;" \
    "build tree: $(du -sh . | cut -f1)"
  exit "$rc"
fi

# The sanitized build is slow to build and to run: at most eight jobs each,
# so that it leaves room on a shared machine (VELMORA_JOBS to change it).
jobs=${VELMORA_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
build="${VELMORA_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
san="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

inicio=$(date +%s)
VELMORA_BUILD_DIR="$build" VELMORA_JOBS="$jobs" "$root/scripts/build.sh" \
  -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$san" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
compilado=$(date +%s)

# Every finding stops the program with a failing exit status; leaks of the
# libraries below us (Qt's own singletons, fontconfig, the MariaDB client...)
# are listed, each with its reason, in the suppression files.
#
# intercept_tls_get_addr=0: GCC 12's runtime, following __tls_get_addr,
# records a thread-local block of a loaded library with a bogus range (seen
# as "DTLS 20 at 0x139d-0x80000249f") and its leak check then crashes as it
# reads it ("Tracer caught signal 11") after the test itself has passed. The
# blocks glibc allocates stay in the heap it scans, so no leak is hidden: at
# worst one is reported that a block of that kind alone points to.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:check_initialization_order=1:strict_string_checks=1:print_suppressions=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/scripts/ubsan.supp"

cd "$build"
carpeta_temporal
rc=0
correr_ctest --output-on-failure --parallel "$jobs" --timeout 900 --repeat until-pass:2
fin=$(date +%s)
echo "Sanitized build: $((compilado - inicio)) s; tests: $((fin - compilado)) s"
exit "$rc"
