/*
 * Reads JSON text leniently into a tree of ValorJSON by recursive descent, writing problems to a
 * text log and keeping what was read before them. Analizar takes only an object or a list as the
 * root, and text after its closing bracket is not looked at. LeerObjeto and LeerLista call
 * LeerValor for their contents; it picks a reader by the first character and comes back to them
 * for nested containers. The readers share one Estado by reference, so each goes on where the last
 * one stopped. A value that fails ends the container it stands in, and the parent container reads
 * on from there.
 */
#include "json/JSON.h"

#include <QLocale>
#include <memory>
#include <new>

#include "json/ListaJSON.h"
#include "json/ObjetoJSON.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Log lines quote the text after a problem; a long text is quoted only so far,
// and the log stops growing at its cap, so a text full of faults costs no
// more than its own size.
constexpr qsizetype kMaxCita = 200;
constexpr qsizetype kMaxRegistro = 64 * 1024;

bool esBlanco(QChar c) {
  const char16_t u = c.unicode();
  return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n';
}

// Says only which characters LeerNumero gathers into one run; their order is judged afterwards by
// formaNumero. "1-2" is therefore gathered whole and then refused whole.
bool esCaracterNumero(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.' || u == u'e' || u == u'E';
}

int valorHex(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

// An optional sign, digits with at most one decimal point (one digit at
// least), then optionally e or E, an optional sign and digits.
bool formaNumero(QStringView t) {
  qsizetype i = 0;
  const qsizetype n = t.size();
  if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
  int digitos = 0;
  bool punto = false;
  for (; i < n; ++i) {
    // isDigit() is also true for digits of other scripts, so the second test keeps only the ASCII
    // ones.
    if (t[i].isDigit() && t[i].unicode() < 128) {
      ++digitos;
    } else if (t[i] == u'.' && !punto) {
      punto = true;
    } else {
      break;
    }
  }
  // Refuses a lone sign or point, while ".5" and "5." both have their one digit and pass.
  if (digitos == 0) return false;
  if (i < n && (t[i] == u'e' || t[i] == u'E')) {
    ++i;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    int exp = 0;
    for (; i < n && t[i].unicode() >= u'0' && t[i].unicode() <= u'9'; ++i) ++exp;
    if (exp == 0) return false;
  }
  // Leftover characters refuse the text: "1.2.3" stops at the second point with i = 3 and n = 5.
  return i == n;
}

}  // namespace

// The cursor and log of one Analizar call. It holds a reference to the text and a pointer into its
// buffer, so the text must outlive it and stay unchanged meanwhile.
struct JSON::Estado {
  explicit Estado(const QString& t) : texto(t), s(t.constData()), n(t.size()) {}

  const QString& texto;
  const QChar* s;
  qsizetype n;
  qsizetype pos = 0;  // 0-based here; the log writes it 1-based
  int profundidad = 0;
  // Set once the nesting limit is passed. The loops of LeerObjeto and LeerLista test it before
  // each item, so every open level returns with what it holds and reads no further.
  bool abandonado = false;
  QString registro;

  bool dentro() const { return pos < n; }
  QChar actual() const { return s[pos]; }
  QString posicion() const { return QString::number(pos + 1); }
  QString resto() const { return texto.mid(pos, kMaxCita); }
  QString siguientes20() const { return texto.mid(pos, 20); }
  QString ultimos20() const { return texto.right(20); }
  // The length is compared first so that the view never reaches past the end: with "tru" left, 3
  // is less than 4 and "true" does not match. Nothing is consumed; the caller moves pos.
  bool sigue(QStringView palabra) const {
    return n - pos >= palabra.size() && QStringView(s + pos, palabra.size()) == palabra;
  }
  // The cap is tested before appending, so a line goes in whole and the log may end beyond
  // kMaxRegistro by part of its last line.
  void anotar(const QString& linea) {
    if (registro.size() < kMaxRegistro) registro += linea;
  }
};

// `registro` may be null; otherwise its former content is replaced, with an empty string when
// nothing was noted. A root that is neither object nor list gives a default ValorJSON.
ValorJSON JSON::Analizar(const QString& texto, QString* registro) {
  Estado e(texto);
  ValorJSON resultado;
  try {
    SaltarBlancos(e);
    if (e.dentro() && e.actual() == u'{') {
      resultado = LeerObjeto(e);
    } else if (e.dentro() && e.actual() == u'[') {
      resultado = LeerLista(e);
    } else {
      e.registro = QStringLiteral("Invalid JSON");
    }
  } catch (const std::bad_alloc&) {
    e.anotar(QStringLiteral("Out of memory at position ") + e.posicion() + kCrLf);
    resultado = ValorJSON();
  }
  if (registro) *registro = e.registro;
  return resultado;
}

