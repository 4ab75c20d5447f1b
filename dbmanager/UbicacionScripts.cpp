/*
 * Looks for the scripts folder afresh on each call: a folder set through EstablecerCarpeta wins
 * with no look for schema.cm, else the first candidate that holds that file is taken.
 */
#include "UbicacionScripts.h"

#include <QDir>
#include <QFileInfo>

#include "entorno/EntornoVelmora.h"

namespace {
// Being local to a function, the string is built on first use, whatever runs first.
QString& forzada() {
  static QString c;
  return c;
}

QString conBarra(const QString& c) { return c.endsWith(u'/') ? c : c + u'/'; }
}  // namespace

QString UbicacionScripts::Carpeta() {
  if (!forzada().isEmpty()) return conBarra(forzada());
  const QString candidatos[] = {EntornoVelmora::carpetaPrograma() + QStringLiteral("/db"),
                                QStringLiteral(VELMORA_DB_FUENTE)};
  for (const QString& c : candidatos)
    if (QFileInfo::exists(c + QStringLiteral("/schema.cm"))) return conBarra(QDir::cleanPath(c));
  return QString();
}

void UbicacionScripts::EstablecerCarpeta(const QString& carpeta) { forzada() = carpeta; }
