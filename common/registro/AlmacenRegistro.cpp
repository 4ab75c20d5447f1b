/*
 * Keeps each registry root as one JSON file and serves it as a shared, read-only tree. A read goes
 * from root number to path, then to the cached tree if the file is unchanged, or else to a fresh
 * parse. A change runs under two locks, one for threads and one for processes: it reads the
 * current tree, edits a private copy, replaces the file and stores the result in the cache. The
 * process-wide tables are keyed by path, and each has its own mutex. A missing file counts as an
 * empty root and is no error.
 */
#include "registro/AlmacenRegistro.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>

#include <sys/stat.h>

#include "archivos/IdentidadArchivo.h"
#include "entorno/EntornoVelmora.h"

Q_LOGGING_CATEGORY(lcRegistro, "velmora.registro")

namespace {
constexpr auto kFormato = "Velmora registro";
// Both the version written and the highest one accepted; analizar refuses a file with a higher
// number.
constexpr int kVersion = 1;

// The distinction decides what modificar may do: only Corrupto lets it move the file aside and
// start again. Ilegible and Posterior make it fail with the file untouched, since the contents may
// be good.
enum class Lectura { Ok, Corrupto, Ilegible, Posterior };

struct Raiz {
  qint32 numero;
  const char* nombre;
  bool delUsuario;
};

// The numbers are the Windows root handles read as signed 32-bit values: 0x80000001 becomes
// -2147483647. The first is written as a subtraction because 2147483648 does not fit an int
// literal.
const Raiz kRaices[] = {
    {-2147483647 - 1, "HKEY_CLASSES_ROOT", false}, {-2147483647, "HKEY_CURRENT_USER", true},
    {-2147483646, "HKEY_LOCAL_MACHINE", false},    {-2147483645, "HKEY_USERS", false},
    {-2147483644, "HKEY_PERFORMANCE_DATA", false}, {-2147483643, "HKEY_CURRENT_CONFIG", false},
    {-2147483642, "HKEY_DYN_DATA", false},
};

const Raiz* raizDe(qint32 n) {
  for (const auto& r : kRaices)
    if (r.numero == n) return &r;
  return nullptr;
}

// Threads of this process take turns on a file before asking for its lock
// file, which only tells processes apart. The table is never destroyed: an
// object that saves its settings as it goes may be one that outlives main
// (or one a search thread lets go while the process ends), and a table
// destroyed before it would be locked after its end.
QMutex& candadoInterno(const QString& ruta) {
  // The mutexes are held by pointer because a QMutex cannot be moved. Entries are never removed,
  // so the returned reference stays good after the table's own guard is released.
  struct Tabla {
    QMutex guarda;
    std::map<QString, std::unique_ptr<QMutex>> mapa;
  };
  static Tabla* const tabla = new Tabla;
  QMutexLocker g(&tabla->guarda);
  auto& m = tabla->mapa[ruta];
  if (!m) m = std::make_unique<QMutex>();
  return *m;
}

// Files already reported as unusable, so a damaged root is reported once and
// not on every read; forgotten once the file has been written again.
struct Reportados {
  QMutex guarda;
  QSet<QString> rutas;
};

// Never destroyed, as the lock table (see candadoInterno).
Reportados& reportados() {
  static Reportados* const r = new Reportados;
  return *r;
}

void reportarUnaVez(const QString& ruta, const QString& motivo) {
  Reportados& r = reportados();
  QMutexLocker g(&r.guarda);
  if (r.rutas.contains(ruta)) return;
  r.rutas.insert(ruta);
  qCWarning(lcRegistro).noquote() << "Registry file" << ruta << "cannot be used:" << motivo;
}

void olvidarReporte(const QString& ruta) {
  Reportados& r = reportados();
  QMutexLocker g(&r.guarda);
  r.rutas.remove(ruta);
}

// The last parsed form of each file, with the bytes it came from. Parsing is
// what costs; while the file keeps its identity its parsed form is reused,
// but only once the identity can be trusted (IdentidadArchivo::Confiable):
// until then the bytes are read and compared on every read.
using Identidad = IdentidadArchivo;

// The tree is shared and constant, so a reader can keep its pointer while this entry is replaced
// by a newer one.
struct Analizado {
  QByteArray contenido;
  AlmacenRegistro::Arbol arbol;
  Identidad identidad;
  bool confiable = false;
};

struct Analizados {
  QMutex guarda;
  std::map<QString, Analizado> archivos;
};

// Never destroyed, as the lock table (see candadoInterno).
Analizados& analizados() {
  static Analizados* const a = new Analizados;
  return *a;
}

void recordar(const QString& ruta, const QByteArray& contenido, const AlmacenRegistro::Arbol& arbol,
              const Identidad& id, bool confiable) {
  Analizados& a = analizados();
  QMutexLocker g(&a.guarda);
  a.archivos[ruta] = {contenido, arbol, id, confiable};
}

const AlmacenRegistro::Arbol& vacio() {
  static const AlmacenRegistro::Arbol* const v = new AlmacenRegistro::Arbol(std::make_shared<const NodoRegistro>());
  return *v;
}

Lectura analizar(const QByteArray& contenido, NodoRegistro& arbol, QString& error) {
  QJsonParseError pe{};
  const QJsonDocument doc = QJsonDocument::fromJson(contenido, &pe);
  if (pe.error != QJsonParseError::NoError) {
    error = QStringLiteral("%1 at offset %2").arg(pe.errorString()).arg(pe.offset);
    return Lectura::Corrupto;
  }
  // For a document that is not an object this gives an empty object, so the lookups below need no
  // separate guard.
  const QJsonObject o = doc.object();
  if (!doc.isObject() || o.value(QLatin1String("formato")).toString() != QLatin1String(kFormato)) {
    error = QStringLiteral("not a registry file");
    return Lectura::Corrupto;
  }
  const int version = o.value(QLatin1String("version")).toInt(0);
  // Checked before the key tree, so a newer file whose layout has changed is reported as newer and
  // not as damaged. A missing version reads as 0 and fails the next test.
  if (version > kVersion) {
    error = QStringLiteral("written by a newer version (%1)").arg(version);
    return Lectura::Posterior;
  }
  if (version < 1 || !o.value(QLatin1String("clave")).isObject()) {
    error = QStringLiteral("not a registry file");
    return Lectura::Corrupto;
  }
  if (!NodoRegistro::desdeJson(o.value(QLatin1String("clave")).toObject(), arbol, error)) return Lectura::Corrupto;
  return Lectura::Ok;
}

Lectura leerArchivo(const QString& ruta, AlmacenRegistro::Arbol& arbol, QString& error) {
  // Set first, so every failure below hands back an empty tree and not a null pointer or the
  // caller's old one.
  arbol = vacio();
  const QByteArray local = QFile::encodeName(ruta);
  struct stat st {};
  if (::stat(local.constData(), &st) != 0 && errno == ENOENT) return Lectura::Ok;
  {
    Analizados& a = analizados();
    QMutexLocker g(&a.guarda);
    const auto it = a.archivos.find(ruta);
    if (it != a.archivos.end() && it->second.confiable && it->second.identidad == Identidad(st)) {
      arbol = it->second.arbol;
      return Lectura::Ok;
    }
  }
  // Taken before the file is opened, so Confiable judges the identity against a moment no later
  // than the read.
  const timespec antes = Identidad::Ahora();
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    // The file may have been deleted since the stat above; that is again an empty root.
    if (!f.exists()) return Lectura::Ok;
    error = f.errorString();
    return Lectura::Ilegible;
  }
  // The identity is taken from the open handle, so it belongs to the file being read even if
  // another process renames a new one over the path meanwhile.
  if (::fstat(f.handle(), &st) != 0) {
    error = QString::fromLocal8Bit(strerror(errno));
    return Lectura::Ilegible;
  }
  const QByteArray contenido = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    error = f.errorString();
    return Lectura::Ilegible;
  }
  const Identidad id(st);
  const bool confiable = id.Confiable(antes);
  {
    Analizados& a = analizados();
    QMutexLocker g(&a.guarda);
    const auto it = a.archivos.find(ruta);
    // Equal bytes mean the tree is still right: only the identity is renewed, which may let the
    // next read skip the file altogether.
    if (it != a.archivos.end() && it->second.contenido == contenido) {
      it->second.identidad = id;
      it->second.confiable = confiable;
      arbol = it->second.arbol;
      return Lectura::Ok;
    }
  }
  auto nuevo = std::make_shared<NodoRegistro>();
  const Lectura r = analizar(contenido, *nuevo, error);
  // A failed parse is not cached, and the partly filled node is dropped.
  if (r != Lectura::Ok) return r;
  arbol = nuevo;
  recordar(ruta, contenido, arbol, id, confiable);
  return r;
}

