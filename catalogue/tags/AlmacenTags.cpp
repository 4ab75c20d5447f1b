/*
 * Builds and runs the SQL behind record tagging: the words in table Tags and the link table that
 * ties them to one record. Table and column names cannot be quoted as values, so the record
 * methods first pass the link through EnlaceValido and only then join names into SQL. Keys, tags
 * and descriptions go in as literals made by literalClave or the syntax engine. The static helpers
 * need no database, so a form can check a link, clean a tag or ask for the write right before it
 * touches any row.
 */
#include "tags/AlmacenTags.h"

#include <QRegularExpression>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "ServiciosSeguridad.h"

namespace {

// Eighteen digits always fit in 64 bits (the largest value has nineteen), so a later toLongLong
// cannot overflow. Outer blanks are accepted here, which is why callers trim before converting.
bool esEntero(const QString& t) {
  static const QRegularExpression re(QStringLiteral("^-?[0-9]{1,18}$"));
  return re.match(t.trimmed()).hasMatch();
}

// Splits a list of SQL literals at the commas outside quotes.
bool partirLiterales(const QString& texto, QStringList& partes) {
  // A doubled quote flips the flag twice and so stays inside the text: 'O''Brien, J', 3 gives two
  // parts, 'O''Brien, J' and 3. Quotes are kept in the parts because leerLiteral needs them to
  // tell text from numbers.
  partes.clear();
  QString actual;
  bool enComillas = false;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == QLatin1Char('\'')) {
      enComillas = !enComillas;
      actual += c;
    } else if (c == QLatin1Char(',') && !enComillas) {
      partes << actual.trimmed();
      actual.clear();
    } else {
      actual += c;
    }
  }
  // An odd number of quotes means a text was never closed, so the whole list is refused.
  if (enComillas) return false;
  // The last part has no comma after it. An empty input therefore yields one empty part, not none,
  // and leerLiteral then rejects it.
  partes << actual.trimmed();
  return true;
}

// Turns one literal into a value whose type records what it was: invalid for NULL, QString for
// text, QByteArray for a decimal, qlonglong for a whole number. Asignar relies on these types to
// write the value back.
bool leerLiteral(const QString& t, QVariant& valor) {
  // Inside the quotes only non-quote characters or doubled quotes may stand, so 'a'b' does not
  // match and nothing can follow the closing quote.
  static const QRegularExpression texto(QStringLiteral("^N?'((?:[^']|'')*)'$"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression numero(QStringLiteral("^-?[0-9]{1,18}(\\.[0-9]{1,8})?$"));
  if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
    valor = QVariant();
    return true;
  }
  const QRegularExpressionMatch m = texto.match(t);
  if (m.hasMatch()) {
    // Undoubles the quotes: 'O''Brien' becomes O'Brien. Asignar hands the plain text to the syntax
    // engine, which writes the literal anew.
    valor = m.captured(1).replace(QLatin1String("''"), QLatin1String("'"));
    return true;
  }
  if (numero.match(t).hasMatch()) {
    // A decimal is kept as its digits (never through a double).
    valor = t.contains(QLatin1Char('.')) ? QVariant(QByteArray(t.toLatin1())) : QVariant(t.toLongLong());
    return true;
  }
  return false;
}

}  // namespace

bool AlmacenTags::EsNombre(const QString& texto) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
  return re.match(texto).hasMatch();
}

bool AlmacenTags::EnlaceValido(const EnlaceTags& e) {
  // The suffix alone has five characters, so the size test demands at least one character before
  // it.
  if (!EsNombre(e.Tabla) || !e.Tabla.endsWith(QLatin1String("_Tags"), Qt::CaseInsensitive) || e.Tabla.size() <= 5)
    return false;
  if (!EsNombre(e.CampoClave)) return false;
  // literalClave converts a numeric key without checking the result, so text that is not a number
  // has to be stopped here.
  if (e.ClaveNumerica && !esEntero(e.Clave)) return false;
  for (const auto& c : e.CamposAdicionales)
    if (!EsNombre(c.first)) return false;
  return true;
}

bool AlmacenTags::InterpretarCamposAdicionales(const QString& nombres, const QString& valores, EnlaceTags& e) {
  const QStringList n = nombres.split(QLatin1Char(','));
  QStringList v;
  // Names and values are paired by position, so the two counts must be equal. An empty list of
  // names still splits into one empty name, which EsNombre refuses below.
  if (!partirLiterales(valores, v) || v.size() != n.size()) return false;
  // Collected apart and copied to e only once every pair has been read; a bad third pair must not
  // leave the first two behind.
  QList<QPair<QString, QVariant>> campos;
  for (qsizetype i = 0; i < n.size(); ++i) {
    const QString nombre = n.at(i).trimmed();
    QVariant valor;
    if (!EsNombre(nombre) || !leerLiteral(v.at(i), valor)) return false;
    campos.append({nombre, valor});
  }
  e.CamposAdicionales = campos;
  return true;
}

