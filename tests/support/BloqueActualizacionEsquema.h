#pragma once
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include "UbicacionScripts.h"

// The statements one version of the shipped upgrades adds (the text between
// the marker of the version before and its own), written to a file of the
// folder given, for tests that run a block on a database made before it.
// Empty when the version has no block.
inline QString BloqueActualizacionEsquema(int version, const QTemporaryDir& carpeta) {
  QFile f(UbicacionScripts::Carpeta() + QStringLiteral("updates.cm"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString texto = QString::fromUtf8(f.readAll());
  const auto marca = [](int v) {
    return QRegularExpression(QStringLiteral("/\\*_+%1\\*/\\s*\\nGO\\s*\\n").arg(v, 3, 10, QLatin1Char('0')));
  };
  const QRegularExpressionMatch antes = marca(version - 1).match(texto);
  const QRegularExpressionMatch propia = marca(version).match(texto);
  if (!antes.hasMatch() || !propia.hasMatch() || propia.capturedStart() < antes.capturedEnd()) return {};
  const QString ruta = carpeta.filePath(QStringLiteral("bloque_%1.cm").arg(version));
  QFile s(ruta);
  if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  s.write(texto.mid(antes.capturedEnd(), propia.capturedStart() - antes.capturedEnd()).toUtf8());
  return ruta;
}
