#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include "BaseDePruebas.h"
#include "EjecutorAccionesSQL.h"
#include "UbicacionScripts.h"

// The statements one version of the shipped upgrades adds (the text between
// the marker before its own, whatever its number, and its own), written to
// a file of the folder given, for tests that run a block on a database made
// before it. Empty when the version has no block.
inline QString BloqueActualizacionEsquema(int version, const QTemporaryDir& carpeta) {
  QFile f(UbicacionScripts::Carpeta() + QStringLiteral("updates.cm"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString texto = QString::fromUtf8(f.readAll());
  const QRegularExpressionMatch propia =
      QRegularExpression(
          QStringLiteral("/\\*_+%1\\*/\\s*\\nGO\\s*\\n").arg(version, 3, 10, QLatin1Char('0')))
          .match(texto);
  if (!propia.hasMatch()) return {};
  QRegularExpressionMatch antes;
  auto marcas = QRegularExpression(QStringLiteral("/\\*_+\\d{3,}\\*/\\s*\\nGO\\s*\\n")).globalMatch(texto);
  while (marcas.hasNext()) {
    const QRegularExpressionMatch m = marcas.next();
    if (m.capturedEnd() > propia.capturedStart()) break;
    antes = m;
  }
  if (!antes.hasMatch()) return {};
  const QString ruta = carpeta.filePath(QStringLiteral("bloque_%1.cm").arg(version));
  QFile s(ruta);
  if (!s.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  s.write(texto.mid(antes.capturedEnd(), propia.capturedStart() - antes.capturedEnd()).toUtf8());
  return ruta;
}

// The block of that version run on the test's database twice, as an
// upgrade that is run again runs it; the runner's log when it fails.
inline ::testing::AssertionResult EjecutarBloqueDosVeces(int version, QSqlDatabase db, MotorPrueba motor) {
  const QTemporaryDir carpeta;
  const QString bloque = BloqueActualizacionEsquema(version, carpeta);
  if (bloque.isEmpty()) return ::testing::AssertionFailure() << "updates.cm has no block " << version;
  for (int vez = 0; vez < 2; ++vez) {
    EjecutorAccionesSQL e(db, UbicacionScripts::Carpeta());
    if (motor == MotorPrueba::MariaDB) e.NombreDB = db.databaseName();
    int v = -1;
    bool ejecutado = false;
    if (!e.EjecutarArchivoScript(bloque, false, false, v, ejecutado, false, false))
      return ::testing::AssertionFailure() << e.Log().toStdString();
  }
  return ::testing::AssertionSuccess();
}
