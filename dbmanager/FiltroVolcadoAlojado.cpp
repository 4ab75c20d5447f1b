/*
 * Turns the dump, piece by piece, into text that loads under prefixed names, and keeps aside what
 * has to be made later. Filtrar gathers bytes in linea_ until the line ends and hands it to linea,
 * except for INSERT rows, which are copied straight through once their head has been rewritten.
 * linea matches the text against a short set of known forms, or adds it to the open block
 * (bloque_), which is closed when its last line arrives. The first refusal fills error_ and
 * silences the output from then on. Pass the pieces to Filtrar in order, then call Terminar, and
 * only then read Completo.
 */
#include "FiltroVolcadoAlojado.h"

#include <QRegularExpression>

#include <cstring>
#include <optional>

#include "FiltroVolcado.h"

namespace {

const QByteArray kFin = QByteArrayLiteral("-- Dump completed");
// A line held whole (a view's definition, a trigger's body) is never
// longer; a row of data is never held.
constexpr qsizetype kLargoMaximo = qsizetype(16) << 20;
// "INSERT INTO `name` (`column`, ...) VALUES": the columns are named for a
// table with generated ones; room for a few thousand.
constexpr qsizetype kLargoCabeza = 256 * 1024;
const QByteArray kCabezaInsercion = QByteArrayLiteral("INSERT INTO `");

// Captures the name as written, with its back quotes still doubled: for `a``b` the group holds
// a``b, and sinCitar makes it a`b. In the patterns built with it this is group 1, so whatever they
// capture after it starts at group 2.
const QString kNombre = QStringLiteral("`((?:[^`]|``)+)`");

QRegularExpression patron(const QString& p, QRegularExpression::PatternOptions o = {}) {
  return QRegularExpression(p, o);
}

const QRegularExpression& reSandbox() {
  static const QRegularExpression r = patron(QStringLiteral("^/\\*M!999999\\\\- enable the sandbox mode \\*/\\s*$"));
  return r;
}
// The session's own settings, as the dump saves and sets them; nothing
// that reaches beyond the session (a password, a global setting).
const QRegularExpression& reSetVersionado() {
  static const QRegularExpression r =
      patron(QStringLiteral("^/\\*!\\d{5} SET (?:@[A-Za-z_]+|NAMES|TIME_ZONE|UNIQUE_CHECKS|FOREIGN_KEY_CHECKS|SQL_MODE|"
                            "SQL_NOTES|character_set_client|character_set_results|collation_connection)\\b[^;]*\\*/"
                            "\\s*;$"),
             QRegularExpression::CaseInsensitiveOption);
  return r;
}
const QRegularExpression& reSetSimple() {
  static const QRegularExpression r =
      patron(QStringLiteral("^SET (?:@saved_cs_client|character_set_client)\\s*=\\s*[@A-Za-z0-9_]+;$"));
  return r;
}
const QRegularExpression& reModo() {
  // Case matters here: only the lower-case sql_mode = '...' written before a trigger is read, and
  // an upper-case SQL_MODE='...' in the dump's opening settings is not taken for a trigger's mode.
  static const QRegularExpression r = patron(QStringLiteral("sql_mode\\s*=\\s*'([A-Z_,]*)'"));
  return r;
}
const QRegularExpression& reBorrarTabla() {
  static const QRegularExpression r = patron(QStringLiteral("^DROP TABLE IF EXISTS ") + kNombre + QStringLiteral(";$"));
  return r;
}
const QRegularExpression& reCrearTabla() {
  static const QRegularExpression r = patron(QStringLiteral("^CREATE TABLE ") + kNombre + QStringLiteral(" \\($"));
  return r;
}
const QRegularExpression& reBloquear() {
  static const QRegularExpression r = patron(QStringLiteral("^LOCK TABLES ") + kNombre + QStringLiteral(" WRITE;$"));
  return r;
}
const QRegularExpression& reLlaves() {
  static const QRegularExpression r = patron(QStringLiteral("^/\\*!40000 ALTER TABLE ") + kNombre +
                                             QStringLiteral(" (DISABLE|ENABLE) KEYS \\*/;$"));
  return r;
}
const QRegularExpression& reBorrarVista() {
  static const QRegularExpression r =
      patron(QStringLiteral("^/\\*!50001 DROP VIEW IF EXISTS ") + kNombre + QStringLiteral("\\*/;$"));
  return r;
}
const QRegularExpression& reVistaProvisional() {
  static const QRegularExpression r =
      patron(QStringLiteral("^/\\*!50001 CREATE VIEW ") + kNombre + QStringLiteral(" AS SELECT(.*)$"));
  return r;
}
const QRegularExpression& reAlgoritmo() {
  static const QRegularExpression r = patron(QStringLiteral("^/\\*!50001 CREATE ALGORITHM=[A-Z]+ \\*/$"));
  return r;
}
const QRegularExpression& reDelimitador() {
  static const QRegularExpression r = patron(QStringLiteral("^DELIMITER ;;?$"));
  return r;
}
// A trigger as the dump writes it, once its DEFINER is gone: its name,
// its time, its event, its table and its body, each name written plain
// or between back quotes.
const QRegularExpression& reDisparador() {
  static const QString id = QStringLiteral("(`(?:[^`]|``)+`|[A-Za-z0-9_$]+)");
  static const QRegularExpression r = patron(
      QStringLiteral("^/\\*!50003 CREATE\\*/\\s*(?:/\\*!50017\\s*\\*/\\s*)?/\\*!50003 TRIGGER\\s+") + id +
          QStringLiteral("\\s+(BEFORE|AFTER)\\s+(INSERT|UPDATE|DELETE)\\s+ON\\s+") + id +
          QStringLiteral("\\s+FOR\\s+EACH\\s+ROW\\s+(.*?)\\s*\\*/\\s*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  return r;
}
const QRegularExpression& reVistaFinal() {
  static const QRegularExpression r =
      patron(QStringLiteral("/\\*!50001 VIEW ") + kNombre + QStringLiteral(" AS (.*) \\*/;$"),
             QRegularExpression::DotMatchesEverythingOption);
  return r;
}
const QRegularExpression& reCabezaInsercion() {
  static const QRegularExpression r =
      patron(QStringLiteral("^INSERT INTO ") + kNombre + QStringLiteral("( \\((?:`(?:[^`]|``)+`(?:, ?)?)+\\))? VALUES$"));
  return r;
}
const QRegularExpression& reClave() {
  // Anchored to the start of the line, so a column whose comment merely mentions FOREIGN KEY is
  // not mistaken for a key.
  static const QRegularExpression r =
      patron(QStringLiteral("^\\s*(?:CONSTRAINT `(?:[^`]|``)+` )?FOREIGN KEY "), QRegularExpression::CaseInsensitiveOption);
  return r;
}

QString sinCitar(const QString& citado) { return QString(citado).replace(QStringLiteral("``"), QStringLiteral("`")); }

// The text holds one statement: no ";" outside its quotes but in its last
// `finales` characters, and every quote closed.
bool unaSentencia(const QByteArray& t, qsizetype finales) {
  char comilla = 0;
  // With finales = 1, "ab;" has limit 2 and its ";" at index 2 is accepted, while in "a;b;" the
  // limit is 3 and the ";" at index 1 makes it false. With 0, no ";" outside quotes is accepted.
  const qsizetype limite = t.size() - finales;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (comilla) {
      // A backslash escapes the next character in texts, but is an ordinary character between back
      // quotes. A doubled quote needs no case of its own: the first closes the text and the second
      // opens it again.
      if ((comilla == '\'' || comilla == '"') && c == '\\') {
        ++i;
        continue;
      }
      if (c == comilla) comilla = 0;
      continue;
    }
    if (c == '\'' || c == '"' || c == '`')
      comilla = c;
    else if (c == ';' && i < limite)
      return false;
  }
  return comilla == 0;
}

}  // namespace

FiltroVolcadoAlojado::FiltroVolcadoAlojado(const QString& prefijo) : prefijo_(prefijo) {}

QString FiltroVolcadoAlojado::Citar(const QString& nombre) {
  return u'`' + QString(nombre).replace(QStringLiteral("`"), QStringLiteral("``")) + u'`';
}

QByteArray FiltroVolcadoAlojado::conPrefijo(const QString& nombre) const { return Citar(prefijo_ + nombre).toUtf8(); }

QByteArray FiltroVolcadoAlojado::rehusar(const QString& motivo, const QByteArray& texto) {
  // The first reason stays, since later ones may only follow from it. The empty result lets a
  // caller return the refusal directly as its output.
  if (error_.isEmpty()) {
    QString muestra = QString::fromUtf8(texto.left(80)).trimmed();
    muestra.replace(u'\n', u' ');
    error_ = motivo + (muestra.isEmpty() ? QString() : QStringLiteral(" («") + muestra + QStringLiteral("»)"));
  }
  return {};
}

void FiltroVolcadoAlojado::anotar(const char* datos, qsizetype n) {
  // Keeps at most 64 bytes of a line, however many pieces it comes in: with 60 held and 10
  // arriving, 4 are added. That is enough to recognise the closing line without holding a long
  // row.
  if (inicio_.size() < 64) inicio_.append(datos, qMin(n, 64 - inicio_.size()));
}

// Resets only what belongs to one line. bloque_ and enInsercion_ outlive it, because a block or an
// INSERT spans several lines.
void FiltroVolcadoAlojado::finDeLinea() {
  if (!inicio_.trimmed().isEmpty()) ultimaLinea_ = inicio_;
  inicio_.clear();
  linea_.clear();
  pasando_ = false;
  filaDeInsercion_ = false;
}

QByteArray FiltroVolcadoAlojado::Filtrar(const char* datos, qint64 n) {
  QByteArray salida;
  qint64 i = 0;
  while (i < n && error_.isEmpty()) {
    if (pasando_) {
      // A row, or the rest of a one-line INSERT: as it comes, to its end.
      const char* fin = static_cast<const char*>(memchr(datos + i, '\n', size_t(n - i)));
      const qint64 hasta = fin ? qint64(fin - datos) + 1 : n;
      const qint64 finTexto = fin ? hasta - 1 : hasta;
      salida.append(datos + i, qsizetype(hasta - i));
      anotar(datos + i, qsizetype(hasta - i));
      // The last character is carried from piece to piece. If a piece ends in ");" and the next
      // begins with the line end, there is no new text to look at, and ultimo_ still holds the ";"
      // that ends the statement.
      if (finTexto - i >= 2) {
        penultimo_ = datos[finTexto - 2];
        ultimo_ = datos[finTexto - 1];
      } else if (finTexto - i == 1) {
        penultimo_ = ultimo_;
        ultimo_ = datos[finTexto - 1];
      }
      i = hasta;
      if (fin) {
        // Rows go on while a line ends without the statement's ";".
        enInsercion_ = ultimo_ != ';';
        finDeLinea();
      }
      continue;
    }
    const char c = datos[i++];
    linea_.append(c);
    if (c == '\n') {
      salida += linea(linea_);
      continue;
    }
    // Inside a block the INSERT head is not looked for: a trigger's body may have a line that
    // starts just like one, and it must stay part of the body. The size limit applies to each
    // line, not to the whole block.
    if (bloque_ != Bloque::Ninguno) {
      if (linea_.size() > kLargoMaximo) rehusar(QStringLiteral("El respaldo tiene una línea demasiado larga"), linea_);
      continue;
    }
    if (enInsercion_) {
      // The rows of an INSERT, each on its line.
      if (c != '(' || linea_.size() != 1)
        return rehusar(QStringLiteral("El respaldo está dañado: una inserción quedó sin terminar"), linea_);
      salida.append(linea_);
      anotar(linea_.constData(), linea_.size());
      linea_.clear();
      pasando_ = filaDeInsercion_ = true;
      penultimo_ = 0;
      ultimo_ = c;
      continue;
    }
    // The head of an INSERT names the table; what follows it are rows.
    if (kCabezaInsercion.startsWith(linea_.left(kCabezaInsercion.size())) ) {
      // The pattern decides, not the ending alone: in a table named `a VALUES b` the word turns up
      // inside the name, the match fails, and the line goes on growing until the real head is
      // complete.
      if (linea_.size() >= kCabezaInsercion.size() && linea_.endsWith(" VALUES")) {
        const QRegularExpressionMatch m = reCabezaInsercion().match(QString::fromUtf8(linea_));
        if (m.hasMatch()) {
          salida += "INSERT INTO " + conPrefijo(sinCitar(m.captured(1))) + m.captured(2).toUtf8() + " VALUES";
          anotar(linea_.constData(), linea_.size());
          linea_.clear();
          pasando_ = filaDeInsercion_ = true;
          penultimo_ = 'E';
          // Stands for the final S of VALUES. If the line ends right there, ultimo_ is not ";", so
          // enInsercion_ becomes true and rows are expected on the next lines; if the rows follow
          // on the same line, their last character replaces it.
          ultimo_ = 'S';
          continue;
        }
      }
      // The row data begins after the head, so without this limit an INSERT of another shape would
      // be held up to the end of its line.
      if (linea_.size() > kLargoCabeza)
        return rehusar(QStringLiteral("El respaldo contiene una inserción que no se puede restaurar en esta base de "
                                      "datos"),
                       linea_);
      continue;
    }
    if (linea_.size() > kLargoMaximo) rehusar(QStringLiteral("El respaldo tiene una línea demasiado larga"), linea_);
  }
  // On a refusal even the text already converted from this piece is dropped; what earlier calls
  // returned has been handed over.
  return error_.isEmpty() ? salida : QByteArray();
}

QByteArray FiltroVolcadoAlojado::Terminar() {
  QByteArray salida;
  // A last line with no line end is still waiting in linea_ and goes through the same checks as
  // the others.
  if (error_.isEmpty() && !linea_.isEmpty() && !pasando_) salida = linea(linea_);
  if (pasando_) {
    enInsercion_ = ultimo_ != ';';
    finDeLinea();
  }
  // A dump cut inside a table, view or trigger leaves bloque_ open, and one cut after a row ending
  // in "," leaves enInsercion_ set; either is enough to make it incomplete.
  completo_ = error_.isEmpty() && bloque_ == Bloque::Ninguno && !enInsercion_ && ultimaLinea_.startsWith(kFin);
  return error_.isEmpty() ? salida : QByteArray();
}

bool FiltroVolcadoAlojado::Completo() const { return completo_ && error_.isEmpty(); }

// The text is taken by value because callers pass linea_ itself, which finDeLinea empties before
// the text is used. Lines that need no change are returned with their own line end; rewritten ones
// end in "\n".
QByteArray FiltroVolcadoAlojado::linea(QByteArray texto) {
  anotar(texto.constData(), texto.size());
  QByteArray t = texto;
  while (t.endsWith('\n') || t.endsWith('\r')) t.chop(1);
  finDeLinea();
  if (!error_.isEmpty()) return {};
  // Only a blank line can get here in the middle of an INSERT, since Filtrar deals with any other
  // first character itself.
  if (enInsercion_) return rehusar(QStringLiteral("El respaldo está dañado: una inserción quedó sin terminar"), t);

  switch (bloque_) {
    case Bloque::Tabla:
      if (t.startsWith(')') && t.endsWith(';')) return cerrarTabla(t);
      lineasBloque_ << t;
      return {};
    case Bloque::VistaProvisional:
      lineasBloque_ << t;
      if (!t.endsWith("*/;")) return {};
      bloque_ = Bloque::Ninguno;
      {
        const QByteArray bloque = lineasBloque_.join('\n');
        lineasBloque_.clear();
        if (!unaSentencia(bloque, 1)) return rehusar(QStringLiteral("El respaldo tiene una vista dañada"), bloque);
        return bloque + '\n';
      }
    case Bloque::Vista:
      lineasBloque_ << t;
      if (t.endsWith("*/;")) cerrarVista();
      return {};
    case Bloque::Disparador:
      lineasBloque_ << t;
      if (t.endsWith("*/;;")) cerrarDisparador();
      return {};
    case Bloque::Ninguno:
      break;
  }

  const QString s = QString::fromUtf8(t);
  if (t.trimmed().isEmpty() || t.startsWith("--")) return texto;
  if (reSandbox().match(s).hasMatch() || reSetSimple().match(s).hasMatch() || reDelimitador().match(s).hasMatch() ||
      t == "UNLOCK TABLES;")
    return texto;
  if (reSetVersionado().match(s).hasMatch()) {
    // The mode stays in modo_ until another one is read, and each trigger takes a copy of it when
    // it is closed.
    if (const QRegularExpressionMatch m = reModo().match(s); m.hasMatch()) modo_ = m.captured(1);
    return texto;
  }
  // Without a match the result is nullopt, not an empty text, so the next form is tried.
  auto reescribir = [&](const QRegularExpression& re, auto&& hacer) -> std::optional<QByteArray> {
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch()) return std::nullopt;
    return hacer(m);
  };
  if (auto r = reescribir(reBorrarTabla(), [&](const QRegularExpressionMatch& m) {
        return "DROP TABLE IF EXISTS " + conPrefijo(sinCitar(m.captured(1))) + ";\n";
      }))
    return *r;
  if (auto r = reescribir(reBloquear(), [&](const QRegularExpressionMatch& m) {
        return "LOCK TABLES " + conPrefijo(sinCitar(m.captured(1))) + " WRITE;\n";
      }))
    return *r;
  if (auto r = reescribir(reLlaves(), [&](const QRegularExpressionMatch& m) {
        return "/*!40000 ALTER TABLE " + conPrefijo(sinCitar(m.captured(1))) + ' ' + m.captured(2).toUtf8() +
               " KEYS */;\n";
      }))
    return *r;
  if (auto r = reescribir(reBorrarVista(), [&](const QRegularExpressionMatch& m) {
        return "/*!50001 DROP VIEW IF EXISTS " + conPrefijo(sinCitar(m.captured(1))) + "*/;\n";
      }))
    return *r;
  if (const QRegularExpressionMatch m = reCrearTabla().match(s); m.hasMatch()) {
    bloque_ = Bloque::Tabla;
    nombreBloque_ = sinCitar(m.captured(1));
    lineasBloque_.clear();
    return {};
  }
  if (const QRegularExpressionMatch m = reVistaProvisional().match(s); m.hasMatch()) {
    // A stand-in that only names the view's columns, under the restore's
    // name, until the view itself is made.
    lineasBloque_ = {"/*!50001 CREATE VIEW " + conPrefijo(sinCitar(m.captured(1))) + " AS SELECT" +
                     m.captured(2).toUtf8()};
    bloque_ = Bloque::VistaProvisional;
    if (!t.endsWith("*/;")) return {};
    bloque_ = Bloque::Ninguno;
    const QByteArray bloque = lineasBloque_.takeFirst();
    if (!unaSentencia(bloque, 1)) return rehusar(QStringLiteral("El respaldo tiene una vista dañada"), bloque);
    return bloque + '\n';
  }
  // The final view begins here, and from this line on nothing of it is written. The DROP VIEW that
  // the dump puts before it has already passed with the prefix, so the provisional view is gone by
  // then.
  if (reAlgoritmo().match(s).hasMatch()) {
    bloque_ = Bloque::Vista;
    lineasBloque_ = {t};
    return {};
  }
  if (t.startsWith("/*!50003 CREATE*/")) {
    static const QRegularExpression trigger(QStringLiteral("^/\\*!50003 CREATE\\*/\\s*(?:/\\*!500\\d\\d [^*]*\\*/\\s*)?/\\*!50003 TRIGGER\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!trigger.match(s).hasMatch())
      return rehusar(QStringLiteral("El respaldo contiene rutinas, que no se pueden restaurar en esta base de datos"),
                     t);
    bloque_ = Bloque::Disparador;
    lineasBloque_ = {FiltroVolcado::FiltrarLinea(t)};
    if (t.endsWith("*/;;")) cerrarDisparador();
    return {};
  }
  // Anything not recognised above is refused, including an INSERT whose head never matched, so a
  // new kind of line needs its own case before this point.
  return rehusar(QStringLiteral("El respaldo contiene una sentencia que no se puede restaurar en esta base de datos"),
                 t);
}

QByteArray FiltroVolcadoAlojado::cerrarTabla(const QByteArray& ultima) {
  bloque_ = Bloque::Ninguno;
  QByteArrayList conservadas;
  QStringList claves;
  // Commas are stripped from every line and put back by the join, because taking out the foreign
  // keys, usually the last lines, would otherwise leave a comma before the closing parenthesis.
  for (QByteArray l : std::as_const(lineasBloque_)) {
    while (l.endsWith(',') || l.endsWith(' ')) l.chop(1);
    if (l.trimmed().isEmpty()) continue;
    if (reClave().match(QString::fromUtf8(l)).hasMatch())
      claves << QString::fromUtf8(l.trimmed());
    else
      conservadas << l;
  }
  lineasBloque_.clear();
  const QByteArray cuerpo = conservadas.join(",\n");
  // The closing line brings the one ";" allowed. The keys are checked apart with none allowed, as
  // they are kept without a terminator.
  if (conservadas.isEmpty() || !unaSentencia(cuerpo + '\n' + ultima, 1) ||
      !unaSentencia(claves.join(u' ').toUtf8(), 0))
    return rehusar(QStringLiteral("El respaldo tiene la tabla %1 dañada").arg(nombreBloque_), ultima);
  tablas_ << nombreBloque_;
  if (!claves.isEmpty()) claves_ << ClavesTabla{nombreBloque_, claves};
  return "CREATE TABLE " + conPrefijo(nombreBloque_) + " (\n" + cuerpo + '\n' + ultima + '\n';
}

void FiltroVolcadoAlojado::cerrarVista() {
  bloque_ = Bloque::Ninguno;
  const QString texto = QString::fromUtf8(lineasBloque_.join('\n'));
  lineasBloque_.clear();
  // The search is not tied to the start of the text, so the ALGORITHM and DEFINER lines before the
  // VIEW comment are left out of what is kept.
  const QRegularExpressionMatch m = reVistaFinal().match(texto);
  if (!m.hasMatch() || m.captured(2).trimmed().isEmpty()) {
    rehusar(QStringLiteral("El respaldo tiene una vista dañada"), texto.toUtf8());
    return;
  }
  vistas_ << Vista{sinCitar(m.captured(1)), m.captured(2)};
}

void FiltroVolcadoAlojado::cerrarDisparador() {
  bloque_ = Bloque::Ninguno;
  QByteArray texto = lineasBloque_.join('\n');
  lineasBloque_.clear();
  texto.chop(2);  // its ";;"
  const QRegularExpressionMatch m = reDisparador().match(QString::fromUtf8(texto));
  // A quoted name loses its outer back quotes and the doubling inside; a plain one is used as it
  // is.
  auto nombre = [](const QString& id) { return id.startsWith(u'`') ? sinCitar(id.mid(1, id.size() - 2)) : id; };
  if (!m.hasMatch()) {
    rehusar(QStringLiteral("El respaldo tiene un disparador que no se puede restaurar en esta base de datos"), texto);
    return;
  }
  // The table is group 4, after the time and the event, though it comes second in the structure.
  // Time and event are put in upper case because the pattern accepts either.
  disparadores_ << Disparador{nombre(m.captured(1)), nombre(m.captured(4)), m.captured(2).toUpper(),
                              m.captured(3).toUpper(), m.captured(5), modo_};
}