QString apartarCorrupto(const QString& ruta) {
  const QString base = ruta + QStringLiteral(".corrupto-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString destino = base;
  // Two damaged files within one second would get the same name, so the later ones end in "-2",
  // "-3" and so on.
  for (int i = 2; QFileInfo::exists(destino); ++i) destino = base + QLatin1Char('-') + QString::number(i);
  if (QFile::rename(ruta, destino)) return destino;
  return QString();
}

bool escribirArchivo(const QString& ruta, const QString& nombreRaiz, const NodoRegistro& arbol, QByteArray& contenido,
                     QString& error) {
  QJsonObject o;
  o.insert(QLatin1String("formato"), QLatin1String(kFormato));
  o.insert(QLatin1String("version"), kVersion);
  o.insert(QLatin1String("raiz"), nombreRaiz);
  o.insert(QLatin1String("clave"), arbol.aJson());
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) {
    error = f.errorString();
    return false;
  }
  contenido = QJsonDocument(o).toJson(QJsonDocument::Indented);
  // The result is not tested here because QSaveFile remembers a write error and commit then fails,
  // leaving the old file in place.
  f.write(contenido);
  if (!f.commit()) {
    error = f.errorString();
    return false;
  }
  return true;
}
}  // namespace

QString AlmacenRegistro::nombreRaiz(qint32 raiz) {
  const Raiz* r = raizDe(raiz);
  return r ? QString::fromLatin1(r->nombre) : QString();
}

