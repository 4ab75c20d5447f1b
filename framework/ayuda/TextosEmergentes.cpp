/*
 * Splits the help text at its ".topic" lines into a table from number to text, each text stored
 * when the next marker or the end is met.
 */
#include "ayuda/TextosEmergentes.h"

#include <QStringList>

namespace {
void cerrar(QHash<qint32, QString>& textos, bool abierto, qint32 id, QStringList& lineas) {
  if (abierto) {
    while (!lineas.isEmpty() && lineas.first().trimmed().isEmpty()) lineas.removeFirst();
    while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty()) lineas.removeLast();
    // A number that appears twice keeps its last text.
    textos.insert(id, lineas.join(QLatin1Char('\n')));
  }
  lineas.clear();
}
}  // namespace

QHash<qint32, QString> TextosEmergentes::Leer(const QByteArray& contenido) {
  QHash<qint32, QString> textos;
  QString texto = QString::fromUtf8(contenido);
  texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  bool abierto = false;
  qint32 id = 0;
  QStringList lineas;
  for (const QString& linea : texto.split(QLatin1Char('\n'))) {
    const QString t = linea.trimmed();
    // The marker must stand alone or be followed by a space: ".topic 12" opens text 12, while
    // ".topics" is ordinary text.
    if (t.startsWith(QLatin1String(".topic"), Qt::CaseInsensitive) &&
        (t.size() == 6 || t.at(6).isSpace())) {
      cerrar(textos, abierto, id, lineas);
      bool ok = false;
      id = t.mid(6).trimmed().toInt(&ok);
      abierto = ok;
      continue;
    }
    if (abierto) lineas << linea.trimmed();
  }
  // No marker follows the last text, so it is stored here.
  cerrar(textos, abierto, id, lineas);
  return textos;
}
