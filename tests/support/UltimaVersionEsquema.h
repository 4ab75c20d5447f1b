#pragma once
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include "UbicacionScripts.h"

// The version an upgrade reaches: the last marker of the shipped upgrades.
inline int UltimaVersionEsquema() {
  QFile f(UbicacionScripts::Carpeta() + QStringLiteral("updates.cm"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  int ultima = -1;
  auto marcas = QRegularExpression(QStringLiteral("/\\*_+(\\d{3,})\\*/")).globalMatch(QString::fromUtf8(f.readAll()));
  while (marcas.hasNext()) ultima = marcas.next().captured(1).toInt();
  return ultima;
}
