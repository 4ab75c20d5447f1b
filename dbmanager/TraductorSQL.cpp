#include "TraductorSQL.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace {

// A statement cut into the parts that may be rewritten (code) and the parts
// that must pass untouched (quoted text, comments).
struct Trozo {
  QString texto;
  bool codigo = true;
};

QList<Trozo> trocear(const QString& s) {
  QList<Trozo> trozos;
  QString actual;
  auto cerrarCodigo = [&]() {
    if (!actual.isEmpty()) trozos.append({actual, true});
    actual.clear();
  };
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n) {
    const QChar c = s[i];
    if (c == u'\'') {
      cerrarCodigo();
      qsizetype j = i + 1;
      while (j < n) {
        if (s[j] == u'\'') {
          if (j + 1 < n && s[j + 1] == u'\'') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      trozos.append({s.mid(i, j - i + 1), false});
      i = j + 1;
    } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
      cerrarCodigo();
      qsizetype j = s.indexOf(u'\n', i);
      if (j < 0) j = n;
      trozos.append({s.mid(i, j - i), false});
      i = j;
    } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
      cerrarCodigo();
      qsizetype j = s.indexOf(QStringLiteral("*/"), i + 2);
      j = j < 0 ? n : j + 2;
      trozos.append({s.mid(i, j - i), false});
      i = j;
    } else {
      actual += c;
      ++i;
    }
  }
  cerrarCodigo();
  return trozos;
}

QString unir(const QList<Trozo>& trozos) {
  QString r;
  for (const Trozo& t : trozos) r += t.texto;
  return r;
}

void enCodigo(QList<Trozo>& trozos, const std::function<void(QString&)>& f) {
  for (Trozo& t : trozos)
    if (t.codigo) f(t.texto);
}

// Each rewriting pattern compiled once a thread, not once a statement: a
// script of thousands of statements otherwise compiles the same thirty
// patterns thousands of times. The few made from a column's name come and
// go, so the store is emptied when it grows past any schema's need.
const QRegularExpression& expresion(const QString& patron) {
  thread_local QHash<QString, QRegularExpression> compiladas;
  auto i = compiladas.constFind(patron);
  if (i != compiladas.constEnd()) return *i;
  if (compiladas.size() >= 512) compiladas.clear();
  return *compiladas.insert(patron, QRegularExpression(patron, QRegularExpression::CaseInsensitiveOption));
}

void reemplazar(QList<Trozo>& trozos, const QString& patron, const QString& por) {
  const QRegularExpression& re = expresion(patron);
  enCodigo(trozos, [&](QString& t) { t.replace(re, por); });
}

// An N before a quoted text marks a Unicode literal in SQL Server; SQLite
// does not know the prefix.
void quitarPrefijoN(QList<Trozo>& trozos) {
  for (qsizetype k = 0; k + 1 < trozos.size(); ++k) {
    Trozo& t = trozos[k];
    if (!t.codigo || trozos[k + 1].codigo || !trozos[k + 1].texto.startsWith(u'\'')) continue;
    if (t.texto.endsWith(u'N') || t.texto.endsWith(u'n')) {
      const qsizetype p = t.texto.size() - 1;
      if (p == 0 || !(t.texto[p - 1].isLetterOrNumber() || t.texto[p - 1] == u'_')) t.texto.chop(1);
    }
  }
}

bool empiezaCon(const QString& s, const QString& prefijo) {
  return s.trimmed().startsWith(prefijo, Qt::CaseInsensitive);
}

// What every target but SQL Server drops: owner prefixes, index kinds,
// filegroups and the brackets around names.
void comunes(QList<Trozo>& trozos) {
  reemplazar(trozos, QStringLiteral(R"(\[dbo\]\.|\bdbo\.)"), QString());
  reemplazar(trozos, QStringLiteral(R"(\bNONCLUSTERED\s+|\bCLUSTERED\s+)"), QString());
  reemplazar(trozos, QStringLiteral(R"(\s+(TEXTIMAGE_)?ON\s+\[PRIMARY\])"), QString());
  reemplazar(trozos, QStringLiteral(R"(\s+NOT\s+FOR\s+REPLICATION\b)"), QString());
  enCodigo(trozos, [](QString& t) {
    t.remove(u'[');
    t.remove(u']');
  });
}

