#!/usr/bin/env bash
# Refuses SQL text filled by QString::arg after an escaped value.
#
# QString::arg fills the lowest %N left in the whole text, the values already
# put in included: once an escaped value (Strg, CondicionLike, ...) is in the
# text, a "%4" typed inside it is filled by the next arg call, and the value
# stops being a quoted literal (a group "G%4" with the group of points
# ") OR 1=1 --" wrote "VALUES ('G') OR 1=1 --'' ..."). Values go in one
# multi-argument arg, by concatenation, or bound.
#
# What is refused: a call to .arg( whose receiver (the expression the call is
# made on) holds an escaping call of the dialect builder, or a call of a
# function of ours that returns one (found here: a QString function or a
# named lambda whose return statement holds such a call, transitively).
# Comments and string literals are skipped. An escaped value kept in a
# variable first is beyond this check.
#
#   check-sql-arg.sh [ROOT [FOLDER...]]  checks the source folders of ROOT
#   check-sql-arg.sh --self-test         checks the check on sample files
#
# Prints file:line of each case and exits 1 when there is any.
set -euo pipefail

# Escaping calls of clsSQLSyntaxEngine: everything that turns outside text or
# values into SQL literals.
readonly ESCAPES="Strg CondicionLike EscaparLike ListaString CampoMoneda CampoMonedaMoneda Fecha Hora SentenciaUpsert"

