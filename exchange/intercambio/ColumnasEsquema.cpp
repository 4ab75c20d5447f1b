/*
 * Reads the table declarations out of the *.cm scripts with regular expressions and answers
 * lookups about columns from the result. The first lookup reads the whole folder and later ones
 * share that table, so a script changed afterwards is not seen until the process restarts. Names
 * are lowered both when stored and when looked up, and an unknown table or column gets a neutral
 * answer instead of an error.
 */
#include "intercambio/ColumnasEsquema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "UbicacionScripts.h"

namespace {

const QHash<QString, ColumnasEsquema::Tabla>& tablas() {
  static const QHash<QString, ColumnasEsquema::Tabla> t = [] {
    const QDir carpeta(UbicacionScripts::Carpeta());
    QStringList textos;
    // Files are read in name order because a later declaration of the same column replaces the
    // type and nullability of an earlier one. A file that cannot be opened adds nothing.
    for (const QString& n : carpeta.entryList({QStringLiteral("*.cm")}, QDir::Files, QDir::Name)) {
      QFile f(carpeta.filePath(n));
      if (f.open(QIODevice::ReadOnly)) textos << QString::fromUtf8(f.readAll());
    }
    return ColumnasEsquema::Leer(textos);
  }();
  return t;
}

}  // namespace

QHash<QString, ColumnasEsquema::Tabla> ColumnasEsquema::Leer(const QStringList& textos) {
  static const QRegularExpression creacion(
      QStringLiteral(R"(CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(?:\[?dbo\]?\.)?\[?(\w+)\]?\s*\()"),
      QRegularExpression::CaseInsensitiveOption);
  // Two bracketed words must open the line, name and type, so constraint lines and key lists such
  // as "[id] ASC" are not taken for columns.
  static const QRegularExpression columna(
      QStringLiteral(R"(^\s*\[(\w+)\]\s+\[(\w+)\]([^\n]*))"), QRegularExpression::MultilineOption);
  static const QRegularExpression agregada(
      QStringLiteral(R"(ALTER\s+TABLE\s+(?:\[?dbo\]?\.)?\[?(\w+)\]?\s+ADD\s+(?:IF\s+NOT\s+EXISTS\s+)?\[(\w+)\]\s+\[(\w+)\]([^\n]*))"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression identidad(QStringLiteral(R"(\bIDENTITY\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
  // Applied to what follows the type: "(19, 8)" gives 8, while "(50)" does not match and records
  // no decimals.
  static const QRegularExpression escala(QStringLiteral(R"(^\s*\(\s*\d+\s*,\s*(\d+)\s*\))"));
  static const QRegularExpression noNula(QStringLiteral(R"(\bNOT\s+NULL\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression fin(QStringLiteral(R"(^GO\s*$)"), QRegularExpression::MultilineOption);
  QHash<QString, Tabla> r;
  const auto anotar = [&r](const QString& tabla, const QString& col, const QString& tipo, const QString& resto) {
    Tabla& t = r[tabla.toLower()];
    const QString c = col.toLower();
    t.tipos.insert(c, tipo.toLower());
    if (const auto e = escala.match(resto); e.hasMatch()) t.escalas.insert(c, e.captured(1).toInt());
    if (noNula.match(resto).hasMatch()) t.noNulas.insert(c);
    else t.noNulas.remove(c);
    if (identidad.match(resto).hasMatch()) t.identidad = col;
  };
  for (const QString& texto : textos) {
    auto creadas = creacion.globalMatch(texto);
    while (creadas.hasNext()) {
      const auto m = creadas.next();
      // A table's body runs to the next line holding only GO, or to the end of the text; otherwise
      // the columns of the following tables would be credited to this one.
      const auto f = fin.match(texto, m.capturedEnd());
      const qsizetype hasta = f.hasMatch() ? f.capturedStart() : texto.size();
      auto columnas = columna.globalMatch(texto.mid(m.capturedEnd(), hasta - m.capturedEnd()));
      while (columnas.hasNext()) {
        const auto c = columnas.next();
        anotar(m.captured(1), c.captured(1), c.captured(2), c.captured(3));
      }
    }
    // Added columns come after the created ones of the same text, so they complete or override
    // them.
    auto agregadas = agregada.globalMatch(texto);
    while (agregadas.hasNext()) {
      const auto m = agregadas.next();
      anotar(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
    }
  }
  return r;
}

QString ColumnasEsquema::Identidad(const QString& tabla) { return tablas().value(tabla.toLower()).identidad; }

QString ColumnasEsquema::TipoDeclarado(const QString& tabla, const QString& columna) {
  const auto t = tablas().constFind(tabla.toLower());
  if (t == tablas().constEnd()) return {};
  return t->tipos.value(columna.toLower());
}

int ColumnasEsquema::Escala(const QString& tabla, const QString& columna) {
  const auto t = tablas().constFind(tabla.toLower());
  if (t == tablas().constEnd()) return -1;
  return t->escalas.value(columna.toLower(), -1);
}

bool ColumnasEsquema::AdmiteNulo(const QString& tabla, const QString& columna) {
  const auto t = tablas().constFind(tabla.toLower());
  if (t == tablas().constEnd()) return true;
  return !t->noNulas.contains(columna.toLower());
}