void tiposMariaDB(QList<Trozo>& trozos) {
  reemplazar(trozos, QStringLiteral(R"(\bIDENTITY\s*\(\s*1\s*,\s*1\s*\)\s+NOT\s+NULL\b)"),
             QStringLiteral("NOT NULL AUTO_INCREMENT"));
  reemplazar(trozos, QStringLiteral(R"(\bN?VARCHAR\s*\(\s*MAX\s*\))"), QStringLiteral("LONGTEXT"));
  reemplazar(trozos, QStringLiteral(R"(\bVARBINARY\s*\(\s*MAX\s*\))"), QStringLiteral("LONGBLOB"));
  reemplazar(trozos, QStringLiteral(R"(\bNVARCHAR\b)"), QStringLiteral("VARCHAR"));
  reemplazar(trozos, QStringLiteral(R"(\bNCHAR\b)"), QStringLiteral("CHAR"));
  // Money is fixed point everywhere; a FLOAT would lose cents.
  reemplazar(trozos, QStringLiteral(R"(\b(SMALL)?MONEY\b)"), QStringLiteral("DECIMAL(19,4)"));
  reemplazar(trozos, QStringLiteral(R"(\bIMAGE\b)"), QStringLiteral("LONGBLOB"));
  reemplazar(trozos, QStringLiteral(R"(\bNTEXT\b)"), QStringLiteral("LONGTEXT"));
  reemplazar(trozos, QStringLiteral(R"(\bTINYINT\b)"), QStringLiteral("TINYINT(1) UNSIGNED"));
  reemplazar(trozos, QStringLiteral(R"(\bBIT\b)"), QStringLiteral("BOOLEAN"));
  // SQL Server's FLOAT is double precision; MariaDB's is single.
  reemplazar(trozos, QStringLiteral(R"(\bFLOAT\b)"), QStringLiteral("DOUBLE"));
  reemplazar(trozos, QStringLiteral(R"(\bSMALLDATETIME\b)"), QStringLiteral("DATETIME"));
  reemplazar(trozos, QStringLiteral(R"(\bUNIQUEIDENTIFIER\b)"), QStringLiteral("CHAR(38)"));
  reemplazar(trozos, QStringLiteral(R"(\bGETDATE\s*\(\s*\))"), QStringLiteral("CURRENT_TIMESTAMP"));
}

void tiposSQLite(QList<Trozo>& trozos, bool definicion) {
  // SQLite only numbers rows for good with an inline INTEGER PRIMARY KEY
  // AUTOINCREMENT, so the identity column takes the key and the table's
  // separate key constraint on that column goes.
  QString columnaIdentidad;
  static const QRegularExpression identidad(
      QStringLiteral(R"((\w+)\s+(?:INT|INTEGER|BIGINT)\s+IDENTITY\s*\(\s*1\s*,\s*1\s*\)\s+NOT\s+NULL(\s+PRIMARY\s+KEY)?)"),
      QRegularExpression::CaseInsensitiveOption);
  enCodigo(trozos, [&](QString& t) {
    const auto m = identidad.match(t);
    if (!m.hasMatch()) return;
    columnaIdentidad = m.captured(1);
    t.replace(m.capturedStart(), m.capturedLength(),
              columnaIdentidad + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL"));
  });
  if (!columnaIdentidad.isEmpty()) {
    const QString c = QRegularExpression::escape(columnaIdentidad);
    reemplazar(trozos, QStringLiteral(R"(,\s*(CONSTRAINT\s+\w+\s+)?PRIMARY\s+KEY\s*\(\s*)") + c +
                           QStringLiteral(R"(\s*(ASC)?\s*\))"),
               QString());
  }
  reemplazar(trozos, QStringLiteral(R"(\b(SMALL)?MONEY\b)"), QStringLiteral("DECIMAL(19,4)"));
  reemplazar(trozos, QStringLiteral(R"(\b(N?VARCHAR|VARBINARY)\s*\(\s*MAX\s*\))"), QStringLiteral("\\1"));
  reemplazar(trozos, QStringLiteral(R"(\bVARBINARY\b(\s*\(\s*\d+\s*\))?)"), QStringLiteral("BLOB"));
  reemplazar(trozos, QStringLiteral(R"(\bIMAGE\b)"), QStringLiteral("BLOB"));
  reemplazar(trozos, QStringLiteral(R"(\bNTEXT\b)"), QStringLiteral("TEXT"));
  reemplazar(trozos, QStringLiteral(R"(\bBIT\b)"), QStringLiteral("BOOLEAN"));
  // Dates live as 'YYYY-MM-DD HH:MM:SS' text; a TEXT column keeps them so.
  reemplazar(trozos, QStringLiteral(R"(\b(SMALL)?DATETIME\b)"), QStringLiteral("TEXT"));
  reemplazar(trozos, QStringLiteral(R"(\bUNIQUEIDENTIFIER\b)"), QStringLiteral("CHAR(38)"));
  reemplazar(trozos, QStringLiteral(R"(\bGETDATE\s*\(\s*\))"), QStringLiteral("datetime('now','localtime')"));
  if (definicion) {
    // Codes compare without regard to case, as on the server engines.
    reemplazar(trozos, QStringLiteral(R"(\b(N?VARCHAR|N?CHAR)\b(\s*\(\s*\d+\s*\))?)"),
               QStringLiteral("\\1\\2 COLLATE NOCASE"));
    reemplazar(trozos, QStringLiteral(R"(\b(N?VARCHAR|TEXT)\b(?!\s*\()(?!\s+COLLATE))"),
               QStringLiteral("\\1 COLLATE NOCASE"));
  }
  quitarPrefijoN(trozos);
}

// The statement's code with quoted text and comments blanked out, so that
// brackets and commas inside them never count.
QString soloCodigo(const QString& s) {
  QString r;
  for (const Trozo& t : trocear(s)) r += t.codigo ? t.texto : QStringLiteral(" ");
  return r;
}

// The items of a comma-separated list from `desde` up to the bracket that
// closes it (or the end), commas inside nested brackets included in their item.
QStringList elementosDeLista(const QString& texto, qsizetype desde) {
  QStringList r;
  QString actual;
  int profundidad = 0;
  for (qsizetype i = desde; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == u'(') {
      ++profundidad;
    } else if (c == u')') {
      if (profundidad == 0) break;
      --profundidad;
    } else if (c == u',' && profundidad == 0) {
      r << actual.trimmed();
      actual.clear();
      continue;
    }
    actual += c;
  }
  if (!actual.trimmed().isEmpty()) r << actual.trimmed();
  return r;
}