// Skips blanks, round brackets and comments, stopping at the first other character outside a
// comment. A second call in a row moves nothing, so readers can call it again without harm.
// `pendiente` remembers a '/' or '*' that may form a comment mark with a later one.
void JSON::SaltarBlancos(Estado& e) {
  bool pendiente = false;
  bool enComentario = false;
  bool deBloque = false;
  while (e.dentro()) {
    const char16_t c = e.actual().unicode();
    switch (c) {
      case u'\r':
      case u'\n':
        // A line break ends a line comment and forgets a lone '/', but a block comment goes on
        // across lines.
        if (!deBloque) {
          pendiente = false;
          enComentario = false;
        }
        break;
      case u'\t':
      case u' ':
      case u'(':
      case u')':
        break;
      case u'/':
        if (!deBloque) {
          if (pendiente) {
            pendiente = false;
            enComentario = true;  // "//": a line comment
          } else {
            pendiente = true;
            enComentario = false;
            deBloque = false;
          }
        } else if (pendiente) {
          pendiente = false;  // "*/": the block comment closes
          enComentario = false;
          deBloque = false;
        }
        break;
      case u'*':
        if (pendiente) {
          pendiente = false;  // "/*": a block comment opens
          enComentario = true;
          deBloque = true;
        } else {
          pendiente = true;
        }
        break;
      default:
        if (!enComentario) return;
        break;
    }
    ++e.pos;
  }
}

JSON::Lectura JSON::LeerValor(Estado& e, ValorJSON& valor, QString& descripcion) {
  SaltarBlancos(e);
  // actual() does not check bounds, so the end of the text is handled before the switch.
  // LeerNumero then yields a default value with Bien, and the container logs its missing bracket
  // on its next pass.
  if (!e.dentro()) return LeerNumero(e, valor, descripcion);
  switch (e.actual().unicode()) {
    case u'{':
      valor = LeerObjeto(e);
      return Lectura::Bien;
    case u'[':
      valor = LeerLista(e);
      return Lectura::Bien;
    case u'"':
    case u'\'':
      valor = ValorJSON::Texto(LeerCadena(e));
      return Lectura::Bien;
    case u't':
    case u'f':
      return LeerLogico(e, valor);
    case u'n':
      return LeerNulo(e, valor);
    default:
      return LeerNumero(e, valor, descripcion);
  }
}

ValorJSON JSON::LeerObjeto(Estado& e) {
  SaltarBlancos(e);
  auto objeto = std::make_shared<ObjetoJSON>();
  if (!e.dentro() || e.actual() != u'{') {
    e.anotar(QStringLiteral("Invalid Object at position ") + e.posicion() + QStringLiteral(" : ") + e.resto() + kCrLf);
    return ValorJSON::Objeto(objeto);
  }
  ++e.pos;
  // Limits the recursion through LeerValor, and so the stack a deeply nested text can use. The
  // count rises only after the early return above, so each increase meets its decrease at the end
  // of the method.
  if (++e.profundidad > kProfundidadMaxima) {
    e.anotar(QStringLiteral("Nesting too deep at position ") + e.posicion() + kCrLf);
    e.abandonado = true;
  }
  while (!e.abandonado) {
    SaltarBlancos(e);
    if (e.dentro() && e.actual() == u'}') {
      ++e.pos;
      break;
    }
    // The comma is skipped when present but not required: {"a":1 "b":2} gives both members.
    if (e.dentro() && e.actual() == u',') {
      ++e.pos;
      SaltarBlancos(e);
    } else if (!e.dentro()) {
      e.anotar(QStringLiteral("Missing '}': ") + e.ultimos20() + kCrLf);
      break;
    }
    const QString clave = LeerClave(e);
    ValorJSON valor;
    QString descripcion;
    // Only Fallo ends the object here. After MalEscrito the loop still advances, because LeerClave
    // consumes at least one character while text remains.
    if (LeerValor(e, valor, descripcion) == Lectura::Fallo) {
      e.anotar(descripcion + QStringLiteral(": ") + clave + kCrLf);
      break;
    }
    // A refused key ends the object at this point; the members read after it are not added.
    if (!objeto->Agregar(clave, std::move(valor))) {
      e.anotar(QStringLiteral("Duplicate key: ") + clave + kCrLf);
      break;
    }
  }
  --e.profundidad;
  return ValorJSON::Objeto(objeto);
}