qint32 AlmacenTags::PermisoEscritura(const QString& tabla) {
  if (tabla.compare(QLatin1String("Items_Tags"), Qt::CaseInsensitive) == 0) return 25010;
  if (tabla.compare(QLatin1String("Clientes_Tags"), Qt::CaseInsensitive) == 0) return 20002;
  return 0;
}

bool AlmacenTags::PuedeEscribir(const QString& tabla) {
  const qint32 p = PermisoEscritura(tabla);
  // Zero short-circuits, so the security service is asked only for tables with a right of their
  // own. The writing methods below do not ask this themselves; the caller must do so first, as
  // frmTag does.
  return p == 0 || Servicio<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
}

QString AlmacenTags::LimpiarNuevoTag(const QString& texto) {
  QString t = texto.trimmed();
  for (const QChar c : {QLatin1Char('"'), QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\'')}) t.remove(c);
  // Removing a character can expose a blank that was inside it: a quoted " rojo" leaves a leading
  // space, hence the second trim.
  return t.trimmed();
}

QString AlmacenTags::NombrePropio(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  // Only white space starts a new word: "ROJO pre-venta" becomes "Rojo Pre-venta". A leading digit
  // counts as the word's first character, so "3com" stays as it is.
  for (QChar& c : r) {
    if (c.isSpace()) {
      inicio = true;
    } else if (inicio) {
      c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

QString AlmacenTags::literalClave(const EnlaceTags& e) const {
  // Rewriting the number gives one plain form, so " 007" becomes 7. Needs a key that EnlaceValido
  // has accepted.
  if (e.ClaveNumerica) return QString::number(e.Clave.trimmed().toLongLong());
  return db_.Sintaxis().Strg(e.Clave, true);
}

// Starts with a blank and has no closing part, so callers can put it straight after the table name
// and add further AND terms.
QString AlmacenTags::condicion(const EnlaceTags& e) const {
  return QStringLiteral(" WHERE ") + e.CampoClave + QStringLiteral(" = ") + literalClave(e);
}

bool AlmacenTags::leerLista(const QString& sql, QStringList& tags) {
  // Cleared before the query, so a failed read leaves an empty list and not the caller's old one.
  tags.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql)) return false;
  for (; !rs.Eof(); rs.MoveNext()) tags << rs.Texto(QStringLiteral("Tag"));
  return true;
}

bool AlmacenTags::LeerDisponibles(const EnlaceTags& e, QStringList& tags) {
  if (!EnlaceValido(e)) return false;
  return leerLista(QStringLiteral("SELECT Tag FROM Tags WHERE Tag NOT IN (SELECT Tag FROM ") + e.Tabla + condicion(e) +
                       QStringLiteral(") ORDER BY Tag"),
                   tags);
}

bool AlmacenTags::LeerAsignados(const EnlaceTags& e, QStringList& tags) {
  if (!EnlaceValido(e)) return false;
  return leerLista(QStringLiteral("SELECT Tag FROM ") + e.Tabla + condicion(e) + QStringLiteral(" ORDER BY Tag"), tags);
}

bool AlmacenTags::CrearTag(const QString& tag) {
  const QString t = tag.trimmed();
  // The limit is the same 35 characters that the form's input box allows.
  if (t.isEmpty() || t.size() > 35) return false;
  return db_.EjecutarSQL(QStringLiteral("INSERT INTO Tags ( Tag ) VALUES ( ") + db_.Sintaxis().Strg(t, false) +
                             QStringLiteral(" )"),
                         nullptr, {.avisarError = false});
}

bool AlmacenTags::Asignar(const EnlaceTags& e, const QString& tag) {
  if (!EnlaceValido(e) || tag.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Each extra column brings its own leading separator, so both strings may stay empty. With one
  // field Piso = 3 the statement lists key, Tag, Piso and the values key, tag, 3, in the same
  // order.
  QString nombres;
  QString valores;
  for (const auto& c : e.CamposAdicionales) {
    nombres += s.Sep() + c.first;
    if (c.second.isNull()) valores += s.Sep() + QStringLiteral("NULL");
    else if (c.second.typeId() == QMetaType::LongLong) valores += s.Sep() + QString::number(c.second.toLongLong());
    else if (c.second.typeId() == QMetaType::QByteArray) valores += s.Sep() + QString::fromLatin1(c.second.toByteArray());
    else valores += s.Sep() + s.Strg(c.second.toString(), false);
  }
  return db_.EjecutarSQL(QStringLiteral("INSERT INTO ") + e.Tabla + QStringLiteral(" (") + e.CampoClave +
                         QStringLiteral(", Tag") + nombres + QStringLiteral(") VALUES (") + literalClave(e) + s.Sep() +
                         s.Strg(tag, false) + valores + QLatin1Char(')'));
}

bool AlmacenTags::Quitar(const EnlaceTags& e, const QString& tag) {
  if (!EnlaceValido(e) || tag.isEmpty()) return false;
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM ") + e.Tabla + condicion(e) + QStringLiteral(" AND Tag = ") +
                         db_.Sintaxis().Strg(tag, false));
}

bool AlmacenTags::QuitarTodos(const EnlaceTags& e) {
  if (!EnlaceValido(e)) return false;
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM ") + e.Tabla + condicion(e));
}

bool AlmacenTags::EliminarTag(const QString& tag) {
  if (tag.isEmpty()) return false;
  qint32 filas = 0;
  // Succeeding without deleting a row counts as false, so a word that is already gone is reported
  // like a refusal.
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM Tags WHERE Tag = ") + db_.Sintaxis().Strg(tag, false), &filas) &&
         filas > 0;
}

bool AlmacenTags::LeerDescripcion(const EnlaceTags& e, const QString& tag, QString& descripcion, bool& hay) {
  // Three outcomes: false when the link is invalid or the query fails, true with hay false when
  // there is no such row, and true with hay true when descripcion was filled. In the first two
  // descripcion is left untouched.
  hay = false;
  if (!EnlaceValido(e)) return false;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Descripcion FROM ") + e.Tabla + condicion(e) +
                           QStringLiteral(" AND Tag = ") + db_.Sintaxis().Strg(tag, false)))
    return false;
  if (rs.Eof()) return true;
  hay = true;
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return true;
}

