#!/usr/bin/env bash
# The engine libraries' sources of a g++ build tree compiled again with
# clang, syntax only, with the same definitions and include folders: what g++
# takes and clang refuses is seen beside the normal build, not first in the
# fuzzing build (scripts/fuzz.sh). A make file made from the tree's
# compile_commands.json keeps each source's dependencies, so after the first
# run only the sources whose own text or headers changed are compiled again.
#
#   scripts/check-clang.sh BUILD_DIR [jobs, VELMORA_JOBS or 4 unless told]
#
# Exits 0 when every source passes; otherwise lists each source clang
# refused with its first errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
jobs=${2:-${VELMORA_JOBS:-4}}
clang=${VELMORA_CLANG:-clang++-14}
command -v "$clang" >/dev/null || { echo "$clang is not installed: nothing checked."; exit 0; }
[ -f "$build/compile_commands.json" ] || { echo "No $build/compile_commands.json" >&2; exit 1; }
salida=$build/comprobacion-clang
mkdir -p "$salida"

python3 - "$root" "$build" "$salida" "$clang" <<'EOF'
import json, os, shlex, sys

root, build, salida, clang = sys.argv[1:5]
# Windows, tests, benchmarks, fuzz targets and tools are not engine code.
fuera = {"ui", "tests", "fuzz", "bench", "tools", "programa"}
reglas = []
objetivos = []
for e in json.load(open(os.path.join(build, "compile_commands.json"))):
    f = e["file"]
    if not f.startswith(root + "/") or f.startswith(build + "/"):
        continue
    rel = os.path.relpath(f, root)
    if fuera & set(rel.split("/")[:-1]):
        continue
    args = shlex.split(e["command"]) if "command" in e else e["arguments"]
    banderas = []
    i = 1
    while i < len(args):
        a = args[i]
        if a in ("-o", "-c"):
            i += 2
            continue
        if a in ("-isystem", "-include"):
            if a == "-include":
                # The precompiled header's text, not g++'s precompiled file.
                banderas += ["-Xclang", "-include", "-Xclang", args[i + 1]]
            else:
                banderas += [a, args[i + 1]]
            i += 2
            continue
        if a.startswith(("-D", "-I", "-std=", "-f")) and not a.startswith(("-fconcepts-diagnostics", "-fno-gnu-unique")):
            banderas.append(a)
        i += 1
    marca = os.path.join(salida, rel + ".ok")
    orden = " ".join(shlex.quote(x) for x in [clang, "-fsyntax-only", "-w"] + banderas +
                     ["-MD", "-MP", "-MF", marca + ".d", "-MT", marca, f])
    reglas.append(f"{marca}: {f}\n\t@mkdir -p {os.path.dirname(marca)}\n"
                  f"\t@{orden} 2>{marca}.err && rm -f {marca}.err && touch {marca} "
                  f"|| {{ echo 'clang refused {rel}:'; head -5 {marca}.err; exit 1; }}\n"
                  f"-include {marca}.d\n")
    objetivos.append(marca)
with open(os.path.join(salida, "Makefile"), "w") as m:
    m.write("all: " + " ".join(objetivos) + "\n\n" + "".join(reglas))
print(f"{len(objetivos)} engine sources")
EOF
make -s -k -j"$jobs" -f "$salida/Makefile" all
echo "clang takes every engine source."