QString AlmacenRegistro::archivo(qint32 raiz) {
  const Raiz* r = raizDe(raiz);
  if (!r) return QString();
  const QString carpeta = r->delUsuario ? EntornoVelmora::carpetaConfigUsuario() : EntornoVelmora::carpetaMaquina();
  return carpeta + QLatin1Char('/') + QLatin1String(r->nombre) + QStringLiteral(".json");
}

QStringList AlmacenRegistro::partes(const QString& ruta) {
  QString r = ruta;
  // Both separators are accepted and empty parts dropped, so "a/b\\c" and "\\a\\\\b\\c\\" written
  // as C++ literals both give a, b, c.
  r.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return r.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// No lock is taken: writers replace the file by a rename, so a reader sees either the old contents
// or the new ones whole. On false the tree is empty but usable.
bool AlmacenRegistro::leer(qint32 raiz, Arbol& arbol, QString* error) {
  const QString ruta = archivo(raiz);
  QString e;
  if (ruta.isEmpty()) {
    arbol = vacio();
    if (error) *error = QStringLiteral("unknown root %1").arg(raiz);
    return false;
  }
  if (leerArchivo(ruta, arbol, e) != Lectura::Ok) {
    reportarUnaVez(ruta, e);
    if (error) *error = e;
    return false;
  }
  return true;
}

// Both locks are held from before the read until the return, so no other caller of this method can
// write in between and have its change lost. Since cambio runs inside them, it must not call
// modificar for the same root: the thread would wait for itself.
bool AlmacenRegistro::modificar(qint32 raiz, const Cambio& cambio, QString* error) {
  const QString ruta = archivo(raiz);
  QString e;
  auto falla = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  if (ruta.isEmpty()) return falla(QStringLiteral("unknown root %1").arg(raiz));
  // The folder has to exist before the lock file can be created in it.
  if (!EntornoVelmora::asegurarCarpeta(QFileInfo(ruta).absolutePath()))
    return falla(QStringLiteral("cannot create the folder of %1").arg(ruta));

  QMutexLocker interno(&candadoInterno(ruta));
  QLockFile candado(ruta + QStringLiteral(".lock"));
  if (!candado.tryLock(kEsperaCandadoMs)) {
    return falla(candado.error() == QLockFile::LockFailedError
                     ? QStringLiteral("%1 is locked by another program").arg(ruta)
                     : QStringLiteral("cannot create the lock file of %1").arg(ruta));
  }

  Arbol actual;
  NodoRegistro arbol;
  switch (leerArchivo(ruta, actual, e)) {
    // A copy, since the cached tree may be in use by readers; a failed write then leaves them and
    // the cache as they were.
    case Lectura::Ok: arbol = *actual; break;
    case Lectura::Ilegible: return falla(e);
    case Lectura::Posterior: return falla(QStringLiteral("%1: %2").arg(ruta, e));
    case Lectura::Corrupto: {
      const QString copia = apartarCorrupto(ruta);
      if (copia.isEmpty()) return falla(QStringLiteral("%1 is damaged (%2) and cannot be moved aside").arg(ruta, e));
      qCCritical(lcRegistro).noquote() << "Registry file" << ruta << "was damaged (" + e + "); kept as" << copia
                                       << "and started afresh";
      arbol = NodoRegistro();
      break;
    }
  }

  // When cambio returns false nothing is written, yet the call succeeds. If a damaged file was
  // just moved aside, the root then has no file and reads as empty.
  if (!cambio(arbol)) return true;
  QByteArray contenido;
  if (!escribirArchivo(ruta, nombreRaiz(raiz), arbol, contenido, e)) return falla(e);
  // Just written, so not to be trusted by its identity yet: the next read
  // compares the bytes.
  recordar(ruta, contenido, std::make_shared<const NodoRegistro>(std::move(arbol)), Identidad{}, false);
  olvidarReporte(ruta);
  return true;
}

