#include "sistema/BloqueoSistema.h"

#include "entorno/EntornoVelmora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kExtension = QStringLiteral(".lock");
const QString kExtensionCierre = QStringLiteral(".cerrar");

QString& global() {
  static QString carpeta;
  return carpeta;
}

QString sinBorrado(QString destino) {
  // A program whose executable an update has replaced still runs the old one.
  const QString borrado = QStringLiteral(" (deleted)");
  if (destino.endsWith(borrado)) destino.chop(borrado.size());
  return destino;
}
}  // namespace

BloqueoSistema::BloqueoSistema(const QString& nombre) : nombre_(nombre) {}

BloqueoSistema::~BloqueoSistema() { soltar(); }

QString BloqueoSistema::carpeta() {
  const QString c = EntornoVelmora::carpetaEjecucion();
  if (!QFileInfo::exists(c) && EntornoVelmora::asegurarCarpeta(c))
    QFile::setPermissions(c, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return c;
}

void BloqueoSistema::EstablecerCarpetaGlobal(const QString& carpeta) { global() = carpeta; }

QString BloqueoSistema::carpetaGlobal() {
  return global().isEmpty() ? EntornoVelmora::carpetaEjecucion() : global();
}

bool BloqueoSistema::esNombreGlobal(const QString& nombre) {
  return nombre.startsWith(QStringLiteral("Global\\"));
}

QString BloqueoSistema::nombreArchivo(const QString& nombre) {
  QString n;
  n.reserve(nombre.size());
  for (const QChar c : nombre) {
    const bool valido = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('_') ||
                        c == QLatin1Char('-') || c == QLatin1Char('.');
    n += valido ? c : QLatin1Char('_');
  }
  if (n.isEmpty() || n.startsWith(QLatin1Char('.'))) n.prepend(QLatin1Char('_'));
  return n;
}

QString BloqueoSistema::rutaDe(const QString& nombre) {
  const QString c = esNombreGlobal(nombre) ? carpetaGlobal() : EntornoVelmora::carpetaEjecucion();
  return c + QLatin1Char('/') + nombreArchivo(nombre) + kExtension;
}

QString BloqueoSistema::rutaCierre(const QString& nombre) {
  const QString c = esNombreGlobal(nombre) ? carpetaGlobal() : EntornoVelmora::carpetaEjecucion();
  return c + QLatin1Char('/') + nombreArchivo(nombre) + kExtensionCierre;
}

bool BloqueoSistema::tomar(int esperaMs) {
  if (tomado()) return true;
  carpeta();
  auto b = std::make_unique<QLockFile>(ruta());
  // Held for a program's whole life: only a dead holder makes it stale,
  // never its age.
  b->setStaleLockTime(0);
  if (!b->tryLock(std::max(0, esperaMs))) return false;
  // In the machine's folder the other users of the program's group must be
  // able to read who holds the mark, whatever this user's umask; nobody
  // else gets in there at all.
  if (esNombreGlobal(nombre_) && !global().isEmpty())
    QFile::setPermissions(ruta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  bloqueo_ = std::move(b);
  // A request left for an earlier holder is not meant for this one.
  QFile::remove(rutaCierre(nombre_));
  return true;
}

void BloqueoSistema::soltar() {
  if (!bloqueo_) return;
  QFile::remove(rutaCierre(nombre_));
  bloqueo_->unlock();
  bloqueo_.reset();
}

bool BloqueoSistema::tomado() const { return bloqueo_ && bloqueo_->isLocked(); }

bool BloqueoSistema::cierrePedido() const { return tomado() && QFileInfo::exists(rutaCierre(nombre_)); }

bool BloqueoSistema::procesoVive(qint64 pid, const QString& programa, const QString& equipo) {
  if (pid <= 0) return false;
  // Another machine's process cannot be checked from here: it counts.
  if (!equipo.isEmpty() && equipo != QSysInfo::machineHostName()) return true;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  const QString exe = sinBorrado(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget());
  if (exe.isEmpty() || programa.isEmpty()) return true;
  return QFileInfo(exe).fileName() == programa;
}

std::optional<InfoBloqueo> BloqueoSistema::leer(const QString& ruta) {
  InfoBloqueo info;
  QString equipo;
  // A lock being written this very moment reads as nothing; it shows up on
  // the next look.
  if (!QLockFile(ruta).getLockInfo(&info.pid, &equipo, &info.programa)) return std::nullopt;
  if (!procesoVive(info.pid, info.programa, equipo)) return std::nullopt;
  info.ruta = ruta;
  info.nombre = QFileInfo(ruta).fileName();
  info.nombre.chop(kExtension.size());
  return info;
}

QList<InfoBloqueo> BloqueoSistema::vivos(bool incluirEsteProceso) {
  QList<InfoBloqueo> lista;
  QStringList carpetas{EntornoVelmora::carpetaEjecucion()};
  if (carpetaGlobal() != carpetas.first()) carpetas << carpetaGlobal();
  const qint64 propio = QCoreApplication::applicationPid();
  for (const QString& c : carpetas) {
    const QDir dir(c);
    const QStringList archivos = dir.entryList({QStringLiteral("*") + kExtension}, QDir::Files, QDir::Name);
    for (const QString& a : archivos) {
      auto info = leer(dir.filePath(a));
      if (info && (incluirEsteProceso || info->pid != propio)) lista << *info;
    }
  }
  return lista;
}

std::optional<InfoBloqueo> BloqueoSistema::dueno(const QString& nombre) {
  if (!QFileInfo::exists(rutaDe(nombre))) return std::nullopt;
  return leer(rutaDe(nombre));
}

bool BloqueoSistema::pedirCierre(const InfoBloqueo& programa) {
  // By the lock's own path: a mark of the machine's folder lists under its
  // file name, which no longer tells which folder it came from.
  const QString ruta = programa.ruta.isEmpty() ? rutaDe(programa.nombre) : programa.ruta;
  const auto actual = QFileInfo::exists(ruta) ? leer(ruta) : std::nullopt;
  if (!actual || actual->pid != programa.pid) return false;
  QString cierre = ruta;
  cierre.chop(kExtension.size());
  QSaveFile f(cierre + kExtensionCierre);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
  return f.commit();
}
