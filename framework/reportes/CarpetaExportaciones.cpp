/*
 * Keeps one temporary folder for the whole process and hands out unused file paths inside it. Ruta
 * makes the folder or reuses it; RutaArchivoNuevo builds on it, cleaning the name and numbering it
 * against the files present. The folder is shared state behind a mutex, and replacing or
 * destroying its QTemporaryDir deletes it with its contents.
 */
#include "reportes/CarpetaExportaciones.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <memory>

#include "entorno/EntornoVelmora.h"

namespace {
QMutex g_mutex;
std::unique_ptr<QTemporaryDir> g_carpeta;
QString g_base;
}  // namespace

QString CarpetaExportaciones::Ruta() {
  QMutexLocker l(&g_mutex);
  const QString base = EntornoVelmora::carpetaTemporal();
  // Made again when the temporary base has changed or the folder was deleted while the program
  // ran.
  if (g_carpeta && g_base == base && QFileInfo(g_carpeta->path()).isDir()) return g_carpeta->path();
  if (!EntornoVelmora::asegurarCarpeta(base)) return {};
  auto carpeta = std::make_unique<QTemporaryDir>(base + QStringLiteral("/Velmora-exportado-XXXXXX"));
  if (!carpeta->isValid()) return {};
  // Lists of customers, prices and sales are nobody else's business.
  QFile::setPermissions(carpeta->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  g_carpeta = std::move(carpeta);
  g_base = base;
  return g_carpeta->path();
}

QString CarpetaExportaciones::NombreArchivoSeguro(const QString& nombre, const QString& respaldo) {
  QString r;
  for (const QChar c : nombre) {
    if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
      r += u'_';
    else
      r += c;
  }
  r = r.trimmed();
  while (r.startsWith(u'.')) r.remove(0, 1);
  constexpr int kLargoMaximo = 120;
  if (r.size() > kLargoMaximo) r.truncate(kLargoMaximo);
  // The cut can leave a space at the new end.
  r = r.trimmed();
  return r.isEmpty() ? respaldo : r;
}

QString CarpetaExportaciones::RutaArchivoNuevo(const QString& nombre, const QString& extension) {
  const QString carpeta = Ruta();
  if (carpeta.isEmpty()) return {};
  const QString base = NombreArchivoSeguro(nombre, QStringLiteral("Archivo"));
  const QDir d(carpeta);
  QString ruta = d.filePath(base + u'.' + extension);
  // Nothing is created here, so a name counts as taken only once its file is written: with
  // "Ventas.xlsx" present the answer is "Ventas (2).xlsx".
  for (int n = 2; QFileInfo::exists(ruta); ++n)
    ruta = d.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(extension));
  return ruta;
}
