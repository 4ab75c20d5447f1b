#pragma once
// Reads the QR codes of a picture with zbarimg (package zbar-tools).
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace LectorQR {

inline bool Disponible() { return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(); }

// The text of the codes found (one a line), empty when none; the picture is
// written to the path first.
inline QString Leer(const QImage& img, const QString& ruta) {
  if (!img.save(ruta, "PNG")) return QStringLiteral("<no se pudo escribir>");
  QProcess p;
  p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), ruta});
  if (!p.waitForFinished(30000)) return QStringLiteral("<zbarimg no terminó>");
  QString s = QString::fromUtf8(p.readAllStandardOutput());
  if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
  return s;
}

}  // namespace LectorQR
