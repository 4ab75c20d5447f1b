/*
 * Hands the work to outside programs and parses what they print. PDF bytes are first written to a
 * temporary file, then follow the same path as a PDF given by name: one picture per page, one list
 * of codes per picture. A program that cannot start gives empty results, not an error, so ask
 * HayLectorCodigos first.
 */
#pragma once
// The barcodes a PDF shows: every page rendered to a 300-dpi picture
// (pdftoppm) and read by zbarimg. Also the pages' sizes (pdfinfo).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

inline bool HayLectorCodigos() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Gives empty text on a failed start or after 60 seconds. The exit code is not looked at.
inline QString CorrerPrograma(const QString& programa, const QStringList& args) {
  QProcess p;
  p.start(programa, args);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The codes of each page, sorted within the page.
inline QList<QStringList> CodigosDelPdf(const QString& pdf) {
  QTemporaryDir dir;
  CorrerPrograma(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                              dir.filePath(QStringLiteral("pag"))});
  // pdftoppm pads page numbers to equal width, so name order is page order.
  QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("pag*.png")}, QDir::Files, QDir::Name);
  QList<QStringList> r;
  for (const QString& png : pngs) {
    QStringList c = CorrerPrograma(QStringLiteral("zbarimg"),
                                   {QStringLiteral("--raw"), QStringLiteral("-q"), dir.filePath(png)})
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::sort(c.begin(), c.end());
    // A page without codes still adds an empty list, keeping index and page in step.
    r.append(c);
  }
  return r;
}

inline QList<QStringList> CodigosDelPdf(const QByteArray& datos) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("trabajo.pdf"));
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(datos);
  // Closing flushes the data before another process reads the file.
  f.close();
  return CodigosDelPdf(ruta);
}

// The first page's size in millimetres.
inline QSizeF TamanoPaginaPdf(const QString& pdf) {
  const QString info = CorrerPrograma(QStringLiteral("pdfinfo"), {pdf});
  const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
  if (!m.hasMatch()) return {};
  // A point is 1/72 inch: 144 pts gives 50.8 mm.
  return QSizeF(m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72);
}