ValorJSON JSON::LeerLista(Estado& e) {
  SaltarBlancos(e);
  auto lista = std::make_shared<ListaJSON>();
  if (!e.dentro() || e.actual() != u'[') {
    e.anotar(QStringLiteral("Invalid Array at position ") + e.posicion() + QStringLiteral(" : ") + e.siguientes20() +
             kCrLf);
    return ValorJSON::Lista(lista);
  }
  ++e.pos;
  if (++e.profundidad > kProfundidadMaxima) {
    e.anotar(QStringLiteral("Nesting too deep at position ") + e.posicion() + kCrLf);
    e.abandonado = true;
  }
  while (!e.abandonado) {
    SaltarBlancos(e);
    if (e.dentro() && e.actual() == u']') {
      ++e.pos;
      break;
    }
    // As in objects, commas are optional between elements: [1 2] gives two.
    if (e.dentro() && e.actual() == u',') {
      ++e.pos;
      SaltarBlancos(e);
    } else if (!e.dentro()) {
      e.anotar(QStringLiteral("Missing ']': ") + e.ultimos20() + kCrLf);
      break;
    }
    ValorJSON valor;
    QString descripcion;
    const Lectura lectura = LeerValor(e, valor, descripcion);
    if (lectura == Lectura::Fallo) {
      e.anotar(descripcion + QStringLiteral(": ") + e.siguientes20() + kCrLf);
      break;
    }
    lista->Agregar(std::move(valor));
    // A misspelt true, false or null consumed nothing: reading on would meet
    // the same characters again without end, so the list ends here (its log
    // line is written).
    if (lectura == Lectura::MalEscrito) break;
  }
  --e.profundidad;
  return ValorJSON::Lista(lista);
}

// Reads up to and past the colon, with the key quoted in either style or bare. A colon within
// quotes belongs to the key, and blanks are left out of it. If the text ends first, the key
// gathered so far is returned.
QString JSON::LeerClave(Estado& e) {
  SaltarBlancos(e);
  QString clave;
  bool comillaDoble = false;
  bool comillaSimple = false;
  while (e.dentro()) {
    const QChar c = e.actual();
    if (c == u'"' || c == u'\'') {
      bool& estado = c == u'"' ? comillaDoble : comillaSimple;
      ++e.pos;
      if (!estado) {
        estado = true;
        continue;
      }
      // A repeated quote closes the key only when a colon follows. For {"a" 1} the problem is
      // logged, "a" is returned and LeerValor goes on to read the 1.
      SaltarBlancos(e);
      if (e.dentro() && e.actual() == u':') {
        estado = false;  // the colon is taken by the next pass
        continue;
      }
      e.anotar(QStringLiteral("Invalid Key at position ") + e.posicion() + QStringLiteral(" : ") + clave + kCrLf);
      return clave;
    }
    ++e.pos;
    if (c == u':') {
      if (!comillaDoble && !comillaSimple) return clave;
      clave += c;
    } else if (!esBlanco(c)) {
      clave += c;
    }
  }
  return clave;
}