// Only a whole-number stamp can be moved on by adding one.
bool esColumnaSello(const QString& definicion) {
  static const QRegularExpression columna(QStringLiteral(R"(^(?:COLUMN\s+)?(?:IF\s+NOT\s+EXISTS\s+)?[\[`"]?RWVS[\]`"]?\s+[\[`"]?(\w+))"),
                                          QRegularExpression::CaseInsensitiveOption);
  const auto m = columna.match(definicion);
  if (!m.hasMatch()) return false;
  static const QStringList enteros{QStringLiteral("INT"),      QStringLiteral("INTEGER"), QStringLiteral("BIGINT"),
                                   QStringLiteral("SMALLINT"), QStringLiteral("TINYINT"), QStringLiteral("MEDIUMINT")};
  return enteros.contains(m.captured(1), Qt::CaseInsensitive);
}

// The table a CREATE TABLE defines, or an ALTER TABLE adds columns to, when
// one of those columns is the stamp; empty otherwise.
QString tablaQueRecibeSello(const QString& sentencia) {
  static const QRegularExpression crea(
      QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?[\[`"]?(\w+)[\]`"]?\s*\()"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression altera(QStringLiteral(R"(^\s*ALTER\s+TABLE\s+[\[`"]?(\w+)[\]`"]?\s+ADD\s+)"),
                                         QRegularExpression::CaseInsensitiveOption);
  const QString codigo = soloCodigo(sentencia);
  auto m = crea.match(codigo);
  if (!m.hasMatch()) m = altera.match(codigo);
  if (!m.hasMatch()) return {};
  for (const QString& e : elementosDeLista(codigo, m.capturedEnd()))
    if (esColumnaSello(e)) return m.captured(1);
  return {};
}

// The statement with quoted text and comments blanked out character for
// character, so positions in it are positions in the statement.
QString codigoEnSuSitio(const QString& s) {
  QString r;
  r.reserve(s.size());
  for (const Trozo& t : trocear(s)) r += t.codigo ? t.texto : QString(t.texto.size(), u' ');
  return r;
}

// A name as the statement writes it, without brackets or quotes.
QString nombreLimpio(const QString& n) {
  QString r = n.trimmed();
  r.remove(u'[');
  r.remove(u']');
  r.remove(u'`');
  r.remove(u'"');
  return r;
}

// Where one item of a CREATE TABLE's list stands in the statement.
struct Elemento {
  qsizetype inicio = 0;  // first character of the item
  qsizetype fin = 0;     // one past its last one
  qsizetype comaAntes = -1;
  qsizetype comaDespues = -1;
};

// A CHECK of the table; kept apart when it names a column a foreign key
// changes by itself.
struct ReglaSobreCascada {
  QString nombre;     // as MariaDB names it
  QString condicion;  // as the script writes it
  Elemento donde;
};

struct ReglasDeTabla {
  QString tabla;
  QStringList columnas;
  QList<ReglaSobreCascada> reglas;
};

QList<Elemento> elementosEnSuSitio(const QString& codigo, qsizetype desde) {
  QList<Elemento> r;
  int profundidad = 0;
  qsizetype inicio = desde;
  qsizetype comaAntes = -1;
  auto cerrar = [&](qsizetype fin, qsizetype coma) {
    qsizetype a = inicio;
    qsizetype b = fin;
    while (a < b && codigo[a].isSpace()) ++a;
    while (b > a && codigo[b - 1].isSpace()) --b;
    if (a < b) r.append({a, b, comaAntes, coma});
    comaAntes = coma;
    inicio = fin + 1;
  };
  for (qsizetype i = desde; i < codigo.size(); ++i) {
    const QChar c = codigo[i];
    if (c == u'(') {
      ++profundidad;
    } else if (c == u')') {
      if (profundidad == 0) {
        cerrar(i, -1);
        return r;
      }
      --profundidad;
    } else if (c == u',' && profundidad == 0) {
      cerrar(i, i);
    }
  }
  cerrar(codigo.size(), -1);
  return r;
}

// The names of a bracketed list of columns: "([a], [b])".
QStringList columnasDeLista(const QString& lista) {
  QStringList r;
  for (const QString& c : lista.split(u',')) {
    const QString n = nombreLimpio(c);
    if (!n.isEmpty()) r << n;
  }
  return r;
}

// The whole words of a condition's code.
QStringList palabras(const QString& codigo) {
  static const QRegularExpression palabra(QStringLiteral(R"([A-Za-z_]\w*)"));
  QStringList r;
  for (auto it = palabra.globalMatch(codigo); it.hasNext();) r << it.next().captured(0);
  return r;
}

// The columns and CHECKs of a CREATE TABLE, with the CHECKs MariaDB cannot
// declare; nothing for any other statement.
std::optional<ReglasDeTabla> reglasSobreCascada(const QString& sentencia) {
  static const QRegularExpression crea(
      QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(?:(?:\[dbo\]|dbo)\.)?[\[`"]?(\w+)[\]`"]?\s*\()"),
      QRegularExpression::CaseInsensitiveOption);
  const QString codigo = codigoEnSuSitio(sentencia);
  const auto m = crea.match(codigo);
  if (!m.hasMatch()) return std::nullopt;

  static const QRegularExpression nombrada(QStringLiteral(R"(^CONSTRAINT\s+([\[`"]?\w+[\]`"]?)\s+)"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression regla(QStringLiteral(R"(^CHECK\s*\()"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression llave(QStringLiteral(R"(^FOREIGN\s+KEY\s*\(([^)]*)\))"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression otra(QStringLiteral(R"(^(PRIMARY|UNIQUE|INDEX|KEY)\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
  // The actions by which the foreign key writes the column itself.
  static const QRegularExpression cascada(
      QStringLiteral(R"(\bREFERENCES\b.*(\bON\s+UPDATE\s+(CASCADE|SET\s+NULL)\b|\bON\s+DELETE\s+SET\s+NULL\b))"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

  static const QRegularExpression blancos(QStringLiteral(R"(\s+)"));

  ReglasDeTabla r;
  r.tabla = m.captured(1);
  QStringList siguen;  // columns a foreign key changes
  QList<ReglaSobreCascada> checks;
  int sinNombre = 0;
  for (const Elemento& e : elementosEnSuSitio(codigo, m.capturedEnd())) {
    const QString texto = codigo.mid(e.inicio, e.fin - e.inicio);
    QString nombre;
    qsizetype resto = 0;
    if (const auto n = nombrada.match(texto); n.hasMatch()) {
      nombre = nombreLimpio(n.captured(1));
      resto = n.capturedEnd();
    }
    const QString cuerpo = texto.mid(resto);
    if (const auto c = regla.match(cuerpo); c.hasMatch()) {
      // MariaDB numbers the rules written without a name.
      if (nombre.isEmpty()) nombre = QStringLiteral("CONSTRAINT_") + QString::number(++sinNombre);
      const qsizetype abre = e.inicio + resto + c.capturedEnd();
      const qsizetype cierra = codigo.lastIndexOf(u')', e.fin - 1);
      checks.append({nombre, sentencia.mid(abre, cierra - abre), e});
    } else if (const auto f = llave.match(cuerpo); f.hasMatch()) {
      if (cascada.match(cuerpo).hasMatch()) siguen << columnasDeLista(f.captured(1));
    } else if (resto == 0 && !otra.match(cuerpo).hasMatch()) {
      const QString columna = nombreLimpio(cuerpo.section(blancos, 0, 0));
      r.columnas << columna;
      if (cascada.match(cuerpo).hasMatch()) siguen << columna;
    }
  }
  for (const ReglaSobreCascada& c : checks) {
    for (const QString& p : palabras(codigoEnSuSitio(c.condicion)))
      if (siguen.contains(p, Qt::CaseInsensitive)) {
        r.reglas.append(c);
        break;
      }
  }
  return r;
}

// The CREATE TABLE without the rules MariaDB cannot declare: each goes with
// the comma that joins it to the list.
QString sinReglasSobreCascada(const QString& sentencia, const QList<ReglaSobreCascada>& reglas) {
  QString r = sentencia;
  for (qsizetype k = reglas.size() - 1; k >= 0; --k) {
    const Elemento& e = reglas[k].donde;
    if (e.comaAntes >= 0) {
      r.remove(e.comaAntes, e.fin - e.comaAntes);
    } else {
      qsizetype fin = e.comaDespues + 1;
      while (fin < r.size() && r[fin].isSpace()) ++fin;
      r.remove(e.inicio, fin - e.inicio);
    }
  }
  return r;
}

// "ALTER TABLE t ALTER COLUMN c <type> ...": a column's new type.
bool cambiaColumna(const QString& sinComentarios) {
  static const QRegularExpression re(
      QStringLiteral(R"(^ALTER\s+TABLE\s+(?:(?:\[dbo\]|dbo)\.)?[\[`"]?\w+[\]`"]?\s+ALTER\s+COLUMN\s+)"),
      QRegularExpression::CaseInsensitiveOption);
  return re.match(sinComentarios).hasMatch();
}

// Whether the column's new type is a text of some width.
bool aTexto(const QString& sinComentarios) {
  static const QRegularExpression re(
      QStringLiteral(R"(\bALTER\s+COLUMN\s+[\[`"]?\w+[\]`"]?\s+\[?(?:n?varchar|n?char)\]?\s*\(\s*\d+\s*\)\s*(?:(?:NOT\s+)?NULL)?\s*;?\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  return re.match(sinComentarios).hasMatch();
}

// The parts of a filtered unique index: whether it is made only where
// missing, its name, table, key columns and filter.
struct IndiceFiltrado {
  bool siFalta = false;
  QString nombre, tabla, filtro;
  QStringList columnas;
};

std::optional<IndiceFiltrado> indiceFiltrado(const QString& sentencia) {
  static const QRegularExpression re(
      QStringLiteral(R"(^\s*CREATE\s+UNIQUE\s+(?:NONCLUSTERED\s+)?INDEX\s+(IF\s+NOT\s+EXISTS\s+)?[\[`"]?(\w+)[\]`"]?\s+ON\s+)"
                     R"((?:(?:\[dbo\]|dbo)\.)?[\[`"]?(\w+)[\]`"]?\s*\(([^)]*)\)\s*WHERE\s+(.+)$)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // Comments and quoted text never count as code; positions stay those of
  // the statement, so the filter is taken from it as written.
  const auto m = re.match(codigoEnSuSitio(sentencia));
  if (!m.hasMatch()) return std::nullopt;
  IndiceFiltrado r;
  r.siFalta = !m.captured(1).isEmpty();
  r.nombre = m.captured(2);
  r.tabla = m.captured(3);
  // The filter as the script writes it (quoted text included).
  r.filtro = sentencia.mid(m.capturedStart(5), m.capturedLength(5)).trimmed();
  while (r.filtro.endsWith(u';')) r.filtro = r.filtro.chopped(1).trimmed();
  static const QRegularExpression orden(QStringLiteral(R"(\s+(ASC|DESC)\s*$)"), QRegularExpression::CaseInsensitiveOption);
  for (QString c : columnasDeLista(m.captured(4))) {
    c.remove(orden);
    r.columnas << nombreLimpio(c.trimmed());
  }
  if (r.columnas.isEmpty()) return std::nullopt;
  return r;
}


// The bracket that closes the one opened at `abre` in the code, or -1.
qsizetype cierreDe(const QString& codigo, qsizetype abre) {
  int profundidad = 0;
  for (qsizetype i = abre; i < codigo.size(); ++i) {
    if (codigo[i] == u'(') {
      ++profundidad;
    } else if (codigo[i] == u')') {
      if (--profundidad == 0) return i;
    }
  }
  return -1;
}

// SQL Server's computed column ("[c] AS (<expression>) [PERSISTED]"),
// inside a CREATE TABLE or an ALTER TABLE ... ADD, in the target's form of
// a generated column. Both targets want the column's type, which SQL
// Server takes from the expression, so the script gives it as the
// expression's outer CAST: "[c] AS (CAST(<value> AS <type>)) PERSISTED"
// becomes "c <type> AS (<value>) PERSISTENT" on MariaDB and "c <type>
// GENERATED ALWAYS AS (<value>) STORED" on SQLite (VIRTUAL without
// PERSISTED). SQLite adds no stored column to an existing table. False
// with the reason when the statement cannot be written so.
bool columnasCalculadas(QString& sentencia, enumSintaxisSQL destino, QString* motivo) {
  static const QRegularExpression crea(
      QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(?:(?:\[dbo\]|dbo)\.)?[\[`"]?\w+[\]`"]?\s*\()"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression altera(
      QStringLiteral(R"(^\s*ALTER\s+TABLE\s+(?:(?:\[dbo\]|dbo)\.)?[\[`"]?\w+[\]`"]?\s+ADD\s+(?:COLUMN\s+)?(?:IF\s+NOT\s+EXISTS\s+)?)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression calculada(QStringLiteral(R"(^([\[`"]?\w+[\]`"]?)\s+AS\s*\()"),
                                            QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tras(QStringLiteral(R"(^\s*(PERSISTED)?\s*((?:NOT\s+)?NULL)?\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression molde(QStringLiteral(R"(^\s*CAST\s*\()"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression como(QStringLiteral(R"(\sAS\s)"), QRegularExpression::CaseInsensitiveOption);

  const QString codigo = codigoEnSuSitio(sentencia);
  QList<Elemento> elementos;
  bool enAlter = false;
  if (const auto m = crea.match(codigo); m.hasMatch()) {
    elementos = elementosEnSuSitio(codigo, m.capturedEnd());
  } else if (const auto a = altera.match(codigo); a.hasMatch()) {
    enAlter = true;
    qsizetype fin = codigo.size();
    while (fin > a.capturedEnd() && (codigo[fin - 1].isSpace() || codigo[fin - 1] == u';')) --fin;
    elementos.append({a.capturedEnd(), fin, -1, -1});
  } else {
    return true;
  }
  // From the last one, so the positions of the others stay.
  for (qsizetype k = elementos.size() - 1; k >= 0; --k) {
    const Elemento& e = elementos[k];
    const QString texto = codigo.mid(e.inicio, e.fin - e.inicio);
    const auto c = calculada.match(texto);
    if (!c.hasMatch()) continue;
    const QString nombre = c.captured(1);
    const qsizetype abre = e.inicio + c.capturedEnd() - 1;
    const qsizetype cierra = cierreDe(codigo, abre);
    const auto t = cierra < 0 ? QRegularExpressionMatch() : tras.match(codigo.mid(cierra + 1, e.fin - cierra - 1));
    if (!t.hasMatch()) {
      if (motivo) *motivo = QStringLiteral("La columna calculada %1 no se entiende").arg(nombreLimpio(nombre));
      return false;
    }
    const bool guardada = !t.captured(1).isEmpty();
    // The expression's outer CAST gives the type.
    const QString expresion = codigo.mid(abre + 1, cierra - abre - 1);
    const auto mo = molde.match(expresion);
    const qsizetype abreMolde = mo.hasMatch() ? mo.capturedEnd() - 1 : -1;
    const qsizetype cierraMolde = abreMolde < 0 ? -1 : cierreDe(expresion, abreMolde);
    qsizetype separa = -1;
    if (cierraMolde >= 0 && expresion.mid(cierraMolde + 1).trimmed().isEmpty()) {
      // The last AS outside inner brackets separates value and type.
      int profundidad = 0;
      for (qsizetype i = abreMolde + 1; i < cierraMolde; ++i) {
        if (expresion[i] == u'(') ++profundidad;
        else if (expresion[i] == u')') --profundidad;
        else if (profundidad == 0 && como.match(expresion, i - 1).capturedStart() == i - 1) separa = i;
      }
    }
    if (separa < 0) {
      if (motivo)
        *motivo = QStringLiteral("La columna calculada %1 debe dar su tipo con CAST(... AS tipo)").arg(nombreLimpio(nombre));
      return false;
    }
    if (enAlter && guardada && destino == esSQL_SQLite) {
      if (motivo)
        *motivo = QStringLiteral("SQLite no agrega una columna calculada guardada a una tabla existente; "
                                 "declárela en su CREATE TABLE");
      return false;
    }
    const qsizetype base = abre + 1;
    const QString valor = sentencia.mid(base + abreMolde + 1, separa - abreMolde - 1).trimmed();
    const QString tipo = sentencia.mid(base + separa + 2, cierraMolde - separa - 2).trimmed();
    const QString nulo = t.captured(2).isEmpty() ? QString() : u' ' + t.captured(2);
    QString nueva = sentencia.mid(e.inicio, c.capturedLength(1)) + u' ' + tipo;
    if (destino == esSQL_SQLite)
      nueva += QStringLiteral(" GENERATED ALWAYS AS (") + valor +
               (guardada ? QStringLiteral(") STORED") : QStringLiteral(") VIRTUAL")) + nulo;
    else
      nueva += QStringLiteral(" AS (") + valor + (guardada ? QStringLiteral(") PERSISTENT") : QStringLiteral(") VIRTUAL")) + nulo;
    sentencia.replace(e.inicio, e.fin - e.inicio, nueva);
  }
  return true;
}

}  // namespace

QStringList TraductorSQL::IndiceDeFiltro(const QString& original, enumSintaxisSQL destino) const {
  if (destino != esSQL_MySQL || origen_ != esSQL_MS) return {};
  const auto i = indiceFiltrado(original);
  if (!i) return {};
  return {QStringLiteral("CREATE UNIQUE INDEX ") + (i->siFalta ? QStringLiteral("IF NOT EXISTS ") : QString()) +
          i->nombre + QStringLiteral(" ON ") + i->tabla + QStringLiteral(" (") + i->nombre + QStringLiteral(")")};
}

QStringList TraductorSQL::SentenciasComplementarias(const QString& sentencia, enumSintaxisSQL destino) const {
  if (destino != esSQL_MySQL && destino != esSQL_SQLite) return {};
  const QString tabla = tablaQueRecibeSello(sentencia);
  if (tabla.isEmpty()) return {};
  // A table made, or a stamp added, only where missing gets its trigger the
  // same way, so the statement runs again on a database that already has
  // both.
  static const QRegularExpression siFalta(
      QStringLiteral(R"(^\s*(?:CREATE\s+TABLE|ALTER\s+TABLE\s+\S+\s+ADD\s+(?:COLUMN\s+)?)\s*IF\s+NOT\s+EXISTS\b)"),
      QRegularExpression::CaseInsensitiveOption);
  const QString disparador = (siFalta.match(soloCodigo(sentencia)).hasMatch() ? QStringLiteral("IF NOT EXISTS ")
                                                                                : QString()) +
                             NombreDisparadorSello(tabla);
  // An update that moved the stamp itself (the concurrency check writes
  // old + 1) keeps it; any other gets the next one. A NULL stamp starts at
  // one, as the check's own write does.
  if (destino == esSQL_MySQL)
    // One statement without ';', so no script splitter can cut it.
    return {QStringLiteral("CREATE TRIGGER ") + disparador + QStringLiteral(" BEFORE UPDATE ON ") + tabla +
            QStringLiteral(" FOR EACH ROW SET NEW.RWVS = IF(NEW.RWVS <=> OLD.RWVS, COALESCE(OLD.RWVS, 0) + 1, "
                           "NEW.RWVS)")};
  // SQLite cannot change NEW: the row is written once more after the update.
  // That write does not fire this trigger again (recursive triggers are off,
  // and were they on, its stamp differs from OLD's), and it does not count
  // in the rows the update reports.
  return {QStringLiteral("CREATE TRIGGER ") + disparador + QStringLiteral(" AFTER UPDATE ON ") + tabla +
          QStringLiteral(" FOR EACH ROW WHEN NEW.RWVS IS OLD.RWVS BEGIN UPDATE ") + tabla +
          QStringLiteral(" SET RWVS = COALESCE(OLD.RWVS, 0) + 1 WHERE rowid = NEW.rowid; END")};
}

QStringList TraductorSQL::ReglasComoDisparadores(const QString& original, enumSintaxisSQL destino) const {
  if (destino != esSQL_MySQL || origen_ != esSQL_MS) return {};
  const auto t = reglasSobreCascada(original);
  if (!t || t->reglas.isEmpty()) return {};
  const QString tabla = t->tabla;
  // Each column of the row being written is NEW's; a word followed by a
  // bracket is a function, one after a dot belongs to something else.
  QString columnas;
  for (const QString& c : t->columnas) columnas += (columnas.isEmpty() ? QString() : QStringLiteral("|")) +
                                                   QRegularExpression::escape(c);
  const QRegularExpression columna(QStringLiteral(R"((?<![\w.@`])()") + columnas + QStringLiteral(R"()\b(?!\s*\())"),
                                   QRegularExpression::CaseInsensitiveOption);
  // Names are words of the script, so they sit between quotes as they are.
  // The server names the table as it keeps it: in lower case where it keeps
  // every name so.
  const QString tablaEnTexto = QStringLiteral("IF(@@lower_case_table_names = 1, '") + tabla.toLower() +
                               QStringLiteral("', '") + tabla + QStringLiteral("')");
  QString pruebas;
  for (const ReglaSobreCascada& r : t->reglas) {
    QList<Trozo> trozos = trocear(r.condicion);
    // The trigger is one line: a comment in the condition would end it.
    for (Trozo& z : trozos)
      if (!z.codigo && !z.texto.startsWith(u'\'')) z = {QStringLiteral(" "), true};
    comunes(trozos);
    tiposMariaDB(trozos);
    if (!columnas.isEmpty()) enCodigo(trozos, [&](QString& z) { z.replace(columna, QStringLiteral("NEW.\\1")); });
    // A CHECK refuses only a condition that is false, never an unknown one.
    pruebas += QStringLiteral(" IF NOT (") + unir(trozos).simplified() +
               QStringLiteral(") THEN SET texto = CONCAT('CONSTRAINT `") + r.nombre +
               QStringLiteral("` failed for `', DATABASE(), '`.`', ") + tablaEnTexto +
               QStringLiteral(", '`'); SIGNAL SQLSTATE '23000' SET MYSQL_ERRNO = 4025, MESSAGE_TEXT = texto; END IF;");
  }
  QStringList r;
  for (bool alInsertar : {true, false})
    r << QStringLiteral("CREATE TRIGGER ") + NombreDisparadorReglas(tabla, alInsertar) +
             (alInsertar ? QStringLiteral(" BEFORE INSERT ON ") : QStringLiteral(" BEFORE UPDATE ON ")) + tabla +
             QStringLiteral(" FOR EACH ROW BEGIN DECLARE texto VARCHAR(512);") + pruebas + QStringLiteral(" END");
  return r;
}

TraductorSQL::Resultado TraductorSQL::TraducirSentencia(QString& sentencia, enumSintaxisSQL destino,
                                                        QString* motivo) const {
  if (destino == origen_) return Resultado::Aceptada;
  if (origen_ != esSQL_MS) return Resultado::Rechazada;
  if (destino == esSQL_MySQL || destino == esSQL_SQLite) {
    QString conCalculadas = sentencia;
    if (!columnasCalculadas(conCalculadas, destino, motivo)) return Resultado::Imposible;
    sentencia = conCalculadas;
  }

  QList<Trozo> trozos = trocear(sentencia);
  const QString sinComentarios = [&] {
    QString r;
    for (const Trozo& t : trozos)
      if (t.codigo) r += t.texto;
    return r.simplified();
  }();
  const bool creaTabla = empiezaCon(sinComentarios, QStringLiteral("CREATE TABLE"));
  const bool alteraTabla = empiezaCon(sinComentarios, QStringLiteral("ALTER TABLE"));

  switch (destino) {
    case esSQL_JetSQL:
      comunes(trozos);
      break;
    case esSQL_MySQL: {
      // SQLite's own switches (PRAGMA) have no form on MariaDB.
      if (empiezaCon(sinComentarios, QStringLiteral("PRAGMA "))) return Resultado::Rechazada;
      if (const auto i = indiceFiltrado(sentencia)) {
        // The keys joined by a character no code holds, so two columns
        // never run together into the keys of another row.
        QString claves = QStringLiteral("CONCAT_WS(CHAR(31 USING utf8mb4)");
        for (const QString& c : i->columnas) claves += QStringLiteral(", ") + c;
        claves += u')';
        trozos = trocear(QStringLiteral("ALTER TABLE ") + i->tabla + QStringLiteral(" ADD COLUMN ") +
                         (i->siFalta ? QStringLiteral("IF NOT EXISTS ") : QString()) + i->nombre +
                         QStringLiteral(" VARCHAR(255) AS (CASE WHEN ") + i->filtro +
                         QStringLiteral(" THEN ") + claves + QStringLiteral(" END) VIRTUAL INVISIBLE"));
      }
      if (creaTabla) {
        if (const auto t = reglasSobreCascada(sentencia); t && !t->reglas.isEmpty())
          trozos = trocear(sinReglasSobreCascada(sentencia, t->reglas));
      }
      // A column's new type: MariaDB restates the whole column.
      if (alteraTabla && cambiaColumna(sinComentarios)) {
        static const QRegularExpression alterColumna(QStringLiteral(R"(\bALTER\s+COLUMN\b)"),
                                                     QRegularExpression::CaseInsensitiveOption);
        enCodigo(trozos, [](QString& t) { t.replace(alterColumna, QStringLiteral("MODIFY COLUMN")); });
      }
      comunes(trozos);
      tiposMariaDB(trozos);
      QString r = unir(trozos).trimmed();
      // A view reads with the rights of whoever queries it, as the views a
      // restore makes: the login that created it (an administrator at the
      // set-up) lends it nothing, and a dump of it names nobody.
      if (empiezaCon(sinComentarios, QStringLiteral("CREATE VIEW")) ||
          empiezaCon(sinComentarios, QStringLiteral("CREATE OR REPLACE VIEW")) ||
          empiezaCon(sinComentarios, QStringLiteral("ALTER VIEW"))) {
        static const QRegularExpression vista(QStringLiteral(R"(\b(CREATE\s+(?:OR\s+REPLACE\s+)?|ALTER\s+)VIEW\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = vista.match(r);
        if (m.hasMatch())
          r.replace(m.capturedStart(0), m.capturedLength(0), m.captured(1) + QStringLiteral("SQL SECURITY INVOKER VIEW"));
      }
      if (creaTabla) {
        while (r.endsWith(u';')) r = r.chopped(1).trimmed();
        r += QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=") + colacionMariaDB();
      }
      sentencia = r;
      return Resultado::Aceptada;
    }
    case esSQL_SQLite:
      // SQLite keeps text of any length in a column of any declared width:
      // widening a text column has nothing to do there.
      if (alteraTabla && cambiaColumna(sinComentarios) && aTexto(sinComentarios)) return Resultado::Rechazada;
      // MariaDB drops a table that other tables' keys name only with the
      // key checks off; SQLite drops it anyway (its keys wait for the
      // commit with PRAGMA defer_foreign_keys), so the statement has no
      // form here.
      static const QRegularExpression chequeoLlaves(QStringLiteral(R"(^SET\s+FOREIGN_KEY_CHECKS\s*=\s*[01]$)"),
                                                    QRegularExpression::CaseInsensitiveOption);
      static const QRegularExpression quitaIndice(
          QStringLiteral(R"(^DROP\s+INDEX\s+(IF\s+EXISTS\s+)?([\[`"]?\w+[\]`"]?)\s+ON\s+\S+$)"),
          QRegularExpression::CaseInsensitiveOption);
      static const QRegularExpression cambiaRestriccion(
          QStringLiteral(R"(\bADD\s+CONSTRAINT\b|\bDROP\s+CONSTRAINT\b|\bALTER\s+COLUMN\b)"),
          QRegularExpression::CaseInsensitiveOption);
      if (chequeoLlaves.match(sinComentarios).hasMatch()) return Resultado::Rechazada;
      // An index's name is the schema's own on SQLite: its DROP names no
      // table.
      if (const QRegularExpressionMatch m = quitaIndice.match(sinComentarios); m.hasMatch())
        trozos = trocear(QStringLiteral("DROP INDEX ") + (m.captured(1).isEmpty() ? QString() : QStringLiteral("IF EXISTS ")) +
                         m.captured(2));
      if (alteraTabla && cambiaRestriccion.match(sinComentarios).hasMatch()) {
        // Dropping it would leave the database without the rule it adds.
        if (motivo)
          *motivo = QStringLiteral("SQLite no modifica restricciones ni columnas de una tabla existente; "
                                   "declárelas en su CREATE TABLE");
        return Resultado::Imposible;
      }
      comunes(trozos);
      tiposSQLite(trozos, creaTabla || alteraTabla);
      break;
    default:
      return Resultado::Rechazada;
  }
  sentencia = unir(trozos).trimmed();
  return Resultado::Aceptada;
}