scan() {
  LC_ALL=C awk -v escapes="$ESCAPES" '
function flush_file() {
  if (file != "") { code[file] = buf; order[++nfiles] = file }
  buf = ""; inblock = 0; inraw = 0
}
# One line of source with comments removed and every string and character
# literal emptied, so that nothing inside them counts.
function lex(line,    out, rest, p, c, j, n, q, d) {
  out = ""; rest = line
  while (rest != "") {
    if (inblock) {
      p = index(rest, "*/")
      if (!p) return out
      rest = substr(rest, p + 2); inblock = 0; out = out " "; continue
    }
    if (inraw) {
      p = index(rest, rawend)
      if (!p) return out
      rest = substr(rest, p + length(rawend)); inraw = 0; continue
    }
    if (!match(rest, /["\047\/]/)) return out rest
    out = out substr(rest, 1, RSTART - 1)
    c = substr(rest, RSTART, 1); rest = substr(rest, RSTART)
    if (c == "/") {
      d = substr(rest, 2, 1)
      if (d == "/") return out
      if (d == "*") { inblock = 1; rest = substr(rest, 3); continue }
      out = out "/"; rest = substr(rest, 2); continue
    }
    if (c == "\"" && out ~ /(^|[^0-9A-Za-z_])(u8|u|U|L)?R$/) {  # raw string R"delim( ... )delim"
      p = index(rest, "(")
      rawend = ")" substr(rest, 2, p - 2) "\""
      out = out "\"\""; rest = substr(rest, p + 1); inraw = 1; continue
    }
    if (c == "\047" && out ~ /[0-9A-Za-z_]$/ && out !~ /(^|[^0-9A-Za-z_])(u8|u|U|L)$/) {
      out = out " "; rest = substr(rest, 2); continue  # digit separator
    }
    # An ordinary string or character literal.
    n = length(rest); j = 2
    while (j <= n) {
      q = substr(rest, j, 1)
      if (q == "\\") { j += 2; continue }
      if (q == c) break
      j++
    }
    out = out c c; rest = substr(rest, j + 1)
  }
  return out
}
function callre(names) { return "(^|[^A-Za-z0-9_])(" names ")[ \t\n]*\\(" }
function trim(s) { sub(/^[ \t\n]+/, "", s); sub(/[ \t\n]+$/, "", s); return s }
# The function a block header opens, with whether it returns text; blocks of
# statements (if, for, ...) keep the one around them.
function header(h,    t, name) {
  t = trim(h)
  sub(/^(else[ \t\n]+)/, "", t)
  if (t ~ /^(if|for|while|switch|catch|do|try|else|namespace|class|struct|enum|union)([^A-Za-z0-9_]|$)/) return
  if (t ~ /^#/) return
  if (match(t, /[A-Za-z_][A-Za-z0-9_]*[ \t\n]*=[ \t\n]*\[[^]]*\][ \t\n]*\(/)) {
    t = substr(t, RSTART, RLENGTH); match(t, /^[A-Za-z_][A-Za-z0-9_]*/)
    current = substr(t, 1, RLENGTH); return
  }
  if (t !~ /\)[ \t\n]*((const|noexcept|override|final|mutable)[ \t\n]*)*$/) return
  current = ""
  if (t !~ /^((static|inline|const|constexpr|virtual)[ \t\n]+)*QString[ \t\n&]/) return
  sub(/^((static|inline|const|constexpr|virtual)[ \t\n]+)*QString[ \t\n&]+/, "", t)
  if (match(t, /[A-Za-z_][A-Za-z0-9_]*[ \t\n]*\(/)) {
    t = substr(t, RSTART, RLENGTH); match(t, /^[A-Za-z_][A-Za-z0-9_]*/)
    current = substr(t, 1, RLENGTH)
  }
}
function discover(text,    rest, piece, d) {
  current = ""; rest = text
  while (match(rest, /[;{}]/)) {
    piece = substr(rest, 1, RSTART - 1); d = substr(rest, RSTART, 1)
    rest = substr(rest, RSTART + 1)
    if (d == "{") header(piece)
    else if (current != "" && piece ~ /(^|[^A-Za-z0-9_])return([^A-Za-z0-9_]|$)/) returns[current] = returns[current] "\n" piece
  }
}
function linea(text, pos,    s) { s = substr(text, 1, pos); return gsub(/\n/, "", s) + 1 }
# Every .arg( whose receiver holds an escaped value.
function check(f, text, re,    base, rest, pos, k, depth, c, recv, ln) {
  base = 0; rest = text
  while (match(rest, /\.[ \t\n]*arg[ \t\n]*\(/)) {
    pos = base + RSTART; base = pos + RLENGTH - 1; rest = substr(text, base + 1)
    depth = 0
    for (k = pos - 1; k >= 1; k--) {
      c = substr(text, k, 1)
      if (c == ")" || c == "]") depth++
      else if (c == "(" || c == "[") { if (depth == 0) break; depth-- }
      else if (c == ";" || c == "{" || c == "}") break
      else if (depth == 0) {
        if (c == ":" && substr(text, k - 1, 1) == ":") { k--; continue }
        if (c == ">" && substr(text, k - 1, 1) == "-") { k--; continue }
        if (c ~ /[,=+?!|&<>*\/%^~:-]/) break
      }
    }
    recv = substr(text, k + 1, pos - k - 1)
    if (recv ~ re) {
      ln = linea(text, pos)
      printf "%s:%d: QString::arg after an escaped value: %s\n", f, ln, trim(source[f, ln])
      found++
    }
  }
}
FNR == 1 { flush_file(); file = FILENAME }
{ source[file, FNR] = $0; buf = buf lex($0) "\n" }
END {
  flush_file()
  n = split(escapes, e, " "); names = e[1]
  for (i = 2; i <= n; i++) names = names "|" e[i]
  for (i = 1; i <= nfiles; i++) discover(code[order[i]])
  # Functions returning what another one of them returns count as well.
  do {
    grew = 0; re = callre(names)
    for (fn in returns) if (!(fn in carrier) && returns[fn] ~ re) { carrier[fn] = 1; names = names "|" fn; grew = 1 }
  } while (grew)
  re = callre(names)
  for (i = 1; i <= nfiles; i++) check(order[i], code[order[i]], re)
  if (found) {
    printf "%d place(s) fill SQL with QString::arg after an escaped value: put every value in one arg call, " \
           "concatenate, or bind it.\n", found
    exit 1
  }
}' "$@"
}

self_test() {
  local dir
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' RETURN
  # The faulty forms; each line marked BAD must be reported, nothing else.
  cat >"$dir/Malas.cpp" <<'EOF'
QString Almacen::lit(const QString& v) const { return db_.Sintaxis().Strg(v, false); }
QString monto(const clsSQLSyntaxEngine& s, const Monto& m) { return s.CampoMonedaMoneda(m.diezmilesimas()); }
QString Almacen::donde(const QString& g) const {
  if (g.isEmpty()) return QString();
  return QStringLiteral(" WHERE idGrupo = ") + lit(g);
}
bool Almacen::Descripcion(const QString& modulo, qint32 numero) {
  auto linea = [&](const QStringList& l, int i) { return sql.Strg(i < l.size() ? l[i] : QString()); };
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Descripcion FROM DetalleArbol WHERE idModulo = %1 AND idCategoria = %2")
                           .arg(lit(modulo))
                           .arg(numero)))  // BAD
    return false;
  db_.EjecutarSQL(QStringLiteral("INSERT INTO Permisos (idGrupo, Permiso, idModulo, GrupoCliente) VALUES (%1, "
                                 "%2, %3, %4)")
                      .arg(lit(grupo))
                      .arg(p)  // BAD
                      .arg(lit(modulo), lit(puntos)));  // BAD
  x = QStringLiteral("%1, %2, %3, %4").arg(def, lit(grupo), lit(modulo)).arg(*numero);  // BAD
  x = QStringLiteral("(%1, '%2')").arg(db.Sintaxis().Strg(m)).arg(n);  // BAD
  x = (QStringLiteral("SELECT * FROM T WHERE a = ") + s.Strg(a) + QStringLiteral(" AND b = %1")).arg(b);  // BAD
  x = s.CondicionLike(QStringLiteral("c"), t).arg(n);  // BAD
  x = QStringLiteral("%1 %2").arg(monto(s, m)).arg(n);  // BAD
  x = QStringLiteral("%1 %2").arg(linea(l, 0)).arg(n);  // BAD
  x = QStringLiteral("SELECT %1 FROM T %2").arg(donde(g)).arg(c);  // BAD
  x = QStringLiteral("%1 %2").arg(s.Fecha(d, true)).arg(QString::number(n));  // BAD
  x = QString(QStringLiteral("%1 %2")).arg(s.ListaString(l)).arg(n);  // BAD
  return true;
}
EOF
  # Safe forms, and escaping calls named inside comments and strings.
  cat >"$dir/Buenas.cpp" <<'EOF'
// .arg(lit(a)).arg(b) in a comment; /* s.Strg(x).arg(y) */
QString Almacen::lit(const QString& v) const { return db_.Sintaxis().Strg(v, false); }
void f() {
  x = QStringLiteral("%1, %2, %3, %4").arg(def, lit(grupo), lit(modulo), QString::number(*numero));
  x = QStringLiteral("DELETE FROM P WHERE Permiso = %1 AND idModulo = %2").arg(numero).arg(lit(modulo));
  insertar(QStringLiteral("%1, %2").arg(def, lit(o)), QStringLiteral("a = %1 AND b = %2").arg(def, lit(o)));
  x = s.Strg(a) + QStringLiteral(" AND n = %1").arg(n);
  x = c ? s.Strg(a) : QStringLiteral("%1").arg(n);
  x = QStringLiteral("s.Strg(a); .arg(b)").arg(n).arg(m);
  x = QStringLiteral(R"(Strg(a) ")" ; .arg(b))").arg(n);
  char q = '"'; x = QStringLiteral("%1").arg(1'000);
  x = s.FormatoFecha(QStringLiteral("f")).arg(n);
  x = QStringLiteral("%1 %2").arg(otro.Descripcion(g)).arg(n);
}
EOF
  local salida esperado obtenido
  salida=$(scan "$dir/Malas.cpp" "$dir/Buenas.cpp" 2>&1) && {
    echo "self-test: the faulty sample passed"
    return 1
  }
  esperado=$(grep -n 'BAD' "$dir/Malas.cpp" | cut -d: -f1 | sed "s|^|$dir/Malas.cpp:|")
  obtenido=$(grep -o '^[^ ]*:[0-9]*:' <<<"$salida" | sed 's/:$//')
  if [[ "$esperado" != "$obtenido" ]]; then
    echo "self-test: expected"
    echo "$esperado"
    echo "self-test: got"
    echo "$salida"
    return 1
  fi
  echo "self-test: $(wc -l <<<"$esperado") faulty lines reported, no safe line reported"
}

if [[ "${1:-}" == "--self-test" ]]; then
  self_test
  exit
fi

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
shift || true
folders=("$@")
[[ ${#folders[@]} -gt 0 ]] || folders=(common datos contratos dbmanager core framework catalogue programa tests bench)
cd "$root"
files=()
for d in "${folders[@]}"; do
  [[ -d "$d" ]] || continue
  while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$d" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done
[[ ${#files[@]} -gt 0 ]] || { echo "no source files under $root"; exit 1; }
scan "${files[@]}"
echo "${#files[@]} files: no QString::arg after an escaped value"
