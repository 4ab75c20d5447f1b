/*
 * Works out each folder by asking first for its place under VELMORA_HOME and falling back to a
 * system or XDG location when that variable is empty. Nothing is cached: the environment and the
 * disk are consulted on every call, so a change takes effect at the next one. The paths are only
 * computed; a caller about to write passes the result to asegurarCarpeta first.
 */
#include "entorno/EntornoVelmora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {
constexpr const char* kCarpetaSistema = "/var/lib/velmora";

QString limpia(const QString& ruta) { return QDir::cleanPath(QDir::fromNativeSeparators(ruta)); }

// Empty means that there is no override, which is what the callers test before going on to their
// own fallback.
QString bajoHome(const char* sub) {
  const QString h = EntornoVelmora::home();
  return h.isEmpty() ? QString() : limpia(h + QLatin1Char('/') + QLatin1String(sub));
}

// The folder must already exist. Machine settings and common data share this test, so they move to
// the user's folders together.
bool sistemaEscribible() {
  QFileInfo fi(QString::fromLatin1(kCarpetaSistema));
  return fi.isDir() && fi.isWritable();
}

QString datosXdg() {
  QString d = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (d.isEmpty()) d = QDir::homePath() + QStringLiteral("/.local/share");
  return limpia(d);
}
}  // namespace

QString EntornoVelmora::home() {
  const QByteArray v = qgetenv("VELMORA_HOME");
  return v.isEmpty() ? QString() : limpia(QString::fromLocal8Bit(v));
}

QString EntornoVelmora::carpetaMaquina() {
  if (QString r = bajoHome("machine"); !r.isEmpty()) return r;
  if (sistemaEscribible()) return QString::fromLatin1(kCarpetaSistema);
  return datosXdg() + QStringLiteral("/Velmora Systems/machine");
}

QString EntornoVelmora::carpetaConfigUsuario() {
  if (QString r = bajoHome("user"); !r.isEmpty()) return r;
  QString c = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (c.isEmpty()) c = QDir::homePath() + QStringLiteral("/.config");
  return limpia(c) + QStringLiteral("/Velmora Systems");
}

QString EntornoVelmora::carpetaDatosComun() {
  if (QString r = bajoHome("data"); !r.isEmpty()) return r;
  if (sistemaEscribible()) return QString::fromLatin1(kCarpetaSistema) + QStringLiteral("/data");
  // Here the "common" data is the current user's own and other users do not see it.
  return carpetaDatosUsuario();
}

QString EntornoVelmora::carpetaDatosUsuario() {
  if (QString r = bajoHome("userdata"); !r.isEmpty()) return r;
  return datosXdg() + QStringLiteral("/Velmora Systems/Velmora");
}

QString EntornoVelmora::carpetaDocumentos() {
  if (QString r = bajoHome("documents"); !r.isEmpty()) return r;
  QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (d.isEmpty()) d = QDir::homePath();
  return limpia(d);
}

QString EntornoVelmora::carpetaTemporal() {
  if (QString r = bajoHome("tmp"); !r.isEmpty()) return r;
  return limpia(QDir::tempPath());
}

QString EntornoVelmora::carpetaEjecucion() {
  if (QString r = bajoHome("run"); !r.isEmpty()) return r;
  const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
  // This folder already belongs to one user; the temporary folder below is shared, so the user id
  // keeps users apart, as in /tmp/velmora-1000.
  if (!xdg.isEmpty()) return limpia(QString::fromLocal8Bit(xdg)) + QStringLiteral("/velmora");
  return limpia(QDir::tempPath()) + QStringLiteral("/velmora-") + QString::number(getuid());
}

QString EntornoVelmora::carpetaPrograma() {
  // applicationDirPath needs an application object, so code running before one exists gets the
  // current folder.
  if (QCoreApplication::instance()) return limpia(QCoreApplication::applicationDirPath());
  return limpia(QDir::currentPath());
}

bool EntornoVelmora::asegurarCarpeta(const QString& ruta) {
  // mkpath also succeeds when the folder is already there, so repeated calls do no harm.
  return !ruta.isEmpty() && QDir().mkpath(ruta);
}