// Must be called with a quote as the next character after any blanks, since it is read without a
// bounds check. Only the same kind of quote closes the string, so "it's" keeps its apostrophe.
QString JSON::LeerCadena(Estado& e) {
  SaltarBlancos(e);
  const QChar comilla = e.actual();
  ++e.pos;
  QString texto;
  while (e.dentro()) {
    // Ordinary characters go in whole runs.
    const qsizetype desde = e.pos;
    while (e.dentro() && e.actual() != comilla && e.actual() != u'\\') ++e.pos;
    if (e.pos > desde) texto.append(e.s + desde, e.pos - desde);
    if (!e.dentro()) break;
    if (e.actual() == comilla) {
      ++e.pos;
      return texto;
    }
    ++e.pos;  // past the backslash
    if (!e.dentro()) break;
    const QChar c = e.actual();
    switch (c.unicode()) {
      case u'"':
      case u'\\':
      case u'/':
      case u'\'':
        texto += c;
        break;
      case u'b':
        texto += QChar(0x08);
        break;
      case u'f':
        texto += QChar(0x0C);
        break;
      case u'n':
        texto += QChar(u'\n');
        break;
      case u'r':
        texto += QChar(u'\r');
        break;
      case u't':
        texto += QChar(u'\t');
        break;
      case u'u': {
        ++e.pos;
        // Four hexadecimal digits give a UTF-16 unit; anything short of that
        // is no character and reads as U+FFFD. A high surrogate is kept only
        // with the \u low surrogate that completes it; a surrogate on its own
        // reads as U+FFFD too.
        auto unidad = [&](qsizetype en) -> int {
          if (e.n - en < 4) return -1;
          int v = 0;
          for (qsizetype k = 0; k < 4; ++k) {
            const int h = valorHex(e.s[en + k]);
            if (h < 0) return -1;
            v = v * 16 + h;
          }
          return v;
        };
        const int u = unidad(e.pos);
        // The move is clamped to what is left, so pos never passes n when the text ends within the
        // escape.
        e.pos += std::min<qsizetype>(4, e.n - e.pos);
        if (u < 0) {
          texto += QChar(QChar::ReplacementCharacter);
        } else if (QChar::isHighSurrogate(static_cast<char32_t>(u))) {
          const bool sigueBaja = e.n - e.pos >= 6 && e.s[e.pos] == u'\\' && e.s[e.pos + 1] == u'u';
          const int baja = sigueBaja ? unidad(e.pos + 2) : -1;
          if (baja >= 0 && QChar::isLowSurrogate(static_cast<char32_t>(baja))) {
            texto += QChar(static_cast<char16_t>(u));
            texto += QChar(static_cast<char16_t>(baja));
            e.pos += 6;
          } else {
            texto += QChar(QChar::ReplacementCharacter);
          }
        } else if (QChar::isLowSurrogate(static_cast<char32_t>(u))) {
          texto += QChar(QChar::ReplacementCharacter);
        } else {
          texto += QChar(static_cast<char16_t>(u));
        }
        // pos is already past the digits; leaving the switch normally would skip one more
        // character.
        continue;
      }
      default:
        continue;  // nothing added: c is read again as an ordinary character
    }
    ++e.pos;
  }
  return texto;  // unterminated: taken as it stands
}

JSON::Lectura JSON::LeerNumero(Estado& e, ValorJSON& valor, QString& descripcion) {
  SaltarBlancos(e);
  const qsizetype desde = e.pos;
  while (e.dentro() && esCaracterNumero(e.actual())) ++e.pos;
  // A number must be followed by some character to be converted: "[12" gives a list with one
  // default value and the log line "Missing ']': [12".
  if (!e.dentro()) {
    valor = ValorJSON();  // runs to the end of the text: nothing converted
    return Lectura::Bien;
  }
  const QStringView cifra(e.s + desde, e.pos - desde);
  bool ok = false;
  const double numero = formaNumero(cifra) ? QLocale::c().toDouble(cifra, &ok) : 0.0;
  // Covers a wrong shape, a failed conversion and an empty run. For {"a":x} the log says "Invalid
  // number '' at position 6: a".
  if (!ok) {
    descripcion = QStringLiteral("Invalid number '") + cifra.toString() + QStringLiteral("' at position ") +
                  QString::number(desde + 1);
    return Lectura::Fallo;
  }
  valor = ValorJSON::Numero(numero);
  return Lectura::Bien;
}

JSON::Lectura JSON::LeerLogico(Estado& e, ValorJSON& valor) {
  SaltarBlancos(e);
  if (e.sigue(u"true")) {
    e.pos += 4;
    valor = ValorJSON::Logico(true);
    return Lectura::Bien;
  }
  if (e.sigue(u"false")) {
    e.pos += 5;
    valor = ValorJSON::Logico(false);
    return Lectura::Bien;
  }
  // pos stays on the misspelt word and false stands in as the value; MalEscrito tells LeerLista to
  // stop after adding it.
  e.anotar(QStringLiteral("Invalid Boolean at position ") + e.posicion() + QStringLiteral(" : ") + e.resto() + kCrLf);
  valor = ValorJSON::Logico(false);
  return Lectura::MalEscrito;
}

JSON::Lectura JSON::LeerNulo(Estado& e, ValorJSON& valor) {
  SaltarBlancos(e);
  if (e.sigue(u"null")) {
    e.pos += 4;
    valor = ValorJSON::Nulo();
    return Lectura::Bien;
  }
  e.anotar(QStringLiteral("Invalid null value at position ") + e.posicion() + QStringLiteral(" : ") + e.resto() +
           kCrLf);
  // The same contract as in LeerLogico: nothing is consumed, the problem is already logged, and a
  // default value is handed back for the container to store.
  valor = ValorJSON();
  return Lectura::MalEscrito;
}