bool AlmacenTags::GuardarDescripcion(const EnlaceTags& e, const QString& tag, const QString& descripcion) {
  if (!EnlaceValido(e) || tag.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 filas = 0;
  // The cut to 125 comes after the upper-casing, which can lengthen a text (ß becomes SS). Exactly
  // one row must change; none means the record does not carry the tag.
  return db_.EjecutarSQL(QStringLiteral("UPDATE ") + e.Tabla + QStringLiteral(" SET Descripcion = ") +
                             s.Strg(descripcion.trimmed().toUpper().left(125), true) + condicion(e) +
                             QStringLiteral(" AND Tag = ") + s.Strg(tag, false),
                         &filas) &&
         filas == 1;
}

QString AlmacenTags::TextoTags(const EnlaceTags& e, int maximo, const QString& sinTags) {
  if (!EnlaceValido(e)) return sinTags + QLatin1Char('.');
  QString sql = QStringLiteral("SELECT Tag FROM ") + e.Tabla + condicion(e);
  // One row more than wanted is requested, just to learn whether there are more. With maximo 3 and
  // five tags, four rows arrive, the fourth sets cortado and the text is "A, B, C..."; with
  // exactly three tags it is "A, B, C.".
  if (maximo > 0) sql = db_.Sintaxis().LimitarRegistrosSQL(maximo + 1, sql);
  clsRecordset rs;
  // An unreadable list gives the same text as a record without tags, so callers always get
  // something to display.
  if (!db_.AbrirRs(rs, sql)) return sinTags + QLatin1Char('.');
  QStringList tags;
  bool cortado = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (maximo > 0 && tags.size() >= maximo) {
      cortado = true;
      break;
    }
    tags << rs.Texto(QStringLiteral("Tag"));
  }
  const QString texto = tags.isEmpty() ? sinTags : tags.join(QStringLiteral(", "));
  return texto + (cortado ? QStringLiteral("...") : QStringLiteral("."));
}

bool AlmacenTags::ExisteRegistro(const QString& valor, const QString& columna, const QString& tabla, bool literal) {
  if (!EsNombre(columna) || !EsNombre(tabla)) return false;
  // A value marked as literal is a number; anything else is a text.
  if (literal && !esEntero(valor)) return false;
  const QString v = literal ? QString::number(valor.trimmed().toLongLong()) : db_.Sintaxis().Strg(valor, false);
  // One row is enough to answer the question, so the query is limited to it.
  return db_.HayRegistrosSQL(db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla + QStringLiteral(" WHERE ") + columna +
             QStringLiteral(" = ") + v));
}
