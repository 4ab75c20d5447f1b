#!/usr/bin/env bash
# The engine libraries' sources of a g++ build tree compiled again with
# clang, syntax only, with the same definitions and include folders: what g++
# takes and clang refuses is seen beside the normal build, not first in the
# fuzzing build (scripts/fuzz.sh). A make file made from the tree's
# compile_commands.json keeps each source's dependencies, so after the first
# run only the sources whose own text or headers changed are compiled again.
#
# Most of a source's time is the text of the precompiled header (the
# standard library and Qt), so clang precompiles that text once for each set
# of flags the sources share and every source starts from it (-include-pch):
# each source is still read whole, behind the same headers as in the g++
# build.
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

python3 - "$root" "$build" "$salida" "$clang" <<'PYTHON'
import json, os, shlex, sys

root, build, salida, clang = sys.argv[1:5]
# Windows, tests, benchmarks, fuzz targets and tools are not engine code.
fuera = {"ui", "tests", "fuzz", "bench", "tools", "programa"}


def q(partes):
    return " ".join(shlex.quote(x) for x in partes)


def regla(marca, dependencias, orden, que):
    # The error text is kept beside the mark; the first lines are shown.
    return (f"{marca}: {' '.join(dependencias)}\n\t@mkdir -p {os.path.dirname(marca)}\n"
            f"\t@{orden} 2>{marca}.err && rm -f {marca}.err && touch {marca} "
            f"|| {{ echo 'clang refused {que}:'; head -5 {marca}.err; exit 1; }}\n"
            f"-include {marca}.d\n")


reglas = []
objetivos = []
# One precompiled header for each header text and set of flags that can
# change what the header's text means. Include folders cannot (the header
# names system headers only, found through -isystem), nor a library's
# export macro (its own headers alone look at it): those are left to each
# source.
precompilados = {}
for e in json.load(open(os.path.join(build, "compile_commands.json"))):
    f = e["file"]
    if not f.startswith(root + "/") or f.startswith(build + "/"):
        continue
    rel = os.path.relpath(f, root)
    if fuera & set(rel.split("/")[:-1]):
        continue
    args = shlex.split(e["command"]) if "command" in e else e["arguments"]
    banderas = []
    comunes = []
    cabecera = None
    i = 1
    while i < len(args):
        a = args[i]
        if a in ("-o", "-c"):
            i += 2
            continue
        if a == "-include":
            cabecera = args[i + 1]
            i += 2
            continue
        if a == "-isystem":
            banderas += [a, args[i + 1]]
            comunes += [a, args[i + 1]]
            i += 2
            continue
        if a.startswith(("-D", "-I", "-std=", "-f")) and not a.startswith(("-fconcepts-diagnostics", "-fno-gnu-unique")):
            banderas.append(a)
            if not a.startswith("-I") and not (a.startswith("-D") and a.endswith("_EXPORTS")):
                comunes.append(a)
        i += 1
    dependencias = [f]
    previo = []
    if cabecera:
        clave = (cabecera, tuple(comunes))
        if clave not in precompilados:
            pch = os.path.join(salida, "pch", f"{len(precompilados)}.pch")
            precompilados[clave] = pch
            orden = q([clang, "-x", "c++-header", "-w"] + comunes +
                      ["-MD", "-MP", "-MF", pch + ".d", "-MT", pch, cabecera, "-o", pch])
            reglas.append(regla(pch, [cabecera], orden, f"the precompiled header {cabecera}"))
        dependencias.append(precompilados[clave])
        previo = ["-include-pch", precompilados[clave]]
    marca = os.path.join(salida, rel + ".ok")
    orden = q([clang, "-fsyntax-only", "-w"] + banderas + previo + ["-MD", "-MP", "-MF", marca + ".d", "-MT", marca, f])
    reglas.append(regla(marca, dependencias, orden, rel))
    objetivos.append(marca)
with open(os.path.join(salida, "Makefile"), "w") as m:
    m.write("all: " + " ".join(objetivos) + "\n\n" + "".join(reglas))
print(f"{len(objetivos)} engine sources, {len(precompilados)} precompiled headers")
PYTHON
make -s -k -j"$jobs" -f "$salida/Makefile" all
echo "clang takes every engine source."
