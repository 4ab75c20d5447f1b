/*
 * Loads a table of numbered texts into a hash and answers look-ups from it. The constructor reads
 * the file once and leer() parses it. A file that cannot be opened leaves the hash empty, so
 * look-ups then give an empty text or the fallback.
 */
#include "texto/TablaCadenas.h"

#include <QFile>

TablaCadenas::TablaCadenas(const QString& recurso) {
  QFile f(recurso);
  if (f.open(QIODevice::ReadOnly)) textos_ = leer(f.readAll());
}

QString TablaCadenas::texto(int id) const { return textos_.value(id); }

QString TablaCadenas::texto(int id, const char* respaldo) const {
  const auto it = textos_.constFind(id);
  // An entry that exists but is empty also gives the fallback.
  return it == textos_.constEnd() || it->isEmpty() ? QString::fromUtf8(respaldo) : *it;
}

QHash<int, QString> TablaCadenas::leer(const QByteArray& contenido) {
  QHash<int, QString> out;
  const QString todo = QString::fromUtf8(contenido);
  for (const QString& linea : todo.split(QLatin1Char('\n'))) {
    QString l = linea;
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (l.isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
    const qsizetype tab = l.indexOf(QLatin1Char('\t'));
    // Without a tab, or with nothing before it, the line has no number and is skipped.
    if (tab <= 0) continue;
    bool ok = false;
    const int id = l.left(tab).trimmed().toInt(&ok);
    if (!ok) continue;
    QString t;
    const QString crudo = l.mid(tab + 1);
    for (qsizetype i = 0; i < crudo.size(); ++i) {
      const QChar c = crudo[i];
      // A backslash at the very end has no partner and stays as it is; before a character other
      // than n, t or r it just yields that character.
      if (c == QLatin1Char('\\') && i + 1 < crudo.size()) {
        const QChar n = crudo[++i];
        if (n == QLatin1Char('n')) t += QLatin1Char('\n');
        else if (n == QLatin1Char('t')) t += QLatin1Char('\t');
        else if (n == QLatin1Char('r')) t += QLatin1Char('\r');
        else t += n;
      } else {
        t += c;
      }
    }
    // A repeated number replaces the earlier text.
    out.insert(id, t);
  }
  return out;
}

const TablaCadenas& TablaCadenas::zelVuzazir() {
  // Built on the first call and kept until the program ends.
  static const TablaCadenas tabla(QStringLiteral(":/zel_vuzazir/cadenas.tsv"));
  return tabla;
}
