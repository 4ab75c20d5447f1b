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

#include <map>
#include <memory>

#include "entorno/EntornoVelmora.h"

Q_LOGGING_CATEGORY(lcRegistro, "velmora.registro")

namespace {
constexpr auto kFormato = "Velmora registro";
constexpr int kVersion = 1;

enum class Lectura { Ok, Corrupto, Ilegible, Posterior };

struct Raiz {
  qint32 numero;
  const char* nombre;
  bool delUsuario;
};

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
// file, which only tells processes apart.
QMutex& candadoInterno(const QString& ruta) {
  static QMutex guarda;
  static std::map<QString, std::unique_ptr<QMutex>> mapa;
  QMutexLocker g(&guarda);
  auto& m = mapa[ruta];
  if (!m) m = std::make_unique<QMutex>();
  return *m;
}

// Files already reported as unusable, so a damaged root is reported once and
// not on every read; forgotten once the file has been written again.
struct Reportados {
  QMutex guarda;
  QSet<QString> rutas;
};

Reportados& reportados() {
  static Reportados r;
  return r;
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

Lectura leerArchivo(const QString& ruta, NodoRegistro& arbol, QString& error) {
  arbol = NodoRegistro();
  QFile f(ruta);
  if (!f.exists()) return Lectura::Ok;
  if (!f.open(QIODevice::ReadOnly)) {
    error = f.errorString();
    return Lectura::Ilegible;
  }
  const QByteArray contenido = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    error = f.errorString();
    return Lectura::Ilegible;
  }
  QJsonParseError pe{};
  const QJsonDocument doc = QJsonDocument::fromJson(contenido, &pe);
  if (pe.error != QJsonParseError::NoError) {
    error = QStringLiteral("%1 at offset %2").arg(pe.errorString()).arg(pe.offset);
    return Lectura::Corrupto;
  }
  const QJsonObject o = doc.object();
  if (!doc.isObject() || o.value(QLatin1String("formato")).toString() != QLatin1String(kFormato)) {
    error = QStringLiteral("not a registry file");
    return Lectura::Corrupto;
  }
  const int version = o.value(QLatin1String("version")).toInt(0);
  if (version > kVersion) {
    error = QStringLiteral("written by a newer version (%1)").arg(version);
    return Lectura::Posterior;
  }
  if (version < 1 || !o.value(QLatin1String("clave")).isObject()) {
    error = QStringLiteral("not a registry file");
    return Lectura::Corrupto;
  }
  if (!NodoRegistro::desdeJson(o.value(QLatin1String("clave")).toObject(), arbol, error)) {
    arbol = NodoRegistro();
    return Lectura::Corrupto;
  }
  return Lectura::Ok;
}

QString apartarCorrupto(const QString& ruta) {
  const QString base = ruta + QStringLiteral(".corrupto-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString destino = base;
  for (int i = 2; QFileInfo::exists(destino); ++i) destino = base + QLatin1Char('-') + QString::number(i);
  if (QFile::rename(ruta, destino)) return destino;
  return QString();
}

bool escribirArchivo(const QString& ruta, const QString& nombreRaiz, const NodoRegistro& arbol, QString& error) {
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
  f.write(QJsonDocument(o).toJson(QJsonDocument::Indented));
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
  r.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return r.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool AlmacenRegistro::leer(qint32 raiz, NodoRegistro& arbol, QString* error) {
  const QString ruta = archivo(raiz);
  QString e;
  if (ruta.isEmpty()) {
    arbol = NodoRegistro();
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

bool AlmacenRegistro::modificar(qint32 raiz, const Cambio& cambio, QString* error) {
  const QString ruta = archivo(raiz);
  QString e;
  auto falla = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  if (ruta.isEmpty()) return falla(QStringLiteral("unknown root %1").arg(raiz));
  if (!EntornoVelmora::asegurarCarpeta(QFileInfo(ruta).absolutePath()))
    return falla(QStringLiteral("cannot create the folder of %1").arg(ruta));

  QMutexLocker interno(&candadoInterno(ruta));
  QLockFile candado(ruta + QStringLiteral(".lock"));
  if (!candado.tryLock(kEsperaCandadoMs)) {
    return falla(candado.error() == QLockFile::LockFailedError
                     ? QStringLiteral("%1 is locked by another program").arg(ruta)
                     : QStringLiteral("cannot create the lock file of %1").arg(ruta));
  }

  NodoRegistro arbol;
  switch (leerArchivo(ruta, arbol, e)) {
    case Lectura::Ok: break;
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

  if (!cambio(arbol)) return true;
  if (!escribirArchivo(ruta, nombreRaiz(raiz), arbol, e)) return falla(e);
  olvidarReporte(ruta);
  return true;
}

